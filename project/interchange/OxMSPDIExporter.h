#pragma once
// OxMSPDIExporter: writes a plan as an MS Project XML (MSPDI) document that MS Project and the importer
// read back: the project summary task (UID 0) with the project's name and dates, then every task in tree
// order with UID and ID numbered from 1, its outline level and outline number, its start and end (the rule
// of OxMSPDIDates), its duration in 8-hour days, and its links as PredecessorLinks of the successor. One
// standard calendar in which every day of the week is a working day from 08:00 to 12:00 and 13:00 to 17:00,
// since the planner counts calendar days; tasks are manually scheduled, so MS Project keeps their dates.
//
// A task whose dates are no days of the calendar is written without dates, a constraint whose task B is
// no task of the plan or whose kind is none of the four is left out, characters that XML cannot carry are
// replaced by U+FFFD, and task colours have no place in the format: each is said in a note. The text is
// made with pugixml one task at a time, so memory does not grow with the plan beyond its outline.

#include <string>
#include <vector>

namespace OX::OxProject {

class OxProjectModel;

class OxMSPDIExporter {
public:
    /// Writes model to path as plans are saved (the previous file stays until the new one is on disk). true
    /// when written, with notes (one sentence each) on what the format could not take; otherwise false with
    /// error set to a sentence naming the file and the reason. The model is never changed.
    static bool Export(OxProjectModel& model, const std::string& path, std::vector<std::string>& notes,
                       std::string& error);
    /// The same document as a text.
    static bool ToText(OxProjectModel& model, std::string& text, std::vector<std::string>& notes,
                       std::string& error);
};

} // namespace OX::OxProject
