// Every way something from outside reaches a text area: the paste keys, the
// Edit menu's Paste, a middle click (the X11 selection) and a drop; and the
// clipboards a session may hold, from nothing at all to a foreign type.
#pragma once

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>
#include <memory>
#include <string>

namespace ostrevan::testing {

enum class Clip { Empty, Image, Foreign, Text, Html, HtmlBesideEmptyText };
enum class PasteRoute { CtrlV, ShiftInsert, EditMenu, MiddleClick, Drop };

inline const char* ClipName(Clip clip) {
    switch (clip) {
        case Clip::Empty: return "no formats";
        case Clip::Image: return "an image only";
        case Clip::Foreign: return "a foreign type";
        case Clip::Text: return "plain text";
        case Clip::Html: return "HTML only";
        case Clip::HtmlBesideEmptyText: return "HTML beside empty text";
    }
    return "?";
}

inline const char* RouteName(PasteRoute route) {
    switch (route) {
        case PasteRoute::CtrlV: return "Ctrl+V";
        case PasteRoute::ShiftInsert: return "Shift+Insert";
        case PasteRoute::EditMenu: return "Edit > Paste";
        case PasteRoute::MiddleClick: return "middle click";
        case PasteRoute::Drop: return "drop";
    }
    return "?";
}

// The text the area should gain from the clipboard: plain text, or the text of HTML.
inline const char* ClipText(Clip clip) {
    switch (clip) {
        case Clip::Text: return "12.5 km";
        case Clip::Html:
        case Clip::HtmlBesideEmptyText: return "Dry air";
        default: return "";
    }
}

// A new clipboard content; the clipboard, or the caller, owns it.
inline QMimeData* MakeClip(Clip clip) {
    auto* data = new QMimeData;
    switch (clip) {
        case Clip::Empty: break;
        case Clip::Image: {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::blue);
            data->setImageData(image);
            break;
        }
        case Clip::Foreign: data->setData(QStringLiteral("application/x-foreign-figure"), "\x01\x02\x03"); break;
        case Clip::Text: data->setText(QString::fromUtf8(ClipText(clip))); break;
        case Clip::Html: data->setHtml(QStringLiteral("<p><b>Dry</b> air</p>")); break;
        case Clip::HtmlBesideEmptyText:
            // As some programs copy a styled selection: a plain-text format with nothing in it.
            data->setText(QString());
            data->setHtml(QStringLiteral("<p><b>Dry</b> air</p>"));
            break;
    }
    return data;
}

// Brings `clip` into the area by `route`. The paste routes put it on the
// clipboard (and on the selection, where the platform has one) first. The Edit
// menu route triggers `editPaste`, which acts on the focused area.
inline void PasteInto(QTextEdit* area, PasteRoute route, Clip clip, QAction* editPaste = nullptr) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (route != PasteRoute::Drop) {
        clipboard->setMimeData(MakeClip(clip), QClipboard::Clipboard);
        if (clipboard->supportsSelection()) clipboard->setMimeData(MakeClip(clip), QClipboard::Selection);
    }
    // Below the text, so anything pasted goes at its end.
    QWidget* viewport = area->viewport();
    const QPoint below(viewport->width() / 2, viewport->height() - 3);
    switch (route) {
        case PasteRoute::CtrlV: QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier); break;
        case PasteRoute::ShiftInsert: QTest::keyClick(area, Qt::Key_Insert, Qt::ShiftModifier); break;
        case PasteRoute::EditMenu:
            if (editPaste) editPaste->trigger();
            break;
        case PasteRoute::MiddleClick: {
            // Sent, not QTest's click, which warns on every press the area ignores.
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MiddleButton : Qt::NoButton;
                QMouseEvent click(type, QPointF(below), viewport->mapToGlobal(QPointF(below)), Qt::MiddleButton, held,
                                  Qt::NoModifier);
                QApplication::sendEvent(viewport, &click);
            }
            break;
        }
        case PasteRoute::Drop: {
            const std::unique_ptr<QMimeData> data(MakeClip(clip));
            QDragEnterEvent enter(below, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &enter);
            QDragMoveEvent move(below, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            QDropEvent drop(QPointF(below), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &drop);
            break;
        }
    }
}

// Whether `route` can bring anything here at all: a middle click pastes only
// where the platform has a selection (X11, not the off-screen platform).
inline bool RouteReaches(PasteRoute route) {
    return route != PasteRoute::MiddleClick || QGuiApplication::clipboard()->supportsSelection();
}

}  // namespace ostrevan::testing
