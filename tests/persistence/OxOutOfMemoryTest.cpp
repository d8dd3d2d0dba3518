// Running out of memory while a plan is saved or opened, at every allocation in turn: a save either
// writes the whole plan or fails with a message and leaves the previous file as it was; an open either
// adds the whole plan or fails with a message and leaves the model and the registry as they were.
// Nothing aborts and nothing leaks.
#include "OxAllocationFailure.h"
#include "OxBackgroundFileWriter.h"
#include "OxPlanFile.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxTestFolder.h"
#include "YonGUID128.h"
#include "YonListMap.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace OX::OxProject;
namespace fs = std::filesystem;

namespace {

// Allocations are tried in turn up to this many; a small plan's save or open needs far fewer.
constexpr long kMostAllocations = 100000;

class OutOfMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder =
            OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override {
        OxAllocationFailure::Disarm();
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        return names;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string TextOf(OxProjectModel& model) {
        std::string text;
        std::string error;
        EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
        return text;
    }

    // Three tasks of three subtasks each, two constraints: more registry entries than the first table of
    // its hash index holds, so that the index grows while the plan is read.
    static void FillPlan(OxProjectModel& model) {
        model.Set_strName("Plan");
        std::vector<OxProjectTask*> tops;
        for (const char* name : {"Design", "Build", "Ship"}) {
            OxProjectTask* top = model.CreateSubTask(name);
            tops.push_back(top);
            for (const char* step : {"Draft", "Review", "Sign"})
                top->CreateSubTask(std::string(name) + " " + step);
        }
        auto* first = new OxProjectConstraint();
        first->Set_strName("Design_TO_Build");
        first->SetTaskBPtr(tops[1]);
        tops[0]->AddConstraint(first);
        auto* second = new OxProjectConstraint();
        second->Set_strName("Sign_TO_Ship");
        second->Set_enmConstraintType(OxEndToEnd);
        second->SetTaskBPtr(tops[2]);
        tops[1]->GetSubTaskPtr(2)->AddConstraint(second);
        model.UpdateSyncModel();
    }

    fs::path m_folder;
};

TEST_F(OutOfMemoryTest, SaveThatRunsOutOfMemorySavesWholeOrFailsAndKeepsThePreviousFile) {
    OxProjectModel model;
    FillPlan(model);
    const std::string text = TextOf(model);
    const std::string path = PathOf("plan.xml");
    long n = 1;
    for (; n < kMostAllocations; ++n) {
        WriteFile(path, "previous plan");
        std::string error;
        OxAllocationFailure::FailAt(n);
        const bool saved = OxPlanFile::Save(model, path, error);
        const bool failed = OxAllocationFailure::Disarm();
        if (saved) {
            ASSERT_EQ(ReadFile(path), text)
                << "allocation " << n << " failed, yet the save said it succeeded";
        } else {
            EXPECT_EQ(ReadFile(path), "previous plan") << "allocation " << n;
            EXPECT_NE(error.find(path), std::string::npos) << "allocation " << n << ": " << error;
            EXPECT_NE(error.find("memory"), std::string::npos) << "allocation " << n << ": " << error;
        }
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"plan.xml"}) << "allocation " << n;
        EXPECT_TRUE(TextOf(model) == text) << "allocation " << n << ": the model changed";
        if (!failed)
            break; // the save ran through without reaching allocation n
        ASSERT_FALSE(HasFailure()) << "allocation " << n;
    }
    EXPECT_GT(n, 10);
}

