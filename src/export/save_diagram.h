// One save of a diagram into a picture file: the picture, the drawing, the save
// dialog and the message that tells the outcome.
#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "platform/color.h"
#include "platform/graphics.h"

namespace ostrevan::exporting {

// Every diagram is saved at this size, whatever the size of its canvas.
constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 700;

extern const char* const kCannotSaveText;  // on the Overview and About pages
extern const char* const kSavedText;
extern const char* const kNotSavedText;

// The not-saved message: its first line, then, when there is one, a blank line
// and the reason. `CR` breaks the lines.
std::string NotSavedMessage(const std::string& reason, const std::string& CR);

// A new picture of that size filled with `background`; a null image when it
// cannot be made.
QImage NewExportPicture(int width, int height, Color background);

// Draws `draw` into a new picture filled with `background`, offers it to the
// picture export and shows the saved or not-saved message. Nothing it meets ends
// the program: a picture that cannot be made, an exception from the drawing or
// the export all end in the not-saved message with the reason. True when a
// file was written.
bool SaveDrawing(int width, int height, Color background, const std::function<void(Graphics&)>& draw,
                 const std::string& CR);

}  // namespace ostrevan::exporting
