#include "OxPlanFile.h"
#include "OxPlanGenerator.h"
#include "OxTestFolder.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace OX::OxProject;
namespace fs = std::filesystem;

namespace {

class PlanFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder =
            OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { OxProjectObject::GetProjObjRegistry()->ClearRegistry(); }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    static OxDateTime Date(int year, int month, int day) {
        OxDateTime date;
        date.Set_intYear(year);
        date.Set_intMonth(month);
        date.Set_intDay(day);
        return date;
    }

    // Design (with subtasks Draft and Review) and Build; Design ends to Build's begin, Review ends with
    // Build.
    static void FillSmallPlan(OxProjectModel& model) {
        model.Set_strName("Plan");
        model.Set_objStart(Date(2024, 3, 1));
        model.Set_objEnd(Date(2024, 6, 30));
        OxProjectTask* design = model.CreateSubTask("Design");
        OxProjectTask* draft = design->CreateSubTask("Draft");
        OxProjectTask* review = design->CreateSubTask("Review");
        OxProjectTask* build = model.CreateSubTask("Build");
        design->Set_objStart(Date(2024, 3, 1));
        design->Set_objEnd(Date(2024, 3, 15));
        draft->Set_objColor(OX::OxCore::OxColor(10, 20, 30, 255));
        build->Set_objStart(Date(2024, 3, 18));
        build->Set_objEnd(Date(2024, 4, 30));

        auto* first = new OxProjectConstraint();
        first->Set_strName("Design_TO_Build");
        first->SetTaskBPtr(build);
        design->AddConstraint(first);
        auto* second = new OxProjectConstraint();
        second->Set_strName("Review_TO_Build");
        second->Set_enmConstraintType(OxEndToEnd);
        second->SetTaskBPtr(build);
        review->AddConstraint(second);
        model.UpdateSyncModel();
    }

    fs::path m_folder;
};

std::string TextOf(OxProjectModel& model) {
    std::string text;
    std::string error;
    EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
    return text;
}

TEST_F(PlanFileTest, SavedPlanOpensIntoAnEmptyModelAndSavesToTheSameText) {
    OxProjectModel original;
    FillSmallPlan(original);
    std::string error;
    const std::string path = PathOf("plan.xml");
    ASSERT_TRUE(OxPlanFile::Save(original, path, error)) << error;
    const std::string saved = ReadFile(path);
    EXPECT_EQ(saved, TextOf(original));

    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    OxProjectModel reopened;
    ASSERT_TRUE(OxPlanFile::Open(reopened, path, error)) << error;
    EXPECT_EQ(TextOf(reopened), saved);

    EXPECT_EQ(reopened.Get_strName(), "Plan");
    ASSERT_EQ(reopened.CountSubTasks(), 2);
    OxProjectTask* design = reopened.GetSubTaskPtr(0);
    OxProjectTask* build = reopened.GetSubTaskPtr(1);
    EXPECT_EQ(design->Get_strName(), "Design");
    EXPECT_EQ(build->Get_objStart(), Date(2024, 3, 18));
    ASSERT_EQ(design->CountSubTasks(), 2);
    EXPECT_EQ(design->GetSubTaskPtr(0)->Get_objColor().Get_intBlue(), 30);
    ASSERT_EQ(design->CountConstraints(), 1);
    EXPECT_EQ(design->GetConstPtr(0)->GetTaskBPtr(), build);
    OxProjectTask* review = design->GetSubTaskPtr(1);
    ASSERT_EQ(review->CountConstraints(), 1);
    EXPECT_EQ(review->GetConstPtr(0)->Get_enmConstraintType(), OxEndToEnd);
    EXPECT_EQ(review->GetConstPtr(0)->GetTaskBPtr(), build);
    // The tree was rebuilt: one row per task in pre-order.
    EXPECT_EQ(reopened.CountRows(), 4u);
}

