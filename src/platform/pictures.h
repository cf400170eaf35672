// Pictures delivered with the program, opened by file name from the
// application's resources and kept for the life of the process.
#pragma once

#include <QImage>
#include <string>

namespace ostrevan {

// The picture of that file name, or a null image when there is none. A failed
// open is not remembered, so a later call tries again.
QImage OpenPicture(const std::string& name);

// A new off-screen picture for drawing, 32 bits deep, filled white.
QImage NewPicture(int width, int height);

}  // namespace ostrevan
