#pragma once
// OxTestFolder: the one folder in which a test process keeps the files it makes. It is made on first use
// with mkdtemp under the temporary folder (TMPDIR, else /tmp), so that no two processes ever share it, and
// the process that made it removes it whole, with everything in it, when it ends. Its path is handed to
// child processes in OX_TEST_FOLDER: a child (a death test, a program the test starts) works in the same
// folder and leaves its removal to the parent. Each test takes a fresh subfolder of its own with Fresh.

#include <filesystem>
#include <string>

namespace OxTest {

class OxTestFolder {
public:
    /// The process's folder; made on first use. Throws std::runtime_error when it cannot be made.
    static const std::filesystem::path& Root();
    /// A new, empty folder inside Root() whose name begins with stem (a test's name, for example);
    /// characters other than letters, digits, '-', '_' and '.' become '_'. Never the same folder twice.
    static std::filesystem::path Fresh(const std::string& stem);
};

} // namespace OxTest
