// Opening a plan file reads its text as it goes, straight into the model; a model can also read itself
// from an element tree that a caller hands it. Both must give the same model (tasks, GUIDs, order,
// names, dates, colours, constraints, registry entries) and refuse the same texts for the same reason.
#include "OxPlanFile.h"
#include "OxPlanGenerator.h"
#include "OxPlanReading.h"
#include "OxTestFolder.h"

#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using namespace OX::OxProject;
using OxTest::OxPlanReading;
namespace fs = std::filesystem;

namespace {

// Fixture for the tests below: each one writes plan texts into its own folder and hands the path
// to ExpectSameReading, which does the comparing. The object registry is reached through a static
// call and so outlives any one model, which is why it is emptied after each test.
class PlanOpenPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so files of the same name written by two
        // tests, such as plan.xml or case.xml, do not meet.
        m_folder =
            OxTest::OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { OxProjectObject::GetProjObjRegistry()->ClearRegistry(); }

    // Binary mode keeps the bytes exactly as given, with no line end translation, which the tests
    // on moved line ends and odd bytes depend on. The stream is a temporary that closes at the end
    // of its statement, so the text is on disk before the path is returned. A second call with the
    // same name replaces the earlier file.
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Both ways read the file at path alike (see OxPlanReading::Difference).
    static void ExpectSameReading(const std::string& path) {
        SCOPED_TRACE(path);
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // An empty difference means the readings agree; otherwise the failure prints what differs.
        // C++ leaves the order in which the two readings run open, so neither may count on the
        // other having gone first.
        EXPECT_EQ(OxPlanReading::Difference(OxPlanReading::ThroughOpen(path),
                                            OxPlanReading::ThroughElementTree(path), text),
                  "");
    }

    // The model lives only inside this function, so callers read the text after the model it came
    // from is gone. EXPECT is used because the ASSERT macros return without a value and cannot
    // stand in a function that returns a string.
    static std::string TextOfGenerated(int tasks, OxPlanGenerator::Shape shape) {
        OxProjectModel model;
        OxPlanGenerator(tasks, shape).BuildInto(model);
        std::string text;
        std::string error;
        EXPECT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
        return text;
    }

    fs::path m_folder;
};

TEST_F(PlanOpenPathsTest, GeneratedPlansReadAlikeWhereverTheirLineEndsStand) {
    for (const auto shape : {OxPlanGenerator::Tree, OxPlanGenerator::Flat}) {
        const std::string text = TextOfGenerated(2000, shape);
        ExpectSameReading(Write("as-written.xml", text));
        // Line ends moved into names, values and between attributes.
        std::string moved;
        // Drops each original line end and puts a new one after every index divisible by 37, that
        // is after characters 0, 37, 74 and so on. The index counts the original text, dropped
        // line ends included. The first break therefore follows the very first character. Nothing
        // here asks that the result still opens, only that both ways agree on it.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\n')
                moved += text[i];
            if (i % 37 == 0)
                moved += '\n';
        }
        ExpectSameReading(Write("moved.xml", moved));
    }
}

TEST_F(PlanOpenPathsTest, SampleAndFuzzFilesReadAlike) {
    std::size_t files = 0;
    // Both folders come from macros that must expand to string literals. The extension is compared
    // with case, so a file ending in .XML is passed over.
    for (const char* folder : {OX_FUZZ_SAMPLES, OX_APP_FIXTURES})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".xml") {
                ExpectSameReading(entry.path().string());
                ++files;
            }
    // Without this, folders holding no plans would let the test pass having compared nothing. At
    // least 11 files are needed.
    EXPECT_GT(files, 10u);
}

TEST_F(PlanOpenPathsTest, APlanReadBesideItsLiveTasksReadsAlike) {
    const std::string path = Write("plan.xml", TextOfGenerated(300, OxPlanGenerator::Tree));
    // This model must stay in scope until the comparison is done: its tasks, opened from the same
    // file, are what the two readings run beside.
    OxProjectModel live;
    std::string error;
    ASSERT_TRUE(OxPlanFile::Open(live, path, error)) << error;
    ExpectSameReading(path);
}

