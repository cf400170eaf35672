// The tooltip that a request over a widget ends with, read without waiting for
// the framework's timers.
#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <string>

namespace ostrevan::testing {

// The tip shown after a tooltip request at `pos` of `target`, "" for none.
inline std::string ToolTipAt(QWidget* target, QPoint pos) {
    // A tip hides only after a delay: put the last one away at once, so that it
    // cannot pass for the answer to this request.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel")) w->hide();
    QHelpEvent help(QEvent::ToolTip, pos, target->mapToGlobal(pos));
    QApplication::sendEvent(target, &help);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : "";
}

}  // namespace ostrevan::testing