// A plan large enough to leave in many pieces, with subtasks three levels deep and flat.
TEST_F(PlanFileTest, LargePlanSavesToTheTextOfItsWholeTree) {
    for (const auto shape : {OxPlanGenerator::Tree, OxPlanGenerator::Flat}) {
        SCOPED_TRACE(shape == OxPlanGenerator::Tree ? "tree" : "flat");
        OxProjectModel model;
        OxPlanGenerator(3000, shape).BuildInto(model);
        std::string error;
        const std::string path = PathOf("plan.xml");
        ASSERT_TRUE(OxPlanFile::Save(model, path, error)) << error;
        const std::string saved = ReadFile(path);
        EXPECT_GT(saved.size(), std::size_t{4} << 20);
        EXPECT_TRUE(saved == TextOf(model)) << "the saved text differs from the text of the whole tree";
        model.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
}

// Line ends carry no meaning wherever they stand, also inside names and values, in a text read in many
// pieces whose memory the element tree then takes over.
TEST_F(PlanFileTest, LargePlanOpensToTheSameTextWhereverItsLineEndsStand) {
    OxProjectModel source;
    OxPlanGenerator(3000, OxPlanGenerator::Tree).BuildInto(source);
    const std::string text = TextOf(source);
    source.DeleteAllSubTasks();
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    std::string scattered;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            continue;
        scattered += text[i];
        if (i % 11 == 0 || i % 13 == 0)
            scattered.append(1 + i % 3, '\n');
    }
    const struct {
        const char* fault;
        const std::string& text;
    } cases[] = {{"as saved", text}, {"line ends anywhere, in runs", scattered}};
    for (const auto& c : cases) {
        const std::string path = PathOf("plan.xml");
        WriteFile(path, c.text);
        OxProjectModel reopened;
        std::string error;
        ASSERT_TRUE(OxPlanFile::Open(reopened, path, error)) << c.fault << ": " << error;
        EXPECT_TRUE(TextOf(reopened) == text) << c.fault;
        reopened.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
}

TEST_F(PlanFileTest, SaveOverANamedPipeReplacesItWithoutWaitingForAReader) {
    const std::string path = PathOf("plan.xml");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    OxProjectModel model;
    FillSmallPlan(model);
    std::string error;
    ASSERT_TRUE(OxPlanFile::Save(model, path, error)) << error;
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(ReadFile(path), TextOf(model));
}

TEST_F(PlanFileTest, OpenAppendsAfterTheTasksAlreadyThere) {
    OxProjectModel source;
    FillSmallPlan(source);
    std::string error;
    const std::string path = PathOf("plan.xml");
    ASSERT_TRUE(OxPlanFile::Save(source, path, error)) << error;

    OxProjectModel target;
    target.CreateSubTask("Existing");
    ASSERT_TRUE(OxPlanFile::Open(target, path, error)) << error;
    ASSERT_EQ(target.CountSubTasks(), 3);
    EXPECT_EQ(target.GetSubTaskPtr(0)->Get_strName(), "Existing");
    EXPECT_EQ(target.GetSubTaskPtr(1)->Get_strName(), "Design");
    EXPECT_EQ(target.CountRows(), 5u);
}

TEST_F(PlanFileTest, TextWithItsLineBreaksMovedStillOpens) {
    OxProjectModel source;
    FillSmallPlan(source);
    std::string text = TextOf(source);
    std::string rewrapped;
    for (char c : text) {
        if (c == '\n')
            continue;
        rewrapped += c;
        if (c == '>')
            rewrapped += "\n\n";
    }
    const std::string path = PathOf("rewrapped.xml");
    WriteFile(path, rewrapped);
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    OxProjectModel reopened;
    std::string error;
    ASSERT_TRUE(OxPlanFile::Open(reopened, path, error)) << error;
    EXPECT_EQ(TextOf(reopened), text);
}

// Another XML tool may put every attribute on a line of its own: a line end after a tag's name and
// between attributes separates them as a blank does.
TEST_F(PlanFileTest, AttributesOnLinesOfTheirOwnOpen) {
    OxProjectModel source;
    FillSmallPlan(source);
    const std::string text = TextOf(source);
    std::string laidOut;
    bool inTag = false;
    bool inValue = false;
    for (char c : text) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (c == '"' && inTag)
            inValue = !inValue;
        laidOut += inTag && !inValue && c == ' ' ? std::string("\n    ") : std::string(1, c);
    }
    ASSERT_NE(laidOut, text);
    const std::string path = PathOf("laid-out.xml");
    WriteFile(path, laidOut);
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    OxProjectModel reopened;
    std::string error;
    ASSERT_TRUE(OxPlanFile::Open(reopened, path, error)) << error;
    EXPECT_EQ(TextOf(reopened), text);
}

// A refused file names the line and column of the file itself, line ends counted, in a text large enough
// to be read in many pieces.
TEST_F(PlanFileTest, RefusedFileNamesTheLineAndColumnOfTheFileItself) {
    OxProjectModel source;
    OxPlanGenerator(3000, OxPlanGenerator::Tree).BuildInto(source);
    std::string text = TextOf(source);
    source.DeleteAllSubTasks();
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    // A line end taken out inside an element's name, and after it a bad reference in the last task's name.
    text.insert(text.find("m_objStart") + 5, "\n");
    const std::size_t name = text.rfind("<m_strName ");
    ASSERT_NE(name, std::string::npos);
    const std::size_t value = text.find(" v=\"", name) + 4;
    text.insert(value, "&oops;");
    const std::size_t line =
        1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + value, '\n'));
    const std::size_t column = value - text.rfind('\n', value);
    const std::string path = PathOf("bad.xml");
    WriteFile(path, text);
    OxProjectModel model;
    std::string error;
    ASSERT_FALSE(OxPlanFile::Open(model, path, error));
    EXPECT_NE(error.find("line " + std::to_string(line) + ", column " + std::to_string(column) + ":"),
              std::string::npos)
        << error << " (expected line " << line << ", column " << column << ")";
    EXPECT_EQ(model.CountSubTasks(), 0);
}

