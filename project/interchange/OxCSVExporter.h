#pragma once
// OxCSVExporter: writes a plan as a table for spreadsheets: comma-separated values after RFC 4180 (fields
// with a comma, a double quote or a line break are quoted, quotes doubled, each record ends with CR LF), in
// UTF-8 (a byte sequence of a name that is no UTF-8 becomes U+FFFD), with a header row. One row per task in
// tree order, with these columns:
//   Outline Number  "1", "1.2", ... as the task's place in the tree
//   Name            the task's name
//   Start, End      "YYYY-MM-DD"; the end is the task's last day
//   Days            the days from start to end, both counted (empty when a date is no day of the calendar)
//   Parent          the outline number of the task's parent; empty for a top-level task
//   Predecessors    the links that end at the task, as MS Project shows them: the predecessor's outline
//                   number and the kind (FS end to begin, SS begin to begin, FF end to end, SF begin to
//                   end), separated by ";", as in "2FS;3SS"
// Stateless.

#include <string>

namespace OX::OxProject {

class OxProjectModel;

class OxCSVExporter {
public:
    /// Writes model to path as plans are saved (the previous file stays until the new one is on disk). false
    /// with error set to a sentence naming the file and the reason when it cannot. The model is never
    /// changed.
    static bool Export(OxProjectModel& model, const std::string& path, std::string& error);
    /// The same table as a text.
    static bool ToText(OxProjectModel& model, std::string& text, std::string& error);
};

} // namespace OX::OxProject
