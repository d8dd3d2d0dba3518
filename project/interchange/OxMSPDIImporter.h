#pragma once
// OxMSPDIImporter: adds the tasks and links of an MS Project XML file (MSPDI: root element Project in the
// namespace http://schemas.microsoft.com/project) to a plan, as OPEN adds a plan file's tasks: appended
// after the tasks already there, with fresh identities. The file is read with pugixml, which never
// resolves a DTD or an external entity (an entity reference other than the five of XML stays as written).
//
// What is read:
// - Tasks in file order, with their names and their start and end days (the rule of OxMSPDIDates). The
//   hierarchy follows OutlineLevel; a task whose OutlineLevel is missing, below 1 or contradicted by its
//   OutlineNumber follows the OutlineNumber's depth; a task that lies more than one level below the task
//   before it is placed one level below it. Blank ("null") tasks are left out.
// - PredecessorLinks as constraints owned by the predecessor (task A), the successor being task B:
//   Type 0 (finish to finish) gives OxEndToEnd, 1 (finish to start, also when Type is missing) OxEndToBegin,
//   2 (start to finish) OxBeginToEnd, 3 (start to start) OxBeginToBegin. A link to a UID that no task of
//   the file has, or of another Type, is left out; links that form cycles are kept as they are.
// - The project summary task (UID 0 at OutlineLevel 0) gives the project's name, start and end; what it
//   does not give (or a file without one), the project's Title, StartDate and FinishDate give. What the file
//   does not give at all stays as it was.
// Everything else the planner cannot hold is counted in the report, and every problem of the file gets a
// sentence there. A file that cannot be read, is not well-formed XML or is not MSPDI is refused with a
// reason, and then nothing is added. Nothing here recurses; time and memory grow linearly with the file.

#include <string>
#include <string_view>

namespace OX::OxProject {

class OxImportReport;
class OxProjectModel;

class OxMSPDIImporter {
public:
    /// The namespace of the root element of every MSPDI file.
    static const char* const kNamespace;

    /// Imports the file at path into model and rebuilds the model's tree. true when imported, with report
    /// telling what came in and what did not; otherwise false, error set to a sentence naming the file and
    /// the reason, report emptied and model untouched.
    static bool Import(OxProjectModel& model, const std::string& path, OxImportReport& report,
                       std::string& error);
    /// The same for a file's text (the sentence then speaks of "the text").
    static bool ImportText(OxProjectModel& model, std::string_view text, OxImportReport& report,
                           std::string& error);
};

} // namespace OX::OxProject