TEST_F(OutOfMemoryTest, OpenThatRunsOutOfMemoryAddsAllOrNothing) {
    const std::string path = PathOf("plan.xml");
    std::string expected; // the plan opened into an empty model
    {
        std::string error;
        {
            OxProjectModel source;
            FillPlan(source);
            ASSERT_TRUE(OxPlanFile::Save(source, path, error)) << error;
        }
        OxProjectModel target; // opened alone: the plan keeps its GUIDs
        ASSERT_TRUE(OxPlanFile::Open(target, path, error)) << error;
        expected = TextOf(target);
    }
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    registry->ClearRegistry();
    long n = 1;
    for (; n < kMostAllocations; ++n) {
        OxProjectModel model;
        model.Set_strName("Before");
        OxProjectTask* kept = model.CreateSubTask("Kept");
        kept->CreateSubTask("Kept child");
        model.UpdateSyncModel();
        const std::string before = TextOf(model);
        const unsigned int entries = registry->CountProjObjects();

        std::string error;
        OxAllocationFailure::FailAt(n);
        const bool opened = OxPlanFile::Open(model, path, error);
        const bool failed = OxAllocationFailure::Disarm();
        if (opened) {
            EXPECT_EQ(model.CountRows(), 14u) << "allocation " << n;
            model.DeleteSubTask(kept);
            ASSERT_TRUE(TextOf(model) == expected)
                << "allocation " << n << " failed, yet the open said it succeeded";
        } else {
            EXPECT_NE(error.find(path), std::string::npos) << "allocation " << n << ": " << error;
            EXPECT_NE(error.find("memory"), std::string::npos) << "allocation " << n << ": " << error;
            EXPECT_TRUE(TextOf(model) == before) << "allocation " << n << ": the model changed";
            EXPECT_EQ(registry->CountProjObjects(), entries) << "allocation " << n;
            YON::YonGUID128 guid = kept->Get_objGUID();
            EXPECT_EQ(registry->GetProjObjectPtr(guid), kept) << "allocation " << n;
            guid = kept->GetSubTaskPtr(0)->Get_objGUID();
            EXPECT_EQ(registry->GetProjObjectPtr(guid), kept->GetSubTaskPtr(0)) << "allocation " << n;
            ASSERT_EQ(model.CountRows(), 2u) << "allocation " << n;
            EXPECT_EQ(model.GetDataPtr(1), kept->GetSubTaskPtr(0)) << "allocation " << n;
        }
        if (!failed)
            break; // the open ran through without reaching allocation n
        ASSERT_FALSE(HasFailure()) << "allocation " << n;
    }
    EXPECT_GT(n, 10);
}

// A plan whose text is parsed ahead on a thread of its own: running out of memory there (the batches the
// parser writes, the parser's own scratch) or in the reading that builds the model fails the open as a whole,
// with a message, and leaves the model as it was. Allocations are failed at the first ones (the thread, the
// batches) and at points spread over the rest.
TEST_F(OutOfMemoryTest, OpenParsedAheadThatRunsOutOfMemoryAddsAllOrNothing) {
    const std::string path = PathOf("large.xml");
    std::string expected;
    {
        std::string error;
        OxProjectModel source;
        source.Set_strName("Large");
        for (int i = 0; i < 3000; ++i)
            source.CreateSubTask("Task " + std::to_string(i))->CreateSubTask("Step &<" + std::to_string(i));
        source.UpdateSyncModel();
        ASSERT_TRUE(OxPlanFile::Save(source, path, error)) << error;
        ASSERT_GT(fs::file_size(path), std::uintmax_t{3} << 20) << "long enough to be parsed ahead";
        OxProjectObject::GetProjObjRegistry()->ClearRegistry();
        OxProjectModel target;
        ASSERT_TRUE(OxPlanFile::Open(target, path, error)) << error;
        expected = TextOf(target);
    }
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    registry->ClearRegistry();
    std::vector<long> failing;
    for (long n = 1; n <= 60; ++n)
        failing.push_back(n);
    for (long n = 100; n < kMostAllocations; n = n * 3 / 2)
        failing.push_back(n);
    int failures = 0;
    for (const long n : failing) {
        OxProjectModel model;
        model.Set_strName("Before");
        model.CreateSubTask("Kept");
        model.UpdateSyncModel();
        const std::string before = TextOf(model);
        const unsigned int entries = registry->CountProjObjects();
        std::string error;
        OxAllocationFailure::FailAt(n);
        const bool opened = OxPlanFile::Open(model, path, error);
        const bool failed = OxAllocationFailure::Disarm();
        if (opened) {
            // Some allocations are done without when they fail (no thread to parse on: the text is parsed
            // on this one); the plan is whole all the same.
            model.DeleteSubTask(model.GetSubTaskPtr(0));
            EXPECT_TRUE(TextOf(model) == expected) << "allocation " << n;
        } else {
            EXPECT_TRUE(failed) << "allocation " << n;
            ++failures;
            EXPECT_NE(error.find("memory"), std::string::npos) << "allocation " << n << ": " << error;
            EXPECT_TRUE(TextOf(model) == before) << "allocation " << n << ": the model changed";
            EXPECT_EQ(registry->CountProjObjects(), entries) << "allocation " << n;
        }
        model.DeleteAllSubTasks();
        registry->ClearRegistry();
        ASSERT_FALSE(HasFailure()) << "allocation " << n;
    }
    EXPECT_GT(failures, 60);
}

