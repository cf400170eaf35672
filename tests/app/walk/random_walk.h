// A seeded random walk over the whole main window, the way a class uses it:
// tab changes, every slider (drags, page steps, arrow clicks, step buttons),
// every popup item, every check box, presses and drags on every canvas,
// window resizes, Ctrl+T, logo clicks and Close on Riz Uzure. Controls are
// found from the control catalogue, so pages join the walk as they land.
//
// After every event the window is checked: no label, text area or message
// reads "nan" or "inf", no drawing of a shown canvas has a coordinate that is
// not finite, and every read-out of a page that draws agrees with its slider
// (the same value always reads the same, and a larger value a larger number).
#pragma once

#include <QSize>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/tamrel.h"
#include "platform/services.h"

namespace ostrevan::testing {

// Stands in for the person at the message box: keeps every message.
class KeptMessages : public MessageService {
public:
    void Show(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

class RandomWalk {
public:
    // The window must be shown. Messages go to a stand-in for the walk's life.
    RandomWalk(Tamrel& window, uint64_t seed);
    ~RandomWalk();
    RandomWalk(const RandomWalk&) = delete;
    RandomWalk& operator=(const RandomWalk&) = delete;

    // One random event and the checks after it; the faults found, empty when sound.
    std::vector<std::string> Step();
    // Only the checks, on the window as it stands.
    std::vector<std::string> Check();

    // The last events, oldest first, for a fault report.
    std::string RecentEvents() const;
    // How many events of each kind ran.
    const std::map<std::string, long>& EventCounts() const { return counts_; }
    // Pages whose diagram drew something at a check. A page that never draws is
    // still a stand-in whose handlers keep no read-out, so only these are checked.
    const std::set<int>& PagesDrawn() const { return pagesDrawn_; }

private:
    struct Readout {
        std::map<int, std::string> textAt;   // slider value -> label text seen with it
    };

    void Note(const std::string& kind, const std::string& what);
    std::vector<QWidget*> Shown(ControlKind kind) const;
    std::vector<QWidget*> ShownCanvases(CanvasRole role) const;
    QPoint AnyPointIn(const QWidget* widget, int margin);

    void ChangeTab();
    void MoveSlider();
    void ChoosePopupItem();
    void ClickCheckBox();
    void PressAndDragCanvas(QWidget* canvas);
    void ResizeWindow();
    void ToggleBackground();
    void ClickLogo();
    void CloseRizUzure();

    void CheckTexts(std::vector<std::string>& faults);
    void CheckDrawings(std::vector<std::string>& faults);
    void CheckReadouts(std::vector<std::string>& faults);

    Tamrel& w_;
    std::mt19937_64 rng_;
    KeptMessages messages_;
    size_t messagesChecked_ = 0;
    std::map<std::string, Readout> readouts_;
    std::deque<std::string> recent_;
    std::map<std::string, long> counts_;
    long events_ = 0;
    std::set<int> pagesDrawn_;
    bool shortcutMissed_ = false;
};

// The number a read-out shows: its first number ("-3.5ºC" -> -3.5, "1013 mb" -> 1013,
// ".50%" -> 0.5); false when it shows none.
bool ReadoutNumber(const std::string& text, double& number);

}  // namespace ostrevan::testing
