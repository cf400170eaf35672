/*
 * Checks the text that Format and Str make from numbers. Format takes a value and a mask, and
 * every FormatTable row goes through one parameterised check. The rows pin the mask's rules: a
 * leading "+" marks positives too, "#" places vanish when zero, "0" places always print, and the
 * places after the point set the rounding. Separate tests fix non-finite values to set words under
 * every mask and keep all integer digits of huge values. Str takes no mask and is checked by its
 * own table.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using ostrevan::Format;
using ostrevan::Str;

// One row of the table: the number, the mask it goes through, and the exact text expected. The
// mask and the text are literals, so rows can be listed inline.
struct FormatCase {
    double value;
    const char* mask;
    const char* expected;
};

// Holds no state; it exists only so TEST_P can draw FormatCase rows from the instantiation below.
class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, MatchesExpectedText) {
    const FormatCase& c = GetParam();
    // Streaming the value and mask into the failure message names the failing row, since gtest
    // otherwise shows only its index.
    EXPECT_EQ(Format(c.value, c.mask), c.expected) << c.value << " under " << c.mask;
}

// Read-outs and labels as the pages show them.
INSTANTIATE_TEST_SUITE_P(
    ReadOuts, FormatTable,
    ::testing::Values(
        // temperature read-outs "-##.0"
        FormatCase{15.0, "-##.0", "15.0"}, FormatCase{-30.0, "-##.0", "-30.0"},
        FormatCase{-20.0, "-##.0", "-20.0"}, FormatCase{-0.5, "-##.0", "-.5"},
        FormatCase{0.0, "-##.0", ".0"}, FormatCase{29.5 - 30.0, "-##.0", "-.5"},
        FormatCase{5.25, "-##.0", "5.3"}, FormatCase{-5.25, "-##.0", "-5.3"},
        FormatCase{-0.04, "-##.0", ".0"}, FormatCase{-273.15, "-##.0", "-273.2"},
        FormatCase{10.0, "##.0", "10.0"}, FormatCase{0.0, "##.0", ".0"},
        // percentages and mixing ratios
        FormatCase{1.0, "#.00", "1.00"}, FormatCase{0.92, "#.00", ".92"}, FormatCase{0.99, "#.00", ".99"},
        FormatCase{0.05, "#.00", ".05"}, FormatCase{0.0, "#.00", ".00"}, FormatCase{0.45, "#.00", ".45"},
        FormatCase{78.084, "##.00", "78.08"}, FormatCase{20.946, "##.00", "20.95"},
        FormatCase{2.675, "##.00", "2.68"}, FormatCase{1.005, "##.00", "1.01"}, FormatCase{0.125, "##.00", ".13"},
        FormatCase{9.999, "#.00", "10.00"}, FormatCase{99.996, "##.00", "100.00"},
        FormatCase{100.0, "###.0", "100.0"}, FormatCase{63.27, "###.0", "63.3"},
        // whole numbers
        FormatCase{1013.0, "####", "1013"}, FormatCase{200.0, "####", "200"}, FormatCase{0.0, "####", ""},
        FormatCase{1012.5, "####", "1013"}, FormatCase{12345.0, "##", "12345"},
        FormatCase{3.0, "##", "3"}, FormatCase{0.0, "-##", ""}, FormatCase{-180.0, "-##", "-180"},
        FormatCase{30.0, "-##", "30"}, FormatCase{-30.0, "-##", "-30"}, FormatCase{55.5, "###", "56"},
        // tick labels
        FormatCase{0.0, "#.0", ".0"}, FormatCase{0.2, "#.0", ".2"}, FormatCase{2.0, "#.0", "2.0"},
        FormatCase{1.6, "#.0", "1.6"}, FormatCase{-2.0, "-#.0", "-2.0"}, FormatCase{-1.0, "-#.0", "-1.0"},
        FormatCase{0.0, "-#.0", ".0"},
        // altitudes and pressures
        FormatCase{0.0, "##.000", ".000"}, FormatCase{1.2345, "##.000", "1.235"},
        FormatCase{11.04, "##.000", "11.040"}, FormatCase{0.75, "#.000", ".750"},
        FormatCase{1013.0, "####.0", "1013.0"}, FormatCase{-12.345, "-###.00", "-12.35"},
        FormatCase{0.0, "-###.00", ".00"},
        // signed read-outs
        FormatCase{0.5, "+#.00", "+.50"}, FormatCase{-0.5, "+#.00", "-.50"}, FormatCase{1.23, "+#.00", "+1.23"},
        FormatCase{0.0, "+#.00", "+.00"}, FormatCase{-0.001, "+#.00", "+.00"}, FormatCase{2.4, "+##.0", "+2.4"},
        FormatCase{-2.4, "+##.0", "-2.4"},
        // forced digits
        FormatCase{0.5, "-#0.0", "0.5"}, FormatCase{-0.5, "-#0.0", "-0.5"}, FormatCase{7.0, "00", "07"},
        FormatCase{0.0, "0.00", "0.00"},
        // a negative value under a mask without sign keeps its minus
        FormatCase{-1.5, "##.00", "-1.50"}));

TEST(FormatNonFinite, NotANumberAndInfinitiesGiveText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The empty mask is in the list to show that NaN, INF and -INF come out the same whatever mask
    // is given, or none.
    for (const char* mask : {"-##.0", "##.00", "####", "+#.00", "#.00", "-##", ""}) {
        EXPECT_EQ(Format(nan, mask), "NaN") << mask;
        EXPECT_EQ(Format(inf, mask), "INF") << mask;
        EXPECT_EQ(Format(-inf, mask), "-INF") << mask;
    }
}

TEST(FormatHuge, LargeMagnitudesKeepAllIntegerDigits) {
    // 1e20 under "####" gives all 21 digits, so a mask narrower than the value never cuts it.
    EXPECT_EQ(Format(1e20, "####"), "100000000000000000000");
    // Only the first five characters of -1e300 are compared, so the check does not depend on how
    // each of its low digits prints.
    EXPECT_EQ(Format(-1e300, "-##.0").substr(0, 5), "-1000");
    // Magnitudes far below the last kept decimal, down to the smallest subnormal, print just as
    // zero does under the same mask.
    EXPECT_EQ(Format(1e-300, "#.00"), ".00");
    EXPECT_EQ(Format(std::numeric_limits<double>::denorm_min(), "-##.0"), ".0");
}

// One row of the Str table: a value and the exact text expected for it.
struct StrCase {
    double value;
    const char* expected;
};

class StrTable : public ::testing::TestWithParam<StrCase> {};

TEST_P(StrTable, MatchesExpectedText) {
    EXPECT_EQ(Str(GetParam().value), GetParam().expected) << GetParam().value;
}

// Str drops trailing zeros and the minus of negative zero. It rounds to seven significant digits,
// so 18.123456789 gives "18.12346", and it hides binary error, so 0.1 + 0.2 gives "0.3".
INSTANTIATE_TEST_SUITE_P(
    PlainText, StrTable,
    ::testing::Values(StrCase{850.0, "850"}, StrCase{1000.0, "1000"}, StrCase{2.0, "2"}, StrCase{1.5, "1.5"},
                      StrCase{20.0 / 10.0, "2"}, StrCase{15.0 / 10.0, "1.5"}, StrCase{0.1 + 0.2, "0.3"},
                      StrCase{-180.0, "-180"}, StrCase{0.0, "0"}, StrCase{-0.0, "0"},
                      StrCase{45.0, "45"}, StrCase{18.123456789, "18.12346"}, StrCase{-273.15, "-273.15"},
                      StrCase{1013.25, "1013.25"}, StrCase{std::nan(""), "NaN"},
                      StrCase{std::numeric_limits<double>::infinity(), "INF"},
                      StrCase{-std::numeric_limits<double>::infinity(), "-INF"}));

}  // namespace