// The keyed list map's hash index grows while entries are inserted; when the larger table cannot be made,
// the insertion fails and every entry made before is still found.
TEST_F(OutOfMemoryTest, KeyedMapWhoseIndexCannotGrowKeepsItsEntries) {
    YON::YonListMap<YON::YonGUID128, 29, int, 31> map;
    std::vector<YON::YonGUID128> keys(40);
    for (auto& key : keys)
        key.newID();
    int failures = 0;
    for (int value = 0; value < static_cast<int>(keys.size()); ++value) {
        const unsigned int size = map.Size();
        OxAllocationFailure::FailAt(2); // the node is allocated first, a larger table second
        bool inserted = true;
        try {
            map.insert(keys[static_cast<std::size_t>(value)], value);
        } catch (const std::bad_alloc&) {
            inserted = false;
            ++failures;
        }
        OxAllocationFailure::Disarm();
        if (!inserted) {
            EXPECT_EQ(map.Size(), size);
            map.insert(keys[static_cast<std::size_t>(value)], value);
        }
        for (int earlier = 0; earlier <= value; ++earlier) {
            auto* node = map.find(keys[static_cast<std::size_t>(earlier)]);
            ASSERT_NE(node, nullptr) << "entry " << earlier << " after inserting " << value;
            EXPECT_EQ(node->Get_objValue(), earlier);
        }
    }
    EXPECT_GE(failures, 2) << "the index grew at least twice";
}

// The save's writer thread allocates nothing: running out of memory shows only in the calls of the
// thread that hands the text over, as std::bad_alloc (never as the end of the program), and what was
// handed over before is written in order. Several pieces of text, so that buffers are handed back and forth.
TEST_F(OutOfMemoryTest, BackgroundWriterThatRunsOutOfMemoryFailsInTheCallerOnly) {
    std::string text(std::size_t{5} << 20, '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + i % 26);
    const std::string path = PathOf("pieces.txt");
    constexpr std::size_t kStep = std::size_t{1} << 18;
    long n = 1;
    for (; n < kMostAllocations; ++n) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        std::size_t handed = 0; // bytes whose Write returned
        bool threw = false;
        OxAllocationFailure::FailAt(n);
        try {
            OxBackgroundFileWriter writer(fd);
            for (; handed < text.size(); handed += kStep)
                ASSERT_TRUE(writer.Write(text.data() + handed, kStep));
            ASSERT_EQ(writer.Finish(), 0);
        } catch (const std::bad_alloc&) {
            threw = true;
        }
        const bool failed = OxAllocationFailure::Disarm();
        ::close(fd);
        const std::string written = ReadFile(path);
        if (threw) {
            // At most the call that failed may have got its bytes in.
            EXPECT_LE(written.size(), handed + kStep) << "allocation " << n;
            EXPECT_TRUE(text.compare(0, written.size(), written) == 0) << "allocation " << n;
        } else {
            EXPECT_TRUE(written == text) << "allocation " << n;
        }
        if (!failed)
            break;
        ASSERT_FALSE(HasFailure()) << "allocation " << n;
    }
    EXPECT_GT(n, 3);
}

} // namespace
