/*
 * Drives the main window with seeded, weighted random user actions and reports what went wrong
 * after each one. Step picks one action (tab clicks, slider moves, popup choices, check boxes,
 * resizes, Ctrl+T, logo clicks, closing the Riz Uzure window, pastes or a canvas drag), runs
 * pending events and then calls Check. Check gathers faults from label and text-area texts, from
 * repainting each shown canvas on a checking surface, and from slider read-outs. It also adds
 * faults flagged during the actions: modal windows, pastes that changed text, and a missed Ctrl+T.
 * Each event is logged with its page number in a short rolling history for failure reports, and
 * one random generator seeded in the constructor makes a walk repeatable.
 */
#include "walk/random_walk.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "app/big_ideas_window.h"
#include "app/handler_tables.h"
#include "app/main_menu_bar.h"
#include "support/paste_routes.h"
#include "support/recording_graphics.h"

namespace ostrevan::testing {

namespace {

// recent_ holds only the last 25 noted events; older ones are dropped from the front.
constexpr size_t kRecentKept = 25;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Builds the event with the global point mapped from the widget-local point and delivers it
// synchronously to the target widget.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF local(at);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

bool ReadoutNumber(const std::string& text, double& number) {
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        const bool pointDigit = text[i] == '.' && i + 1 < text.size() &&
                                std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!digit && !pointDigit) continue;
        const size_t start = i > 0 && text[i - 1] == '-' ? i - 1 : i;
        char* end = nullptr;
        number = std::strtod(text.c_str() + start, &end);
        return end != text.c_str() + start && std::isfinite(number);
    }
    return false;
}

// Installs messages_ as the message service, so every message shown during the walk lands in
// messages_.texts for CheckTexts. The watch timer looks every 50 ms for a modal window, closes it
// so the walk cannot block, and records a fault that the next Check reports.
RandomWalk::RandomWalk(Tamrel& window, uint64_t seed) : w_(window), rng_(seed) {
    SetMessageService(&messages_);
    modalWatch_.setInterval(50);
    QObject::connect(&modalWatch_, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modalFaults_.push_back("a modal window \"" + ToStdString(modal->windowTitle()) + "\" opened");
            modal->close();
        }
    });
    modalWatch_.start();
}

// Removes the service again, so that it never points at this object's destroyed messages_.
RandomWalk::~RandomWalk() { SetMessageService(nullptr); }

// Each event gets a running number, the page shown at that moment, and a count under its kind.
void RandomWalk::Note(const std::string& kind, const std::string& what) {
    ++events_;
    ++counts_[kind];
    recent_.push_back("#" + std::to_string(events_) + " page " + std::to_string(w_.NavigationTabPanel()->Value()) +
                      ": " + kind + " " + what);
    if (recent_.size() > kRecentKept) recent_.pop_front();
}

std::string RandomWalk::RecentEvents() const {
    std::string out;
    for (const auto& e : recent_) out += "  " + e + "\n";
    return out;
}

// Controls of one kind in catalogue order, keeping only those that exist and are both visible and
// enabled.
std::vector<QWidget*> RandomWalk::Shown(ControlKind kind) const {
    std::vector<QWidget*> out;
    for (const ControlSpec& design : ControlCatalogue()) {
        if (design.kind != kind) continue;
        QWidget* widget = w_.Control(design.name);
        if (widget && widget->isVisible() && widget->isEnabled()) out.push_back(widget);
    }
    return out;
}

// Unlike Shown, a canvas only has to be visible, not enabled.
std::vector<QWidget*> RandomWalk::ShownCanvases(CanvasRole role) const {
    std::vector<QWidget*> out;
    for (const ControlSpec& design : ControlCatalogue()) {
        if (design.kind != ControlKind::Canvas || design.role != role) continue;
        QWidget* widget = w_.Control(design.name);
        if (widget && widget->isVisible()) out.push_back(widget);
    }
    return out;
}

// A uniform point over the widget widened by margin on each side; for a width of 100 and margin
// 40, x runs from -40 to 139. The max with 0 keeps the range valid for a widget of zero size.
QPoint RandomWalk::AnyPointIn(const QWidget* widget, int margin) {
    std::uniform_int_distribution<int> x(-margin, std::max(0, widget->width() - 1) + margin);
    std::uniform_int_distribution<int> y(-margin, std::max(0, widget->height() - 1) + margin);
    return {x(rng_), y(rng_)};
}

