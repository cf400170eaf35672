// Number to text, as the diagrams and labels show numbers.
#pragma once

#include <string>

namespace ostrevan {

// Formats a value with a mask such as "-##.0", "##.00", "####" or "+#.00":
// "#" an optional digit (a leading zero prints nothing), "0" a forced digit,
// "." the decimal point, a leading "+" always shows the sign, a leading "-"
// shows only a minus.
// Rounds half away from zero, taking the value at 15 significant digits (so
// 2.675 under "#.00" reads 2.68). Integer digits beyond the mask all print. A
// value that rounds to zero has no minus; a negative value under a mask without
// a sign keeps its minus. Not-a-number reads "NaN", infinities "INF" and "-INF".
std::string Format(double value, const std::string& mask);

// The plain number-to-text conversion: up to 7 significant digits, no trailing
// zeros and no decimal point for a whole number (850, 2, 1.5, 18.12346), the
// exponent form beyond that (1e+07); "0" for both zeros; "NaN", "INF", "-INF".
std::string Str(double value);

}  // namespace ostrevan
