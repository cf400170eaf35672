/*
 * Tests of the control catalogue, the ordered list of control specs that the window is built from.
 * They check counts by kind and role, exact name lookup, creation order, which page each control
 * lies on, tab order, event bindings, the placement of step buttons beside their sliders, slider
 * and popup start values, start states, design rectangles with their edge locks, and the defaults
 * each kind shares. They also check LockedRect, which moves and stretches a design rectangle to a
 * new window size. The helpers Get, CreationPlace and NamesWhere read ControlCatalogue() in its
 * stored order, so positions in that vector are what creation order means here.
 */
#include "app/control_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace ostrevan {
namespace {

// Looks up a control and records a non-fatal failure when the name is absent. It then returns a
// static default-constructed spec, so the calling test keeps running and its later expectations
// fail against default fields instead of dereferencing null.
const ControlSpec& Get(const std::string& name) {
    const ControlSpec* c = FindControl(name);
    if (!c) {
        ADD_FAILURE() << "no control named " << name;
        static const ControlSpec none;
        return none;
    }
    return *c;
}

// Returns the 1-based position of the name in catalogue order, so the first control is place 1.
// The value 0 means the name is absent, and that can never equal an expected place.
int CreationPlace(const std::string& name) {
    const auto& all = ControlCatalogue();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

// Takes a plain function pointer, so only captureless lambdas such as those at the start-state
// test convert to it. A set makes the comparison independent of catalogue order.
std::set<std::string> NamesWhere(bool (*pred)(const ControlSpec&)) {
    std::set<std::string> names;
    for (const ControlSpec& c : ControlCatalogue())
        if (pred(c)) names.insert(c.name);
    return names;
}

TEST(ControlCatalogue, CountsByKind) {
    std::map<ControlKind, int> counts;
    for (const ControlSpec& c : ControlCatalogue()) ++counts[c.kind];
    // The seven kind counts below add up to 119, so every control has one of these kinds.
    EXPECT_EQ(ControlCatalogue().size(), 119u);
    EXPECT_EQ(counts[ControlKind::TabPanel], 1);
    EXPECT_EQ(counts[ControlKind::Canvas], 37);
    EXPECT_EQ(counts[ControlKind::Label], 27);
    EXPECT_EQ(counts[ControlKind::CheckBox], 20);
    EXPECT_EQ(counts[ControlKind::PopupMenu], 16);
    EXPECT_EQ(counts[ControlKind::ScrollBar], 12);
    EXPECT_EQ(counts[ControlKind::TextArea], 6);

    // The four roles add up to 8 + 7 + 11 + 11 = 37, the whole canvas count, so every canvas
    // carries one of them.
    std::map<CanvasRole, int> roles;
    for (const ControlSpec& c : ControlCatalogue())
        if (c.kind == ControlKind::Canvas) ++roles[c.role];
    EXPECT_EQ(roles[CanvasRole::PageSurface], 8);
    EXPECT_EQ(roles[CanvasRole::LogoButton], 7);
    EXPECT_EQ(roles[CanvasRole::DecreaseButton], 11);
    EXPECT_EQ(roles[CanvasRole::IncreaseButton], 11);
}

TEST(ControlCatalogue, NamesAreUniqueAndFoundLetterForLetter) {
    std::set<std::string> names;
    for (const ControlSpec& c : ControlCatalogue())
        EXPECT_TRUE(names.insert(c.name).second) << "duplicate " << c.name;
    // FindControl matches letter for letter: the catalogue holds the misspelt "AltltiudeLabelC",
    // and the correctly spelt name finds nothing.
    EXPECT_NE(FindControl("AltltiudeLabelC"), nullptr);
    EXPECT_EQ(FindControl("AltitudeLabelC"), nullptr);
    EXPECT_NE(FindControl("ZOutLabelE"), nullptr);
    EXPECT_EQ(FindControl("NoSuchControl"), nullptr);
}

TEST(ControlCatalogue, CreationOrderAtBatchBoundariesAndOddPlaces) {
    // Places are 1-based creation positions; the pairs mark the ends of runs, such as 30/31 and
    // 59/60/61, where one batch of controls gives way to the next.
    const std::vector<std::pair<int, std::string>> places = {
        {1, "NavigationTabPanel"},   {2, "MechanicalLiftingCanvasE"},
        {9, "AltltiudeLabelC"},      {13, "ZOutLabelE"},
        {30, "SfcTempDecreaseCanvasC"}, {31, "SfcTempIncreaseCanvasC"},
        {57, "SfcTempIncreaseCanvasB"}, {59, "SfcTempDecreaseCanvasB"},
        {60, "SfcTempLabelB"},       {61, "WaterPercentIncreaseCanvasB"},
        {85, "IntroductionPopupMenu"}, {86, "OverviewLabel"},
        {90, "Profile2PopupMenuA"},  {91, "Profile2LabelA"},
        {111, "ConvergenceCanvasF"}, {119, "ChallengesPopupMenuE"},
    };
    for (const auto& [place, name] : places) EXPECT_EQ(CreationPlace(name), place) << name;
}

TEST(ControlCatalogue, EveryControlLiesOnThePageOfItsLetter) {
    const std::map<char, int> pageOfLetter = {{'A', 1}, {'B', 2}, {'C', 3},
                                              {'D', 4}, {'E', 5}, {'F', 6}};
    // These names carry no page letter, or a letter that does not apply, so their page is given
    // directly: the introduction controls are on page 0 and AboutCanvas on page 7.
    const std::map<std::string, int> unlettered = {
        {"IntroductionCanvas", 0}, {"OverviewLabel", 0}, {"IntroductionPopupMenu", 0},
        {"QuilmCanvas0", 0},       {"AboutCanvas", 7}};
    for (const ControlSpec& c : ControlCatalogue()) {
        // The tab panel itself is the one control with tabPanelIndex 0; every other control stores
        // its page plus one.
        if (c.kind == ControlKind::TabPanel) {
            EXPECT_EQ(c.tabPanelIndex, 0);
            continue;
        }
        EXPECT_EQ(c.tabPanelIndex, c.page() + 1);
        auto special = unlettered.find(c.name);
        if (special != unlettered.end()) {
            EXPECT_EQ(c.page(), special->second) << c.name;
        } else if (c.name == "ZOutLabelE") {
            EXPECT_EQ(c.page(), kBuoyancyPage);
        } else {
            // The page letter is the last character of the name, A to F for pages 1 to 6; any
            // other last character stops the test through ASSERT_NE.
            auto letter = pageOfLetter.find(c.name.back());
            ASSERT_NE(letter, pageOfLetter.end()) << c.name;
            EXPECT_EQ(c.page(), letter->second) << c.name;
        }
    }

    std::map<int, int> perPage;
    for (const ControlSpec& c : ControlCatalogue()) ++perPage[c.tabPanelIndex];
    // The map is keyed by tabPanelIndex, so key 0 is the panel and keys 1 to 8 are pages 0 to 7.
    // The counts add up to 119, every control.
    const std::map<int, int> expected = {{0, 1},  {1, 4},  {2, 12}, {3, 24}, {4, 24},
                                         {5, 20}, {6, 25}, {7, 8},  {8, 1}};
    EXPECT_EQ(perPage, expected);
}

TEST(ControlCatalogue, TabIndicesAreDistinctWithinEachParentOfAPage) {
    // Tab indexes need to be distinct only among the children of one parent on one page; the same
    // index may repeat under another parent or on another page.
    std::set<std::tuple<int, std::string, int>> seen;
    for (const ControlSpec& c : ControlCatalogue())
        EXPECT_TRUE(seen.insert({c.tabPanelIndex, c.parent, c.tabIndex}).second)
            << c.name << " repeats tab index " << c.tabIndex;
}

TEST(ControlCatalogue, BindingsMatchTheHandlerCount) {
    std::map<std::string, int> perEvent;
    int bindings = 0;
    int boundControls = 0;
    for (const ControlSpec& c : ControlCatalogue()) {
        for (const std::string& e : c.events) ++perEvent[e];
        bindings += static_cast<int>(c.events.size());
        if (!c.events.empty()) ++boundControls;
        // Labels and text areas never bind events; only the other kinds do.
        if (c.kind == ControlKind::Label || c.kind == ControlKind::TextArea) {
            EXPECT_TRUE(c.events.empty()) << c.name;
        }
    }
    // 110 bindings on 86 controls means some controls bind more than one event. The per-event
    // totals below, 17 + 20 + 12 + 30 + 1 + 30, also come to 110.
    EXPECT_EQ(bindings, 110);
    EXPECT_EQ(boundControls, 86);
    const std::map<std::string, int> expected = {{"Change", 17},   {"Action", 20},
                                                 {"ValueChanged", 12}, {"MouseDown", 30},
                                                 {"MouseDrag", 1}, {"Paint", 30}};
    EXPECT_EQ(perEvent, expected);

    // Whole vectors are compared, so the order of a control's events matters as well as the set.
    // CloudBasicsCanvasC is the single control with MouseDrag.
    EXPECT_EQ(Get("CloudBasicsCanvasC").events,
              (std::vector<std::string>{"Paint", "MouseDown", "MouseDrag"}));
    EXPECT_EQ(Get("SfcTdIncreaseCanvasE").events,
              (std::vector<std::string>{"Paint", "MouseDown"}));
    EXPECT_EQ(Get("QuilmCanvas0").events, (std::vector<std::string>{"MouseDown"}));
    // Handler names are the control name, an underscore and the event name.
    EXPECT_EQ(HandlerName(Get("GasLawCanvasB"), "Paint"), "GasLawCanvasB_Paint");
}

TEST(ControlCatalogue, StepButtonsFlankTheirSliders) {
    std::map<std::string, std::set<CanvasRole>> buttonsOfSlider;
    for (const ControlSpec& c : ControlCatalogue()) {
        // The 22 step buttons come in decrease and increase pairs; each must name a scroll bar on
        // its own page as its paired slider.
        if (c.role != CanvasRole::DecreaseButton && c.role != CanvasRole::IncreaseButton) continue;
        const ControlSpec& s = Get(c.pairedSlider);
        ASSERT_EQ(s.kind, ControlKind::ScrollBar) << c.name;
        EXPECT_EQ(c.page(), s.page()) << c.name;
        EXPECT_EQ(c.rect.width, 20);
        EXPECT_EQ(c.rect.height, 20);
        EXPECT_TRUE(c.lockTop && c.lockRight && !c.lockLeft && !c.lockBottom) << c.name;
        // Level with the slider: one or two pixels above its top edge.
        EXPECT_GE(c.rect.top, s.rect.top - 2) << c.name;
        EXPECT_LE(c.rect.top, s.rect.top - 1) << c.name;
        // A decrease button ends at or left of the slider's left edge, and an increase button
        // starts at or right of its right edge, so neither overlaps the slider.
        if (c.role == CanvasRole::DecreaseButton) {
            EXPECT_LE(c.rect.left + c.rect.width, s.rect.left) << c.name;
        } else {
            EXPECT_GE(c.rect.left, s.rect.left + s.rect.width) << c.name;
        }
        // Inserting the role into the slider's set catches two buttons of the same role claiming
        // one slider.
        EXPECT_TRUE(buttonsOfSlider[s.name].insert(c.role).second) << c.name;
    }
    // Every visible slider has one pair; the hidden one has none.
    for (const ControlSpec& c : ControlCatalogue()) {
        if (c.kind != ControlKind::ScrollBar) continue;
        // Of the 12 scroll bars, 11 are visible and own one pair each, which accounts for all 22
        // buttons. The hidden CriticalMixingRatioScrollBarE owns none.
        EXPECT_EQ(buttonsOfSlider[c.name].size(), c.visible ? 2u : 0u) << c.name;
    }
    EXPECT_EQ(Get("WaterPercentDecreaseCanvasB").rect.left, 838);
    EXPECT_EQ(Get("SfcTdIncreaseCanvasC").rect.left, 921);
    EXPECT_EQ(Get("MtnHeightIncreaseCanvasE").rect, (ControlRect{928, 85, 20, 20}));
}

TEST(ControlCatalogue, SlidersRangesStartsAndValueLabels) {
    struct Row {
        const char* name;
        int minimum, maximum, value;
        const char* label;
        const char* labelText;
    };
    // Each row pairs a slider's minimum, maximum and start value with the start text of its value
    // label. The text is read from the label's spec in the catalogue and is not computed from the
    // value here.
    const Row rows[] = {
        {"PressureScrollBarB", 200, 1013, 1013, "PressureOutLabelB", "1013 mb"},
        {"WaterPercentScrollBarB", 0, 300, 100, "WaterPercentOutLabelB", "1.00%"},
        {"SfcTempScrollBarC", 0, 500, 400, "SfcTempOutLabelC", "20.0\u00BAC"},
        {"SfcTempScrollBarD", -200, 600, 451, "SfcTempOutLabelD", "15.1\u00BAC"},
        {"SfcTdScrollBarD", -200, 600, 333, "SfcTdOutLabelD", "3.3\u00BAC"},
        {"MtnHeightScrollBarE", 10, 90, 10, "MtnHeightOutLabelE", "1.0 km"},
        {"SfcTdScrollBarE", 0, 600, 350, "SfcTdOutLabelE", "5.0\u00BAC"},
        {"CriticalMixingRatioScrollBarE", 20, 100, 25, "CriticalMixingRatioOutLabelE", "2.5 g/kg"},
    };
    for (const Row& r : rows) {
        const ControlSpec& s = Get(r.name);
        EXPECT_EQ(s.minimum, r.minimum) << r.name;
        EXPECT_EQ(s.maximum, r.maximum) << r.name;
        EXPECT_EQ(s.value, r.value) << r.name;
        EXPECT_EQ(s.valueLabel, r.label) << r.name;
        EXPECT_EQ(Get(r.label).text, r.labelText) << r.name;
    }
    // Every slider shares these settings: height 16, line step 1, page step 10 and live scrolling.
    // Each also has a value label on its own page.
    for (const ControlSpec& s : ControlCatalogue()) {
        if (s.kind != ControlKind::ScrollBar) continue;
        EXPECT_LE(s.minimum, s.value) << s.name;
        EXPECT_LE(s.value, s.maximum) << s.name;
        EXPECT_EQ(s.rect.height, 16) << s.name;
        EXPECT_EQ(s.lineStep, 1) << s.name;
        EXPECT_EQ(s.pageStep, 10) << s.name;
        EXPECT_TRUE(s.liveScroll) << s.name;
        const ControlSpec& label = Get(s.valueLabel);
        EXPECT_EQ(label.kind, ControlKind::Label) << s.name;
        EXPECT_EQ(label.page(), s.page()) << s.name;
    }
}

TEST(ControlCatalogue, PopupItemsAndStartSelections) {
    struct Row {
        const char* name;
        size_t count;
        int listIndex;
        const char* selected;
        const char* last;
    };
    // Each row gives the item count, the start index, the item at that index and the last item.
    const Row rows[] = {
        {"Profile1PopupMenuA", 7, 0, "Standard Atmosphere", "Central Canada Winter"},
        {"Variable2PopupMenuA", 7, 1, "Dewpoint Temperature", "None"},
        {"VerticalAxisPopupMenuA", 3, 0, "Vertical Axis = Height", "Vertical Axis = Log(Pressure)"},
        {"ChallengesPopupMenuA", 11, 0, "Challenges", "Average vs Daily"},
        {"ChallengesPopupMenuB", 15, 0, "Challenges", "Latent Heat of Evaporation"},
        {"ChallengesPopupMenuC", 11, 0, "Challenges", "Pressure, Height, and Condensation"},
        {"ChallengesPopupMenuD", 8, 0, "Challenges", "Lake Effect Snows"},
        {"ChallengesPopupMenuE", 6, 0, "Challenges", "Rain Shadow"},
        {"ChallengesPopupMenuF", 7, 0, "Challenges", "Deserts over Oceans"},
        {"VariableDisplayPopupMenuE", 7, 4, "Relative Humidity", "Precipitation"},
        {"ScenarioPopupMenuF", 5, 0, "Average Global Winds", "October Global Winds"},
        {"VariablesPopupMenuD", 3, 0, "Temperature Profiles", "Parcel's Buoyancy Profile"},
        {"IntroductionPopupMenu", 3, 0, "Overview of Galdric",
         "Global Composite Satellite Image (Clouds from rising are are white, as are snow/ice)"},
    };
    for (const Row& r : rows) {
        const ControlSpec& p = Get(r.name);
        // ASSERT ends the whole test on a count mismatch, before items.back() or the start index
        // is used.
        ASSERT_EQ(p.items.size(), r.count) << r.name;
        EXPECT_EQ(p.listIndex, r.listIndex) << r.name;
        EXPECT_EQ(p.items[p.listIndex], r.selected) << r.name;
        EXPECT_EQ(p.items.back(), r.last) << r.name;
    }
    // The three profile lists are one list; "º" is U+00BA, two bytes in UTF-8.
    EXPECT_EQ(Get("Profile2PopupMenuA").items, Get("Profile1PopupMenuA").items);
    EXPECT_EQ(Get("AtmProfilePopupMenuD").items, Get("Profile1PopupMenuA").items);
    EXPECT_EQ(Get("Profile1PopupMenuA").items[1], "Tropical (15\xC2\xBAN)");
    const auto& v1 = Get("Variable1PopupMenuA").items;
    const auto& v2 = Get("Variable2PopupMenuA").items;
    // Variable2PopupMenuA is Variable1PopupMenuA's list plus one last item, "None", which the
    // vertical layout header counts as item 6.
    EXPECT_EQ(std::vector<std::string>(v2.begin(), v2.end() - 1), v1);
}

TEST(ControlCatalogue, StartStatesThatDifferFromTheKindsDefaults) {
    auto checked = [](const ControlSpec& c) { return c.kind == ControlKind::CheckBox && c.checked; };
    auto hidden = [](const ControlSpec& c) { return !c.visible; };
    // Canvases are transparent by default, as the kind-defaults test requires, so only non-canvas
    // transparent controls stand out as exceptions.
    auto transparentNonCanvas = [](const ControlSpec& c) {
        return c.kind != ControlKind::Canvas && c.transparent;
    };
    auto offPanel = [](const ControlSpec& c) { return c.parent != "NavigationTabPanel"; };
    EXPECT_EQ(NamesWhere(checked),
              (std::set<std::string>{"ShowParcelTemperatureCheckBoxC", "ShowWarmingCheckBoxC",
                                     "ShowMtnPositionCheckBoxE", "ShowPrecipitationCheckBoxF"}));
    EXPECT_EQ(NamesWhere(hidden),
              (std::set<std::string>{"ZOutLabelE", "CriticalMixingRatioScrollBarE",
                                     "CriticalMixingRatioOutLabelE", "IntroductionPopupMenu"}));
    EXPECT_EQ(NamesWhere(transparentNonCanvas),
              (std::set<std::string>{"NavigationTabPanel", "VariableDisplayPopupMenuE",
                                     "MtnHeightLabelE", "MtnHeightScrollBarE", "SfcTempLabelE",
                                     "SfcTempScrollBarE", "SfcTdLabelE", "SfcTdScrollBarE",
                                     "CriticalMixingRatioScrollBarE"}));
    EXPECT_EQ(NamesWhere(offPanel),
              (std::set<std::string>{"NavigationTabPanel", "CriticalMixingRatioScrollBarE",
                                     "CriticalMixingRatioOutLabelE"}));
    EXPECT_EQ(Get("CriticalMixingRatioOutLabelE").parent, "ChallengeTextAreaE");
    EXPECT_EQ(Get("NavigationTabPanel").parent, "");

    // Captions keep their trailing blank.
    EXPECT_EQ(Get("ShowMtnPositionCheckBoxE").text, "Show Atmospheric Data ");
    EXPECT_EQ(Get("ShowPrecipitationCheckBoxF").text, "Precipitation ");

    EXPECT_EQ(Get("Profile1LabelA").textColor, RGB(0, 0, 255));
    EXPECT_EQ(Get("Profile2LabelA").textColor, RGB(255, 0, 0));
    EXPECT_EQ(Get("OverviewLabel").textColor, RGB(100, 100, 100));
    EXPECT_EQ(Get("OverviewLabel").text, "");
    EXPECT_EQ(Get("AltltiudeLabelC").text, "Pressure");
    EXPECT_EQ(Get("ZOutLabelE").text, "1000 m");
}

TEST(ControlCatalogue, DesignRectanglesAndLocks) {
    struct Row {
        const char* name;
        ControlRect rect;
        // The lock string is built in the order L, T, R, B, so expected strings must list their
        // letters in that order.
        const char* locks;
    };
    const Row rows[] = {
        {"NavigationTabPanel", {0, 0, 1024, 756}, "LTRB"},
        {"CloudBasicsCanvasC", {19, 52, 700, 685}, "LTRB"},
        {"BuoyancyCanvasD", {20, 50, 717, 687}, "LTRB"},
        {"AboutCanvas", {20, 50, 984, 690}, "LTRB"},
        {"OverviewLabel", {31, 639, 962, 20}, "LRB"},
        {"IntroductionPopupMenu", {150, 680, 650, 20}, "LRB"},
        {"QuilmCanvasE", {795, 685, 150, 55}, "RB"},
        {"ChallengeTextAreaF", {749, 197, 263, 472}, "TRB"},
        {"ChallengesPopupMenuB", {740, 306, 264, 20}, "TR"},
        {"ZOutLabelE", {920, 619, 100, 20}, "TR"},
        {"ShowMtnPositionCheckBoxE", {766, 245, 232, 20}, "TR"},
        {"CriticalMixingRatioScrollBarE", {799, 362, 80, 16}, "TR"},
    };
    for (const Row& r : rows) {
        const ControlSpec& c = Get(r.name);
        EXPECT_EQ(c.rect, r.rect) << r.name;
        std::string locks;
        if (c.lockLeft) locks += 'L';
        if (c.lockTop) locks += 'T';
        if (c.lockRight) locks += 'R';
        if (c.lockBottom) locks += 'B';
        EXPECT_EQ(locks, r.locks) << r.name;
    }
}

TEST(ControlCatalogue, KindDefaults) {
    for (const ControlSpec& c : ControlCatalogue()) {
        SCOPED_TRACE(c.name);
        // Tab panels and scroll bars take the default branch here; scroll bar settings are checked
        // in the slider test instead.
        switch (c.kind) {
            case ControlKind::Label:
                EXPECT_EQ(c.rect.height, 20);
                EXPECT_EQ(c.textAlign, TextAlign::Center);
                EXPECT_EQ(c.fontName, "Helvetica");
                EXPECT_EQ(c.fontSize, 16.0f);
                EXPECT_FALSE(c.multiline || c.selectable);
                break;
            case ControlKind::TextArea:
                EXPECT_TRUE(c.lockTop && c.lockRight && c.lockBottom && !c.lockLeft);
                EXPECT_EQ(c.fontSize, 18.0f);
                EXPECT_TRUE(c.styled && c.multiline && c.border && c.scrollbarVertical);
                EXPECT_FALSE(c.scrollbarHorizontal || c.readOnly);
                EXPECT_EQ(c.backColor, RGB(255, 255, 255));
                EXPECT_EQ(c.text, "");
                break;
            case ControlKind::Canvas:
                EXPECT_TRUE(c.transparent && c.eraseBackground);
                EXPECT_FALSE(c.acceptFocus || c.doubleBuffer);
                // The logo backdrop is set on logo buttons and on no other canvas.
                EXPECT_EQ(c.logoBackdrop, c.role == CanvasRole::LogoButton);
                if (c.role == CanvasRole::LogoButton) {
                    EXPECT_EQ(c.rect.width, 150);
                    EXPECT_EQ(c.rect.height, 55);
                    EXPECT_TRUE(c.lockRight && c.lockBottom && !c.lockLeft && !c.lockTop);
                    EXPECT_EQ(c.helpTag, "Click for Riz Uzure of Tab");
                } else {
                    EXPECT_EQ(c.helpTag, "");
                }
                if (c.role == CanvasRole::PageSurface) {
                    EXPECT_TRUE(c.lockLeft && c.lockTop && c.lockRight && c.lockBottom);
                }
                break;
            case ControlKind::CheckBox:
            case ControlKind::PopupMenu:
                EXPECT_EQ(c.rect.height, 20);
                EXPECT_EQ(c.fontSize, 16.0f);
                break;
            default:
                break;
        }
    }
}

TEST(ControlCatalogue, TabPanelCaptionsAndStartPage) {
    const std::vector<std::string> captions = {"Overview",  "Vertical Atmosphere",
                                               "Ideal Gas Law", "Cloud Basics",
                                               "Buoyancy",  "Mountains",
                                               "Convergence", "About"};
    EXPECT_EQ(TabCaptions(), captions);
    // The panel must be the first control created; its items are the tab captions, and value 0
    // starts on the Overview page.
    const ControlSpec& panel = ControlCatalogue().front();
    EXPECT_EQ(panel.kind, ControlKind::TabPanel);
    EXPECT_EQ(panel.items, captions);
    EXPECT_EQ(panel.value, 0);
    EXPECT_EQ(panel.fontSize, 18.0f);
}

TEST(LockedRect, DesignSizeChangesNothing) {
    // At the design window size LockedRect must return each control's design rectangle unchanged,
    // whatever its locks.
    for (const ControlSpec& c : ControlCatalogue())
        EXPECT_EQ(LockedRect(c, kDesignWindowWidth, kDesignWindowHeight), c.rect) << c.name;
}

TEST(LockedRect, ControlsAtALargerWindow) {
    // 1300 x 900 grows the window by 276 across and 144 down.
    struct Row {
        const char* name;
        ControlRect rect;
    };
    const Row rows[] = {
        {"NavigationTabPanel", {0, 0, 1300, 900}},
        {"GasLawCanvasB", {20, 49, 976, 829}},
        {"PressureScrollBarB", {1136, 51, 65, 16}},
        {"ChallengeTextAreaB", {1008, 334, 280, 484}},
        {"QuilmCanvasB", {1078, 825, 150, 55}},
        {"OverviewLabel", {31, 783, 1238, 20}},
    };
    for (const Row& r : rows) EXPECT_EQ(LockedRect(Get(r.name), 1300, 900), r.rect) << r.name;
}

TEST(LockedRect, LockedEdgesKeepTheirDistanceAtEverySize) {
    // The sizes include a shorter window of 700 and an unchanged height of 756, so shrinking and
    // no change are covered as well as growth.
    const std::pair<int, int> sizes[] = {{1300, 900}, {1024, 700}, {1600, 756}, {1024, 1200}};
    for (const auto& [w, h] : sizes) {
        for (const ControlSpec& c : ControlCatalogue()) {
            SCOPED_TRACE(c.name + " at " + std::to_string(w) + "x" + std::to_string(h));
            const ControlRect d = c.rect;
            const ControlRect r = LockedRect(c, w, h);
            // The rules: a locked left or top edge keeps its coordinate, and a locked right or
            // bottom edge keeps its distance from the window edge.
            if (c.lockLeft) {
                EXPECT_EQ(r.left, d.left);
            }
            if (c.lockTop) {
                EXPECT_EQ(r.top, d.top);
            }
            if (c.lockRight) {
                EXPECT_EQ(w - (r.left + r.width), kDesignWindowWidth - (d.left + d.width));
            }
            if (c.lockBottom) {
                EXPECT_EQ(h - (r.top + r.height), kDesignWindowHeight - (d.top + d.height));
            }
            // Width changes only when both left and right are locked, and height only when both
            // top and bottom are.
            if (!(c.lockLeft && c.lockRight)) {
                EXPECT_EQ(r.width, d.width);
            }
            if (!(c.lockTop && c.lockBottom)) {
                EXPECT_EQ(r.height, d.height);
            }
        }
    }
}

TEST(LockedRect, EachLockCombinationOnOneAxis) {
    // The window never needs every combination, so a made-up control covers the rest.
    struct Row {
        const char* locks;
        ControlRect expected;
    };
    // Worked at 1300 x 900 from {100, 200, 50, 30}. R moves left to 100 + 276 = 376, LR widens to
    // 50 + 276 = 326, B moves top to 200 + 144 = 344, and TB grows height to 30 + 144 = 174. No
    // locks behaves like L and T.
    const Row rows[] = {
        {"", {100, 200, 50, 30}},     {"L", {100, 200, 50, 30}},
        {"R", {376, 200, 50, 30}},    {"LR", {100, 200, 326, 30}},
        {"T", {100, 200, 50, 30}},    {"B", {100, 344, 50, 30}},
        {"TB", {100, 200, 50, 174}},  {"RB", {376, 344, 50, 30}},
    };
    for (const Row& r : rows) {
        // A default-constructed spec starts with every lock off; the loop below only ever switches
        // locks on.
        ControlSpec c;
        c.rect = {100, 200, 50, 30};
        for (const char* p = r.locks; *p; ++p) {
            c.lockLeft |= *p == 'L';
            c.lockTop |= *p == 'T';
            c.lockRight |= *p == 'R';
            c.lockBottom |= *p == 'B';
        }
        EXPECT_EQ(LockedRect(c, 1300, 900), r.expected) << "locks \"" << r.locks << "\"";
    }
}

}  // namespace
}  // namespace ostrevan
