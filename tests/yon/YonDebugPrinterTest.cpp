/*
 * Checks which texts a YonDebugPrinter lets through and which of its targets they reach: a file,
 * stderr, or a function standing in for a text edit. The fixture starts each test with a printer
 * that writes to the file alone, in a fresh folder, and the tests then change the targets, the
 * level or the enabled state. The file is read while the printer still exists, so the text must
 * have reached it when DebugPrint returns.
 */
#include "YonDebugPrinter.h"

#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using YON::YonDebugPrinter;

namespace {

class YonDebugPrinterTest : public testing::Test {
protected:
    void SetUp() override {
        m_strPath =
            (OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name()) /
             "trace.txt")
                .string();
        m_objPrinter.Set_strFileName(m_strPath);
        m_objPrinter.Set_blnPrintToFile(true);
        m_objPrinter.Set_blnPrintToStream(false);
    }

    std::string FileText() const {
        std::ifstream file(m_strPath);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::string m_strPath;
    YonDebugPrinter m_objPrinter;
};

} // namespace

TEST_F(YonDebugPrinterTest, EnabledPrinterAppendsFormattedTextToItsFile) {
    m_objPrinter.DebugPrint(1, "insert %d at %s\n", 7, "head");
    m_objPrinter.DebugPrint(0, "done\n");
    EXPECT_EQ(FileText(), "insert 7 at head\ndone\n");
}

// Disabling outranks the three targets, which are all switched on here, and the file is not even
// created. Enabling again brings them back without setting any of them anew.
TEST_F(YonDebugPrinterTest, DisabledPrinterWritesNothingAnywhere) {
    std::vector<std::string> sink;
    m_objPrinter.Set_blnPrintToStream(true);
    m_objPrinter.Set_blnPrintToTextEdit(true);
    m_objPrinter.Set_fnTextEdit([&](const std::string& text) { sink.push_back(text); });
    m_objPrinter.Disable();
    testing::internal::CaptureStderr();
    m_objPrinter.DebugPrint(0, "hidden %d\n", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(m_strPath));
    EXPECT_TRUE(sink.empty());
    m_objPrinter.Enable();
    // Reading the captured text ended the first capture, so a second one is needed.
    testing::internal::CaptureStderr();
    m_objPrinter.DebugPrint(0, "shown\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown\n");
    EXPECT_EQ(FileText(), "shown\n");
    EXPECT_EQ(sink, std::vector<std::string>{"shown\n"});
}

// The limit itself still prints: with level 2, a text of level 2 is kept and one of level 3 is
// dropped.
TEST_F(YonDebugPrinterTest, LevelsAboveThePrintLevelAreDropped) {
    m_objPrinter.Set_intPrintLevel(2);
    m_objPrinter.DebugPrint(3, "too detailed\n");
    m_objPrinter.DebugPrint(2, "kept\n");
    EXPECT_EQ(FileText(), "kept\n");
}

TEST_F(YonDebugPrinterTest, EachSwitchedOnTargetGetsTheText) {
    std::vector<std::string> sink;
    m_objPrinter.Set_blnPrintToFile(false);
    m_objPrinter.Set_blnPrintToStream(true);
    m_objPrinter.Set_blnPrintToTextEdit(true);
    m_objPrinter.Set_fnTextEdit([&](const std::string& text) { sink.push_back(text); });
    testing::internal::CaptureStderr();
    m_objPrinter.DebugPrint(1, "%s-%03d", "x", 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "x-005");
    EXPECT_EQ(sink, std::vector<std::string>{"x-005"});
    EXPECT_FALSE(std::filesystem::exists(m_strPath));
}
