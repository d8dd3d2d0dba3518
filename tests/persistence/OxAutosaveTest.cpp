// The recovery file: written in a child process from the plan as it was when the write began, found by
// the next start once its program is gone, and removed on request.
#include "OxAutosave.h"

#include "OxPlanFile.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxTestFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

using namespace OX::OxProject;
namespace fs = std::filesystem;

namespace {

class AutosaveTest : public ::testing::Test {
protected:
    AutosaveTest()
        : state(
              OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        setenv("XDG_STATE_HOME", state.c_str(), 1);
    }
    ~AutosaveTest() override { OxProjectObject::GetProjObjRegistry()->ClearRegistry(); }

    static OxAutosave::State WaitForWrite(OxAutosave& autosave) {
        OxAutosave::State state = autosave.Poll();
        for (int tries = 0; state == OxAutosave::Writing && tries < 2000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            state = autosave.Poll();
        }
        return state;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string TextOf(OxProjectModel& model) {
        std::string text, error;
        EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
        return text;
    }

    const fs::path state;
};

TEST_F(AutosaveTest, WritesThePlanAsItWasWhenTheWriteBegan) {
    OxProjectModel model;
    model.CreateSubTask("Walls");
    const std::string expected = TextOf(model);
    OxAutosave autosave;
    EXPECT_EQ(autosave.Poll(), OxAutosave::Idle);
    std::string error;
    ASSERT_TRUE(autosave.Write(model, "/home/user/house.xml", error)) << error;
    model.CreateSubTask("Roof"); // the user goes on at once
    ASSERT_EQ(WaitForWrite(autosave), OxAutosave::Written);
    EXPECT_EQ(autosave.Poll(), OxAutosave::Idle);
    EXPECT_EQ(fs::path(autosave.Get_strPlanFile()).parent_path(), state / "OxProject" / "recovery");
    EXPECT_EQ(Read(autosave.Get_strPlanFile()), expected);
    // The running program holds its file: nothing to offer.
    EXPECT_TRUE(OxAutosave::FindOffers().empty());
    autosave.Remove();
    EXPECT_FALSE(fs::exists(autosave.Get_strPlanFile()));
    EXPECT_TRUE(fs::is_empty(state / "OxProject" / "recovery"));
}

// A program killed after its recovery file was written: the next start is offered the file, with the
// plan's own path and the time of the write, until it is dismissed.
TEST_F(AutosaveTest, FileOfAProgramThatIsGoneIsOfferedUntilDismissed) {
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        OxProjectModel model;
        model.CreateSubTask("Walls");
        OxAutosave autosave;
        std::string error;
        const bool written = autosave.Write(model, "/home/user/house.xml", error) &&
                             WaitForWrite(autosave) == OxAutosave::Written;
        ::_exit(written ? 0 : 1); // ends as a kill would: nothing is removed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::vector<OxAutosave::Offer> offers = OxAutosave::FindOffers();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].strPlanPath, "/home/user/house.xml");
    EXPECT_LE(std::abs(offers[0].intTime - std::time(nullptr)), 60);
    OxProjectModel restored;
    std::string error;
    ASSERT_TRUE(OxPlanFile::Open(restored, offers[0].strPlanFile, error)) << error;
    EXPECT_EQ(restored.GetSubTaskPtr(0)->Get_strName(), "Walls");

    // Taken over by this run, it is no longer offered; its removal removes it.
    auto mine = std::make_unique<OxAutosave>();
    ASSERT_TRUE(mine->Adopt(offers[0]));
    EXPECT_TRUE(OxAutosave::FindOffers().empty());
    EXPECT_EQ(mine->Get_strPlanFile(), offers[0].strPlanFile);
    OxAutosave other;
    EXPECT_FALSE(other.Adopt(offers[0])) << "held by this run";
    mine.reset();
    ASSERT_EQ(OxAutosave::FindOffers().size(), 1u) << "given up without removal, it is offered again";
    OxAutosave::Dismiss(OxAutosave::FindOffers()[0]);
    EXPECT_TRUE(OxAutosave::FindOffers().empty());
}

TEST_F(AutosaveTest, RemoveStopsAWriteAndLeavesNothing) {
    OxProjectModel model;
    for (int i = 0; i < 2000; ++i)
        model.CreateSubTask("Task");
    OxAutosave autosave;
    std::string error;
    ASSERT_TRUE(autosave.Write(model, "", error)) << error;
    EXPECT_FALSE(autosave.Write(model, "", error)) << "one write at a time";
    EXPECT_FALSE(error.empty());
    autosave.Remove();
    EXPECT_EQ(autosave.Poll(), OxAutosave::Idle);
    EXPECT_TRUE(fs::is_empty(state / "OxProject" / "recovery"));
}

TEST_F(AutosaveTest, FolderThatCannotBeMadeIsReported) {
    std::ofstream(state / "file") << "not a folder";
    setenv("XDG_STATE_HOME", (state / "file").c_str(), 1);
    OxProjectModel model;
    OxAutosave autosave;
    std::string error;
    EXPECT_FALSE(autosave.Write(model, "", error));
    EXPECT_NE(error.find("recovery folder"), std::string::npos) << error;
    EXPECT_EQ(autosave.Poll(), OxAutosave::Idle);
}

} // namespace
