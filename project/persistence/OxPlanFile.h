#pragma once
// OxPlanFile: moves a plan between a project model and a text file. A file holds the XDL text of the model's
// element tree, rooted at an element named "m_objProject". Reading never half-loads a plan, and writing never
// destroys the previous file.

#include <string>

namespace OX::OxProject {

class OxProjectModel;

class OxPlanFile {
public:
    /// Name of the root element of every plan file.
    static const char* const kRootName;

    /// Reads the plan at path and appends its tasks to model (what the model already holds stays), then
    /// rebuilds the model's tree. Returns true when the plan was read. On failure (the file cannot be read,
    /// its text is refused by the XDL reader, or it has no project element) returns false, sets error to a
    /// sentence naming the file and the reason, and leaves the model untouched.
    static bool Open(OxProjectModel& model, const std::string& path, std::string& error);

    /// Writes model to path: the whole text goes to a new file in the same folder, which is flushed to disk
    /// and only then renamed over path (a link at path is followed, so the file it names is replaced).
    /// Returns true when the plan is on disk. On failure returns false, sets error to a sentence naming the
    /// file and the reason, and leaves the previous file (if any) as it was. The model is never changed.
    static bool Save(OxProjectModel& model, const std::string& path, std::string& error);

    /// Renders model as the text Save writes (the XDL text of its element tree). Returns false, with the
    /// writer's reason in error, when the tree cannot be rendered.
    static bool ToText(OxProjectModel& model, std::string& text, std::string& error);
};

} // namespace OX::OxProject
