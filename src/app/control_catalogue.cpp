/*
 * Builds the main window's control table from small per-kind helpers and answers the queries the
 * header declares: the catalogue itself, lookup by name, handler names and resized rectangles.
 * Base fills the values all controls share, the kind helpers add each kind's fixed values, and
 * Transparent, Hidden, LockedTo and ChildOf copy a finished spec and change a setting. Build
 * pushes the specs in creation order, and ControlCatalogue runs it once and keeps the result for
 * the life of the program. LockedRect turns each control's edge locks and a window size into a
 * rectangle through ApplyLocks.
 */
#include "app/control_catalogue.h"

#include <utility>

namespace ostrevan {

namespace {

// Name of the tab panel and the parent Base gives every other control; TabPanel takes it as its
// own name, so changing it renames the panel and the parent of every control that ChildOf does not
// move.
const char* const kPanel = "NavigationTabPanel";
// Tooltip shared by the tab panel and every logo canvas.
const char* const kLogoTip = "Click for Riz Uzure of Tab";

// Locks as any of the letters L, T, R, B: the window edges whose distance the
// control keeps.
void SetLocks(ControlSpec& c, const char* locks) {
    // Walks the string up to its terminating null, so an empty string sets no lock. Locks are only
    // set here, never cleared, so a second call adds to the first; LockedTo clears them itself
    // before calling this.
    for (const char* p = locks; *p; ++p) {
        switch (*p) {
            case 'L': c.lockLeft = true; break;
            case 'T': c.lockTop = true; break;
            case 'R': c.lockRight = true; break;
            case 'B': c.lockBottom = true; break;
            // A letter other than L, T, R or B leaves the spec unchanged.
            default: break;
        }
    }
}

// Values every kind shares; the kind helpers below add their own common values.
ControlSpec Base(const char* name, ControlKind kind, int page, ControlRect rect, const char* locks,
                 int tabIndex) {
    ControlSpec c;
    c.name = name;
    c.kind = kind;
    // Stored one above the page so that 0 can mean the tab panel itself; page E (5), for example,
    // is stored as 6, and ControlSpec::page() subtracts the 1 again.
    c.tabPanelIndex = page + 1;
    // Every control built through Base sits on the tab panel; ChildOf moves the two controls that
    // live inside a text area.
    c.parent = kPanel;
    c.rect = rect;
    SetLocks(c, locks);
    c.tabIndex = tabIndex;
    return c;
}

// Every font in the catalogue is Helvetica and only the size varies: 16 for labels, check boxes
// and popups, 18 for text areas and the tab panel.
void SetFont(ControlSpec& c, float size) {
    c.fontName = "Helvetica";
    c.fontSize = size;
}

ControlSpec Canvas(const char* name, int page, ControlRect rect, const char* locks, int tabIndex,
                   CanvasRole role, std::vector<std::string> events) {
    // Shared by all four canvas roles: each canvas is transparent, erases its background and uses
    // a focus ring. The role picks what it draws, and events lists the bound handlers in binding
    // order.
    ControlSpec c = Base(name, ControlKind::Canvas, page, rect, locks, tabIndex);
    c.role = role;
    c.useFocusRing = true;
    c.eraseBackground = true;
    c.transparent = true;
    c.events = std::move(events);
    return c;
}

// A page's main drawing area, locked on all four sides so it stretches with the window, with tab
// index 0. Events default to Paint alone; CloudBasicsCanvasC passes Paint, MouseDown and MouseDrag
// instead.
ControlSpec Surface(const char* name, int page, int left, int top, int width, int height,
                    std::vector<std::string> events = {"Paint"}) {
    return Canvas(name, page, {left, top, width, height}, "LTRB", 0, CanvasRole::PageSurface,
                  std::move(events));
}

ControlSpec Logo(const char* name, int page, int left, int top, int tabIndex) {
    // Fixed at 150 by 55 and locked right and bottom, so the logo follows the window's lower-right
    // corner without stretching. It binds MouseDown only, no Paint, and logoBackdrop marks the
    // logo picture as its backdrop.
    ControlSpec c = Canvas(name, page, {left, top, 150, 55}, "RB", tabIndex, CanvasRole::LogoButton,
                           {"MouseDown"});
    c.helpTag = kLogoTip;
    c.logoBackdrop = true;
    return c;
}

ControlSpec Step(const char* name, int page, int left, int top, int tabIndex, CanvasRole role,
                 const char* slider) {
    // Step buttons are 20 by 20, move with the right edge and bind Paint, then MouseDown.
    // pairedSlider must be spelled like the name of a Slider in Build, since that is the scroll
    // bar the button moves.
    ControlSpec c =
        Canvas(name, page, {left, top, 20, 20}, "TR", tabIndex, role, {"Paint", "MouseDown"});
    c.pairedSlider = slider;
    return c;
}

ControlSpec Decrease(const char* name, int page, int left, int top, int tabIndex,
                     const char* slider) {
    // Differs from Increase only in the role it passes to Step.
    return Step(name, page, left, top, tabIndex, CanvasRole::DecreaseButton, slider);
}

ControlSpec Increase(const char* name, int page, int left, int top, int tabIndex,
                     const char* slider) {
    return Step(name, page, left, top, tabIndex, CanvasRole::IncreaseButton, slider);
}

ControlSpec Label(const char* name, int page, int left, int top, int width, int tabIndex,
                  const char* text, Color color = RGB(0, 0, 0)) {
    // Labels are 20 high, centred and locked top and right, so on a wider window they move right
    // with the side panel. The color defaults to black; Build passes blue, red or grey for a few
    // labels.
    ControlSpec c = Base(name, ControlKind::Label, page, {left, top, width, 20}, "TR", tabIndex);
    c.text = text;
    c.textAlign = TextAlign::Center;
    c.textColor = color;
    SetFont(c, 16.0f);
    return c;
}

ControlSpec CheckBox(const char* name, int page, int left, int top, int width, int tabIndex,
                     const char* caption, bool checked) {
    // A check box starts checked or unchecked from the design value, is 20 high and binds Action
    // only.
    ControlSpec c = Base(name, ControlKind::CheckBox, page, {left, top, width, 20}, "TR", tabIndex);
    c.text = caption;
    c.checked = checked;
    SetFont(c, 16.0f);
    c.events = {"Action"};
    return c;
}

ControlSpec Popup(const char* name, int page, int left, int top, int width, int tabIndex,
                  std::vector<std::string> items, int listIndex = 0) {
    // listIndex picks the item shown at start, 0 unless given; VariableDisplayPopupMenuE passes 4
    // and starts on Relative Humidity, its fifth item.
    ControlSpec c = Base(name, ControlKind::PopupMenu, page, {left, top, width, 20}, "TR", tabIndex);
    c.items = std::move(items);
    c.listIndex = listIndex;
    SetFont(c, 16.0f);
    c.events = {"Change"};
    return c;
}

ControlSpec Slider(const char* name, int page, int left, int top, int width, int tabIndex,
                   int minimum, int maximum, int value, const char* valueLabel) {
    // Scroll bars are 16 high, step by 1 per line and 10 per page, and bind ValueChanged only.
    // valueLabel names the label in Build that shows the value: AltitudeScrollBarC, for example,
    // starts at 1013 and AltitudeOutLabelC starts as "1013 mb". Each design value in Build lies
    // within its minimum and maximum.
    ControlSpec c = Base(name, ControlKind::ScrollBar, page, {left, top, width, 16}, "TR", tabIndex);
    c.minimum = minimum;
    c.maximum = maximum;
    c.value = value;
    c.lineStep = 1;
    c.pageStep = 10;
    c.liveScroll = true;
    c.acceptFocus = true;
    c.valueLabel = valueLabel;
    c.events = {"ValueChanged"};
    return c;
}

ControlSpec TextArea(const char* name, int page, int left, int top, int width, int height,
                     int tabIndex) {
    // Text areas are locked top, right and bottom: on a resized window they move sideways with the
    // right edge and stretch in height. All are bordered, styled, multi-line with a vertical
    // scroll bar, black on white in 18-point Helvetica, and spell-checked as you type.
    ControlSpec c =
        Base(name, ControlKind::TextArea, page, {left, top, width, height}, "TRB", tabIndex);
    c.border = true;
    c.multiline = true;
    c.scrollbarVertical = true;
    c.styled = true;
    c.useFocusRing = true;
    c.textColor = RGB(0, 0, 0);
    c.backColor = RGB(255, 255, 255);
    c.hideSelection = true;
    c.lineSpacing = 1.0;
    c.textAlign = TextAlign::Left;
    c.autoSpellCheck = true;
    SetFont(c, 18.0f);
    return c;
}

// The wrappers take a finished spec by value and return the changed copy, so they nest in any
// order, as in ChildOf(Hidden(Transparent(Slider(...)))); each one writes only its own fields.
ControlSpec Transparent(ControlSpec c) {
    c.transparent = true;
    return c;
}

ControlSpec Hidden(ControlSpec c) {
    c.visible = false;
    return c;
}

// Replaces the kind's usual top-and-right locks.
ControlSpec LockedTo(ControlSpec c, const char* locks) {
    // Clearing first is needed because SetLocks only adds locks; without it, a Label passed
    // through LockedTo(..., "LRB") would keep its top lock too. For OverviewLabel the result is
    // left, right and bottom: it widens with the window and moves down with the bottom edge.
    c.lockLeft = c.lockTop = c.lockRight = c.lockBottom = false;
    SetLocks(c, locks);
    return c;
}

ControlSpec ChildOf(ControlSpec c, const char* parent) {
    c.parent = parent;
    return c;
}

// The panel alone is built without Base: page index 0, no parent, and the whole design window
// locked on all four sides, so it stretches with the window. Value 0 selects the first tab at
// start, and items reuses TabCaptions, so the captions are written once.
ControlSpec TabPanel() {
    ControlSpec c;
    c.name = kPanel;
    c.kind = ControlKind::TabPanel;
    c.tabPanelIndex = 0;
    c.parent = "";
    c.rect = {0, 0, kDesignWindowWidth, kDesignWindowHeight};
    SetLocks(c, "LTRB");
    c.tabIndex = 0;
    c.items = TabCaptions();
    c.value = 0;
    c.helpTag = kLogoTip;
    c.transparent = true;
    SetFont(c, 18.0f);
    c.events = {"Change"};
    return c;
}

// Used by the three profile popups; each call returns a fresh vector, which Popup moves into its
// own spec.
std::vector<std::string> Profiles() {
    return {"Standard Atmosphere", "Tropical (15ºN)",  "Mid-Latitude Summer",
            "Mid-Latitude Winter", "60ºN Summer",      "60ºN Winter",
            "Central Canada Winter"};
}

std::vector<std::string> Variables() {
    return {"Temperature",  "Dewpoint Temperature", "Relative Humidity",
            "Mixing Ratio", "Density",              "Pressure"};
}

// Variables with None added at the end, for Variable2PopupMenuA only.
std::vector<std::string> VariablesOrNone() {
    std::vector<std::string> items = Variables();
    items.push_back("None");
    return items;
}

// A to F are the page letters used as name suffixes, e.g. GasLawCanvasB on B, the Ideal Gas Law
// page; O stands for the Overview page.
constexpr int O = kOverviewPage;
constexpr int A = kVerticalAtmospherePage;
constexpr int B = kIdealGasLawPage;
constexpr int C = kCloudBasicsPage;
constexpr int D = kBuoyancyPage;
constexpr int E = kMountainsPage;
constexpr int F = kConvergencePage;
constexpr int About = kAboutPage;

// The order of the push_back calls is the creation order and, per the header, the stacking order,
// so later controls lie above earlier ones; the tab panel, pushed first, lies beneath every page
// control. Tab indices count within a page or parent, so the same number recurs across pages.
std::vector<ControlSpec> Build() {
    std::vector<ControlSpec> v;
    // The reserve matches the 119 specs pushed below (the trailing numbers count positions), so
    // the vector does not reallocate while it is built.
    v.reserve(119);

    v.push_back(TabPanel());                                                               // 1
    v.push_back(Surface("MechanicalLiftingCanvasE", E, 20, 50, 700, 685));
    v.push_back(Transparent(
        Slider("MtnHeightScrollBarE", E, 845, 87, 80, 1, 10, 90, 10, "MtnHeightOutLabelE")));
    v.push_back(Transparent(Label("MtnHeightLabelE", E, 732, 85, 85, 4, "Mtn Height")));
    v.push_back(Surface("IntroductionCanvas", O, 20, 50, 980, 600));                       // 5
    v.push_back(Surface("CloudBasicsCanvasC", C, 19, 52, 700, 685,
                        {"Paint", "MouseDown", "MouseDrag"}));
    // Pressure in mb from 200 to 1013. It starts at 1013, which matches the "1013 mb" that
    // AltitudeOutLabelC shows at start and the "Pressure" caption of the label beside it.
    v.push_back(Slider("AltitudeScrollBarC", C, 829, 52, 90, 2, 200, 1013, 1013,
                       "AltitudeOutLabelC"));
    v.push_back(Slider("SfcTempScrollBarC", C, 829, 84, 90, 3, 0, 500, 400, "SfcTempOutLabelC"));
    v.push_back(Label("AltltiudeLabelC", C, 731, 50, 75, 8, "Pressure"));
    v.push_back(Surface("VerticalAtmosphereCanvasA", A, 20, 49, 750, 685));                // 10
    v.push_back(Surface("BuoyancyCanvasD", D, 20, 50, 717, 687));
    // Starts on item 0, Standard Atmosphere, like the other profile popups.
    v.push_back(Popup("AtmProfilePopupMenuD", D, 754, 49, 270, 1, Profiles()));
    // Named E, but it lies on the Buoyancy page.
    v.push_back(Hidden(Label("ZOutLabelE", D, 920, 619, 100, 7, "1000 m")));
    v.push_back(Label("SfcTempOutLabelC", C, 944, 82, 80, 12, "20.0ºC"));
    v.push_back(Label("AltitudeOutLabelC", C, 944, 50, 80, 13, "1013 mb"));               // 15
    v.push_back(Logo("QuilmCanvasA", A, 822, 678, 6));
    v.push_back(Logo("QuilmCanvas0", O, 834, 662, 2));
    v.push_back(Logo("QuilmCanvasE", E, 795, 685, 18));
    v.push_back(Logo("QuilmCanvasD", D, 810, 682, 8));
    v.push_back(Label("MtnHeightOutLabelE", E, 947, 85, 75, 20, "1.0 km"));               // 20
    v.push_back(Surface("AboutCanvas", About, 20, 50, 984, 690));
    // Every Challenges popup keeps "Challenges" as item 0 and starts on it, because Popup's
    // listIndex defaults to 0.
    v.push_back(Popup("ChallengesPopupMenuD", D, 762, 267, 250, 9,
                      {"Challenges", "Negative Buoyancy", "Positive Buoyancy", "Neutral Buoyancy",
                       "Surface Heating", "Latent Heat of Condensation", "Warm Ocean Currents",
                       "Lake Effect Snows"}));
    v.push_back(CheckBox("ShowParcelTemperatureCheckBoxC", C, 754, 174, 265, 16,
                         "Parcel's Temperature with Altitude", true));
    // ChallengeTextAreaE, pushed right after this, is pushed before the two hidden controls that
    // name it as their parent.
    v.push_back(TextArea("ChallengeTextAreaD", D, 749, 299, 263, 370, 10));
    v.push_back(TextArea("ChallengeTextAreaE", E, 732, 309, 281, 365, 22));                // 25
    // Two hidden controls inside the Mountains text area; their tab indices count there.
    v.push_back(ChildOf(Hidden(Transparent(Slider("CriticalMixingRatioScrollBarE", E, 799, 362, 80,
                                                  0, 20, 100, 25,
                                                  "CriticalMixingRatioOutLabelE"))),
                        "ChallengeTextAreaE"));
    v.push_back(ChildOf(
        Hidden(Label("CriticalMixingRatioOutLabelE", E, 896, 360, 75, 1, "2.5 g/kg")),
        "ChallengeTextAreaE"));
    v.push_back(TextArea("ChallengeTextAreaC", C, 731, 306, 280, 366, 17));
    v.push_back(TextArea("ChallengeTextAreaA", A, 777, 329, 238, 342, 12));
    v.push_back(Decrease("SfcTempDecreaseCanvasC", C, 807, 82, 18, "SfcTempScrollBarC"));  // 30
    v.push_back(Increase("SfcTempIncreaseCanvasC", C, 922, 82, 19, "SfcTempScrollBarC"));
    v.push_back(Decrease("AltitudeDecreaseCanvasC", C, 807, 50, 20, "AltitudeScrollBarC"));
    v.push_back(Increase("AltitudeIncreaseCanvasC", C, 922, 50, 21, "AltitudeScrollBarC"));
    v.push_back(Label("SfcTempLabelC", C, 731, 82, 75, 22, "Sfc Temp"));
    v.push_back(Slider("SfcTdScrollBarC", C, 829, 117, 90, 23, 0, 500, 300, "SfcTdOutLabelC"));
    v.push_back(Decrease("SfcTdDecreaseCanvasC", C, 807, 115, 24, "SfcTdScrollBarC"));
    v.push_back(Increase("SfcTdIncreaseCanvasC", C, 921, 115, 25, "SfcTdScrollBarC"));
    v.push_back(Label("SfcTdLabelC", C, 731, 115, 75, 26, "Sfc Td"));
    v.push_back(Label("SfcTdOutLabelC", C, 944, 115, 80, 27, "10.0ºC"));
    // Minimum -200, not 0: the coldest stored profile sets these below -30 ºC (-65, -107).
    v.push_back(Slider("SfcTempScrollBarD", D, 852, 119, 60, 16, -200, 600, 451,
                       "SfcTempOutLabelD"));                                               // 40
    v.push_back(Label("SfcTempLabelD", D, 740, 119, 85, 17, "Sfc Temp"));
    v.push_back(Decrease("SfcTempDecreaseCanvasD", D, 828, 117, 18, "SfcTempScrollBarD"));
    v.push_back(Increase("SfcTempIncreaseCanvasD", D, 915, 117, 19, "SfcTempScrollBarD"));
    v.push_back(Label("SfcTempOutLabelD", D, 935, 117, 85, 20, "15.1ºC"));
    v.push_back(Slider("SfcTdScrollBarD", D, 852, 154, 60, 21, -200, 600, 333, "SfcTdOutLabelD"));
    v.push_back(Label("SfcTdLabelD", D, 740, 152, 85, 22, "Sfc Td"));
    v.push_back(Decrease("SfcTdDecreaseCanvasD", D, 828, 152, 23, "SfcTdScrollBarD"));
    v.push_back(Increase("SfcTdIncreaseCanvasD", D, 915, 152, 24, "SfcTdScrollBarD"));
    v.push_back(Label("SfcTdOutLabelD", D, 935, 152, 85, 25, "3.3ºC"));
    v.push_back(Popup("ChallengesPopupMenuC", C, 732, 279, 280, 41,
                      {"Challenges", "Temperature Lapse Rate", "Dew Point Temperature Lapse Rate",
                       "Saturation", "Saturated Temperature Lapse Rate", "Cloud Base", "Cloud Top",
                       "Latent Heat of Condensation", "Latent Heat of Evaporation",
                       "Adiabatic Rising and Sinking Air", "Pressure, Height, and Condensation"}));  // 50
    v.push_back(CheckBox("ShowAtmDataCheckBoxC", C, 754, 149, 265, 48,
                         "Parcel's Atmospheric Properties", false));
    v.push_back(Surface("GasLawCanvasB", B, 20, 49, 700, 685));
    v.push_back(Label("PressureLabelB", B, 721, 49, 112, 3, "Parcel Pressure"));
    v.push_back(Decrease("PressureDecreaseCanvasB", B, 839, 49, 4, "PressureScrollBarB"));
    v.push_back(Slider("PressureScrollBarB", B, 860, 51, 65, 5, 200, 1013, 1013,
                       "PressureOutLabelB"));                                              // 55
    v.push_back(Increase("PressureIncreaseCanvasB", B, 926, 49, 6, "PressureScrollBarB"));
    v.push_back(Increase("SfcTempIncreaseCanvasB", B, 926, 84, 7, "SfcTempScrollBarB"));
    v.push_back(Slider("SfcTempScrollBarB", B, 860, 86, 65, 8, 0, 300, 100, "SfcTempOutLabelB"));
    v.push_back(Decrease("SfcTempDecreaseCanvasB", B, 839, 84, 9, "SfcTempScrollBarB"));
    v.push_back(Label("SfcTempLabelB", B, 721, 84, 110, 11, "Surface Temp"));              // 60
    v.push_back(Increase("WaterPercentIncreaseCanvasB", B, 926, 119, 12, "WaterPercentScrollBarB"));
    v.push_back(Slider("WaterPercentScrollBarB", B, 860, 121, 65, 13, 0, 300, 100,
                       "WaterPercentOutLabelB"));
    v.push_back(Decrease("WaterPercentDecreaseCanvasB", B, 838, 119, 14, "WaterPercentScrollBarB"));
    v.push_back(Label("WaterPercentLabelB", B, 721, 119, 110, 16, "Percent Water"));
    v.push_back(CheckBox("ShowParcelPressureCheckBoxB", B, 755, 214, 220, 17,
                         "Pressure Within Parcel", false));                                // 65
    v.push_back(CheckBox("ShowExternalPressureCheckBoxB", B, 755, 184, 220, 18,
                         "Pressure Acting on Parcel", false));
    v.push_back(TextArea("ChallengeTextAreaB", B, 732, 334, 280, 340, 19));
    v.push_back(Logo("QuilmCanvasB", B, 802, 681, 20));
    v.push_back(Logo("QuilmCanvasC", C, 807, 682, 49));
    v.push_back(Label("PressureOutLabelB", B, 947, 49, 70, 21, "1013 mb"));                // 70
    v.push_back(Label("SfcTempOutLabelB", B, 947, 84, 70, 22, "10.0ºC"));
    v.push_back(Label("WaterPercentOutLabelB", B, 947, 119, 70, 23, "1.00%"));
    v.push_back(CheckBox("ShowIsobarsCheckBoxC", C, 754, 199, 265, 50, "Altitude with Pressure",
                         false));
    v.push_back(Transparent(Label("SfcTempLabelE", E, 720, 120, 100, 27, "Sea Level T")));
    v.push_back(Decrease("SfcTempDecreaseCanvasE", E, 824, 120, 23, "SfcTempScrollBarE"));  // 75
    v.push_back(Transparent(
        Slider("SfcTempScrollBarE", E, 845, 121, 80, 2, 0, 600, 450, "SfcTempOutLabelE")));
    v.push_back(Increase("SfcTempIncreaseCanvasE", E, 927, 120, 24, "SfcTempScrollBarE"));
    v.push_back(Label("SfcTempOutLabelE", E, 947, 120, 75, 19, "15.0ºC"));
    v.push_back(Transparent(Popup("VariableDisplayPopupMenuE", E, 735, 50, 270, 28,
                                  {"Pressure", "Elevation", "Temperature", "Dewpoint Temperature",
                                   "Relative Humidity", "Mixing Ratio", "Precipitation"},
                                  4)));
    v.push_back(CheckBox("ShowIsobarsCheckBoxD", D, 762, 210, 250, 36, "Altitude with Pressure",
                         false));                                                          // 80
    v.push_back(Popup("Profile1PopupMenuA", A, 785, 74, 225, 39, Profiles()));
    v.push_back(Increase("MtnHeightIncreaseCanvasE", E, 928, 85, 33, "MtnHeightScrollBarE"));
    v.push_back(Decrease("MtnHeightDecreaseCanvasE", E, 824, 86, 34, "MtnHeightScrollBarE"));
    v.push_back(CheckBox("ShowIsobarsCheckBoxE", E, 766, 185, 190, 35, "Pressure with Altitude",
                         false));
    // Hidden at start and locked left, right and bottom, so it widens with the window and keeps
    // its distance to the bottom edge; it still binds Change.
    v.push_back(LockedTo(
        Hidden(Popup(
            "IntroductionPopupMenu", O, 150, 680, 650, 3,
            {"Overview of Galdric",
             "Global Map of Earth (Arid regions in brown, vegetated areas in green)",
             "Global Composite Satellite Image (Clouds from rising are are white, as are snow/ice)"})),
        "LRB"));                                                                           // 85
    // Starts with empty grey text, with the same horizontal stretch and bottom lock as the popup
    // above.
    v.push_back(LockedTo(Label("OverviewLabel", O, 31, 639, 962, 4, "", RGB(100, 100, 100)), "LRB"));
    v.push_back(CheckBox("ShowMoleculesCheckBoxB", B, 755, 244, 220, 24, "Molecular Spacing",
                         false));
    v.push_back(Label("Profile1LabelA", A, 785, 49, 225, 40, "Profile 1", RGB(0, 0, 255)));
    v.push_back(Popup("Variable1PopupMenuA", A, 785, 104, 225, 41, Variables()));
    v.push_back(Popup("Profile2PopupMenuA", A, 785, 169, 225, 43, Profiles()));            // 90
    v.push_back(Label("Profile2LabelA", A, 785, 144, 225, 44, "Profile 2", RGB(255, 0, 0)));
    // Starts on item 1, Dewpoint Temperature, while Variable1PopupMenuA starts on item 0,
    // Temperature. Only this list ends in None.
    v.push_back(Popup("Variable2PopupMenuA", A, 785, 199, 225, 45, VariablesOrNone(), 1));
    v.push_back(CheckBox("GridCheckBoxA", A, 842, 239, 150, 46, "Draw Grid", false));
    v.push_back(Popup("VerticalAxisPopupMenuA", A, 785, 269, 225, 47,
                      {"Vertical Axis = Height", "Vertical Axis = Pressure",
                       "Vertical Axis = Log(Pressure)"}));
    v.push_back(CheckBox("ChemicalCompositionCheckBoxB", B, 755, 274, 220, 25,
                         "Chemical Composition", false));                                  // 95
    v.push_back(CheckBox("ShowAtmPropertiesCheckBoxB", B, 755, 154, 220, 26,
                         "Atmospheric Properties", false));
    v.push_back(Popup("ChallengesPopupMenuA", A, 785, 299, 225, 48,
                      {"Challenges", "Troposphere", "Temperature with Height",
                       "Pressure with Height", "Vertical Scale", "Density with Height",
                       "Dew Point Temperature", "Mixing Ratio with Height", "Relative Humidity",
                       "Latitude and Seasons", "Average vs Daily"}));
    v.push_back(Popup("ChallengesPopupMenuB", B, 740, 306, 264, 27,
                      {"Challenges", "Volume and Pressure", "Volume and Temperature",
                       "Volume and Water Vapor", "Mixing Ratio and Water Vapor",
                       "Dew Point and Water Vapor", "Mixing Ratio and Dew Point",
                       "Dew Point and Pressure", "Internal vs External Pressure",
                       "Chemical Composition", "Mixing Ratio", "Relative Humidity", "Saturation",
                       "Latent Heat of Condensation", "Latent Heat of Evaporation"}));
    v.push_back(Transparent(
        Slider("SfcTdScrollBarE", E, 845, 154, 80, 36, 0, 600, 350, "SfcTdOutLabelE")));
    v.push_back(Decrease("SfcTdDecreaseCanvasE", E, 824, 153, 37, "SfcTdScrollBarE"));    // 100
    v.push_back(Increase("SfcTdIncreaseCanvasE", E, 927, 153, 38, "SfcTdScrollBarE"));
    v.push_back(Transparent(Label("SfcTdLabelE", E, 720, 154, 105, 39, "Sea Level Td")));
    v.push_back(Label("SfcTdOutLabelE", E, 947, 154, 75, 40, "5.0ºC"));
    v.push_back(CheckBox("ShowCloudBaseCheckBoxE", E, 766, 215, 220, 41,
                         "Altitude of Cloud Formation", false));
    v.push_back(CheckBox("ShowMtnPositionCheckBoxE", E, 766, 245, 232, 42,
                         "Show Atmospheric Data ", true));                                 // 105
    v.push_back(CheckBox("ShowCloudCheckBoxC", C, 754, 224, 265, 51, "Show Cloud if Formed",
                         false));
    v.push_back(CheckBox("ShowWarmingCheckBoxC", C, 754, 249, 265, 52, "Warming by Condensation",
                         true));
    v.push_back(Popup("VariablesPopupMenuD", D, 749, 80, 270, 37,
                      {"Temperature Profiles", "Density Profiles", "Parcel's Buoyancy Profile"}));
    v.push_back(CheckBox("ShowAtmProfileCheckBoxD", D, 762, 185, 250, 38, "Temperature Profile",
                         false));
    v.push_back(CheckBox("ShowCloudCheckBoxD", D, 762, 235, 250, 40, "Show Cloud Thickness",
                         false));                                                          // 110
    v.push_back(Surface("ConvergenceCanvasF", F, 20, 49, 717, 687));
    v.push_back(Logo("QuilmCanvasF", F, 810, 681, 1));
    v.push_back(TextArea("ChallengeTextAreaF", F, 749, 197, 263, 472, 2));
    v.push_back(Popup("ChallengesPopupMenuF", F, 756, 165, 250, 3,
                      {"Challenges", "Atmospheric Circulations", "Seasonal Change of Circulations",
                       "Dry and Wet Seasons in Tropics", "Precipitation", "Deserts on Land",
                       "Deserts over Oceans"}));
    v.push_back(CheckBox("ShowClimateRegimesCheckBoxF", F, 762, 133, 250, 4,
                         "Deserts and Rainforests", false));                               // 115
    v.push_back(CheckBox("ShowPrecipitationCheckBoxF", F, 762, 108, 250, 5, "Precipitation ", true));
    v.push_back(CheckBox("ShowConvergenceCheckBoxF", F, 762, 83, 250, 6,
                         "Convergence and Divergence", false));
    v.push_back(Popup("ScenarioPopupMenuF", F, 749, 49, 270, 8,
                      {"Average Global Winds", "January Global Winds", "April Global Winds",
                       "July Global Winds", "October Global Winds"}));
    v.push_back(Popup("ChallengesPopupMenuE", E, 748, 277, 250, 43,
                      {"Challenges", "Pressure", "Temperature", "Effect of Precipitation",
                       "Levels of Cloud Base", "Rain Shadow"}));                           // 119
    // Returned by value; ControlCatalogue keeps the one copy it builds.
    return v;
}

// One axis of the lock rule: both locks stretch, the far lock alone moves, else stay.
void ApplyLocks(int& start, int& size, bool lockStart, bool lockEnd, int growth) {
    if (lockEnd) {
        if (lockStart)
            size += growth;
        else
            start += growth;
    }
}

}  // namespace

// Index i is the caption of TabPage i, in the enum's order, so reordering one without the other
// puts captions on the wrong pages. The static is built once on the first call, and TabPanel
// inside Build also calls this, so the captions exist before the catalogue copies them.
const std::vector<std::string>& TabCaptions() {
    static const std::vector<std::string> captions = {
        "Overview",  "Vertical Atmosphere", "Ideal Gas Law", "Cloud Basics",
        "Buoyancy",  "Mountains",           "Convergence",   "About"};
    return captions;
}

const std::vector<ControlSpec>& ControlCatalogue() {
    // Build runs on the first call only, and the vector is never changed afterwards. References to
    // it and the pointers FindControl returns stay valid until static destruction at program exit.
    static const std::vector<ControlSpec> catalogue = Build();
    return catalogue;
}

const ControlSpec* FindControl(const std::string& name) {
    // A linear scan over the specs in creation order. With duplicate names the earliest spec is
    // returned, and an unknown name gives nullptr.
    for (const ControlSpec& c : ControlCatalogue())
        if (c.name == name) return &c;
    return nullptr;
}

std::string HandlerName(const ControlSpec& control, const std::string& event) {
    // Does not check that event is in control.events. GasLawCanvasB and "Paint", for example, give
    // "GasLawCanvasB_Paint", the form of the keys in the handler tables.
    return control.name + "_" + event;
}

// The two axes are handled alike and independently: the left and right locks with the width
// difference, the top and bottom locks with the height difference. The stored design rect is
// copied, never changed. Example: ChallengeTextAreaB (732, 334, 280 by 340, locked T, R, B) in a
// 1124 by 856 window moves to left 832 and stretches to height 440, with its top unchanged.
ControlRect LockedRect(const ControlSpec& control, int windowWidth, int windowHeight) {
    ControlRect r = control.rect;
    ApplyLocks(r.left, r.width, control.lockLeft, control.lockRight,
               windowWidth - kDesignWindowWidth);
    ApplyLocks(r.top, r.height, control.lockTop, control.lockBottom,
               windowHeight - kDesignWindowHeight);
    return r;
}

}  // namespace ostrevan
