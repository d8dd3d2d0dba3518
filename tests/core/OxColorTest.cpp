/*
 * Checks how a colour's four integers travel through a YonElement: Save writes them into the
 * element and Load reads them back as comma-separated decimal text. Both answer 1 on success and 0
 * on refusal, and a refused text leaves the colour as it was. Components are not limited to
 * 0..255, so the whole int range has to survive the round trip.
 */
#include "OxColor.h"

#include "YonElement.h"

#include <gtest/gtest.h>

#include <climits>

using OX::OxCore::OxColor;

namespace {

TEST(OxColor, DefaultIsOpaqueBlack) {
    const OxColor color;
    EXPECT_EQ(color, OxColor(0, 0, 0, 255));
    EXPECT_EQ(color.Get_strType(), "OxColor");
}

TEST(OxColor, SaveThenLoadGivesTheSameComponents) {
    const OxColor cases[] = {
        OxColor(0, 0, 0, 0), OxColor(255, 255, 255, 255), OxColor(12, 200, 7, 128),
        OxColor(-1, 256, INT_MIN, INT_MAX), // stored unchecked, so read back unchecked
    };
    for (OxColor saved : cases) {
        YON::YonElement element("m_objColor");
        ASSERT_EQ(saved.Save(&element, "m_objColor", true), 1);
        // The starting value matches none of the cases, so a Load that answered 1 without storing
        // anything would fail the comparison below.
        OxColor loaded(1, 2, 3, 4);
        EXPECT_EQ(loaded.Load(&element, "m_objColor"), 1);
        EXPECT_EQ(loaded, saved) << element.Get_strValue();
    }
}

TEST(OxColor, LoadReadsEveryWayOfWritingAComponent) {
    // Leading zeros do not switch to octal: "0200" reads as 200 and "007" as 7. The limits of int
    // are accepted exactly, and "-0" reads as 0.
    const struct {
        const char* text;
        OxColor color;
    } cases[] = {
        {"0,0,0,0", OxColor(0, 0, 0, 0)},
        {"007,10,0200,255", OxColor(7, 10, 200, 255)},
        {"999999999,1000000000,2147483647,0000000012", OxColor(999999999, 1000000000, INT_MAX, 12)},
        {"-1,-2147483648,5,-0", OxColor(-1, INT_MIN, 5, 0)},
    };
    for (const auto& sample : cases) {
        YON::YonElement element("m_objColor");
        element.Set_strValue(sample.text);
        OxColor color(9, 8, 7, 6);
        EXPECT_EQ(color.Load(&element, "m_objColor"), 1) << sample.text;
        EXPECT_EQ(color, sample.color) << sample.text;
    }
}

TEST(OxColor, LoadRefusesMalformedValuesAndKeepsTheColour) {
    const char* const cases[] = {
        "",                  // empty
        "1,2,3",             // too few
        "1,2,3,4,5",         // too many
        "1,2,3,4,",          // trailing comma
        "a,b,c,d",           // not numbers
        "1,,3,4",            // empty component
        " 1,2,3,4",          // leading blank
        "1,2,3,99999999999", // beyond int
        "1;2;3;4",           // wrong separator
        "1:2,3,4",           // the characters next to the digits
        "/1,2,3,4",          //
        "1,2,3,4x",          // trailing text
    };
    for (const char* text : cases) {
        YON::YonElement element("m_objColor");
        element.Set_strValue(text);
        // In "1,2,3,99999999999" three good components come before the bad one. Storing them one
        // by one while parsing would leave 1,2,3,6 here instead of 9,8,7,6.
        OxColor color(9, 8, 7, 6);
        EXPECT_EQ(color.Load(&element, "m_objColor"), 0) << text;
        EXPECT_EQ(color, OxColor(9, 8, 7, 6)) << text;
    }
    OxColor color;
    EXPECT_EQ(color.Save(nullptr, "x", true), 0);
    EXPECT_EQ(color.Load(nullptr, "x"), 0);
}

} // namespace
