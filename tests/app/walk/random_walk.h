// A seeded random walk over the whole main window, the way a class uses it:
// tab changes, every slider (drags, page steps, arrow clicks, step buttons, keys),
// every popup item, every check box, presses and drags on every canvas,
// window resizes, Ctrl+T, logo clicks, Close on Riz Uzure, and pastes, middle
// clicks and drops of an empty or a foreign clipboard into a text area. Controls are
// found from the control catalogue, so pages join the walk as they land.
//
// After every event the window is checked: no label, text area or message
// reads "nan" or "inf", no drawing of a shown canvas has a coordinate that is
// not finite, and every read-out of a page that draws agrees with its slider
// (the same value always reads the same, and a larger value a larger number);
// and a paste or a drop of nothing usable left its text area as it was.
#pragma once

#include <QTimer>
#include <cmath>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tamrel.h"
#include "platform/graphics.h"
#include "platform/services.h"
#include "support/recording_graphics.h"

namespace ostrevan::testing {

// Stands in for the person at the message box: keeps every message.
class KeptMessages : public MessageService {
public:
    void Show(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// A drawing surface that only checks: every number of every call finite, the
// text size too, and no text that reads like a value that is not a number. It
// keeps the first bad call, so a whole diagram is checked without recording it.
class CheckingGraphics : public Graphics {
public:
    CheckingGraphics(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void DrawLine(double x1, double y1, double x2, double y2) override { Check("DrawLine", {x1, y1, x2, y2}); }
    void DrawRect(double x, double y, double w, double h) override { Check("DrawRect", {x, y, w, h}); }
    void FillRect(double x, double y, double w, double h) override { Check("FillRect", {x, y, w, h}); }
    void DrawOval(double x, double y, double w, double h) override { Check("DrawOval", {x, y, w, h}); }
    void FillOval(double x, double y, double w, double h) override { Check("FillOval", {x, y, w, h}); }
    void DrawRoundRect(double x, double y, double w, double h, double aw, double ah) override {
        Check("DrawRoundRect", {x, y, w, h, aw, ah});
    }
    void FillRoundRect(double x, double y, double w, double h, double aw, double ah) override {
        Check("FillRoundRect", {x, y, w, h, aw, ah});
    }
    void FillPolygon(const std::vector<double>& points) override {
        ++calls;
        if (bad.empty())
            for (size_t i = 1; i < points.size(); ++i)
                if (!std::isfinite(points[i])) {
                    bad = "FillPolygon with point value " + std::to_string(points[i]) + " at " + std::to_string(i);
                    break;
                }
    }
    void DrawString(const std::string& text, double x, double y, double wrapWidth) override {
        Check("DrawString", {x, y, wrapWidth}, text);
    }
    double StringWidth(const std::string& text) const override {
        return static_cast<double>(text.size()) * TextSize * 0.5;
    }
    double TextDescent() const override { return TextSize * 0.25; }
    double TextCapHeight() const override { return TextSize * 0.7; }
    void DrawPicture(const std::string& name, double x, double y, double w, double h) override {
        Check("DrawPicture", {x, y, w, h}, name);
    }
    void DrawTextShape(const TextShape& s, double x, double y) override {
        Check("DrawTextShape", {x, y, s.Rotation, s.TextSize}, s.Text);
    }
    void DrawArcShape(const ArcShape& s, double x, double y) override {
        Check("DrawArcShape", {x, y, s.StartAngle, s.ArcAngle, s.Width, s.Height, s.BorderWidth});
    }

    int calls = 0;
    std::string bad;  // the first bad call, empty when none

private:
    void Check(const char* op, std::initializer_list<double> nums, const std::string& text = {}) {
        ++calls;
        if (!bad.empty()) return;
        bool sound = std::isfinite(TextSize) && !ReadsNotANumber(text);
        for (double v : nums) sound = sound && std::isfinite(v);
        if (sound) return;
        std::ostringstream out;
        out << op << "(";
        bool first = true;
        for (double v : nums) {
            out << (first ? "" : ", ") << v;
            first = false;
        }
        out << ")";
        if (!text.empty()) out << " \"" << text << "\"";
        if (!std::isfinite(TextSize)) out << " at text size " << TextSize;
        bad = out.str();
    }

    int width_;
    int height_;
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
        std::map<int, std::string> textAt;  // slider value -> label text seen with it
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
    void PasteFromOutside();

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
    std::vector<std::string> pasteFaults_;
    // Closes a modal window that a handler opened, so the walk goes on and reports it.
    QTimer modalWatch_;
    std::vector<std::string> modalFaults_;
};

// The number a read-out shows: its first number ("-3.5ºC" -> -3.5, "1013 mb" -> 1013,
// ".50%" -> 0.5); false when it shows none.
bool ReadoutNumber(const std::string& text, double& number);

}  // namespace ostrevan::testing
