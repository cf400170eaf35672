/*
 * Checks how NumberText turns doubles into text: at most seven significant digits with trailing
 * zeros dropped, negative zero shown as "0", exponent form with a signed, unpadded exponent for
 * large and small magnitudes, and fixed words for NaN and the infinities.
 */
#include <gtest/gtest.h>

#include <limits>

#include "physics/number_text.h"

TEST(NumberText, PlainConversion) {
    struct Case { double v; const char* text; };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case c : {Case{0, "0"}, Case{-0.0, "0"}, Case{20, "20"}, Case{-273.15, "-273.15"},
                         Case{19.57, "19.57"}, Case{1.0 / 3, "0.3333333"}, Case{12345678, "1.234568e+7"},
                         Case{0.00001234, "1.234e-5"}, Case{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                         Case{inf, "INF"}, Case{-inf, "-INF"}}) {
        EXPECT_EQ(ostrevan::NumberText(c.v), c.text) << c.v;
    }
}
