// The conversion of typed date text: the C library's atoi results wherever the digits fit an int,
// clamped beyond.
#include "OxDateEditText.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

using OX::OxProject::OxDecimalTextToInt;

struct TextCase {
    // The name becomes part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::string text;
    int expected;
};

// Shown by the test framework for a failing case instead of the struct's bytes.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text) << " gives " << c.expected;
}

// A separate test runs for each TextCase, so one failing text does not hide the others.
class DecimalText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DecimalText, ReadsAsAtoiAndClamps) {
    EXPECT_EQ(OxDecimalTextToInt(GetParam().text), GetParam().expected);
}

// Reading skips leading blanks, takes one optional sign and stops at the first character that is
// not a digit, so "- 5" gives 0 and "12abc" gives 12. Clamping depends on the value and not on the
// length: fifty zeros before "31" still give 31, while a hundred nines give INT_MAX. The negative
// limit reaches one further than the positive one, so "-2147483648" is exact and "2147483648" is
// clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalText,
    ::testing::Values(TextCase{"plain_year", "2024", 2024}, TextCase{"leading_zeros_dropped", "007", 7},
                      TextCase{"nil_gives_zero", "nil", 0}, TextCase{"empty_gives_zero", "", 0},
                      TextCase{"trailing_text_ignored", "12abc", 12},
                      TextCase{"leading_blanks_skipped", " \t\n 42", 42},
                      TextCase{"blank_after_sign_stops", "- 5", 0}, TextCase{"plus_sign", "+13", 13},
                      TextCase{"minus_sign", "-40", -40}, TextCase{"lone_sign", "-", 0},
                      TextCase{"int_max_exact", "2147483647", INT_MAX},
                      TextCase{"int_min_exact", "-2147483648", INT_MIN},
                      TextCase{"one_past_int_max_clamps", "2147483648", INT_MAX},
                      TextCase{"one_past_int_min_clamps", "-2147483649", INT_MIN},
                      TextCase{"huge_year_clamps", "99999999999", INT_MAX},
                      TextCase{"hundred_digits_clamp", std::string(100, '9'), INT_MAX},
                      TextCase{"huge_negative_clamps", "-" + std::string(40, '8'), INT_MIN},
                      TextCase{"many_zeros_then_digits", std::string(50, '0') + "31", 31},
                      TextCase{"digits_after_clamp_stop_at_letter", "99999999999x5", INT_MAX}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

} // namespace
