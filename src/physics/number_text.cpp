/*
 * Turns a double into display text: NaN and the infinities get fixed words, zero (including -0) is
 * "0", and other values use %.7g with leading zeros stripped from any exponent.
 */
#include "physics/number_text.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace ostrevan {

std::string NumberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";  // also for -0
    char buf[64];
    // For example, 1013.25 stays "1013.25" and 1/3 becomes "0.3333333".
    std::snprintf(buf, sizeof buf, "%.7g", value);
    std::string s = buf;
    // "1.5e+07" -> "1.5e+7": no padded exponent.
    auto e = s.find('e');
    if (e != std::string::npos) {
        std::string mant = s.substr(0, e), exp = s.substr(e + 1);
        char sign = exp[0];
        std::string digits = exp.substr(1);
        while (digits.size() > 1 && digits[0] == '0') digits.erase(0, 1);
        s = mant + "e" + sign + digits;
    }
    return s;
}

}  // namespace ostrevan