// The weights add up to 92, and pick falls in 0..91; each entry's weight is subtracted until pick
// falls inside one. For example, pick 40 passes ChangeTab (40 - 8 = 32) and MoveSlider (32 - 25 =
// 7) and lands on ChoosePopupItem. The null entry, weight 20, presses and drags a random visible
// canvas of any role.
std::vector<std::string> RandomWalk::Step() {
    // Weights: what a class does most is move sliders and poke at the diagrams.
    static const std::vector<std::pair<int, void (RandomWalk::*)()>> events = {
        {8, &RandomWalk::ChangeTab},       {25, &RandomWalk::MoveSlider},    {12, &RandomWalk::ChoosePopupItem},
        {10, &RandomWalk::ClickCheckBox},  {4, &RandomWalk::ResizeWindow},   {3, &RandomWalk::ToggleBackground},
        {3, &RandomWalk::ClickLogo},       {3, &RandomWalk::CloseRizUzure},  {4, &RandomWalk::PasteFromOutside},
        {20, nullptr},
    };
    int total = 0;
    for (const auto& e : events) total += e.first;
    int pick = std::uniform_int_distribution<int>(0, total - 1)(rng_);
    for (const auto& e : events) {
        if (pick >= e.first) {
            pick -= e.first;
            continue;
        }
        if (e.second) {
            (this->*e.second)();
        } else {
            std::vector<QWidget*> canvases;
            for (CanvasRole role : {CanvasRole::PageSurface, CanvasRole::LogoButton, CanvasRole::DecreaseButton,
                                    CanvasRole::IncreaseButton, CanvasRole::None})
                for (QWidget* c : ShownCanvases(role)) canvases.push_back(c);
            if (canvases.empty()) {
                Note("canvas", "(none shown)");
            } else {
                PressAndDragCanvas(canvases[std::uniform_int_distribution<size_t>(0, canvases.size() - 1)(rng_)]);
            }
        }
        break;
    }
    // Handles the events the action queued before anything is checked.
    QCoreApplication::processEvents();
    return Check();
}

void RandomWalk::ChangeTab() {
    QTabBar* bar = w_.NavigationTabPanel()->Bar();
    // Any tab may be drawn, including the one already shown.
    const int tab = std::uniform_int_distribution<int>(0, bar->count() - 1)(rng_);
    Note("tab", std::to_string(tab));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
}

