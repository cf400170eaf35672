// The main window's 119 controls as plain data: every design value, in creation
// order. The widgets are built from this table, so nothing here knows Qt.
#pragma once

#include <string>
#include <vector>

#include "platform/color.h"

namespace ostrevan {

// The window's design size; locked edges keep their distance to this.
constexpr int kDesignWindowWidth = 1024;
constexpr int kDesignWindowHeight = 756;

enum class ControlKind { TabPanel, Canvas, Label, CheckBox, PopupMenu, ScrollBar, TextArea };

// What a canvas is for; it decides which drawing it shows.
enum class CanvasRole { None, PageSurface, LogoButton, DecreaseButton, IncreaseButton };

// Label TextAlign / text-area Alignment values.
enum class TextAlign { Left = 0, Center = 1 };

// TabPage of a control by its page: TabPanelIndex = TabPage + 1.
enum TabPage : int {
    kNoPage = -1,  // the tab panel itself lies on the window
    kOverviewPage = 0,
    kVerticalAtmospherePage = 1,  // A
    kIdealGasLawPage = 2,         // B
    kCloudBasicsPage = 3,         // C
    kBuoyancyPage = 4,            // D
    kMountainsPage = 5,           // E
    kConvergencePage = 6,         // F
    kAboutPage = 7,
};

struct ControlRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ControlRect& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
    bool operator!=(const ControlRect& o) const { return !(*this == o); }
};

// One control's design values. Fields that a kind lacks keep their zero value.
struct ControlSpec {
    // Every kind.
    std::string name;
    ControlKind kind = ControlKind::Canvas;
    int tabPanelIndex = 0;                       // TabPage + 1; 0 for the tab panel alone
    std::string parent = "NavigationTabPanel";   // "" for the tab panel
    ControlRect rect;                            // window content pixels
    bool lockLeft = false;
    bool lockTop = false;
    bool lockRight = false;
    bool lockBottom = false;
    int tabIndex = 0;
    bool tabStop = true;
    bool enabled = true;
    bool visible = true;
    bool autoDeactivate = true;
    bool transparent = false;
    std::string helpTag;  // tooltip; empty for none

    // Text of labels (Text) and check boxes (Caption).
    std::string text;

    // Font, where the kind has one (TabPanel, Label, PopupMenu, CheckBox, TextArea).
    std::string fontName;
    float fontSize = 0.0f;
    int textUnit = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    // Label and TextArea.
    TextAlign textAlign = TextAlign::Left;  // Label TextAlign, TextArea Alignment
    Color textColor = RGB(0, 0, 0);
    bool multiline = false;
    bool selectable = false;  // Label

    // PopupMenu items (InitialValue) and ListIndex; TabPanel captions (TabDefinition).
    std::vector<std::string> items;
    int listIndex = 0;

    // ScrollBar Minimum/Maximum/Value; TabPanel Value (page selected at start).
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    int lineStep = 0;
    int pageStep = 0;
    bool liveScroll = false;
    std::string valueLabel;  // slider: the label that shows its value

    // CheckBox Value (State 1 when checked).
    bool checked = false;

    // Canvas.
    CanvasRole role = CanvasRole::None;
    bool logoBackdrop = false;     // backdrop set to the logo picture before the design values
    std::string pairedSlider;      // step button: the slider it moves
    bool eraseBackground = false;
    bool doubleBuffer = false;
    bool acceptFocus = false;      // Canvas and ScrollBar
    bool acceptTabs = false;       // Canvas and TextArea
    bool useFocusRing = false;     // Canvas and TextArea

    // TabPanel.
    bool smallTabs = false;

    // TextArea.
    bool border = false;
    bool scrollbarHorizontal = false;
    bool scrollbarVertical = false;
    bool styled = false;
    Color backColor = RGB(255, 255, 255);
    bool hideSelection = false;
    int lineHeight = 0;
    double lineSpacing = 0.0;
    bool readOnly = false;
    int limitText = 0;
    bool autoSpellCheck = false;

    // Events bound, in binding order: "Paint", "MouseDown", "MouseDrag", "ValueChanged",
    // "Change", "Action". The handler is named name + "_" + event.
    std::vector<std::string> events;

    int page() const { return tabPanelIndex - 1; }  // TabPage
};

// All 119 controls in creation order (also their stacking order: later lies above).
const std::vector<ControlSpec>& ControlCatalogue();

// The control of that name, or nullptr.
const ControlSpec* FindControl(const std::string& name);

// The eight tab captions of NavigationTabPanel, TabPage 0 to 7.
const std::vector<std::string>& TabCaptions();

// The handler a bound event reaches, e.g. "GasLawCanvasB_Paint".
std::string HandlerName(const ControlSpec& control, const std::string& event);

// Where a control stands in a window of the given content size: a locked edge keeps
// its design distance to the same window edge; locked on both sides of a direction the
// control stretches, on one side it moves with that side, on neither it stays put.
ControlRect LockedRect(const ControlSpec& control, int windowWidth, int windowHeight);

}  // namespace ostrevan