// Texts that differ from what the program writes in the ways a reader might take differently: members
// repeated (the first counts), out of their usual order, missing, of the wrong kind, unknown, and
// items whose names are no items.
TEST_F(PlanOpenPathsTest, UnusualButWellFormedPlansReadAlike) {
    const std::string task =
        R"(<IT_0 T="OxObject" t="YON_BASE_PTR" G="fb37840f-e42c-4d02-96ef-8705a2ce9a07" N="A">
<m_strName T="YonString" t="YON_STRING" v="A"/>
<m_objStart T="OxObject" t="YON_BASE"><m_intYear T="int" t="CPP_INT" v="2020"/><m_intDay v="9"/></m_objStart>
<m_objEnd T="OxObject" t="YON_BASE"><m_intYear v="2021"/></m_objEnd>
</IT_0>
<IT_1 T="OxObject" t="YON_BASE_PTR" G="fef11c6c-868d-48d8-a2f3-3b6a7e7d97db" N="B"><m_strName v="B"/></IT_1>
)";
    // Puts rest ahead of the task collection, so project members given there are read before any
    // task.
    const auto plan = [](const std::string& tasks, const std::string& rest = "") {
        return "<m_objProject G=\"2a89d668-4c49-49f5-add7-ffd18a5099d5\" N=\"P\">" + rest +
               "<m_arrTaskColl T=\"Yon1DList\" t=\"YON_CONTAINER\">" + tasks +
               "</m_arrTaskColl></m_objProject>";
    };
    // Ties the two tasks above together by GUID. The cases place it inside the first task, so task
    // B is named before its own element has been reached; where a case has no IT_1, that GUID
    // belongs to no task in the file.
    const std::string constraint =
        R"(<m_arrConstraints T="StlVector"><IT_0 T="OxProjectConstraint" t="YON_BASE_PTR" G="11111111-2222-4333-8444-555555555555" N="c">
