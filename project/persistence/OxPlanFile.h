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
    /// is not a regular file, does not begin as a plan does, its text is refused by the XDL reader, it has
    /// no project element, or memory runs out) returns false, sets error to a sentence naming the file and
    /// the reason, and leaves the model's tasks, its own part and the registry as they were; the model's
    /// tree may have been rebuilt (views of it are to be reset). Never waits for a named pipe's writer.
    static bool Open(OxProjectModel& model, const std::string& path, std::string& error);

    /// Writes model to path through an OxFileReplacement: the whole text goes to a new hidden file beside
    /// the target, which is flushed to disk and only then renamed over the target; a symbolic link at path
    /// is followed to the file it names, made when it does not exist. Returns true when the plan is on disk.
    /// On failure (also when memory runs out) returns false, sets error to a sentence naming the file and the
    /// reason, and leaves the previous file (if any) as it was. The model is never changed.
    static bool Save(OxProjectModel& model, const std::string& path, std::string& error);

    /// Renders model as the text Save writes (the XDL text of its element tree). Returns false, with the
    /// writer's reason in error, when the tree cannot be rendered.
    static bool ToText(OxProjectModel& model, std::string& text, std::string& error);

private:
    /// Open and Save, with std::bad_alloc passed on.
    static bool OpenFile(OxProjectModel& model, const std::string& path, std::string& error);
    static bool SaveFile(OxProjectModel& model, const std::string& path, std::string& error);
};

} // namespace OX::OxProject
