/*
 * Keeps a short list of plan paths in the user's settings, with no copy in memory. Add and Remove
 * each read the whole list, change it and write it back through Store, whose result they return.
 */
#include "OxRecentPlans.h"

#include "OxSettings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace OX::OxProject {

namespace {

const char* const c_strApplication = "OxProject";
const char* const c_strKey = "recentPlans";

} // namespace

std::string OxRecentPlans::Absolute(const std::string& path) {
    // With an error code the call reports failure there instead of throwing, and path is then
    // returned unchanged. Normalising works on the text alone: "/a/b/../c.xml" becomes "/a/c.xml",
    // and symbolic links are not followed.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

std::vector<std::string> OxRecentPlans::Get_arrPaths() const {
    std::vector<std::string> paths = OX::OxGui::OxSettings(c_strApplication).GetStringList(c_strKey);
    if (paths.size() > static_cast<std::size_t>(Max))
        paths.resize(Max);
    return paths;
}

bool OxRecentPlans::Add(const std::string& path) {
    const std::string absolute = Absolute(path);
    std::vector<std::string> paths = Get_arrPaths();
    // Erasing before inserting moves a known path to the front instead of listing it twice.
    paths.erase(std::remove(paths.begin(), paths.end(), absolute), paths.end());
    paths.insert(paths.begin(), absolute);
    if (paths.size() > static_cast<std::size_t>(Max))
        paths.resize(Max);
    return Store(paths);
}

bool OxRecentPlans::Remove(const std::string& path) {
    std::vector<std::string> paths = Get_arrPaths();
    // The comparison is exact and path is not made absolute here, so pass it as Get_arrPaths gives
    // it.
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
    return Store(paths);
}

bool OxRecentPlans::Store(const std::vector<std::string>& paths) {
    return OX::OxGui::OxSettings(c_strApplication).SetStringList(c_strKey, paths);
}

} // namespace OX::OxProject
