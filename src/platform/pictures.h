// Pictures delivered with the program, opened by file name from the
// application's resources and kept for the life of the process.
#pragma once

#include <QImage>
#include <string>

namespace ostrevan {

// The picture of that file name, or a null image when there is none. At a device
// pixel ratio above 1 it is the name's "@2x" picture when there is one, of that
// ratio. A failed open is not remembered, so a later call tries again.
QImage OpenPicture(const std::string& name);

// A new off-screen picture for drawing, 32 bits deep, filled white.
QImage NewPicture(int width, int height);

}  // namespace ostrevan
