#include "YonGUID128.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using YON::YonGUID128;

TEST(YonGUID128, StartsNullAndSetNullClears) {
    YonGUID128 guid;
    EXPECT_TRUE(guid.isNull());
    guid.newID();
    EXPECT_FALSE(guid.isNull());
    guid.setNull();
    EXPECT_TRUE(guid.isNull());
    EXPECT_EQ(guid, YonGUID128());
}

TEST(YonGUID128, NewIDIsVersion4InLowerCaseTextForm) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    YonGUID128 previous;
    for (int i = 0; i < 100; ++i) {
        YonGUID128 guid;
        guid.newID();
        const std::string text = guid.toStdString();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        EXPECT_NE(guid, previous);
        previous = guid;
    }
}

TEST(YonGUID128, TextRoundTripsInEitherCase) {
    YonGUID128 guid;
    guid.newID();
    std::string text = guid.toStdString();
    YonGUID128 back;
    ASSERT_TRUE(back.fromStdString(text));
    EXPECT_EQ(back, guid);
    EXPECT_EQ(back.Hash(), guid.Hash());
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    YonGUID128 upper;
    ASSERT_TRUE(upper.fromStdString(text));
    EXPECT_EQ(upper, guid);
    EXPECT_EQ(YonGUID128().toStdString(), "00000000-0000-0000-0000-000000000000");
}

TEST(YonGUID128, RefusesEveryOtherFormAndKeepsItsValue) {
    const struct {
        const char* fault;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"one digit short", "1b4e28ba-2fa1-41d2-883f-0016d3cca42"},
        {"one digit long", "1b4e28ba-2fa1-41d2-883f-0016d3cca4271"},
        {"no hyphens", "1b4e28ba2fa141d2883f0016d3cca427abcd"},
        {"hyphen moved", "1b4e28b-a2fa1-41d2-883f-0016d3cca427"},
        {"letter beyond f", "1b4e28ba-2fa1-41d2-883f-0016d3cca42g"},
        {"braces", "{1b4e28ba-2fa1-41d2-883f-0016d3cca4}"},
        {"blank instead of digit", "1b4e28ba-2fa1-41d2-883f-0016d3cca42 "},
        {"plus sign", "+b4e28ba-2fa1-41d2-883f-0016d3cca427"},
        {"byte above ASCII", "1b4e28ba-2fa1-41d2-883f-0016d3cca42\xff"},
        {"NUL byte", std::string("1b4e28ba-2fa1-41d2-883f-0016d3cca42\0", 36)},
    };
    YonGUID128 guid;
    guid.newID();
    const YonGUID128 before = guid;
    for (const auto& c : cases) {
        EXPECT_FALSE(guid.fromStdString(c.text)) << c.fault;
        EXPECT_EQ(guid, before) << c.fault;
    }
}

TEST(YonGUID128, ComparisonsFollowOneOrder) {
    YonGUID128 low;
    YonGUID128 high;
    ASSERT_TRUE(low.fromStdString("00000000-0000-0000-ffff-ffffffffffff"));
    ASSERT_TRUE(high.fromStdString("00000000-0000-0001-0000-000000000000"));
    EXPECT_TRUE(low < high);
    EXPECT_TRUE(high > low);
    EXPECT_TRUE(low <= high && low <= low);
    EXPECT_TRUE(high >= low && high >= high);
    EXPECT_TRUE(low != high);
    EXPECT_FALSE(high < low);
}
