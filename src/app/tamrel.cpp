/*
 * The main window. It creates every control from the control catalogue, binds each control's
 * events to member handlers looked up by name, and re-places the controls whenever the tab panel
 * is resized. Construction runs in a fixed order: resources, then the shared window pointer, then
 * the menu bar and sizes, then the controls and tab order, then the menu handlers, and finally the
 * opening placement. All controls live in controls_, handler runs are counted in handlerRuns_, and
 * the calls_ counters record each model computation so that page code can tell whether a recompute
 * already happened.
 */
#include "app/tamrel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <algorithm>

#include "app/big_ideas_window.h"
#include "app/handler_tables.h"
#include "app/main_menu_bar.h"
#include "app/placement.h"
#include "platform/services.h"

// Resources in a static library are registered by hand.
static void InitOstrevanResources() { Q_INIT_RESOURCE(ostrevan); }

namespace ostrevan {

namespace {

// current is whichever window is alive, set by the constructor; made is only the window that
// Instance built, so ReleaseInstance deletes nothing else.
Tamrel* current = nullptr;
Tamrel* made = nullptr;  // the window that Instance() made, for ReleaseInstance

// Used for the window palette and for the fill behind opaque labels.
const Color kBackColor = RGB(255, 255, 240);

// Indexed by tab page number 0 to 7; PageCanvas checks its argument against this range.
const char* const kPageCanvases[] = {"IntroductionCanvas",       "VerticalAtmosphereCanvasA",
                                     "GasLawCanvasB",            "CloudBasicsCanvasC",
                                     "BuoyancyCanvasD",          "MechanicalLiftingCanvasE",
                                     "ConvergenceCanvasF",       "AboutCanvas"};

// Where a control stands in a content area of that size, in its parent's
// coordinates: a control inside another control is placed relative to it.
ControlRect PlacedRect(const ControlSpec& design, int width, int height) {
    // Children of the tab panel keep their locked rectangle, because their parent is the page
    // widget. A child of another control is shifted by that owner's origin: a control at (120,80)
    // inside an owner at (100,50) is placed at (20,30). An unknown parent leaves the rectangle
    // unshifted.
    ControlRect r = LockedRect(design, width, height);
    if (design.parent != "NavigationTabPanel") {
        if (const ControlSpec* owner = FindControl(design.parent)) {
            const ControlRect o = LockedRect(*owner, width, height);
            r.left -= o.left;
            r.top -= o.top;
        }
    }
    return r;
}

// The member a handler name is bound to; a name without one is a broken catalogue.
template <class Table>
typename Table::mapped_type HandlerFor(const Table& table, const std::string& name) {
    auto it = table.find(name);
    // Throwing here means a catalogue event with no table entry stops window construction.
    if (it == table.end()) throw std::logic_error("no handler " + name);
    return it->second;
}

}  // namespace

Tamrel::Tamrel() {
    // Registered before any control loads a picture, such as the logo backdrop.
    InitOstrevanResources();
    // Set before any control exists, so code reached during construction through Current() sees
    // this window.
    current = this;
    atm.ShowMessage = [](const std::string& text) { MsgBox(text); };
    // Layout installs the menu bar first, so the control and placement steps can see its height.
    Layout();
    CreateControls();
    AddMenuHandlers();
    // Runs last, because placement reads the finished window's size.
    Event_Open();
}

Tamrel::~Tamrel() {
    // Each shared pointer is cleared only if it points to this window.
    if (current == this) current = nullptr;
    if (made == this) made = nullptr;
}

Tamrel& Tamrel::Instance() {
    // When a window already exists, even one not made here, it is returned and made is left
    // unchanged.
    if (!current) made = new Tamrel();
    return *current;
}

Tamrel* Tamrel::Current() { return current; }

// Deleting nullptr does nothing; otherwise the destructor clears both pointers.
void Tamrel::ReleaseInstance() { delete made; }

// ---------------------------------------------------------------- geometry

int Tamrel::MenuBarHeight() const { return menuBar() ? menuBar()->sizeHint().height() : 0; }

int Tamrel::Width() const { return width(); }

// Heights exclude the menu bar. With a 24-pixel bar, SetHeight(600) makes the window 624 tall and
// Height() returns 600.
int Tamrel::Height() const { return height() - MenuBarHeight(); }

void Tamrel::SetHeight(int h) { resize(width(), h + MenuBarHeight()); }

void Tamrel::Layout() {
    setMenuBar(&MainMenuBar::Instance());
    setObjectName(QStringLiteral("Tamrel"));
    setWindowTitle(QStringLiteral("Quillmoss: Ostrevan"));
    const int bar = MenuBarHeight();
    // The bar height is added so that the content area keeps at least kMinHeight.
    setMinimumSize(kMinWidth, kMinHeight + bar);
    setMaximumSize(32000, 32000);
    resize(kDesignWindowWidth, kDesignWindowHeight + bar);
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(kBackColor));
    setPalette(p);
    // Without auto-fill, the palette's Window colour is not painted behind the controls.
    setAutoFillBackground(true);
}

