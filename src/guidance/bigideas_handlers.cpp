// The seven logo buttons, which fill and show the Riz Uzure window, and the
// logo picture that they (and the About page) show.
#include "app/big_ideas_window.h"
#include "app/control_catalogue.h"
#include "app/tamrel.h"
#include "guidance/bigideas_compose.h"
#include "guidance/bigideas_logo.h"
#include "platform/pictures.h"

namespace ostrevan {

namespace {

// The one mechanism behind every logo button. Only the heading is bold: when an
// answer leads, the heading stands after it, not at character 0.
bool ShowRizUzure(const std::string& cr, int page, int selectedIndex) {
    const bigideas::RizUzureText composed = bigideas::ComposeRizUzure(page, selectedIndex, cr);
    TextArea* area = BigIdeasWindow::Instance().BigIdeasTextArea();
    area->SetText(composed.text);
    // The new text takes over the format at the cursor, which the user may have
    // made bold; start every character plain.
    area->SetBold(0, composed.length, false);
    area->SetBold(composed.headingStart, bigideas::kHeadingLength, true);
    area->SetTextSize(0, composed.length, bigideas::kTextSize);
    area->SetTextFont(0, composed.length, bigideas::kFont);
    // A window left open behind the main window would change out of sight.
    BigIdeasWindow::Instance().ShowInFront();
    return false;
}

}  // namespace

bool Tamrel::QuilmCanvas0_MouseDown(int, int) { return ShowRizUzure(CR, kOverviewPage, -1); }
bool Tamrel::QuilmCanvasA_MouseDown(int, int) {
    return ShowRizUzure(CR, kVerticalAtmospherePage, ChallengesPopupMenuA()->ListIndex());
}
bool Tamrel::QuilmCanvasB_MouseDown(int, int) {
    return ShowRizUzure(CR, kIdealGasLawPage, ChallengesPopupMenuB()->ListIndex());
}
bool Tamrel::QuilmCanvasC_MouseDown(int, int) {
    return ShowRizUzure(CR, kCloudBasicsPage, ChallengesPopupMenuC()->ListIndex());
}
bool Tamrel::QuilmCanvasD_MouseDown(int, int) {
    return ShowRizUzure(CR, kBuoyancyPage, ChallengesPopupMenuD()->ListIndex());
}
bool Tamrel::QuilmCanvasE_MouseDown(int, int) {
    return ShowRizUzure(CR, kMountainsPage, ChallengesPopupMenuE()->ListIndex());
}
bool Tamrel::QuilmCanvasF_MouseDown(int, int) {
    return ShowRizUzure(CR, kConvergencePage, ChallengesPopupMenuF()->ListIndex());
}

QImage Tamrel::Quillmosssmall() {
    static bigideas::FirstOpenedPicture<QImage> logo;
    return logo.Get([] { return OpenPicture("Quillmosssmall.png"); });
}

}  // namespace ostrevan
