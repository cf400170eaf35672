#include "guidance/pages_about.h"

#include "guidance/pages_layout.h"

namespace ostrevan::pages {

const std::array<const char*, 16> kAboutLines = {
    "The Ostrevan software explores how the gases of Earth respond to heating.",
    "Clouds, made by rising air, change Earth's energy budget and help both to cool and to warm the planet.",
    "Precipitation works on Earth's energy budget directly by releasing latent heat and indirectly by supporting",
    "life on land.  This software builds on 'Vesmire', 'Orlethe' and",
    "'Galdric' software and activities.",
    // Credits.
    "Quillmoss: Ostrevan is a free teaching aid for classes on weather and climate.",
    "Its simulations run on this computer alone, from models and data built into it.",
    "Each tab pairs a diagram with an introduction, challenge questions and the",
    "key ideas behind them, so it serves a lecture, a lab session or study at home.",
    "Teachers are free to shape the challenges to suit their own course.",
    // Contact.
    "Suggestions for making the software better are welcome through the project.",
    // Terms of use.
    "The software is offered for teaching and learning as it is, without warranty.",
    "The license that comes with it gives the terms of use and sharing.",
    "Happy exploring,",
    // Signature.
    "The Ostrevan team",
    // Rights.
    "All rights to this program remain with its authors.",
};

const char* const kLogoPicture = "Quillmosssmall.png";

namespace {

constexpr double kFullGap = 50;

// Lines that open a paragraph follow the one before by the paragraph gap;
// the rest by the line pitch.
constexpr std::array<bool, 16> kOpensParagraph = {false, true,  false, false, false, true, false, false,
                                                  false, false, true,  true,  false, true, false, true};

// The logo sits right of the short lines 14 and 15: 230 pixels in, its top 80
// pixels above line 16's baseline, always scaled to 150 x 50.
constexpr double kLogoIndent = 230;
constexpr double kLogoRise = 80;
constexpr double kLogoWidth = 150;
constexpr double kLogoHeight = 50;

}  // namespace

AboutLayout LayoutAbout(int width, int height) {
    AboutLayout l;
    l.x = PageLeft(width);
    l.gap = ParagraphGap(height, kFullGap);
    double y = PageTop(height);
    for (size_t i = 0; i < l.lineY.size(); ++i) {
        if (i > 0) y += kOpensParagraph[i] ? l.gap : kLinePitch;
        l.lineY[i] = y;
    }
    l.logo = {l.x + kLogoIndent, l.lineY.back() - kLogoRise, kLogoWidth, kLogoHeight};
    return l;
}

void DrawAboutPage(Graphics& g, const DiagramStyle& style, const std::string& logo) {
    const AboutLayout l = LayoutAbout(g.Width(), g.Height());
    g.ForeColor = style.WhiteBackground ? RGB(255, 255, 255) : kAboutBackground;
    g.FillRect(0, 0, g.Width(), g.Height());
    g.ForeColor = RGB(0, 0, 0);
    g.TextSize = 20;
    g.TextFont = "Helvetica";
    for (size_t i = 0; i < kAboutLines.size(); ++i) g.DrawString(kAboutLines[i], l.x, l.lineY[i], 0);
    // Drawn last, so over any text that reaches into its box.
    if (!logo.empty()) g.DrawPicture(logo, l.logo.left, l.logo.top, l.logo.width, l.logo.height);
}

}  // namespace ostrevan::pages
