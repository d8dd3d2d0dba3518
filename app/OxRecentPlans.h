#pragma once
// OxRecentPlans: the plan files last opened or saved, newest first, at most Max of them, kept in the
// user's settings (OxSettings, key "recentPlans") so that every start of the program shows them. Paths
// are stored absolute. The list is read from the settings before each change, so two programs running
// at once both add to it.

#include <string>
#include <vector>

namespace OX::OxProject {

class OxRecentPlans {
public:
    static constexpr int Max = 10;

    /// The list as the settings hold it now (at most Max paths).
    std::vector<std::string> Get_arrPaths() const;
    /// Puts path (made absolute) first; an earlier entry of the same path goes, and the oldest beyond
    /// Max. False when the settings could not be written.
    bool Add(const std::string& path);
    /// Takes path off the list. False when the settings could not be written.
    bool Remove(const std::string& path);

    /// path made absolute and normal, as the list stores it.
    static std::string Absolute(const std::string& path);

private:
    bool Store(const std::vector<std::string>& paths);
};

} // namespace OX::OxProject
