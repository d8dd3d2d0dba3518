#pragma once
// OxFileReplacement: replaces a file as a whole or not at all. The new content goes into a temporary file
// beside the target (with the target's permissions, or those of a new file); Commit flushes it to disk and
// only then renames it over the target, so that a failure at any step leaves the previous file as it was.
// A symbolic link at the path is followed: the file it names is replaced, or made when it does not exist;
// the links stay. The temporary file is hidden and named after the target (".", the target's name,
// ".oxsave-" and six characters that make it unique); Begin removes such files of the same target that a
// killed process left and that have not changed for more than a minute. The object owns the temporary
// file until Commit and removes it when it is abandoned or destroyed uncommitted (also when running out of
// memory unwinds it).

#include <string>

namespace OX::OxProject {

class OxFileReplacement {
public:
    /// path: the file to replace. verb: the word failures are told with ("save", "export"), as in
    /// Could not save "plan.xml": No space left on device.
    OxFileReplacement(std::string path, std::string verb);
    OxFileReplacement(const OxFileReplacement&) = delete;
    OxFileReplacement& operator=(const OxFileReplacement&) = delete;
    /// Abandons the temporary file when Commit did not succeed.
    ~OxFileReplacement();

    /// Creates the temporary file. On failure (an empty path, a folder that cannot be written, a link that
    /// cannot be followed) returns false with error set to a sentence naming the file and the reason.
    bool Begin(std::string& error);
    /// The temporary file, open for writing at offset 0, from Begin until Commit or Abandon; else -1. The
    /// caller writes to it and never closes it.
    int Fd() const { return m_intFd; }
    /// Flushes the temporary file to disk, closes it and renames it over the target. true when the new
    /// file is in place; otherwise false with error set, the temporary file removed and the target untouched.
    bool Commit(std::string& error);
    /// Gives the replacement up after a failed write: removes the temporary file, sets error to the failure
    /// sentence with reason (a text, or an errno value) and returns false.
    bool Abandon(const std::string& reason, std::string& error);
    bool Abandon(int errorNumber, std::string& error);

private:
    /// Closes and removes the temporary file, if any.
    void Discard();
    std::string Failure(const std::string& reason) const;

    std::string m_strPath;
    std::string m_strVerb;
    std::string m_strTarget;    ///< the file replaced: the path, or what a link at the path names
    std::string m_strTemporary; ///< empty unless the temporary file exists
    int m_intFd = -1;
};

} // namespace OX::OxProject
