// The tooltip that a request over a widget ends with, read without waiting for
// the framework's timers.
#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHelpEvent>
#include <QTimerEvent>
#include <QToolTip>
#include <QWidget>
#include <string>

namespace ostrevan::testing {

// The tip still showing once a tip that was told to hide has gone ("" for none),
// without waiting: Qt fades a hidden tip out on a timer of a few hundred
// milliseconds, which runs here at once, and leaves a shown one up for seconds.
inline std::string ToolTipAfterFade() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->inherits("QTipLabel") || !w->isVisible()) continue;
        for (const QAbstractEventDispatcher::TimerInfo& t : QAbstractEventDispatcher::instance()->registeredTimers(w))
            if (t.interval < 1000) {
                QTimerEvent fade(t.timerId);
                QApplication::sendEvent(w, &fade);
            }
    }
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
}

// The tip after a tooltip request at `pos` of `target` made while the last tip
// is still up, as when the pointer moves on from it: "" for none.
inline std::string ToolTipOnMove(QWidget* target, QPoint pos) {
    QHelpEvent help(QEvent::ToolTip, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &help);
    return ToolTipAfterFade();
}

// The tip shown after a tooltip request at `pos` of `target`, "" for none.
inline std::string ToolTipAt(QWidget* target, QPoint pos) {
    // A tip hides only after a delay: put the last one away at once, so that it
    // cannot pass for the answer to this request.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel")) w->hide();
    return ToolTipOnMove(target, pos);
}

}  // namespace ostrevan::testing
