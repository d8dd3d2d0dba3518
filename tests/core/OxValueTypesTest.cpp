/*
 * Checks three small value types where arithmetic meets the limits of int. Rectangle sizes and
 * rounded doubles clamp to INT_MIN or INT_MAX instead of wrapping around. The variant tells an
 * empty value from a zero or an empty text, and its conversions fall back to a neutral result when
 * there is nothing to convert.
 */
#include "OxRectI.h"
#include "OxVariant.h"
#include "gRound.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using OX::OxCore::gRound;
using OX::OxCore::OxRectI;
using OX::OxCore::OxVariant;

namespace {

TEST(OxRectI, WidthAndHeightAreSignedEdgeDifferences) {
    // The clamped heights miss the range by one: INT_MAX - (-1) is 2147483648, and -2 - INT_MAX is
    // -2147483649. The subtraction therefore has to be done in a wider type than int.
    const struct {
        const char* name;
        OxRectI rect;
        int width;
        int height;
    } cases[] = {
        {"ordinary", OxRectI(10, 110, 5, 29), 100, 24},
        {"right left of left", OxRectI(50, 20, 30, 10), -30, -20},
        {"empty", OxRectI(), 0, 0},
        {"beyond int clamps high", OxRectI(INT_MIN, INT_MAX, -1, INT_MAX), INT_MAX, INT_MAX},
        {"beyond int clamps low", OxRectI(INT_MAX, INT_MIN, INT_MAX, -2), INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rect.Width(), c.width) << c.name;
        EXPECT_EQ(c.rect.Height(), c.height) << c.name;
    }
}

TEST(OxRectI, ConstructorTakesLeftRightTopBottomAndZeroClearsAll) {
    OxRectI rect(1, 2, 3, 4);
    EXPECT_EQ(rect.Get_intLeft(), 1);
    EXPECT_EQ(rect.Get_intRight(), 2);
    EXPECT_EQ(rect.Get_intTop(), 3);
    EXPECT_EQ(rect.Get_intBottom(), 4);
    EXPECT_NE(rect, OxRectI(1, 2, 3, 5));
    // Zero returns the rectangle itself, so calls can be chained.
    EXPECT_EQ(&rect.Zero(), &rect);
    EXPECT_EQ(rect, OxRectI(0, 0, 0, 0));
}

TEST(gRound, RoundsHalvesAwayFromZeroAndClampsToInt) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Halves go away from zero, so -2.5 gives -3, where adding 0.5 and rounding down would give
    // -2. 2147483647.5 would round to 2147483648 and has to be clamped before the conversion to
    // int. Not-a-number fails every range comparison and needs its own case, which gives 0.
    const struct {
        const char* name;
        double value;
        int expected;
    } cases[] = {
        {"zero", 0.0, 0},
        {"below half", 1.49999, 1},
        {"half up", 0.5, 1},
        {"half up, even below", 2.5, 3},
        {"negative half", -0.5, -1},
        {"negative half, even above", -2.5, -3},
        {"negative below half", -1.4, -1},
        {"largest int", 2147483647.0, INT_MAX},
        {"rounds to beyond int", 2147483647.5, INT_MAX},
        {"far beyond int", 1e20, INT_MAX},
        {"smallest int", -2147483648.0, INT_MIN},
        {"rounds to below int", -2147483648.5, INT_MIN},
        {"far below int", -1e20, INT_MIN},
        {"infinity", inf, INT_MAX},
        {"minus infinity", -inf, INT_MIN},
        {"not a number", nan, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gRound(c.value), c.expected) << c.name;
}

TEST(OxVariant, DefaultIsEmptyAndValuesConvert) {
    EXPECT_TRUE(OxVariant().IsEmpty());
    EXPECT_EQ(OxVariant(), OxVariant());
    EXPECT_FALSE(OxVariant(0).IsEmpty());
    EXPECT_FALSE(OxVariant("").IsEmpty());
    // The held type takes part in equality, so an int 1 and a double 1.0 differ although their
    // values match.
    EXPECT_NE(OxVariant(1), OxVariant(1.0));

    // The conversion rounds a half away from zero instead of cutting it off, which would give 2.
    EXPECT_EQ(OxVariant(2.5).ToInt(), 3);
    EXPECT_EQ(OxVariant(-7).ToDouble(), -7.0);
    EXPECT_EQ(OxVariant(0.25).ToString(), "0.25");
    EXPECT_EQ(OxVariant(-12).ToString(), "-12");
    // Text is not parsed as a number, even when it consists of digits.
    EXPECT_EQ(OxVariant("12").ToInt(), 0);
    // A null text pointer is accepted and reads as empty text.
    EXPECT_EQ(OxVariant(static_cast<const char*>(nullptr)).ToString(), "");
    EXPECT_EQ(OxVariant().ToString(), "");
}

} // namespace