struct RefusedFile {
    const char* fault;
    const char* text;
};

class RefusedFileTest : public PlanFileTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileTest, IsRefusedWithAReasonAndAddsNothing) {
    const std::string path = PathOf("bad.xml");
    WriteFile(path, GetParam().text);
    OxProjectModel model;
    model.CreateSubTask("Kept");
    std::string error;
    EXPECT_FALSE(OxPlanFile::Open(model, path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("not a plan"), std::string::npos) << error;
    ASSERT_EQ(model.CountSubTasks(), 1);
    EXPECT_EQ(model.GetSubTaskPtr(0)->Get_strName(), "Kept");
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest,
                         ::testing::Values(RefusedFile{"empty file", ""},
                                           RefusedFile{"plain text", "hello, this is a letter"},
                                           RefusedFile{"unclosed project", "<m_objProject><m_arrTaskColl>"},
                                           RefusedFile{"two roots", "<m_objProject/><m_objProject/>"},
                                           RefusedFile{"other document", "<html><body>plan</body></html>"},
                                           RefusedFile{"truncated attribute", "<m_objProject N=\"Pl"}),
                         [](const ::testing::TestParamInfo<RefusedFile>& info) {
                             std::string name = info.param.fault;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(PlanFileTest, MissingFileIsReportedWithItsName) {
    OxProjectModel model;
    std::string error;
    const std::string path = PathOf("absent.xml");
    EXPECT_FALSE(OxPlanFile::Open(model, path, error));
    EXPECT_NE(error.find(path), std::string::npos);
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    EXPECT_EQ(model.CountSubTasks(), 0);
}

TEST_F(PlanFileTest, SaveIntoAFolderThatCannotExistFailsAndSaysWhy) {
    WriteFile(PathOf("not-a-folder"), "x");
    OxProjectModel model;
    FillSmallPlan(model);
    std::string error;
    const std::string path = PathOf("not-a-folder/plan.xml");
    EXPECT_FALSE(OxPlanFile::Save(model, path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(ReadFile(PathOf("not-a-folder")), "x");
}

TEST_F(PlanFileTest, SaveWithAnEmptyPathFailsAndSaysWhy) {
    OxProjectModel model;
    FillSmallPlan(model);
    std::string error;
    EXPECT_FALSE(OxPlanFile::Save(model, "", error));
    EXPECT_EQ(error, "Could not save the plan: no file name was given.");
    EXPECT_EQ(model.CountSubTasks(), 2);
}

TEST_F(PlanFileTest, SaveOntoAFolderFailsAndLeavesNoTemporaryFile) {
    fs::create_directories(PathOf("folder"));
    OxProjectModel model;
    std::string error;
    EXPECT_FALSE(OxPlanFile::Save(model, PathOf("folder"), error));
    EXPECT_EQ(error, "Could not save \"" + PathOf("folder") + "\": " + std::strerror(EISDIR) + ".");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_folder))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(PlanFileTest, SaveThatRunsOutOfSpaceKeepsThePreviousFile) {
    // A file size limit makes the write fail part-way, as a full disk does: within the first piece of a
    // small plan, and after several pieces have left for a large one.
    struct Case {
        const char* name;
        int tasks;
        rlim_t limit;
    };
    for (const Case& c : {Case{"small", 0, 64}, Case{"large", 3000, rlim_t{2} << 20}}) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("plan.xml");
        WriteFile(path, "previous plan");
        OxProjectModel model;
        if (c.tasks)
            OxPlanGenerator(c.tasks, OxPlanGenerator::Tree).BuildInto(model);
        else
            FillSmallPlan(model);

        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = c.limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string error;
        const bool saved = OxPlanFile::Save(model, path, error);
        ::setrlimit(RLIMIT_FSIZE, &old);

        EXPECT_FALSE(saved);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find("too large"), std::string::npos) << error;
        EXPECT_EQ(ReadFile(path), "previous plan");
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_folder))
            ++entries;
        EXPECT_EQ(entries, 1) << "the temporary file is removed";
        model.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
}

TEST_F(PlanFileTest, SaveReplacesTheFileALinkNamesAndKeepsItsPermissions) {
    const std::string real = PathOf("real.xml");
    WriteFile(real, "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string link = PathOf("link.xml");
    fs::create_symlink(real, link);
    OxProjectModel model;
    FillSmallPlan(model);
    std::string error;
    ASSERT_TRUE(OxPlanFile::Save(model, link, error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(real), TextOf(model));
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

} // namespace
