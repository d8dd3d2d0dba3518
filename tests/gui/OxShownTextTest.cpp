// How much of a text the widgets show: whole up to the limit, else cut after as many characters (never
// inside one) and an ellipsis.
#include "OxShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using OX::OxGui::OxShownText;

// Works on strings because a character outside ASCII takes several bytes, which the
// std::string(count, char) constructor cannot repeat.
std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(OxShownTextTest, TextsUpToTheLimitAreShownWholeLongerOnesCut) {
    // The limit counts characters, not bytes: kMax times a two-byte character is still shown
    // whole.
    constexpr std::size_t kMax = OxShownText::c_intMaxShown;
    const std::string ellipsis(OxShownText::c_strEllipsis);
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
    };
    // In the last case kMax - 1 letters and two four-byte characters make kMax + 1 characters. The
    // first of the two is the last that fits and keeps all its bytes; the second gives way to the
    // ellipsis.
    const Case cases[] = {
        {"empty", "", ""},
        {"short", "Design", "Design"},
        {"exactly the limit", std::string(kMax, 'a'), std::string(kMax, 'a')},
        {"one past the limit", std::string(kMax + 1, 'a'), std::string(kMax, 'a') + ellipsis},
        {"far past the limit", std::string(3 * kMax, 'a') + "end", std::string(kMax, 'a') + ellipsis},
        {"two-byte characters up to the limit", Repeat("\u00e9", kMax), Repeat("\u00e9", kMax)},
        {"two-byte characters past it", Repeat("\u00e9", kMax + 1), Repeat("\u00e9", kMax) + ellipsis},
        {"a four-byte character is not cut", std::string(kMax - 1, 'a') + "\U0001F600\U0001F600",
         std::string(kMax - 1, 'a') + "\U0001F600" + ellipsis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OxShownText::Of(c.text), c.shown);
    }
}

} // namespace
