// The headless exchange of the program: --import with --save, --export to MS Project XML and CSV, and what
// is refused, with the statuses and messages a script sees.
#include "OxInterchangeCommand.h"

#include "OxColor.h"
#include "OxPlanFile.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using OX::OxProject::OxInterchangeCommand;
namespace fs = std::filesystem;

namespace {

// Runs the import mode as a script would, with an argument list going in and a status and two
// texts coming out, and calls the export writers directly. This sample, two tasks joined by one
// link that has a lag, is written to a fresh folder before each test. Saved plans are opened again
// with OxPlanFile, so the checks look at what reached the disk. The status is 0 for success, 1
// when reading or writing fails and 2 for wrong arguments.
const std::string kMSPDI =
    "<Project xmlns=\"http://schemas.microsoft.com/project\"><Title>House</Title><Tasks>"
    "<Task><UID>1</UID><Name>Walls</Name><OutlineLevel>1</OutlineLevel>"
    "<Start>2020-01-06T08:00:00</Start><Finish>2020-01-07T17:00:00</Finish></Task>"
    "<Task><UID>2</UID><Name>Roof</Name><OutlineLevel>1</OutlineLevel>"
    "<Start>2020-01-08T08:00:00</Start><Finish>2020-01-09T17:00:00</Finish>"
    "<PredecessorLink><PredecessorUID>1</PredecessorUID><LinkLag>4800</LinkLag>"
    "</PredecessorLink></Task></Tasks></Project>";

// SetUp has to fill m_folder before PathOf can be used. The helpers that need no folder are
// static.
class OxInterchangeCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder =
            OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The unnamed stream is destroyed at the end of the statement, which closes the file, so
        // the test finds it complete.
        std::ofstream(PathOf("house.mspdi.xml"), std::ios::binary) << kMSPDI;
    }
    // The registry is reached by a static call and outlives the models of one test; clearing it
    // keeps objects from one test out of the next.
    void TearDown() override { OX::OxProject::OxProjectObject::GetProjObjRegistry()->ClearRegistry(); }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    static std::string ReadFile(const std::string& path) {
        // Binary mode keeps line ends as they are in the file, which the check for "\r\n" in the
        // CSV relies on.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    struct Outcome {
        bool requested;
        int status;
        std::string out;
        std::string err;
    };
    // Asks IsRequested and then calls Run whatever the answer was, so both results are at hand for
    // each argument list.
    static Outcome Run(std::vector<std::string> args) {
        args.insert(args.begin(), "OxProjectApp");
        std::vector<const char*> argv;
        // argv points into the strings of args, so args must not change from here on; the program
        // name is therefore inserted before this loop.
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        std::ostringstream out;
        std::ostringstream err;
        const int argc = static_cast<int>(argv.size());
        const bool requested = OxInterchangeCommand::IsRequested(argc, argv.data());
        const int status = OxInterchangeCommand::Run(argc, argv.data(), out, err);
        return {requested, status, out.str(), err.str()};
    }

    fs::path m_folder;
};

TEST_F(OxInterchangeCommandTest, ImportWritesAPlanAndPrintsTheSummary) {
    const Outcome outcome = Run({"--import", PathOf("house.mspdi.xml"), "--save", PathOf("plan.xml")});
    EXPECT_TRUE(outcome.requested);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    // The link itself counts as imported; only its lag is left out, and the summary says so
    // instead of dropping it silently.
    EXPECT_EQ(outcome.out, "Imported 2 tasks and 1 link; not imported: 1 link lag.\n");
    EXPECT_EQ(outcome.err, "");
    OX::OxProject::OxProjectModel model;
    std::string error;
    ASSERT_TRUE(OX::OxProject::OxPlanFile::Open(model, PathOf("plan.xml"), error)) << error;
    EXPECT_EQ(model.Get_strName(), "House");
    EXPECT_EQ(model.CountSubTasks(), 2);
    model.DeleteAllSubTasks();
}

