// Number to text, as the diagrams and labels show numbers.
#pragma once

#include <string>

namespace ostrevan {

// Formats a value with a mask such as "-##.0", "##.00", "####" or "+#.00":
// "#" an optional digit (a leading zero prints nothing), "0" a forced digit,
// "." the decimal point, a leading "+" always shows the sign, a leading "-"
// shows only a minus.
std::string Format(double value, const std::string& mask);

// The plain number-to-text conversion.
std::string Str(double value);

}  // namespace ostrevan
