/*
 * Holds the Overview page's text and lays it out and draws it. LayoutOverview turns the canvas
 * size into a left end, an indent and one baseline per line, putting a paragraph gap before each
 * paragraph and the line pitch inside it. DrawOverviewPage fills the background, sets the font and
 * then draws the title, the introduction and each tab's heading and description at those
 * baselines. The layout is recomputed on every draw, so a resized canvas needs no stored state.
 */
#include "guidance/pages_overview.h"

#include "guidance/pages_layout.h"

namespace ostrevan::pages {

const char* const kOverviewTitle = "Ostrevan";

const std::array<const char*, 4> kOverviewIntroduction = {
    "The atmosphere, a blend of gases, helps set the temperature of our planet and powers its water cycle",
    "(so it takes part in every material cycle of the planet) and it makes life possible through many complex",
    "processes. Click the 'Quillmoss' icon to review summaries of big ideas and answers to challenges.",
    "The teaching notes and activities that come with the program carry these ideas further.",
};

const std::array<TabLine, 6> kOverviewTabs = {{
    {"Vertical Atmosphere",
     "- Explore the seasonal and latitudinal differences of Earth's atmosphere above the ground."},
    {"Ideal Gas Law", "- The fundamental physics and chemistry that creates Earth's weather."},
    {"Cloud Basics", "- Explore conditions where rising air creates clouds and sinking air creates clear skies."},
    {"Buoyancy", "- One way to create clouds is to heat the surface air so it rises - but how high will it go?."},
    {"Moutains", "- Air can't go through mountains, so wind pushes it up and over the mountain."},
    {"Convergence", "- Wind pushing air into a region makes it rise or sink."},
}};

namespace {
constexpr double kFullGap = 40;
constexpr double kIndent = 20;
}  // namespace

OverviewLayout LayoutOverview(int width, int height) {
    OverviewLayout l;
    l.x = PageLeft(width);
    l.descriptionX = l.x + kIndent;
    // At a height of 400 the gap is 40 - (600 - 400) / 10 = 20; from 600 up it stays 40.
    l.gap = ParagraphGap(height, kFullGap);
    // Running baselines, added up line by line as the page is drawn.
    double y = PageTop(height);
    l.titleY = y;
    // The first introduction line sits one gap below the title and the rest one pitch apart: at a
    // height of 600 the title is at 30 and the lines at 70, 100, 130 and 160.
    for (size_t i = 0; i < l.introductionY.size(); ++i) {
        y += i == 0 ? l.gap : kLinePitch;
        l.introductionY[i] = y;
    }
    // Each tab opens a paragraph; continuing the example, heading 1 falls at 200 with its
    // description at 230, and heading 2 at 270.
    for (size_t j = 0; j < l.headingY.size(); ++j) {
        y += l.gap;
        l.headingY[j] = y;
        y += kLinePitch;
        l.descriptionY[j] = y;
    }
    return l;
}

bool DrawOverviewPage(Graphics& g, const DiagramStyle& style, int introductionIndex) {
    // The canvas is transparent: without the white background the page shows through.
    if (style.WhiteBackground) {
        g.ForeColor = RGB(255, 255, 255);
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    g.TextSize = 24;
    g.TextFont = "Helvetica";
    g.ForeColor = RGB(0, 0, 0);
    g.Bold = true;
    // The other items named a map and a satellite picture the program does not hold.
    if (introductionIndex != 0) return false;

    const OverviewLayout l = LayoutOverview(g.Width(), g.Height());
    g.DrawString(kOverviewTitle, l.x, l.titleY, 0);
    g.Bold = false;
    g.TextSize = 20;
    for (size_t i = 0; i < kOverviewIntroduction.size(); ++i)
        g.DrawString(kOverviewIntroduction[i], l.x, l.introductionY[i], 0);
    for (size_t j = 0; j < kOverviewTabs.size(); ++j) {
        g.Bold = true;
        g.DrawString(kOverviewTabs[j].heading, l.x, l.headingY[j], 0);
        g.Bold = false;
        g.DrawString(kOverviewTabs[j].description, l.descriptionX, l.descriptionY[j], 0);
    }
    return true;
}

}  // namespace ostrevan::pages