void RandomWalk::MoveSlider() {
    const std::vector<QWidget*> sliders = Shown(ControlKind::ScrollBar);
    if (sliders.empty()) {
        Note("slider-none", "(no slider shown)");
        return;
    }
    auto* slider = static_cast<ScrollBar*>(sliders[std::uniform_int_distribution<size_t>(0, sliders.size() - 1)(rng_)]);
    const std::string name = ToStdString(slider->objectName());
    // The four ways of moving a slider are equally likely.
    switch (std::uniform_int_distribution<int>(0, 3)(rng_)) {
        case 3: {
            // The keyboard on the focused slider: steps, pages and both ends.
            static const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_Left, "left"}, {Qt::Key_Right, "right"},  {Qt::Key_PageUp, "page-up"},
                {Qt::Key_PageDown, "page-down"}, {Qt::Key_Home, "home"}, {Qt::Key_End, "end"}};
            const auto& key = keys[std::uniform_int_distribution<size_t>(0, std::size(keys) - 1)(rng_)];
            Note("slider-key", name + " " + key.second);
            QTest::keyClick(slider, key.first);
            break;
        }
        case 0: {
            // A drag of the handle: positions while held, the value on release.
            slider->setSliderDown(true);
            // One to four positions, each drawn from the slider's whole range, are set while the
            // handle is held down.
            const int moves = std::uniform_int_distribution<int>(1, 4)(rng_);
            std::uniform_int_distribution<int> to(slider->Minimum(), slider->Maximum());
            std::string path;
            for (int i = 0; i < moves; ++i) {
                const int p = to(rng_);
                path += " " + std::to_string(p);
                slider->setSliderPosition(p);
            }
            slider->setSliderDown(false);
            Note("slider-drag", name + path);
            break;
        }
        case 1: {
            // A click on the bar: an arrow steps one line, the groove one page.
            const QPoint at = AnyPointIn(slider, 0);
            Note("slider-click", name + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            QTest::mouseClick(slider, Qt::LeftButton, {}, at);
            break;
        }
        // The fourth way clicks a step button: a catalogue control whose pairedSlider names this
        // slider and which is visible.
        default: {
            std::vector<QWidget*> buttons;
            for (const ControlSpec& design : ControlCatalogue())
                if (design.pairedSlider == name)
                    if (QWidget* b = w_.Control(design.name); b && b->isVisible()) buttons.push_back(b);
            if (buttons.empty()) {
                Note("slider-step", name + " (no step button)");
                return;
            }
            QWidget* button = buttons[std::uniform_int_distribution<size_t>(0, buttons.size() - 1)(rng_)];
            Note("slider-step", ToStdString(button->objectName()));
            const QPoint at = AnyPointIn(button, 0);
            // Press and release at the same point make a full click on the button.
            SendMouse(button, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            SendMouse(button, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
            break;
        }
    }
}

void RandomWalk::ChoosePopupItem() {
    const std::vector<QWidget*> popups = Shown(ControlKind::PopupMenu);
    if (popups.empty()) {
        Note("popup", "(none shown)");
        return;
    }
    auto* popup = static_cast<PopupMenu*>(popups[std::uniform_int_distribution<size_t>(0, popups.size() - 1)(rng_)]);
    // The max with 0 keeps the range valid, so index 0 is chosen even when the list is empty.
    const int item = std::uniform_int_distribution<int>(0, std::max(0, popup->ListCount() - 1))(rng_);
    Note("popup", ToStdString(popup->objectName()) + " item " + std::to_string(item));
    popup->SetListIndex(item);
}

void RandomWalk::ClickCheckBox() {
    const std::vector<QWidget*> boxes = Shown(ControlKind::CheckBox);
    if (boxes.empty()) {
        Note("check", "(none shown)");
        return;
    }
    auto* box = static_cast<CheckBox*>(boxes[std::uniform_int_distribution<size_t>(0, boxes.size() - 1)(rng_)]);
    Note("check", ToStdString(box->objectName()));
    box->click();
}

void RandomWalk::PressAndDragCanvas(QWidget* canvas) {
    const QPoint down = AnyPointIn(canvas, 0);
    // Zero to six moves; with none, the button is released where it was pressed.
    const int moves = std::uniform_int_distribution<int>(0, 6)(rng_);
    std::string what = ToStdString(canvas->objectName()) + " at " + std::to_string(down.x()) + "," +
                       std::to_string(down.y()) + " moves " + std::to_string(moves);
    Note("canvas", what);
    SendMouse(canvas, QEvent::MouseButtonPress, down, Qt::LeftButton, Qt::LeftButton);
    QPoint last = down;
    for (int i = 0; i < moves; ++i) {
        // Drags wander past the canvas's edges, as a hand does.
        last = AnyPointIn(canvas, 40);
        // While dragging, a move event carries no button of its own but holds the left one.
        SendMouse(canvas, QEvent::MouseMove, last, Qt::NoButton, Qt::LeftButton);
    }
    SendMouse(canvas, QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
}

void RandomWalk::ResizeWindow() {
    // The extremes come up often: that is where layouts break.
    auto pick = [this](int low, int high) {
        high = std::max(low, high);
        switch (std::uniform_int_distribution<int>(0, 5)(rng_)) {
            case 0: return low;
            case 1: return high;
            default: return std::uniform_int_distribution<int>(low, high)(rng_);
        }
    };
    const int width = pick(w_.minimumWidth(), 1600);
    const int height = pick(w_.minimumHeight(), 1000);
    Note("resize", std::to_string(width) + " x " + std::to_string(height));
    w_.resize(width, height);
}

void RandomWalk::ToggleBackground() {
    Note("ctrl-t", w_.style.WhiteBackground ? "(white now)" : "(tinted now)");
    // The window is made active so that Ctrl+T reaches its shortcut; a missed toggle is only
    // flagged here and is reported by the next Check.
    w_.activateWindow();
    QApplication::setActiveWindow(&w_);
    const bool before = w_.style.WhiteBackground;
    QTest::keyClick(&w_, Qt::Key_T, Qt::ControlModifier);
    if (w_.style.WhiteBackground == before) shortcutMissed_ = true;
}

void RandomWalk::ClickLogo() {
    const std::vector<QWidget*> logos = ShownCanvases(CanvasRole::LogoButton);
    if (logos.empty()) {
        Note("logo", "(none shown)");
        return;
    }
    QWidget* logo = logos[std::uniform_int_distribution<size_t>(0, logos.size() - 1)(rng_)];
    Note("logo", ToStdString(logo->objectName()));
    const QPoint at(logo->width() / 2, logo->height() / 2);
    SendMouse(logo, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(logo, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void RandomWalk::CloseRizUzure() {
    // Current may be null when no such window exists.
    BigIdeasWindow* riz = BigIdeasWindow::Current();
    if (!riz || !riz->isVisible()) {
        Note("riz-close", "(not shown)");
        return;
    }
    Note("riz-close", "");
    QTest::mouseClick(riz->BigIdeasClosePushButton(), Qt::LeftButton);
}

void RandomWalk::PasteFromOutside() {
    std::vector<TextArea*> areas;
    for (QWidget* a : Shown(ControlKind::TextArea)) areas.push_back(static_cast<TextArea*>(a));
    // The Riz Uzure text area counts only while its window shows.
    if (BigIdeasWindow* riz = BigIdeasWindow::Current(); riz && riz->isVisible())
        areas.push_back(riz->BigIdeasTextArea());
    if (areas.empty()) {
        Note("paste", "(no text area shown)");
        return;
    }
    TextArea* area = areas[std::uniform_int_distribution<size_t>(0, areas.size() - 1)(rng_)];
    static const std::pair<PasteRoute, const char*> routes[] = {
        {PasteRoute::CtrlV, "paste-key"},        {PasteRoute::ShiftInsert, "paste-key"},
        {PasteRoute::EditMenu, "paste-menu"},    {PasteRoute::MiddleClick, "paste-middle"},
        {PasteRoute::Drop, "drop"}};
    const auto& [route, kind] = routes[std::uniform_int_distribution<size_t>(0, std::size(routes) - 1)(rng_)];
    // Text is never among these clips, so any change in the area's text is recorded as a fault.
    static const Clip clips[] = {Clip::Empty, Clip::Image, Clip::Foreign};
    const Clip clip = clips[std::uniform_int_distribution<size_t>(0, std::size(clips) - 1)(rng_)];
    const std::string what = std::string(RouteName(route)) + " of " + ClipName(clip) + " into " +
                             ToStdString(area->objectName());
    Note(kind, what);
    // The Edit menu acts on the focused area of the active window.
    area->window()->activateWindow();
    QApplication::setActiveWindow(area->window());
    area->setFocus();
    const std::string before = area->Text();
    PasteInto(area, route, clip, MainMenuBar::Instance().Item("EditPaste"));
    if (area->Text() != before) pasteFaults_.push_back(what + " changed its text");
}

// Each flagged fault is cleared once it is collected, so it is reported by one Check only.
std::vector<std::string> RandomWalk::Check() {
    std::vector<std::string> faults;
    CheckTexts(faults);
    CheckDrawings(faults);
    CheckReadouts(faults);
    faults.insert(faults.end(), modalFaults_.begin(), modalFaults_.end());
    modalFaults_.clear();
    faults.insert(faults.end(), pasteFaults_.begin(), pasteFaults_.end());
    pasteFaults_.clear();
    if (shortcutMissed_) {
        shortcutMissed_ = false;
        faults.push_back("Ctrl+T did not toggle the white background");
    }
    return faults;
}

void RandomWalk::CheckTexts(std::vector<std::string>& faults) {
    for (const ControlSpec& design : ControlCatalogue()) {
        std::string text;
        if (design.kind == ControlKind::Label)
            text = w_.ControlAs<Label>(design.name)->Text();
        else if (design.kind == ControlKind::TextArea)
            text = w_.ControlAs<TextArea>(design.name)->Text();
        else
            continue;
        // A text is cut to 200 characters in the report.
        if (ReadsNotANumber(text)) faults.push_back(design.name + " reads " + Quoted(text.substr(0, 200)));
    }
    if (BigIdeasWindow* riz = BigIdeasWindow::Current()) {
        const std::string text = riz->BigIdeasTextArea()->Text();
        if (ReadsNotANumber(text)) faults.push_back("BigIdeasTextArea reads " + Quoted(text.substr(0, 200)));
    }
    // messagesChecked_ moves forward over new messages only, so each message is checked once over
    // the whole walk.
    for (; messagesChecked_ < messages_.texts.size(); ++messagesChecked_)
        if (ReadsNotANumber(messages_.texts[messagesChecked_]))
            faults.push_back("a message reads " + Quoted(messages_.texts[messagesChecked_]));
}

// A canvas with no paint handler under the name HandlerName gives for "Paint" is skipped.
void RandomWalk::CheckDrawings(std::vector<std::string>& faults) {
    // Every shown canvas draws again on a recording surface of its own size.
    for (const ControlSpec& design : ControlCatalogue()) {
        if (design.kind != ControlKind::Canvas) continue;
        QWidget* canvas = w_.Control(design.name);
        if (!canvas || !canvas->isVisible()) continue;
        const auto handler = PaintHandlers().find(HandlerName(design, "Paint"));
        if (handler == PaintHandlers().end()) continue;
        CheckingGraphics g(canvas->width(), canvas->height());
        (w_.*(handler->second))(g);
        // A page counts as drawn once its surface canvas makes at least one drawing call;
        // CheckReadouts looks only at sliders on such pages.
        if (design.role == CanvasRole::PageSurface && g.calls > 0) pagesDrawn_.insert(design.page());
        if (!g.bad.empty())
            faults.push_back(design.name + " at " + std::to_string(canvas->width()) + " x " +
                             std::to_string(canvas->height()) + " draws " + g.bad);
    }
}

// For each slider with a value label, seen maps the values met so far to the text that was read at
// each. A value met again must read the same text, and a new value's number must be greater than
// the number of the nearest value below it and less than the one above it. For example, with 100
// reading "10.0" and 200 reading "20.0", a reading of "20.0" at 150 fails against 200.
void RandomWalk::CheckReadouts(std::vector<std::string>& faults) {
    for (const ControlSpec& design : ControlCatalogue()) {
        if (design.kind != ControlKind::ScrollBar || design.valueLabel.empty()) continue;
        if (!pagesDrawn_.count(design.page())) continue;
        const int value = w_.ControlAs<ScrollBar>(design.name)->Value();
        const std::string text = w_.ControlAs<Label>(design.valueLabel)->Text();
        const std::string where = design.name + " at " + std::to_string(value) + ": " + design.valueLabel + " reads " +
                                  Quoted(text);
        auto& seen = readouts_[design.name].textAt;
        const ControlSpec* label = FindControl(design.valueLabel);
        const std::string designText = label ? label->text : std::string();
        // The design pair counts as seen.
        if (seen.empty() && label) seen.emplace(design.value, designText);
        double number = 0;
        // A label that holds no number is a fault on its own and is not recorded.
        if (!ReadoutNumber(text, number)) {
            faults.push_back(where + ", no number");
            continue;
        }
        const auto known = seen.find(value);
        if (known != seen.end()) {
            if (known->second == text) continue;
            // A handler may write the design's number in a plainer form ("1 km" for "1.0 km").
            double before = 0;
            // Accepted only at the design value, when one of the two texts is the design text and
            // both give the same number. The form kept is the one that differs from the design
            // text: with "1.0 km" as the design text, a later "1 km" replaces it.
            const bool designForm = value == design.value && (known->second == designText || text == designText) &&
                                    ReadoutNumber(known->second, before) && before == number;
            if (designForm)
                known->second = text == designText ? known->second : text;
            else
                faults.push_back(where + ", before " + Quoted(known->second));
            continue;
        }
        // Every read-out grows with its slider: a stale label repeats a neighbour's number.
        const auto above = seen.upper_bound(value);
        double other = 0;
        if (above != seen.end() && ReadoutNumber(above->second, other) && !(number < other))
            faults.push_back(where + ", but " + std::to_string(above->first) + " read " + Quoted(above->second));
        if (above != seen.begin()) {
            const auto below = std::prev(above);
            if (ReadoutNumber(below->second, other) && !(other < number))
                faults.push_back(where + ", but " + std::to_string(below->first) + " read " + Quoted(below->second));
        }
        // The reading is recorded, so later values are compared against it.
        seen.emplace(value, text);
    }
}

}  // namespace ostrevan::testing
