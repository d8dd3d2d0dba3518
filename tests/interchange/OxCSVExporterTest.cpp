/*
 * Builds small plans in memory and compares the exporter's CSV with literal text, byte for byte.
 * Add and Link fill the fixture's m_model, Text renders it through ToText, and the last test goes
 * through Export and reads the file back. Tests that look at task rows alone cut the header off at
 * the first CRLF.
 */
#include "OxCSVExporter.h"

#include "OxInterchangeTestSupport.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxTestDate.h"

#include <gtest/gtest.h>

using namespace OX::OxProject;
using OxTest::Date;

namespace {

class CSVExporterTest : public OxTest::InterchangeTest {
protected:
    // m_model outlives TearDown, being a fixture member, so its tasks are deleted here, before the
    // base class clears the registry.
    void TearDown() override {
        m_model.DeleteAllSubTasks();
        InterchangeTest::TearDown();
    }

    // A null parent makes a top-level task. Tasks are numbered in the order of these calls, which
    // the expected outline numbers rely on.
    OxProjectTask* Add(OxProjectTask* parent, const std::string& name, const OxDateTime& start,
                       const OxDateTime& end) {
        OxProjectTask* task = parent ? parent->CreateSubTask(name) : m_model.CreateSubTask("NewTask");
        task->Set_strName(name);
        task->Set_objStart(start);
        task->Set_objEnd(end);
        return task;
    }
    // The link is stored on the predecessor a and points to b, while the CSV shows it the other
    // way round, in b's Predecessors field.
    static void Link(OxProjectTask* a, OxProjectTask* b, OxProjTaskConstType kind) {
        auto* constraint = new OxProjectConstraint();
        constraint->Set_enmConstraintType(kind);
        constraint->SetTaskBPtr(b);
        a->AddConstraint(constraint);
    }
    std::string Text() {
        std::string text;
        std::string error;
        // EXPECT, because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(OxCSVExporter::ToText(m_model, text, error)) << error;
        return text;
    }

    OxProjectModel m_model;
};

TEST_F(CSVExporterTest, OneRowPerTaskInTreeOrderWithItsPredecessors) {
    OxProjectTask* design = Add(nullptr, "Design", Date(2016, 1, 4), Date(2016, 1, 15));
    OxProjectTask* draft = Add(design, "Draft", Date(2016, 1, 4), Date(2016, 1, 8));
    OxProjectTask* review = Add(design, "Review", Date(2016, 1, 11), Date(2016, 1, 15));
    OxProjectTask* build = Add(nullptr, "Build", Date(2016, 2, 28), Date(2016, 3, 1));
    OxProjectTask* check = Add(nullptr, "Check", Date(2016, 3, 2), Date(2016, 3, 2));
    Link(draft, review, OxEndToBegin);
    // The links to check are added in the order 1, 2, 1.2, 1.1, but its row must list them by
    // outline number: 1FS;1.1SF;1.2FF;2SS.
    Link(design, check, OxEndToBegin);
    Link(build, check, OxBeginToBegin);
    Link(review, check, OxEndToEnd);
    Link(draft, check, OxBeginToEnd);
    // Days count both ends and weekends: 4 to 15 January is 12, and 28 February to 1 March is 3 in
    // the leap year 2016.
    EXPECT_EQ(Text(), "Outline Number,Name,Start,End,Days,Parent,Predecessors\r\n"
                      "1,Design,2016-01-04,2016-01-15,12,,\r\n"
                      "1.1,Draft,2016-01-04,2016-01-08,5,1,\r\n"
                      "1.2,Review,2016-01-11,2016-01-15,5,1,1.1FS\r\n"
                      "2,Build,2016-02-28,2016-03-01,3,,\r\n"
                      "3,Check,2016-03-02,2016-03-02,1,,1FS;1.1SF;1.2FF;2SS\r\n");
}

TEST_F(CSVExporterTest, FieldsAreQuotedAfterRFC4180AndTextIsUTF8) {
    struct Case {
        const char* name;
        std::string taskName;
        const char* field;
    };
    // The UTF-8 literals are split before "e" because a hex escape takes in every hex digit that
    // follows. In the "no UTF-8" case FF and the unfinished C3 each become one U+FFFD, the bytes
    // EF BF BD.
    const Case cases[] = {
        {"plain", "Walls", "Walls"},
        {"comma", "Walls, north", "\"Walls, north\""},
        {"quote", "The \"big\" one", "\"The \"\"big\"\" one\""},
        {"line break", "two\r\nlines", "\"two\r\nlines\""},
        {"blanks kept", "  padded  ", "  padded  "},
        {"UTF-8 kept",
         "Gr\xC3\xB6\xC3\x9F"
         "e",
         "Gr\xC3\xB6\xC3\x9F"
         "e"},
        {"no UTF-8", "bad \xFF\xC3", "bad \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Add(nullptr, c.taskName, Date(2016, 1, 1), Date(2016, 1, 1));
        const std::string text = Text();
        const std::string row = text.substr(text.find("\r\n") + 2);
        EXPECT_EQ(row, std::string("1,") + c.field + ",2016-01-01,2016-01-01,1,,\r\n");
        // Each case needs an empty plan, since its row is expected to start with number 1.
        m_model.DeleteAllSubTasks();
    }
}

// Month 13 is still written as given, but no days can be counted from it, so the field is empty.
// Valid dates in reverse order give 0, not a negative count.
TEST_F(CSVExporterTest, DatesOutsideTheCalendarLeaveTheDaysEmpty) {
    Add(nullptr, "Odd", Date(2016, 13, 1), Date(2016, 1, 5));
    Add(nullptr, "Backwards", Date(2016, 1, 5), Date(2016, 1, 1));
    const std::string text = Text();
    EXPECT_EQ(text.substr(text.find("\r\n") + 2), "1,Odd,2016-13-01,2016-01-05,,,\r\n"
                                                  "2,Backwards,2016-01-05,2016-01-01,0,,\r\n");
}

TEST_F(CSVExporterTest, AnEmptyPlanIsTheHeaderAndAFileIsReplacedWhole) {
    const std::string path = PathOf("plan.csv");
    std::string error;
    ASSERT_TRUE(OxCSVExporter::Export(m_model, path, error)) << error;
    EXPECT_EQ(ReadFile(path), "Outline Number,Name,Start,End,Days,Parent,Predecessors\r\n");
    Add(nullptr, "A", Date(2016, 1, 1), Date(2016, 1, 1));
    ASSERT_TRUE(OxCSVExporter::Export(m_model, path, error)) << error;
    EXPECT_EQ(ReadFile(path), Text());
    // A folder cannot be written as a file, so this export fails, and plan.csv must keep its
    // earlier content.
    EXPECT_FALSE(OxCSVExporter::Export(m_model, m_folder.string(), error));
    EXPECT_EQ(error.substr(0, 18), "Could not export \"");
    EXPECT_EQ(ReadFile(path), Text());
}

} // namespace
