#include "OxTestFolder.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace OxTest {

namespace {

namespace fs = std::filesystem;

constexpr const char* c_strVariable = "OX_TEST_FOLDER";

/// Makes a folder from template (ending in XXXXXX) with mkdtemp and returns its path.
fs::path MakeUnique(const fs::path& pattern) {
    std::string text = pattern.string();
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("cannot make a test folder like " + text + ": " + std::strerror(errno));
    return fs::path(buffer.data());
}

/// Gives the owner full rights on every folder below path, so that a test that took them away (a
/// read-only folder) does not keep its files from being removed.
void RestoreRights(const fs::path& path) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(path, error)))
        return;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error))
        RestoreRights(entry.path());
}

/// The process's folder, removed by the destructor in the process that made it.
struct Holder {
    Holder() {
        const char* inherited = std::getenv(c_strVariable);
        std::error_code error;
        if (inherited && *inherited && fs::is_directory(inherited, error)) {
            objPath = inherited;
            return;
        }
        objPath =
            MakeUnique(fs::temp_directory_path() / ("ox-test-" + std::to_string(::getpid()) + "-XXXXXX"));
        intOwner = ::getpid();
        ::setenv(c_strVariable, objPath.c_str(), 1);
    }
    ~Holder() {
        if (intOwner != ::getpid())
            return;
        RestoreRights(objPath);
        std::error_code error;
        fs::remove_all(objPath, error);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    fs::path objPath;
    pid_t intOwner = -1;
};

} // namespace

const fs::path& OxTestFolder::Root() {
    static const Holder holder;
    return holder.objPath;
}

fs::path OxTestFolder::Fresh(const std::string& stem) {
    std::string name;
    for (const char c : stem)
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ? c : '_';
    return MakeUnique(Root() / (name + "-XXXXXX"));
}

} // namespace OxTest