<m_strName v="A_TO_B"/><m_enmConstraintType v="OxEndToStart"/>
<m_ptrTaskA T="OxProjObjectAggPtr"><m_objGUID v="fb37840f-e42c-4d02-96ef-8705a2ce9a07"/></m_ptrTaskA>
<m_ptrTaskB T="OxProjObjectAggPtr"><m_objGUID v="fef11c6c-868d-48d8-a2f3-3b6a7e7d97db"/></m_ptrTaskB>
</IT_0></m_arrConstraints>)";
    const std::string subtasks =
        R"(<m_arrSubTasks T="StlVector"><IT_0 T="OxObject" G="02dd5d93-dd91-42a6-a5af-7f4f37cc04be" N="C"><m_strName v="C"/></IT_0></m_arrSubTasks>)";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"as usual", plan(task)},
        {"repeated members",
         plan(
             R"(<IT_0 G="fb37840f-e42c-4d02-96ef-8705a2ce9a07" N="A" N2="x"><m_strName v="first"/><m_strName v="second"/>
<m_objStart><m_intYear v="2020"/><m_intYear v="1999"/></m_objStart><m_objStart><m_intYear v="1800"/></m_objStart></IT_0>)")},
        {"members in another order",
         plan(
             R"(<IT_0 G="fb37840f-e42c-4d02-96ef-8705a2ce9a07" N="A">)" + constraint + subtasks +
             R"(<m_objColor v="1,2,3,4"/><m_objEnd><m_intMinute v="5"/><m_intYear v="2030"/></m_objEnd><m_strName v="A"/></IT_0>
<IT_1 G="fef11c6c-868d-48d8-a2f3-3b6a7e7d97db" N="B"/>)")},
        {"subtasks after constraints after subtasks",
         plan(R"(<IT_0 G="fb37840f-e42c-4d02-96ef-8705a2ce9a07" N="A">)" + subtasks + constraint + subtasks +
              R"(</IT_0><IT_1 G="fef11c6c-868d-48d8-a2f3-3b6a7e7d97db" N="B"/>)")},
        {"values of the wrong kind",
         plan(
             R"(<IT_0 G="not-a-guid" N="A"><m_blnDerived v="maybe"/><m_objStart><m_intYear v="20x0"/><m_intMonth v=""/></m_objStart>
<m_objColor v="1,2,3"/></IT_0><IT_1 G="fef11c6c-868d-48d8-a2f3-3b6a7e7d97db"><m_objColor v="9,9,9,9,9"/></IT_1>)")},
        {"unknown elements and items that are none",
         plan(
             R"(<IT_0 G="fb37840f-e42c-4d02-96ef-8705a2ce9a07"><m_future v="1"><deep><deeper/></deep></m_future>
<m_arrSubTasks><NOT_AN_ITEM G="02dd5d93-dd91-42a6-a5af-7f4f37cc04be"/><xIT_7 N="odd item name"/></m_arrSubTasks></IT_0>
<other N="skipped"/>)",
             R"(<m_objStart><m_intYear v="2010"/></m_objStart><m_arrConstraintColl><IT_0/></m_arrConstraintColl>)")},
        {"a task repeating another's GUID",
         plan(
             R"(<IT_0 G="fb37840f-e42c-4d02-96ef-8705a2ce9a07" N="A"/><IT_1 G="fb37840f-e42c-4d02-96ef-8705a2ce9a07" N="A again"/>)")},
        {"a constraint naming a missing task",
         plan(R"(<IT_0 G="fb37840f-e42c-4d02-96ef-8705a2ce9a07" N="A">)" + constraint + "</IT_0>")},
        {"no tasks at all", "<m_objProject N=\"empty\"/>"},
        {"project members only",
         R"(<m_objProject><m_objEnd><m_intYear v="2040"/></m_objEnd><m_objStart><m_intYear v="2039"/></m_objStart></m_objProject>)"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ExpectSameReading(Write("case.xml", text));
    }
    // Two task collections: the first counts.
    std::string twice = plan(task);
    // Steps back over the 15 characters of the closing project tag, so the second collection lands
    // as the last child of the project. This holds only while plan ends its text with exactly that
    // tag.
    twice.insert(
        twice.size() - std::string("</m_objProject>").size(),
        R"(<m_arrTaskColl><IT_0 G="02dd5d93-dd91-42a6-a5af-7f4f37cc04be" N="second"/></m_arrTaskColl>)");
    ExpectSameReading(Write("twice.xml", twice));
}

TEST_F(PlanOpenPathsTest, EveryCutOfAPlanIsRefusedAlikeOrReadAlike) {
    std::string text = TextOfGenerated(3, OxPlanGenerator::Tree);
    // Starts with the empty text and cuts at every seventh byte. The plan has only three tasks
    // because each cut costs two full readings.
    for (std::size_t cut = 0; cut <= text.size(); cut += 7)
        ExpectSameReading(Write("cut.xml", text.substr(0, cut)));
    // Faults in the middle of a plan: found after tasks were read, which then go.
    const std::size_t middle = text.find("<m_objColor");
    // Has to stop the test here, since inserting at npos would throw.
    ASSERT_NE(middle, std::string::npos);
    // These include a closing tag that comes too early, a repeated attribute, an undefined entity,
    // a byte that is not UTF-8 and a control character XML 1.0 forbids. Plain text between
    // elements is well formed, so for that one too the check is agreement, not refusal.
    for (const char* fault : {"<", "</m_objProject>", "<a b='1' b='2'/>", "text", "<?pi", "<!-- open",
                              "<m_x v=\"&bogus;\"/>", "<\xff/>", "<m_x v=\"\x01\"/>"}) {
        SCOPED_TRACE(fault);
        // A fresh copy each time, so that each text holds one fault only.
        std::string faulty = text;
        faulty.insert(middle, fault);
        ExpectSameReading(Write("fault.xml", faulty));
    }
    // XML allows a single root element, so a second one is a fault, while the comments and
    // processing instructions of the next case may follow the root.
    ExpectSameReading(Write("trailing.xml", text + "<m_objProject/>"));
    ExpectSameReading(Write("comment.xml", text + "<!-- after -->\n<?pi after?>\n"));
}

TEST_F(PlanOpenPathsTest, ADeepChainReadsAlike) {
    OxProjectModel model;
    OxProjectTask* task = model.CreateSubTask("0");
    // Makes each task the only child of the one before, 30000 levels in all. A reader that used a
    // nested call for each level would need a stack that deep.
    for (int depth = 1; depth < 30000; ++depth)
        task = task->CreateSubTask(std::to_string(depth));
    std::string text;
    std::string error;
    ASSERT_TRUE(OxPlanFile::ToText(model, text, error)) << error;
    // The chain is removed before the file is read, so unlike the test with live tasks, the
    // readings do not run beside it.
    model.DeleteAllSubTasks();
    ExpectSameReading(Write("chain.xml", text));
}

} // namespace
