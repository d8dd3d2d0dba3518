#pragma once
// What the two property dialogs share about their date edits: reading typed text as numbers, showing a
// date in three edits and picking a date into them. Free functions; the edits and dates passed in are not
// owned.

#include <string_view>

namespace OX::OxGui {
class OxSimpleTextEdit;
}

namespace OX::OxProject {

class OxDateTime;

/// Reads text as the C library's atoi does: leading white space, an optional sign, then the leading
/// decimal digits; 0 when no digit follows. A value beyond the int range gives INT_MAX or INT_MIN instead
/// of undefined behaviour, so any typed text is safe.
int OxDecimalTextToInt(std::string_view text);

/// Sets year, month and day of date from the three edits (OxDecimalTextToInt); a null edit leaves its
/// field as it was.
void OxReadDateEdits(OxDateTime& date, OX::OxGui::OxSimpleTextEdit* year, OX::OxGui::OxSimpleTextEdit* month,
                     OX::OxGui::OxSimpleTextEdit* day);

/// Shows year, month and day of date in the three edits as decimal text without leading zeros; a null
/// edit is skipped.
void OxWriteDateEdits(const OxDateTime& date, OX::OxGui::OxSimpleTextEdit* year,
                      OX::OxGui::OxSimpleTextEdit* month, OX::OxGui::OxSimpleTextEdit* day);

/// Runs a date picker (a modal OxDateDialog) opened at stored. When it is accepted, shows the picked date
/// in the three edits (as OxWriteDateEdits) and returns true; otherwise changes nothing and returns false.
/// Nothing but the edits is written.
bool OxPickDateIntoEdits(const OxDateTime& stored, OX::OxGui::OxSimpleTextEdit* year,
                         OX::OxGui::OxSimpleTextEdit* month, OX::OxGui::OxSimpleTextEdit* day);

} // namespace OX::OxProject