// ---------------------------------------------------------------- controls

QWidget* Tamrel::Control(const std::string& name) const {
    auto it = controls_.find(name);
    // Unknown names give nullptr.
    return it == controls_.end() ? nullptr : it->second;
}

Canvas* Tamrel::PageCanvas(int page) const {
    // Pages outside 0 to 7 give nullptr, so callers skip the refresh.
    if (page < 0 || page > 7) return nullptr;
    return ControlAs<Canvas>(kPageCanvases[page]);
}

void Tamrel::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    // Tab order comes after all four batches, because it looks up every control by name.
    SetTabOrder();
}

void Tamrel::_CreateControls0() { CreateControlRange(0, 30); }
void Tamrel::_CreateControls1() { CreateControlRange(30, 60); }
void Tamrel::_CreateControls2() { CreateControlRange(60, 90); }
// Batches of 30 by catalogue index, with the last batch running to the end; CreateControlRange
// stops at the catalogue size.
void Tamrel::_CreateControls3() { CreateControlRange(90, ControlCatalogue().size()); }

void Tamrel::CreateControlRange(size_t first, size_t last) {
    const auto& all = ControlCatalogue();
    // Catalogue order matters: a parent must come before its children, or CreateControl throws.
    for (size_t i = first; i < last && i < all.size(); ++i) CreateControl(all[i]);
}

void Tamrel::CreateControl(const ControlSpec& design) {
    QWidget* parent = nullptr;
    // The tab panel has no parent and becomes the central widget; controls on the panel go onto
    // page design.page().
    if (design.kind != ControlKind::TabPanel) {
        if (design.parent == "NavigationTabPanel")
            parent = NavigationTabPanel()->Page(design.page());
        else
            parent = Control(design.parent);
        if (!parent) throw std::logic_error("no parent " + design.parent + " for " + design.name);
    }

    QWidget* widget = nullptr;
    switch (design.kind) {
        case ControlKind::TabPanel: {
            auto* panel = new TabPanel(design.items, this);
            setCentralWidget(panel);
            widget = panel;
            break;
        }
        case ControlKind::Canvas: widget = new Canvas(parent); break;
        case ControlKind::Label: widget = new Label(parent); break;
        case ControlKind::CheckBox: widget = new CheckBox(parent); break;
        case ControlKind::PopupMenu: widget = new PopupMenu(parent); break;
        case ControlKind::ScrollBar: widget = new ScrollBar(parent); break;
        case ControlKind::TextArea: widget = new TextArea(parent); break;
    }
    widget->setObjectName(ToQString(design.name));
    // Registered before the backdrop step, which finds the canvas through controls_.
    controls_[design.name] = widget;

    // The backdrop comes before the design values, the handlers after them, so
    // that setting a design value runs no handler.
    if (design.logoBackdrop) ControlAs<Canvas>(design.name)->SetBackdrop(Quillmosssmall());
    ApplyDesign(design, widget);
    Bind(design, widget);
}

