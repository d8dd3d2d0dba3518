/*
 * Checks a 128-bit identifier: its null state, the making of new values, the conversion to and
 * from its 36-character text, and its ordering. Most tests take a value through fromStdString and
 * compare it by operators, by text or by its High and Low words. A refused text must leave the
 * earlier value in place, so those tests start from a value that is not null.
 */
#include "YonGUID128.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    // The 4 that opens the third group is the version digit. The fourth group opens with 8, 9, a
    // or b, the digits whose top two bits are 10, the variant mark.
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
    // Equal values must have equal hashes, or a hashed container would not find them again.
    EXPECT_EQ(back.Hash(), guid.Hash());
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF; hyphens pass through unchanged.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    YonGUID128 upper;
    ASSERT_TRUE(upper.fromStdString(text));
    EXPECT_EQ(upper, guid);
    EXPECT_EQ(YonGUID128().toStdString(), "00000000-0000-0000-0000-000000000000");
    // Every digit at known places.
    for (const char* known :
         {"01234567-89ab-cdef-fedc-ba9876543210", "fedcba98-7654-3210-0123-456789abcdef"}) {
        ASSERT_TRUE(back.fromStdString(known));
        EXPECT_EQ(back.toStdString(), known);
    }
}

TEST(YonGUID128, RefusesEveryOtherFormAndKeepsItsValue) {
    const struct {
        const char* fault;
        // A std::string and not a char pointer, because the last case ends in a NUL that counts as
        // its 36th character. Several other faulty texts also have 36 characters, so a check of
        // the length alone would not refuse them.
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

TEST(YonGUID128, EveryDigitPlaceTakesExactlyTheHexDigits) {
    // Each byte value at each digit place of a valid text: accepted exactly for 0-9, a-f and A-F, and
    // then read as that digit's value in that place; refused otherwise with the value kept.
    const std::string base = "0123abcd-ef45-6789-ABCD-ef0123456789";
    YonGUID128 original;
    ASSERT_TRUE(original.fromStdString(base));
    // The first 16 digits form the high word and the last 16 the low one. The capital ABCD in the
    // text reads the same as small letters.
    ASSERT_EQ(original.High(), 0x0123abcdef456789ull);
    ASSERT_EQ(original.Low(), 0xabcdef0123456789ull);
    for (std::size_t place = 0; place < base.size(); ++place) {
        if (base[place] == '-')
            continue;
        // The nibble this place holds: 16 digits in the high word, then 16 in the low one.
        const std::size_t nibble = place - (place > 8) - (place > 13) - (place > 18) - (place > 23);
        // The first digit of a word is its most significant. Place 9 is nibble 8, so its shift is
        // 4 * (15 - 8) = 28; the last place, 35, is nibble 31 with shift 0.
        const int shift = 4 * (15 - static_cast<int>(nibble % 16));
        for (int byte = 0; byte < 256; ++byte) {
            std::string text = base;
            text[place] = static_cast<char>(byte);
            const bool hex =
                (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
            YonGUID128 read = original;
            ASSERT_EQ(read.fromStdString(text), hex) << "place " << place << ", byte " << byte;
            if (!hex) {
                EXPECT_EQ(read, original) << "place " << place << ", byte " << byte;
                continue;
            }
            // Setting bit 0x20 turns a capital into its small letter: 'B' (0x42) becomes 'b'
            // (0x62), which gives 1 + 10 = 11. Bytes that are no hex digits have already been
            // skipped.
            const std::uint64_t value =
                static_cast<std::uint64_t>(byte <= '9' ? byte - '0' : (byte | 0x20) - 'a' + 10);
            std::uint64_t hi = original.High();
            std::uint64_t lo = original.Low();
            // The reference picks the one word that changes, and the other keeps its original
            // value for the comparison below.
            std::uint64_t& word = nibble < 16 ? hi : lo;
            word = (word & ~(std::uint64_t{0xF} << shift)) | value << shift;
            EXPECT_EQ(read.High(), hi) << "place " << place << ", byte " << byte;
            EXPECT_EQ(read.Low(), lo) << "place " << place << ", byte " << byte;
        }
    }
}

TEST(YonGUID128, ComparisonsFollowOneOrder) {
    YonGUID128 low;
    YonGUID128 high;
    // The smaller value has every bit of its low word set and the larger only the last bit of its
    // high word, so comparing low words first would reverse the order.
    ASSERT_TRUE(low.fromStdString("00000000-0000-0000-ffff-ffffffffffff"));
    ASSERT_TRUE(high.fromStdString("00000000-0000-0001-0000-000000000000"));
    EXPECT_TRUE(low < high);
    EXPECT_TRUE(high > low);
    EXPECT_TRUE(low <= high && low <= low);
    EXPECT_TRUE(high >= low && high >= high);
    EXPECT_TRUE(low != high);
    EXPECT_FALSE(high < low);
}