TEST_F(OxInterchangeCommandTest, TheWritersOfExportWriteMSPDIAndCSVAndTellTheNotes) {
    // The same import with the "=" form of both options, which must work like the form with
    // separate arguments.
    ASSERT_EQ(Run({"--import=" + PathOf("house.mspdi.xml"), "--save=" + PathOf("plan.xml")}).status, 0);
    OX::OxProject::OxProjectModel model;
    std::string error;
    ASSERT_TRUE(OX::OxProject::OxPlanFile::Open(model, PathOf("plan.xml"), error)) << error;
    // Colours one of the two tasks, which is where the "1 task" in the note below comes from.
    model.GetSubTaskPtr(0)->Set_objColor(OX::OxCore::OxColor(0, 0, 255, 255));
    std::ostringstream err;
    ASSERT_TRUE(OxInterchangeCommand::WriteMSPDI(model, PathOf("out.xml"), err, error)) << error;
    EXPECT_EQ(ReadFile(PathOf("out.xml")).substr(0, 5), "<?xml");
    // The note about colours is no failure: the writer returns true and the file is there, but the
    // loss is told on the error stream.
    EXPECT_EQ(err.str(),
              "OxProjectApp: \"" + PathOf("out.xml") +
                  "\": MS Project XML holds no task colour; the colours of 1 task were not written.\n");
    ASSERT_TRUE(OxInterchangeCommand::WriteCSV(model, PathOf("out.csv"), error)) << error;
    // The row of Roof ends in "1FS", its link to task 1, without the lag that the import left out.
    EXPECT_NE(ReadFile(PathOf("out.csv")).find("2,Roof,2020-01-08,2020-01-09,2,,1FS\r\n"), std::string::npos);
    EXPECT_FALSE(OxInterchangeCommand::WriteCSV(model, PathOf("no/folder/out.csv"), error));
    // 17 is the length of "Could not export " with its final blank; the rest of the message is
    // left open.
    EXPECT_EQ(error.substr(0, 17), "Could not export ");
    model.DeleteAllSubTasks();
}

TEST_F(OxInterchangeCommandTest, OnlyAnImportIsThisModesOwn) {
    // Only the answer of IsRequested matters in this test; the status and the texts from Run are
    // not looked at.
    EXPECT_FALSE(Run({"--export", PathOf("plan.xml"), PathOf("out.csv")}).requested)
        << "the export's writers";
    EXPECT_FALSE(Run({"house.xml"}).requested);
    EXPECT_FALSE(Run({}).requested);
    EXPECT_FALSE(Run({"--reschedule", PathOf("plan.xml"), "--save", PathOf("out.xml")}).requested);
}

TEST_F(OxInterchangeCommandTest, FailuresSayWhyWithTheirStatus) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Plain text that is not XML. It serves as the bad input of one case and is compared at the
    // end to show that it was left alone.
    std::ofstream(PathOf("previous.xml"), std::ios::binary) << "previous";
    // Each message gives only the beginning of what is expected, after the program name; wrong
    // arguments have status 2, failed reading or writing status 1.
    const Case cases[] = {
        {"no --save", {"--import", PathOf("house.mspdi.xml")}, 2, "--import needs --save"},
        {"no value", {"--import"}, 2, "--import needs a file name"},
        {"something else",
         {"--import", PathOf("house.mspdi.xml"), "--save", PathOf("plan.xml"), "extra.xml"},
         2,
         "--import takes nothing but --save, not \"extra.xml\""},
        {"not MSPDI",
         {"--import", PathOf("previous.xml"), "--save", PathOf("plan.xml")},
         1,
         "Could not import \"" + PathOf("previous.xml") + "\": it is not well-formed XML"},
        {"unwritable plan",
         {"--import", PathOf("house.mspdi.xml"), "--save", PathOf("no/folder/plan.xml")},
         1,
         "Could not save \"" + PathOf("no/folder/plan.xml") + "\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Run(c.args);
        EXPECT_TRUE(outcome.requested);
        EXPECT_EQ(outcome.status, c.status);
        const std::string expected = "OxProjectApp: " + c.message;
        // Compares just the expected length, so a reason added after the file name does not break
        // the case.
        EXPECT_EQ(outcome.err.substr(0, expected.size()), expected) << outcome.err;
    }
    EXPECT_EQ(ReadFile(PathOf("previous.xml")), "previous");
    // Two of the cases name plan.xml as their target; a refused or failed import must not leave it
    // behind.
    EXPECT_FALSE(fs::exists(PathOf("plan.xml")));
}

} // namespace