void Tamrel::ApplyDesign(const ControlSpec& design, QWidget* widget) {
    if (design.kind != ControlKind::TabPanel) {
        // Placed for the design window size; the tab panel's resize hook re-places everything for
        // the real size.
        const ControlRect r = PlacedRect(design, kDesignWindowWidth, kDesignWindowHeight);
        widget->setGeometry(r.left, r.top, r.width, r.height);
    }
    widget->setEnabled(design.enabled);
    // Only hiding is applied; a visible control keeps its default and shows with its parent.
    if (!design.visible) widget->setVisible(false);
    if (!design.helpTag.empty()) widget->setToolTip(ToQString(design.helpTag));
    if (!design.fontName.empty())
        widget->setFont(ControlFont(design.fontName, design.fontSize, design.bold, design.italic, design.underline));

    switch (design.kind) {
        case ControlKind::TabPanel: {
            auto* panel = static_cast<TabPanel*>(widget);
            panel->Bar()->setFont(widget->font());
            if (!design.helpTag.empty()) panel->Bar()->setToolTip(ToQString(design.helpTag));
            panel->SetValue(design.value);
            break;
        }
        case ControlKind::Canvas:
            widget->setFocusPolicy(design.acceptFocus ? Qt::StrongFocus : Qt::NoFocus);
            break;
        case ControlKind::Label: {
            auto* label = static_cast<Label*>(widget);
            label->SetText(design.text);
            // Only Center is honoured; any other alignment is drawn left-aligned.
            label->setAlignment((design.textAlign == TextAlign::Center ? Qt::AlignHCenter : Qt::AlignLeft) |
                                Qt::AlignVCenter);
            label->SetTextColor(design.textColor);
            label->setWordWrap(design.multiline);
            label->setTextInteractionFlags(design.selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
            // Opaque labels are filled with the window's back colour.
            label->SetOpaque(!design.transparent, kBackColor);
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = static_cast<CheckBox*>(widget);
            box->SetCaption(design.text);
            box->SetValue(design.checked);
            break;
        }
        case ControlKind::PopupMenu: {
            auto* popup = static_cast<PopupMenu*>(widget);
            popup->SetItems(design.items);
            popup->SetListIndex(design.listIndex);
            break;
        }
        case ControlKind::ScrollBar: {
            auto* slider = static_cast<ScrollBar*>(widget);
            // The range is set before the value, so the value is not clamped to the old range.
            slider->SetRange(design.minimum, design.maximum);
            slider->setSingleStep(design.lineStep);
            slider->setPageStep(design.pageStep);
            // With tracking off, Qt reports a new value only when the user releases the slider.
            slider->setTracking(design.liveScroll);
            slider->SetValue(design.value);
            slider->setFocusPolicy(design.acceptFocus ? Qt::StrongFocus : Qt::NoFocus);
            break;
        }
        case ControlKind::TextArea: {
            auto* area = static_cast<TextArea*>(widget);
            area->SetDesignFont(design.fontName, design.fontSize);
            area->SetColors(design.textColor, design.backColor);
            area->setFrameShape(design.border ? QFrame::StyledPanel : QFrame::NoFrame);
            area->setVerticalScrollBarPolicy(design.scrollbarVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            area->setHorizontalScrollBarPolicy(design.scrollbarHorizontal ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
            area->setReadOnly(design.readOnly);
            // When acceptTabs is false, the Tab key moves focus instead of inserting a tab.
            area->setTabChangesFocus(!design.acceptTabs);
            area->SetText(design.text);
            break;
        }
    }
    // A false tabStop removes focus from these controls; canvases and sliders keep the policy that
    // acceptFocus chose.
    if (design.kind != ControlKind::Canvas && design.kind != ControlKind::ScrollBar && !design.tabStop)
        widget->setFocusPolicy(Qt::NoFocus);
}

// Counted before the handler runs, so a handler that throws is still counted.
void Tamrel::Count(const std::string& handler) { ++handlerRuns_[handler]; }

// A handler that has never run gives 0.
int Tamrel::HandlerRuns(const std::string& handler) const {
    auto it = handlerRuns_.find(handler);
    return it == handlerRuns_.end() ? 0 : it->second;
}

void Tamrel::Bind(const ControlSpec& design, QWidget* widget) {
    // Each event's handler name chooses a member pointer from the table for that event kind. The
    // lambda captures the pointer and the name, counts the run, then calls the member on this
    // window.
    for (const std::string& event : design.events) {
        const std::string name = HandlerName(design, event);
        if (event == "Paint") {
            const PaintHandler m = HandlerFor(PaintHandlers(), name);
            // Paint, MouseDown and MouseDrag assume the widget is a Canvas.
            static_cast<Canvas*>(widget)->OnPaint([this, m, name](Graphics& g) {
                Count(name);
                (this->*m)(g);
            });
        } else if (event == "MouseDown") {
            const MouseDownHandler m = HandlerFor(MouseDownHandlers(), name);
            static_cast<Canvas*>(widget)->OnMouseDown([this, m, name](int x, int y) {
                Count(name);
                // The handler's result is handed back to the canvas.
                return (this->*m)(x, y);
            });
        } else if (event == "MouseDrag") {
            const MouseDragHandler m = HandlerFor(MouseDragHandlers(), name);
            static_cast<Canvas*>(widget)->OnMouseDrag([this, m, name](int x, int y) {
                Count(name);
                (this->*m)(x, y);
            });
        } else {
            // Events with no arguments go to whichever change hook the widget's type offers; any
            // other widget type throws.
            const EventHandler m = HandlerFor(VoidHandlers(), name);
            auto call = [this, m, name]() {
                Count(name);
                (this->*m)();
            };
            if (auto* panel = dynamic_cast<TabPanel*>(widget))
                panel->OnChange(call);
            else if (auto* popup = dynamic_cast<PopupMenu*>(widget))
                popup->OnChange(call);
            else if (auto* box = dynamic_cast<CheckBox*>(widget))
                box->OnAction(call);
            else if (auto* slider = dynamic_cast<ScrollBar*>(widget))
                slider->OnValueChanged(call);
            else
                throw std::logic_error("event " + event + " on a control that has none: " + design.name);
        }
    }
    // Every resize of the tab panel re-places all controls for the new content size.
    if (design.kind == ControlKind::TabPanel)
        static_cast<TabPanel*>(widget)->OnResize([this](int w, int h) { PlaceControls(w, h); });
}

void Tamrel::SetTabOrder() {
    // Keyboard focus follows each page's tab indices.
    TabPanel* panel = NavigationTabPanel();
    // For each page, only direct page children that are tab stops and can take focus are chained.
    // The stable sort keeps catalogue order on equal indices: indices 2, 0, 2 give the chain b, a,
    // c.
    for (int page = 0; page < panel->PageCount(); ++page) {
        std::vector<const ControlSpec*> designs;
        for (const auto& design : ControlCatalogue())
            if (design.page() == page && design.parent == "NavigationTabPanel" && design.tabStop &&
                Control(design.name)->focusPolicy() != Qt::NoFocus)
                designs.push_back(&design);
        std::stable_sort(designs.begin(), designs.end(),
                         [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
        for (size_t i = 1; i < designs.size(); ++i)
            QWidget::setTabOrder(Control(designs[i - 1]->name), Control(designs[i]->name));
    }
}

void Tamrel::PlaceControls(int width, int height) {
    for (const auto& design : ControlCatalogue()) {
        if (design.kind == ControlKind::TabPanel) continue;
        QWidget* widget = Control(design.name);
        // Controls not yet created are skipped.
        if (!widget) continue;  // still being created
        const ControlRect r = PlacedRect(design, width, height);
        widget->setGeometry(r.left, r.top, r.width, r.height);
    }
}

// ---------------------------------------------------------------- life

void Tamrel::AddMenuHandlers() {
    MainMenuBar& bar = MainMenuBar::Instance();
    // A missing item is skipped rather than connected.
    if (QAction* save = bar.Item("FileSaveDiagram"))
        connect(save, &QAction::triggered, this, [this] { _FileSaveDiagram_Action(); });
    if (QAction* toggle = bar.Item("FileToogleBackgroundColor"))
        connect(toggle, &QAction::triggered, this, [this] { _FileToogleBackgroundColor_Action(); });
}

void Tamrel::Event_Open() {
    // The model is opened by its own construction (constants, profiles, grids,
    // profile 1 on the grid); the window adds its style, placement and texts.
    style = DiagramStyle{};

    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a screen 20 pixels taller than the design window is assumed.
    const QRect s = screen ? screen->geometry() : QRect(0, 0, kDesignWindowWidth, kDesignWindowHeight + 20);
    // Creates the second window, gives it the main window's content height, and keeps it hidden.
    BigIdeasWindow& riz = BigIdeasWindow::Instance();
    const WindowPlacement place = PlaceMainWindow(s.width(), s.height(), Width(), Height(), MinHeight());
    // The height is changed only on a small screen, and the window is then moved to the computed
    // place.
    if (place.smallScreen) SetHeight(place.height);
    move(place.left, place.top);
    // On a small screen this is the minimum height too.
    riz.SetHeight(Height());
    riz.hide();

    CR = std::string(1, '\r');
}

void Tamrel::Event_Close() {
    if (BigIdeasWindow* riz = BigIdeasWindow::Current()) riz->hide();
    // Exits the event loop directly, after hiding the second window if one exists.
    QCoreApplication::exit(0);
}

void Tamrel::closeEvent(QCloseEvent* event) {
    Event_Close();
    // Accepted after Event_Close has already asked the application to exit.
    event->accept();
}

bool Tamrel::_FileToogleBackgroundColor_Action() {
    // Flips the style, then repaints only the current page's canvas; the other pages pick it up
    // when they next paint.
    style.WhiteBackground = !style.WhiteBackground;
    if (Canvas* canvas = PageCanvas(NavigationTabPanel()->Value())) canvas->Refresh();
    return true;
}

// ---------------------------------------------------------------- physics

double Tamrel::CalculateDewpointTemperature(double P, double w, double T) {
    return atm.CalculateDewpointTemperature(P, w, T);
}

void Tamrel::CalculateMixingRatiosRelativeHumidity(double P, double T, double Td) {
    atm.CalculateMixingRatiosRelativeHumidity(P, T, Td);
}

void Tamrel::CalculateParcelAscent(double P0, double T0, double Td0, int top) {
    // Each counter is bumped before the model call; the tab-change code compares
    // buoyancyRecomputations before and after it sets the sliders.
    ++calls_.parcelAscents;
    atm.CalculateParcelAscent(P0, T0, Td0, top);
}

void Tamrel::CalculateBuoyancyProfile(int profile, int top) {
    ++calls_.buoyancyProfiles;
    atm.CalculateBuoyancyProfile(profile, top);
}

void Tamrel::ConvertAtmProfileToPressureLevels(int profile) {
    ++calls_.conversions;
    atm.ConvertAtmProfileToPressureLevels(profile);
}

void Tamrel::RecomputeBuoyancyD(double T, double Td) {
    ++calls_.buoyancyRecomputations;
    // The popup index is zero-based and profiles start at 1, so index 0 selects profile 1. The
    // parcel starts from atmVariable(p, 1, 1), and both calls use top 59.
    const int p = AtmProfilePopupMenuD()->ListIndex() + 1;
    CalculateParcelAscent(atm.atmVariable(p, 1, 1), T, Td, 59);
    CalculateBuoyancyProfile(p, 59);
    BuoyancyCanvasD()->Refresh();
}

}  // namespace ostrevan
