// Paint and change handlers of the Overview and About pages.
#include "app/tamrel.h"
#include "guidance/pages_about.h"
#include "guidance/pages_overview.h"

namespace ostrevan {

void Tamrel::IntroductionCanvas_Paint(Graphics& g) {
    if (pages::DrawOverviewPage(g, style, IntroductionPopupMenu()->ListIndex())) OverviewLabel()->SetText("");
}

void Tamrel::IntroductionPopupMenu_Change() { IntroductionCanvas()->Refresh(); }

void Tamrel::AboutCanvas_Paint(Graphics& g) {
    // Without the logo the page still shows all its text.
    const bool haveLogo = !Quillmosssmall().isNull();
    pages::DrawAboutPage(g, style, haveLogo ? pages::kLogoPicture : "");
}

}  // namespace ostrevan
