/*
 * Saves one diagram as a picture. DrawAndExport makes a picture filled with the background, paints
 * the diagram into it through QtGraphics and hands it to the Exporter, turning every exception on
 * the way into an outcome with a reason. SaveDrawing then shows the saved or not-saved message and
 * reports whether a file was written.
 */
#include "export/save_diagram.h"

#include <QPainter>
#include <exception>

#include "platform/qt_graphics.h"
#include "platform/services.h"

namespace ostrevan::exporting {

const char* const kCannotSaveText = "Picture can't be saved from this tab panel.";
const char* const kSavedText = "Picture was saved";
const char* const kNotSavedText = "Picture was not saved";

std::string NotSavedMessage(const std::string& reason, const std::string& CR) {
    // With CR a newline and reason R, the message is the first line, two newlines, then R; an
    // empty reason gives the first line alone.
    if (reason.empty()) return kNotSavedText;
    return kNotSavedText + CR + CR + reason;
}

QImage NewExportPicture(int width, int height, Color background) {
    // A zero or negative side gives a null image, which DrawAndExport reports as a picture that
    // could not be created.
    if (width <= 0 || height <= 0) return QImage();
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    // Filled only when allocation succeeded; otherwise the null image goes back unchanged.
    if (!picture.isNull()) picture.fill(QColor(background.r, background.g, background.b));
    return picture;
}

namespace {

std::string Because(const char* what, const std::exception& e) { return std::string(what) + ": " + e.what(); }

ExportOutcome DrawAndExport(int width, int height, Color background, const std::function<void(Graphics&)>& draw) {
    QImage picture;
    try {
        picture = NewExportPicture(width, height, background);
    } catch (const std::exception& e) {
        return {false, Because("The picture could not be created", e)};
    }
    if (picture.isNull()) return {false, "The picture could not be created."};

    try {
        // The painter ends before the picture is handed on, also when the drawing throws.
        QPainter painter(&picture);
        QtGraphics g(painter, width, height);
        draw(g);
    } catch (const std::exception& e) {
        return {false, Because("The diagram could not be drawn", e)};
    } catch (...) {
        return {false, "The diagram could not be drawn."};
    }

    try {
        return Exporter().Export(picture);
    } catch (const std::exception& e) {
        return {false, Because("The picture could not be written", e)};
    } catch (...) {
        return {false, "The picture could not be written."};
    }
}

}  // namespace

bool SaveDrawing(int width, int height, Color background, const std::function<void(Graphics&)>& draw,
                 const std::string& CR) {
    const ExportOutcome outcome = DrawAndExport(width, height, background, draw);
    try {
        MsgBox(outcome.written ? kSavedText : NotSavedMessage(outcome.reason, CR));
    } catch (...) {
        // The message box is the last thing said; with it broken there is no one left to tell.
    }
    return outcome.written;
}

}  // namespace ostrevan::exporting
