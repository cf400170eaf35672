// The plain number-to-text conversion the program uses wherever a number is shown
// without a format mask.
#pragma once

#include <string>

namespace ostrevan {

// Up to seven significant digits, no trailing zeros; "NaN", "INF" and "-INF" for
// values that are not finite numbers.
std::string NumberText(double value);

}  // namespace ostrevan
