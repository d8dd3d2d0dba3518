/*
 * Moves dates between OxDateTime objects and three text edits, in both directions. Typed text
 * becomes numbers through OxDecimalTextToInt, numbers become text through std::to_string, and the
 * picker's result reaches the edits by the same writing function. The edits are therefore the only
 * place a picked date is kept until OxReadDateEdits is called.
 */
#include "OxDateEditText.h"

#include "OxDateDialog.h"
#include "OxDateTime.h"
#include "OxSimpleTextEdit.h"

#include <climits>
#include <string>

namespace OX::OxProject {

namespace {

// White space as the C library's isspace sees it in the "C" locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

} // namespace

int OxDecimalTextToInt(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Accumulate the magnitude up to one past INT_MAX; beyond that every further digit only saturates.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : static_cast<long long>(INT_MAX);
    // Wider than int, so one more digit cannot overflow it: "2147483648" reaches 2147483648, is
    // cut to 2147483647, and a further digit gives about 21 billion, which is cut again.
    long long magnitude = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        magnitude = magnitude * 10 + (text[pos] - '0');
        if (magnitude > limit) {
            magnitude = limit;
        }
    }
    // Negated while still long long, because the magnitude 2147483648 of INT_MIN does not fit in
    // an int. Text after the digits is ignored: "-12x" gives -12.
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// An empty edit is not a missing one: its text reads as 0 and that is set. Numbers are passed on
// without a calendar check, so "13" reaches Set_intMonth as 13.
void OxReadDateEdits(OxDateTime& date, OX::OxGui::OxSimpleTextEdit* year, OX::OxGui::OxSimpleTextEdit* month,
                     OX::OxGui::OxSimpleTextEdit* day) {
    if (year) {
        date.Set_intYear(OxDecimalTextToInt(year->GetTextString()));
    }
    if (month) {
        date.Set_intMonth(OxDecimalTextToInt(month->GetTextString()));
    }
    if (day) {
        date.Set_intDay(OxDecimalTextToInt(day->GetTextString()));
    }
}

void OxWriteDateEdits(const OxDateTime& date, OX::OxGui::OxSimpleTextEdit* year,
                      OX::OxGui::OxSimpleTextEdit* month, OX::OxGui::OxSimpleTextEdit* day) {
    if (year) {
        year->SetTextString(std::to_string(date.Get_intYear()));
    }
    if (month) {
        month->SetTextString(std::to_string(date.Get_intMonth()));
    }
    if (day) {
        day->SetTextString(std::to_string(date.Get_intDay()));
    }
}

bool OxPickDateIntoEdits(const OxDateTime& stored, OX::OxGui::OxSimpleTextEdit* year,
                         OX::OxGui::OxSimpleTextEdit* month, OX::OxGui::OxSimpleTextEdit* day) {
    OX::OxGui::OxDateDialog picker(nullptr);
    picker.Set_blnCentred(true);
    picker.Set_intYear(stored.Get_intYear());
    picker.Set_intMonth(stored.Get_intMonth());
    picker.Set_intDay(stored.Get_intDay());
    picker.OnUpdateData();
    // Exec returning 0 counts as not accepted; leaving here comes before the first write to an
    // edit.
    if (picker.Exec() == 0) {
        return false;
    }
    // Only carries the three numbers to OxWriteDateEdits; stored stays as it was.
    OxDateTime picked;
    picked.Set_intYear(picker.Get_intYear());
    picked.Set_intMonth(picker.Get_intMonth());
    picked.Set_intDay(picker.Get_intDay());
    OxWriteDateEdits(picked, year, month, day);
    return true;
}

} // namespace OX::OxProject
