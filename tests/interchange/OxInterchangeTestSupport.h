#pragma once
// What the interchange tests share: a fixture with a folder of its own that leaves the registry empty, and
// a plan's content in words (what MS Project XML can carry of it), so that two plans compare in one line.

#include "OxProjectModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace OxTest {

class InterchangeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    static std::string ReadFile(const std::string& path);
    static void WriteFile(const std::string& path, const std::string& text);
    /// The path of a file of samples/.
    static std::string SamplePath(const std::string& name);

    std::filesystem::path m_folder;
};

/// The plan in words: the project's name and dates, then one line per task in tree order (outline number,
/// name, start, end), then every link as "A -> B KIND" by outline numbers, sorted.
std::string Content(OX::OxProject::OxProjectModel& model);

/// Imports text into a fresh model and gives its content; fails the test when the import fails.
std::string ImportedContent(const std::string& text);

} // namespace OxTest
