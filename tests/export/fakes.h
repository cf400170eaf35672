// Stand-ins for the person at the save dialog and for the message box.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "app/tamrel.h"
#include "platform/services.h"
#include "support/recording_graphics.h"

namespace ostrevan::testing {

class FakeExporter : public PictureExporter {
public:
    FakeExporter() { SetPictureExporter(this); }
    ~FakeExporter() override { SetPictureExporter(nullptr); }
    ExportOutcome Export(const QImage& picture) override {
        pictures.push_back(picture);
        if (onExport) return onExport(picture);
        return outcome;
    }
    ExportOutcome outcome{true, ""};
    std::function<ExportOutcome(const QImage&)> onExport;  // when set, decides instead of `outcome`
    std::vector<QImage> pictures;
};

class FakeMessages : public MessageService {
public:
    FakeMessages() { SetMessageService(this); }
    ~FakeMessages() override { SetMessageService(nullptr); }
    void Show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Draws the page's diagram with the routine its canvas paints with.
inline void PaintPage(Tamrel& w, int page, Graphics& g) {
    switch (page) {
    case kVerticalAtmospherePage: w.VerticalAtmosphereCanvasA_Paint(g); break;
    case kIdealGasLawPage: w.GasLawCanvasB_Paint(g); break;
    case kCloudBasicsPage: w.CloudBasicsCanvasC_Paint(g); break;
    case kBuoyancyPage: w.BuoyancyCanvasD_Paint(g); break;
    case kMountainsPage: w.MechanicalLiftingCanvasE_Paint(g); break;
    case kConvergencePage: w.ConvergenceCanvasF_Paint(g); break;
    default: break;
    }
}

// True while the page's diagram is a stand-in that draws nothing at all; its
// export rows skip themselves until the page is built.
inline bool DrawsNothing(Tamrel& w, int page) {
    RecordingGraphics g(800, 700);
    PaintPage(w, page, g);
    return g.ops.empty();
}

inline const char* PageName(int page) {
    static const char* const names[] = {"Overview",  "VerticalAtmosphere", "IdealGasLaw", "CloudBasics",
                                        "Buoyancy",  "Mountains",          "Convergence", "About"};
    return page >= 0 && page < 8 ? names[page] : "none";
}

}  // namespace ostrevan::testing
