/*
 * Checks saving and opening of plans through OxPlanFile against real files in a folder of the
 * running test. The usual round builds a model, saves it, clears the process-wide object registry,
 * opens the file into a second model and compares the ToText results of both. The clearing
 * matters: a read task whose GUID is already registered takes a fresh one, and the texts would
 * then differ. Other tests hand over broken files, pipes, devices, links or a size limit, and
 * check the message as well as what must stay untouched: the model, the previous file, the links
 * and the entries of the folder.
 */
#include "OxPlanFile.h"
#include "OxPlanGenerator.h"
#include "OxTestFolder.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonXDLReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace OX::OxProject;
namespace fs = std::filesystem;

namespace {

// Fixture shared by the plain tests and, through RefusedFileTest, by the parametrised ones. Each
// test works on models of its own; what tests share is the registry, which outlives them all.
class PlanFileTest : public ::testing::Test {
protected:
    // The folder is named after the running test. For a parametrised test that name holds a slash
    // and the case, such as IsRefusedWithAReasonAndAddsNothing/empty_file.
    void SetUp() override {
        m_folder =
            OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Runs after the test body has returned, so the models local to it are already destroyed when
    // the registry is emptied for the next test.
    void TearDown() override { OxProjectObject::GetProjObjRegistry()->ClearRegistry(); }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    // Reads in binary mode, so that comparisons are byte for byte. A file that cannot be opened
    // gives an empty string, the same as an empty file.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Replaces what the file held. The stream is a temporary, so it is flushed and closed at the
    // end of the statement and the whole text is there for the next open.
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // Sets the day alone; whatever else an OxDateTime holds keeps its default, so two dates made
    // here from the same numbers compare equal.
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
        // Four different channel values, so that reading 30 back as blue also shows that the
        // channels kept their order.
        draft->Set_objColor(OX::OxCore::OxColor(10, 20, 30, 255));
        build->Set_objStart(Date(2024, 3, 18));
        build->Set_objEnd(Date(2024, 4, 30));

        // A constraint is added to the task it starts from and points to the other one as task B.
        // The first keeps its default kind and the second sets OxEndToEnd, so a kind lost on the
        // way through the file would show.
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

// Gives the reference text that saved files are measured against. A failing ToText is recorded as
// a test failure but does not stop the caller, which goes on with whatever text was made.
std::string TextOf(OxProjectModel& model) {
    std::string text;
    std::string error;
    EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
    return text;
}

// Goes through the file twice: the saved bytes must equal the model's own text, and the model
// opened from them must give those bytes again.
TEST_F(PlanFileTest, SavedPlanOpensIntoAnEmptyModelAndSavesToTheSameText) {
    OxProjectModel original;
    FillSmallPlan(original);
    std::string error;
    const std::string path = PathOf("plan.xml");
    ASSERT_TRUE(OxPlanFile::Save(original, path, error)) << error;
    const std::string saved = ReadFile(path);
    EXPECT_EQ(saved, TextOf(original));

    // The original is still alive and its tasks are registered under the very GUIDs the file
    // holds. Without the clearing the reopened tasks would take fresh ones and the text comparison
    // below would fail.
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    OxProjectModel reopened;
    ASSERT_TRUE(OxPlanFile::Open(reopened, path, error)) << error;
    EXPECT_EQ(TextOf(reopened), saved);

    // Equal texts would not reveal a value that both texts leave out, so names, dates, colour and
    // links are also read from the reopened objects.
    EXPECT_EQ(reopened.Get_strName(), "Plan");
    ASSERT_EQ(reopened.CountSubTasks(), 2);
    OxProjectTask* design = reopened.GetSubTaskPtr(0);
    OxProjectTask* build = reopened.GetSubTaskPtr(1);
    EXPECT_EQ(design->Get_strName(), "Design");
    EXPECT_EQ(build->Get_objStart(), Date(2024, 3, 18));
    ASSERT_EQ(design->CountSubTasks(), 2);
    EXPECT_EQ(design->GetSubTaskPtr(0)->Get_objColor().Get_intBlue(), 30);
    ASSERT_EQ(design->CountConstraints(), 1);
    // Compares pointers: the link must lead to the Build task of the reopened model, not to the
    // one of the original that has the same GUID.
    EXPECT_EQ(design->GetConstPtr(0)->GetTaskBPtr(), build);
    OxProjectTask* review = design->GetSubTaskPtr(1);
    ASSERT_EQ(review->CountConstraints(), 1);
    EXPECT_EQ(review->GetConstPtr(0)->Get_enmConstraintType(), OxEndToEnd);
    EXPECT_EQ(review->GetConstPtr(0)->GetTaskBPtr(), build);
    // The tree was rebuilt: one row per task in pre-order.
    EXPECT_EQ(reopened.CountRows(), 4u);
}

// A plan file is mapped under a lease that lasts while it is read; one that another descriptor has open for
// writing gets no lease and is read instead. Both open alike.
TEST_F(PlanFileTest, OpensAlikeLeasedOrWhileAnotherHasItOpenForWriting) {
    OxProjectModel original;
    FillSmallPlan(original);
    std::string error;
    const std::string path = PathOf("plan.xml");
    ASSERT_TRUE(OxPlanFile::Save(original, path, error)) << error;
    const std::string saved = ReadFile(path);

    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    OxProjectModel leased;
    ASSERT_TRUE(OxPlanFile::Open(leased, path, error)) << error;
    EXPECT_EQ(TextOf(leased), saved);
    // With O_NONBLOCK this open fails at once if a lease is still held, instead of waiting for it.
    // The descriptor then stays open across the second OxPlanFile::Open, which is what denies that
    // one its lease.
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0) << "the lease ends with the open: " << std::strerror(errno);

    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    OxProjectModel read;
    ASSERT_TRUE(OxPlanFile::Open(read, path, error)) << error;
    EXPECT_EQ(TextOf(read), saved);
    ::close(writer);
}

// A plan large enough to leave in many pieces, with subtasks three levels deep and flat.
TEST_F(PlanFileTest, LargePlanSavesToTheTextOfItsWholeTree) {
    // Both shapes are saved to the same path, so the second pass also replaces the large file of
    // the first.
    for (const auto shape : {OxPlanGenerator::Tree, OxPlanGenerator::Flat}) {
        SCOPED_TRACE(shape == OxPlanGenerator::Tree ? "tree" : "flat");
        OxProjectModel model;
        OxPlanGenerator(3000, shape).BuildInto(model);
        std::string error;
        const std::string path = PathOf("plan.xml");
        ASSERT_TRUE(OxPlanFile::Save(model, path, error)) << error;
        const std::string saved = ReadFile(path);
        // Guards the premise of the test: the text must exceed 4 MiB (4 << 20 = 4194304 bytes), or
        // it would no longer leave in many pieces.
        EXPECT_GT(saved.size(), std::size_t{4} << 20);
        // EXPECT_TRUE on the comparison, not EXPECT_EQ, keeps a failure from printing megabytes of
        // text; the other large comparisons do the same.
        EXPECT_TRUE(saved == TextOf(model)) << "the saved text differs from the text of the whole tree";
        model.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
}

// The text written straight from the model is the text of its element tree, byte for byte, for every
// sample plan that opens: the fixtures and fuzz seeds hold names and values that need escaping, empty and
// foreign names, constraints of every kind and duplicate GUIDs.
TEST_F(PlanFileTest, EverySamplePlanSavesToTheTextOfItsTree) {
    // Collects the .xml files of three sample folders below OX_FUZZ_SAMPLES, a path that the build
    // has to define.
    std::vector<fs::path> samples;
    for (const char* folder : {"plans", "corpus", "crashes"})
        for (const auto& entry : fs::directory_iterator(fs::path(OX_FUZZ_SAMPLES) / folder))
            if (entry.path().extension() == ".xml")
                samples.push_back(entry.path());
    // A directory is listed in no particular order; sorting makes the samples run in the same
    // order each time.
    std::sort(samples.begin(), samples.end());
    // With too few samples found the loop would pass after checking little or nothing, so the
    // number is asserted first.
    ASSERT_GE(samples.size(), 8u);
    int opened = 0;
    for (const fs::path& sample : samples) {
        SCOPED_TRACE(sample.filename().string());
        OxProjectModel model;
        std::string error;
        // Some samples are meant to be refused, so a failed open is no failure here. The count of
        // those that do open is checked after the loop, so that a reader refusing them all cannot
        // pass.
        if (!OxPlanFile::Open(model, sample.string(), error))
            continue;
        ++opened;
        const std::string path = PathOf("sample.xml");
        ASSERT_TRUE(OxPlanFile::Save(model, path, error)) << error;
        EXPECT_TRUE(ReadFile(path) == TextOf(model)) << "the saved text differs from the text of the tree";
        model.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
    EXPECT_GE(opened, 6);
}

// Line ends carry no meaning wherever they stand, also inside names and values, in a text read in many
// pieces whose memory the element tree then takes over.
TEST_F(PlanFileTest, LargePlanOpensToTheSameTextWhereverItsLineEndsStand) {
    // Builds one large plan and writes it in two layouts, then expects both to open to a model
    // with the text of the first.
    OxProjectModel source;
    OxPlanGenerator(3000, OxPlanGenerator::Tree).BuildInto(source);
    const std::string text = TextOf(source);
    source.DeleteAllSubTasks();
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    std::string scattered;
    // Drops the line ends of the text and puts new ones at places that follow from the character
    // index alone, so that they fall inside names and values too.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            continue;
        scattered += text[i];
        // Index 0 is followed by 1 + 0 = 1 line end, index 11 by 1 + 2 = 3 and index 13 by 1 + 1 =
        // 2, so runs of one to three occur.
        if (i % 11 == 0 || i % 13 == 0)
            scattered.append(1 + i % 3, '\n');
    }
    // The text member is a reference, so the large strings are not copied; text and scattered must
    // outlive the array.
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
        // Compared with the text as saved, not with what was written to the file: the scattered
        // line ends have to be gone after the reading.
        EXPECT_TRUE(TextOf(reopened) == text) << c.fault;
        reopened.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
}

// Opening a pipe for writing blocks until a reader comes, and none does here. A save that opened
// the path itself would therefore hang; this one has to leave a regular file in the pipe's place.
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

TEST_F(PlanFileTest, ReadTasksEnterTheRegistryInReadingOrderAndEveryLinkIsFoundFromItsTask) {
    // The small plan and a chain of steps, each linked to the next, longer than any batch of the reading;
    // read beside a live task that holds Draft's GUID, by both ways of reading.
    std::vector<YON::YonGUID128> saved; // in reading order (pre-order)
    std::string text;
    {
        OxProjectModel source;
        FillSmallPlan(source);
        // The chain starts at Build, the second top task: Build links to Step 0, Step 0 to Step 1
        // and so on up to Step 11.
        OxProjectTask* previous = source.GetSubTaskPtr(1);
        for (int step = 0; step < 12; ++step) {
            OxProjectTask* next = source.CreateSubTask("Step " + std::to_string(step));
            auto* link = new OxProjectConstraint();
            link->SetTaskBPtr(next);
            previous->AddConstraint(link);
            previous = next;
        }
        // Two levels are enough for this plan. The order is Design, Draft, Review, Build and then
        // the twelve steps, 16 GUIDs in all, with Draft's at index 1.
        for (int top = 0; top < source.CountSubTasks(); ++top) {
            OxProjectTask* task = source.GetSubTaskPtr(top);
            saved.push_back(task->Get_objGUID());
            for (int sub = 0; sub < task->CountSubTasks(); ++sub)
                saved.push_back(task->GetSubTaskPtr(sub)->Get_objGUID());
        }
        text = TextOf(source);
    }
    const std::string path = PathOf("plan.xml");
    WriteFile(path, text);
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    // The first pass reads through OxPlanFile::Open, the second builds an element tree from the
    // same text and loads the model from it. Both must register tasks alike.
    for (const bool throughOpen : {true, false}) {
        SCOPED_TRACE(throughOpen ? "open" : "element tree");
        registry->ClearRegistry();
        OxProjectModel model;
        OxProjectTask* live = model.CreateSubTask("Live");
        // Gives the live task Draft's GUID and registers it under that, so that the GUID is
        // already taken when the file's Draft is read.
        live->Set_objGUID(saved[1]);
        registry->UpdateProjObject(live, saved[1]);
        // Taken after the live task is registered: this is the index at which the first read task
        // must appear, with the others following without gaps.
        const unsigned int before = registry->CountProjObjects();
        if (throughOpen) {
            std::string error;
            ASSERT_TRUE(OxPlanFile::Open(model, path, error)) << error;
        } else {
            YON::YonElement root;
            YON::YonElementIndex index;
            ASSERT_EQ(YON::YonXDLReader().LoadXDLTree(&root, text, index), 1);
            model.Load(&root, OxPlanFile::kRootName);
        }
        std::vector<OxProjectTask*> read;
        // Starts at 1 because Live, which was there before the reading, is the top task at 0.
        for (int top = 1; top < model.CountSubTasks(); ++top) {
            OxProjectTask* task = model.GetSubTaskPtr(top);
            read.push_back(task);
            for (int sub = 0; sub < task->CountSubTasks(); ++sub)
                read.push_back(task->GetSubTaskPtr(sub));
        }
        ASSERT_EQ(read.size(), saved.size());
        ASSERT_EQ(registry->CountProjObjects(), before + read.size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            // Entry before + i must hold the i-th task read, under the GUID that the task itself
            // carries, so key and object are checked as a pair.
            EXPECT_EQ(registry->GetEntryObject(before + static_cast<unsigned int>(i)), read[i]) << i;
            EXPECT_EQ(registry->GetEntryKey(before + static_cast<unsigned int>(i)), read[i]->Get_objGUID())
                << i;
            // Both sides are truth values: for i = 1 the GUID must differ from the saved one, and
            // for the other indexes it must be the same.
            EXPECT_EQ(read[i]->Get_objGUID() == saved[i], i != 1) << i << ": only Draft takes a fresh GUID";
        }
        // The task read later must not have displaced the live one under the GUID they both
        // claimed.
        EXPECT_EQ(registry->GetProjObjectPtr(saved[1]), live);
        // Deleting each step from the last drops the link that ends at it, owned by the task before it.
        for (int step = model.CountSubTasks() - 1; step >= 3; --step) {
            // The top tasks are Live 0, Design 1, Build 2 and the steps 3 to 14, so the loop runs
            // from 14 down to 3 and ends with Build as the owner. This variable hides the entry
            // count of the same name outside the loop.
            OxProjectTask* before = model.GetSubTaskPtr(step - 1);
            // Exactly one link must be there before the deletion, or the zero after it would prove
            // nothing.
            ASSERT_EQ(before->CountConstraints(), 1) << step;
            model.DeleteSubTask(step);
            EXPECT_EQ(before->CountConstraints(), 0) << step;
        }
    }
}

TEST_F(PlanFileTest, OpenAppendsAfterTheTasksAlreadyThere) {
    OxProjectModel source;
    FillSmallPlan(source);
    std::string error;
    const std::string path = PathOf("plan.xml");
    ASSERT_TRUE(OxPlanFile::Save(source, path, error)) << error;

    // The registry is not cleared and the source is still alive, so the read tasks meet GUIDs
    // already in use. The checks below therefore go by names and counts, not by text.
    OxProjectModel target;
    target.CreateSubTask("Existing");
    ASSERT_TRUE(OxPlanFile::Open(target, path, error)) << error;
    ASSERT_EQ(target.CountSubTasks(), 3);
    EXPECT_EQ(target.GetSubTaskPtr(0)->Get_strName(), "Existing");
    EXPECT_EQ(target.GetSubTaskPtr(1)->Get_strName(), "Design");
    // Existing, Design, Draft, Review and Build: one row for each task at either level.
    EXPECT_EQ(target.CountRows(), 5u);
}

TEST_F(PlanFileTest, TextWithItsLineBreaksMovedStillOpens) {
    OxProjectModel source;
    FillSmallPlan(source);
    std::string text = TextOf(source);
    // Joins the text into one line and then puts two line ends after each closing bracket, so the
    // breaks stand between tags and leave blank lines.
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

// Repeated Add SubTask makes a chain: each task the only subtask of the one before. Each task level is
// two element levels, so a chain of 499 or more once saved a file that would not open again.
TEST_F(PlanFileTest, AChainOfSubtasksOfAnyDepthSavesAndOpensToTheSameText) {
    // 498 and 499 lie on either side of the length named above; 100000 is deep enough that a save
    // or open recursing once per level would be likely to run out of stack.
    for (const int depth : {1, 498, 499, 1000, 1001, 100000}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        const std::string path = PathOf("chain.xml");
        std::string saved;
        {
            // The inner scope destroys the first model before the registry is cleared and the file
            // is opened, so the two deep trees are not alive together.
            OxProjectModel model;
            OxProjectTask* task = model.CreateSubTask("Level 0");
            // Each new task becomes the parent of the next. For depth 1 the loop does not run and
            // Level 0 stands alone.
            for (int level = 1; level < depth; ++level)
                task = task->CreateSubTask("Level " + std::to_string(level));
            model.UpdateSyncModel();
            std::string error;
            ASSERT_TRUE(OxPlanFile::Save(model, path, error)) << error;
            saved = ReadFile(path);
            EXPECT_TRUE(saved == TextOf(model)) << "the saved text differs from the text of the whole tree";
        }
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
        OxProjectModel reopened;
        std::string error;
        ASSERT_TRUE(OxPlanFile::Open(reopened, path, error)) << error;
        EXPECT_TRUE(TextOf(reopened) == saved) << "the opened plan saves to another text";
        // Asserted before the last row is looked up, since depth - 1 is a valid row only if the
        // count is right.
        ASSERT_EQ(reopened.CountRows(), static_cast<unsigned>(depth));
        const OX::OxCore::OxTreeModelIndex* deepest = reopened.GetIndex(static_cast<unsigned>(depth - 1));
        ASSERT_NE(deepest, nullptr);
        // Levels count from 0: for depth 1000 the last row is 999, at level 999, with the text
        // \"Level 999\".
        EXPECT_EQ(deepest->Get_intLevel(), depth - 1);
        EXPECT_EQ(deepest->Get_strText(), "Level " + std::to_string(depth - 1));
        reopened.DeleteAllSubTasks();
        // Deleting the top task has to take the whole chain out of the registry, however deep it
        // is.
        EXPECT_EQ(OxProjectObject::GetProjObjRegistry()->CountProjObjects(), 0u);
    }
}

// A hostile file nests elements a million levels deep, below and beside the tasks: it opens without
// using stack for its depth, and its tasks are read.
TEST_F(PlanFileTest, AFileNestedAMillionLevelsDeepOpensWithoutRecursion) {
    // Top holds the subtask Below, and the nested elements stand where Below's subtasks would be.
    std::string text = "<m_objProject><m_arrTaskColl><IT_0><m_strName v=\"Top\"/><m_arrSubTasks>"
                       "<IT_0><m_strName v=\"Below\"/><m_arrSubTasks>";
    // Each level takes three characters to open and four to close, so a million levels make about
    // seven megabytes of text.
    constexpr int kLevels = 1000000;
    for (int i = 0; i < kLevels; ++i)
        text += "<x>";
    for (int i = 0; i < kLevels; ++i)
        text += "</x>";
    text += "</m_arrSubTasks></IT_0></m_arrSubTasks></IT_0></m_arrTaskColl></m_objProject>";
    const std::string path = PathOf("hostile.xml");
    WriteFile(path, text);
    OxProjectModel model;
    std::string error;
    ASSERT_TRUE(OxPlanFile::Open(model, path, error)) << error;
    // Top and Below alone become rows; the foreign elements add none.
    ASSERT_EQ(model.CountRows(), 2u);
    EXPECT_EQ(model.GetIndex(1)->Get_strText(), "Below");
}

// Another XML tool may put every attribute on a line of its own: a line end after a tag's name and
// between attributes separates them as a blank does.
TEST_F(PlanFileTest, AttributesOnLinesOfTheirOwnOpen) {
    OxProjectModel source;
    FillSmallPlan(source);
    const std::string text = TextOf(source);
    // Copies the text character by character while keeping track of being inside a tag and inside
    // a quoted value.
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
        // A blank between attributes becomes a line end and four blanks, while one inside quotes
        // stays. In <IT_0 N="a b"> the blank after IT_0 is replaced and the one between a and b is
        // not, as that would change the value.
        laidOut += inTag && !inValue && c == ' ' ? std::string("\n    ") : std::string(1, c);
    }
    // Makes sure that a blank was replaced at all; otherwise the test would open the text as saved
    // and show nothing new.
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
    // Puts one bad reference near the end of a large plan, works out its place from the written
    // text and expects the message to name just that place.
    OxProjectModel source;
    OxPlanGenerator(3000, OxPlanGenerator::Tree).BuildInto(source);
    const std::string saved = TextOf(source);
    source.DeleteAllSubTasks();
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    for (const bool lineEndInAName : {false, true}) {
        SCOPED_TRACE(lineEndInAName ? "a line end taken out of a name first" : "line ends as written");
        std::string text = saved;
        // Splits the name into m_obj and Start. The reader drops this line end from the name, yet
        // it must still count, so the expected line is one higher than in the other case.
        if (lineEndInAName)
            text.insert(text.find("m_objStart") + 5, "\n");
        // A bad reference in the last task's name.
        const std::size_t name = text.rfind("<m_strName ");
        ASSERT_NE(name, std::string::npos);
        // The search ends at the blank before v, and the 4 characters of the pattern are skipped,
        // so value is the index of the first character inside the quotes.
        const std::size_t value = text.find(" v=\"", name) + 4;
        text.insert(value, "&oops;");
        // Lines count from 1: the number of line ends before the bad reference, plus one.
        const std::size_t line =
            1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + value, '\n'));
        // Columns count from 1 as well: with the last line end at index 7 and the reference at
        // index 10, the column is 10 - 7 = 3.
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
}

// One refused text. The fault describes it and also becomes the name of the test case.
struct RefusedFile {
    const char* fault;
    const char* text;
};

// Joins the folder and helpers of PlanFileTest with a RefusedFile parameter for each run.
class RefusedFileTest : public PlanFileTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(RefusedFileTest, IsRefusedWithAReasonAndAddsNothing) {
    const std::string path = PathOf("bad.xml");
    WriteFile(path, GetParam().text);
    OxProjectModel model;
    // A task that is there beforehand shows that a refused open neither adds to the model nor
    // empties it.
    model.CreateSubTask("Kept");
    std::string error;
    EXPECT_FALSE(OxPlanFile::Open(model, path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("not a plan"), std::string::npos) << error;
    ASSERT_EQ(model.CountSubTasks(), 1);
    EXPECT_EQ(model.GetSubTaskPtr(0)->Get_strName(), "Kept");
}

// A new text needs a fault that stays different from the others after its conversion to a test
// name, since names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest,
                         ::testing::Values(RefusedFile{"empty file", ""},
                                           RefusedFile{"plain text", "hello, this is a letter"},
                                           RefusedFile{"unclosed project", "<m_objProject><m_arrTaskColl>"},
                                           RefusedFile{"two roots", "<m_objProject/><m_objProject/>"},
                                           RefusedFile{"other document", "<html><body>plan</body></html>"},
                                           RefusedFile{"truncated attribute", "<m_objProject N=\"Pl"}),
                         [](const ::testing::TestParamInfo<RefusedFile>& info) {
                             // Test names may hold letters, digits and underscores, so other
                             // characters become underscores: \"empty file\" turns into
                             // empty_file. The cast is needed because isalnum is undefined for
                             // negative char values.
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
    // Part of the system's own text for ENOENT, so the message must pass on the cause and not just
    // say that the open failed.
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    EXPECT_EQ(model.CountSubTasks(), 0);
}

TEST_F(PlanFileTest, SaveIntoAFolderThatCannotExistFailsAndSaysWhy) {
    // A regular file stands where the path needs a folder, so the save fails even for a user whom
    // permissions would not stop.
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
    // Without a path there is nothing to name, so the whole message is compared.
    EXPECT_EQ(error, "Could not save the plan: no file name was given.");
    EXPECT_EQ(model.CountSubTasks(), 2);
}

TEST_F(PlanFileTest, SaveOntoAFolderFailsAndLeavesNoTemporaryFile) {
    fs::create_directories(PathOf("folder"));
    OxProjectModel model;
    std::string error;
    EXPECT_FALSE(OxPlanFile::Save(model, PathOf("folder"), error));
    // The end of the expected message comes from strerror, so it follows the wording of the system
    // the test runs on.
    EXPECT_EQ(error, "Could not save \"" + PathOf("folder") + "\": " + std::strerror(EISDIR) + ".");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_folder))
        ++entries;
    // The one entry is the folder that was the target; a second would be a temporary file left
    // behind.
    EXPECT_EQ(entries, 1);
}

TEST_F(PlanFileTest, SaveThatRunsOutOfSpaceKeepsThePreviousFile) {
    // A file size limit makes the write fail part-way, as a full disk does: within the first piece of a
    // small plan, and after several pieces have left for a large one.
    struct Case {
        // With tasks at 0 the small plan is used, otherwise a generated one of that many tasks.
        // The limit is in bytes.
        const char* name;
        int tasks;
        rlim_t limit;
    };
    // 64 bytes cut the small plan off at its start. The large limit is 2 MiB, about half of what
    // 3000 generated tasks are known to exceed from the large-plan test above.
    for (const Case& c : {Case{"small", 0, 64}, Case{"large", 3000, rlim_t{2} << 20}}) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf("plan.xml");
        WriteFile(path, "previous plan");
        OxProjectModel model;
        if (c.tasks)
            OxPlanGenerator(c.tasks, OxPlanGenerator::Tree).BuildInto(model);
        else
            FillSmallPlan(model);

        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with EFBIG, which is what the save has to report. The setting lasts for
        // the rest of the process.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        // Lowers the soft limit alone; a lowered hard limit could not be raised again without
        // privileges.
        rlimit small = old;
        small.rlim_cur = c.limit;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string error;
        // The limit holds for the whole process, so it is put back right after the save and before
        // any check that might write or leave the test.
        const bool saved = OxPlanFile::Save(model, path, error);
        ::setrlimit(RLIMIT_FSIZE, &old);

        EXPECT_FALSE(saved);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find("too large"), std::string::npos) << error;
        // The old content must survive a save that had already written part of the new one.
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
    // Saves through the link and then looks at both ends: the link must still be one, and the file
    // it names must have the new text with its old mode.
    const std::string real = PathOf("real.xml");
    WriteFile(real, "old");
    // Mode 0640, which the replaced file has to have again afterwards whatever the process's umask
    // would give a new one.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string link = PathOf("link.xml");
    fs::create_symlink(real, link);
    OxProjectModel model;
    FillSmallPlan(model);
    std::string error;
    ASSERT_TRUE(OxPlanFile::Save(model, link, error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(real), TextOf(model));
    // The mask limits the comparison to the read, write and execute bits.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A symbolic link is followed to the file it names, which a save makes when it is missing; the links stay
// as they were.
TEST_F(PlanFileTest, SaveThroughADanglingLinkMakesTheFileItNamesAndKeepsTheLink) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links; // link, what it names
        std::string target;                                     // the file the plan must land in
    };
    // None of the targets exists beforehand. A relative name counts from the folder of its link,
    // and in the chain the link named middle.xml has to be followed as well.
    const std::vector<Case> cases = {
        {"absolute", {{"link.xml", PathOf("real.xml")}}, "real.xml"},
        {"relative", {{"link.xml", "real.xml"}}, "real.xml"},
        {"into a subfolder", {{"link.xml", "sub/real.xml"}}, "sub/real.xml"},
        {"chain", {{"link.xml", "middle.xml"}, {"middle.xml", "real.xml"}}, "real.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases use the same names for different links, so each starts from an emptied folder.
        // The subfolder is made each time, though one case alone needs it.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "sub");
        for (const auto& [link, named] : c.links)
            fs::create_symlink(named, PathOf(link));
        OxProjectModel model;
        FillSmallPlan(model);
        std::string error;
        ASSERT_TRUE(OxPlanFile::Save(model, PathOf("link.xml"), error)) << error;
        for (const auto& [link, named] : c.links) {
            EXPECT_TRUE(fs::is_symlink(PathOf(link))) << link;
            // Reads the name stored in the link itself, which must be as it was written, still
            // relative where it was relative.
            EXPECT_EQ(fs::read_symlink(PathOf(link)).string(), named) << link;
        }
        EXPECT_TRUE(fs::is_regular_file(PathOf(c.target)));
        EXPECT_EQ(ReadFile(PathOf(c.target)), TextOf(model));
        model.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
}

TEST_F(PlanFileTest, SaveThroughALinkThatCannotBeFollowedFailsAndKeepsTheLink) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;
        const char* reason;
    };
    // The first link names a file in a folder that does not exist, which the save must not create.
    // The second pair name each other, so following them never arrives at a file.
    const std::vector<Case> cases = {
        {"missing folder", {{"link.xml", "absent/real.xml"}}, "No such file"},
        {"loop", {{"link.xml", "other.xml"}, {"other.xml", "link.xml"}}, "symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        for (const auto& [link, named] : c.links)
            fs::create_symlink(named, PathOf(link));
        OxProjectModel model;
        FillSmallPlan(model);
        std::string error;
        EXPECT_FALSE(OxPlanFile::Save(model, PathOf("link.xml"), error));
        EXPECT_NE(error.find(PathOf("link.xml")), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        int entries = 0;
        // symlink_status looks at the entry itself and does not follow it. With the count below it
        // shows that the links are all there is: no temporary file and no file in place of a link.
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            EXPECT_TRUE(fs::is_symlink(entry.symlink_status())) << entry.path();
            ++entries;
        }
        EXPECT_EQ(entries, static_cast<int>(c.links.size()));
        model.DeleteAllSubTasks();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }
}

// OPEN never waits for a named pipe's writer and never reads a device or a folder: each is refused at
// once with a message, and the model keeps what it held.
TEST_F(PlanFileTest, OpenRefusesWhatIsNotARegularFileWithoutWaiting) {
    const std::string pipe = PathOf("pipe.xml");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(PathOf("folder.xml"));
    struct Case {
        std::string path;
        const char* reason;
    };
    for (const Case& c : {Case{pipe, "named pipe"}, Case{"/dev/zero", "device"}, Case{"/dev/null", "device"},
                          Case{PathOf("folder.xml"), "directory"}}) {
        SCOPED_TRACE(c.path);
        // Should the open wait for a writer after all, one comes after a few seconds, so that the test
        // fails instead of hanging.
        std::atomic<bool> done{false};
        // Waits up to 50 times 100 ms, five seconds, for the open to return. Its own open of the
        // pipe is non-blocking, so without a waiting reader it fails at once and the thread cannot
        // hang.
        std::thread writer([&] {
            for (int tenth = 0; tenth < 50 && !done; ++tenth)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!done && c.path == pipe) {
                const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        });
        OxProjectModel model;
        model.CreateSubTask("Kept");
        std::string error;
        // Four seconds is less than the five after which the helper thread steps in, so an open
        // that had to be released by it counts as having waited.
        const auto start = std::chrono::steady_clock::now();
        const bool opened = OxPlanFile::Open(model, c.path, error);
        const bool quick = std::chrono::steady_clock::now() - start < std::chrono::seconds(4);
        // Tells the thread to stop, which it notices within about 100 ms. The checks come after
        // the join, because leaving the scope with the thread still joinable would end the
        // program.
        done = true;
        writer.join();
        EXPECT_FALSE(opened);
        EXPECT_TRUE(quick) << "the open waited";
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        ASSERT_EQ(model.CountSubTasks(), 1);
        EXPECT_EQ(model.GetSubTaskPtr(0)->Get_strName(), "Kept");
    }
}

// Bytes this process has read through read() and its kind so far.
long long BytesRead() {
    // The system lists one key and one number per line; the loop reads them in pairs until the
    // wanted key. What comes from the page cache is counted too, so the figure does not depend on
    // the file being cached.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

// A large file that is not a plan is refused from its first bytes, before the rest is read.
TEST_F(PlanFileTest, OpenRefusesALargeFileThatIsNotAPlanFromItsFirstBytes) {
    const std::string path = PathOf("large.xml");
    WriteFile(path, "hello, this is a letter of a gibibyte");
    // Grows the file to 1 << 30 bytes, one gibibyte; the part after the sentence reads as zero
    // bytes.
    fs::resize_file(path, std::uintmax_t{1} << 30); // sparse: takes no disk space
    OxProjectModel model;
    std::string error;
    const long long before = BytesRead();
    EXPECT_FALSE(OxPlanFile::Open(model, path, error));
    const long long read = BytesRead() - before;
    // The difference also holds the small reads of the counter itself, so the bound is a loose 1
    // MiB, still about a thousandth of the file.
    EXPECT_LT(read, 1 << 20) << "bytes read";
    EXPECT_NE(error.find("not a plan"), std::string::npos) << error;
    EXPECT_EQ(model.CountSubTasks(), 0);
}

// What may stand before the project element of a plan does not make the first bytes look foreign.
TEST_F(PlanFileTest, PlanWithBlanksDeclarationsAndCommentsBeforeItsProjectElementOpens) {
    OxProjectModel source;
    FillSmallPlan(source);
    std::string text = TextOf(source);
    const std::size_t root = text.find("<m_objProject");
    ASSERT_NE(root, std::string::npos);
    // The text from the project element on; each beginning below takes the place of whatever stood
    // before it.
    const std::string body = text.substr(root);
    // Blanks, a UTF-8 byte order mark, a comment, declarations and a document type. The last one,
    // 70000 blanks, moves the project element beyond the first 64 KiB (65536 bytes).
    for (const std::string& beginning :
         {std::string("\n\n  \t\r\n"), std::string("\xEF\xBB\xBF"), std::string("<!-- a plan -->\n"),
          std::string("<?xml version=\"1.0\"?>\n<?other x?>\n<!-- -->"),
          std::string("<!DOCTYPE m_objProject>\n"), std::string(70000, ' ')}) {
        // Cut to 40 characters, so that the long run of blanks does not fill the trace.
        SCOPED_TRACE(beginning.substr(0, 40));
        const std::string path = PathOf("plan.xml");
        WriteFile(path, beginning + body);
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
        OxProjectModel reopened;
        std::string error;
        const bool opened = OxPlanFile::Open(reopened, path, error);
        EXPECT_TRUE(opened) << error;
        EXPECT_EQ(reopened.CountSubTasks(), 2);
    }
}

// A save killed half-way (here by the file size limit, whose signal ends a process that does not ignore
// it) leaves its temporary file: hidden, named after the target. The next save of that target removes
// such leftovers once they are more than a minute old, and no other file.
TEST_F(PlanFileTest, SaveKilledHalfWayLeavesAHiddenTemporaryThatALaterSaveRemoves) {
    const std::string path = PathOf("plan.xml");
    WriteFile(path, "previous plan");
    OxProjectModel model;
    FillSmallPlan(model);

    // The save runs in a child process because the signal is meant to kill it; the parent goes on
    // to look at what is left in the folder.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action must be set here, since an ignored signal is inherited through fork
        // and would let the save fail in the ordinary way and clean up.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        // 100 bytes are fewer than the small plan needs, so the signal comes while the temporary
        // file is being written.
        small.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string error;
        OxPlanFile::Save(model, path, error);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // If the save returned, the child would exit with 0 and this would fail, so the steps below
    // are sure to look at a killed save.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
    EXPECT_EQ(ReadFile(path), "previous plan");
    std::vector<std::string> leftovers;
    for (const auto& entry : fs::directory_iterator(m_folder))
        if (entry.path().filename() != "plan.xml")
            leftovers.push_back(entry.path().filename().string());
    ASSERT_EQ(leftovers.size(), 1u);
    const std::string killed = leftovers[0];
    EXPECT_EQ(killed.front(), '.') << killed;
    EXPECT_NE(killed.find("plan.xml"), std::string::npos) << killed;

    // Beside it: a leftover of the same target that is still young, one of another target, and a file of
    // the user's whose name merely starts the same way.
    const std::string stem = killed.substr(0, killed.size() - 6);
    // The stem is the killed file's name without its last six characters, and young1 puts six
    // others in their place, so this name has the same form and differs in age alone.
    const std::string young = stem + "young1";
    // Replaces the leading .plan.xml by .other.xml and keeps the rest, so it is a leftover in form
    // but of another target.
    const std::string otherTarget =
        "." + std::string("other.xml") + killed.substr(std::string(".plan.xml").size());
    const std::string users = stem + "notes.txt";
    for (const std::string& name : {young, otherTarget, users})
        WriteFile(PathOf(name), "x");
    // Two minutes is past the one-minute age. Young keeps the time of its writing just now, so
    // each of the three files that must survive differs from the killed one in a single respect:
    // age, target or ending.
    const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const std::string& name : {killed, otherTarget, users})
        fs::last_write_time(PathOf(name), old);

    std::string error;
    ASSERT_TRUE(OxPlanFile::Save(model, path, error)) << error;
    EXPECT_EQ(ReadFile(path), TextOf(model));
    EXPECT_FALSE(fs::exists(PathOf(killed)));
    for (const std::string& name : {young, otherTarget, users})
        EXPECT_TRUE(fs::exists(PathOf(name))) << name;
}

// A plan whose project element leaves out its name, GUID and dates adds its tasks and leaves those parts of
// the model as they were.
TEST_F(PlanFileTest, OpenKeepsWhatTheFileLeavesOutOfTheProject) {
    const std::string path = PathOf("bare.xml");
    // The task has its name in the N attribute, and the project element has nothing but the task
    // collection.
    WriteFile(path, "<m_objProject><m_arrTaskColl><IT_0 N=\"Only\"/></m_arrTaskColl></m_objProject>");
    OxProjectModel model;
    model.Set_strName("Mine");
    model.Set_objStart(Date(2024, 3, 1));
    model.Set_objEnd(Date(2024, 6, 30));
    // Copied before the open, so that the comparison afterwards is with the GUID the model had at
    // first.
    const YON::YonGUID128 guid = model.Get_objGUID();
    std::string error;
    ASSERT_TRUE(OxPlanFile::Open(model, path, error)) << error;
    ASSERT_EQ(model.CountSubTasks(), 1);
    EXPECT_EQ(model.GetSubTaskPtr(0)->Get_strName(), "Only");
    EXPECT_EQ(model.Get_strName(), "Mine");
    EXPECT_TRUE(model.Get_objGUID() == guid);
    EXPECT_EQ(model.Get_objStart(), Date(2024, 3, 1));
    EXPECT_EQ(model.Get_objEnd(), Date(2024, 6, 30));
}

} // namespace
