#include "platform/format.h"

#include "physics/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ostrevan {

namespace {

// The magnitude as decimal digits rounded half away from zero to `decimals`
// places. The value is first taken at 15 significant digits, the precision a
// double carries, so 2.675 counts as 2.675 and not as 2.67499999...
// Returns the digits with `decimals` of them after an implied point.
std::string RoundedDigits(double magnitude, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", magnitude);  // d.dddddddddddddde[+-]xx
    std::string mantissa;
    for (const char* p = buf; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa += *p;
    const char* e = std::strchr(buf, 'e');
    int exponent = e ? std::atoi(e + 1) : 0;

    // Place the mantissa digits so that the first one has weight 10^exponent and
    // keep `decimals` digits after the point, plus one to round on.
    int intDigits = exponent + 1;  // digits before the point (may be <= 0)
    std::string digits;
    if (intDigits <= 0) {
        digits.assign(static_cast<size_t>(-intDigits), '0');
        digits += mantissa;
        intDigits = 0;
    } else {
        digits = mantissa;
    }
    size_t keep = static_cast<size_t>(intDigits + decimals);
    if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
    bool roundUp = digits[keep] >= '5';
    digits.resize(keep);
    if (roundUp) {
        int i = static_cast<int>(keep) - 1;
        for (; i >= 0; --i) {
            if (digits[static_cast<size_t>(i)] == '9') {
                digits[static_cast<size_t>(i)] = '0';
            } else {
                ++digits[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    return digits;
}

}  // namespace

std::string Format(double value, const std::string& mask) {
    if (!std::isfinite(value)) return NumberText(value);

    size_t pos = 0;
    char sign = 0;
    if (!mask.empty() && (mask[0] == '+' || mask[0] == '-')) sign = mask[pos++];
    int intForced = 0;
    bool seenForced = false;
    for (; pos < mask.size() && mask[pos] != '.'; ++pos) {
        if (mask[pos] == '0') seenForced = true;
        // A forced digit forces every digit to its right as well.
        if (seenForced && (mask[pos] == '0' || mask[pos] == '#')) ++intForced;
    }
    int decimals = 0;
    int fracForced = 0;
    if (pos < mask.size() && mask[pos] == '.') {
        ++pos;
        for (size_t k = pos; k < mask.size(); ++k) {
            if (mask[k] == '0' || mask[k] == '#') ++decimals;
            if (mask[k] == '0') fracForced = decimals;
        }
    }

    std::string digits = RoundedDigits(std::fabs(value), decimals);
    std::string intPart = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
    std::string fracPart = digits.substr(digits.size() - static_cast<size_t>(decimals));
    bool isZero = digits.find_first_not_of('0') == std::string::npos;

    // "#" prints nothing for leading zeros; "0" keeps them.
    size_t first = intPart.find_first_not_of('0');
    intPart = first == std::string::npos ? std::string() : intPart.substr(first);
    if (static_cast<int>(intPart.size()) < intForced)
        intPart.insert(0, static_cast<size_t>(intForced) - intPart.size(), '0');
    // Trailing optional decimals drop their zeros.
    while (static_cast<int>(fracPart.size()) > fracForced && fracPart.back() == '0') fracPart.pop_back();

    std::string out;
    // A value that rounds to zero carries no minus. Without a sign in the mask a
    // negative value still shows its minus rather than reading as positive.
    bool negative = value < 0 && !isZero;
    if (negative)
        out += '-';
    else if (sign == '+')
        out += '+';
    out += intPart;
    if (!fracPart.empty()) out += '.' + fracPart;
    return out;
}

std::string Str(double value) { return NumberText(value); }

}  // namespace ostrevan
