/*
 * Builds small plans in memory, writes them as MS Project XML and checks the result in three ways:
 * by parsing the text with pugixml, by feeding it back to the importer, and by looking at the file
 * on disk. Two helpers add tasks and links, and the fixture holds the one model that the tests
 * fill and export. Round trips compare OxTest::Content of the plan with that of its re-import, so
 * a loss on either side shows up. The remaining tests fix the notes about what the format cannot
 * hold, the limit on nesting, and what a failed write leaves behind.
 */
#include "OxMSPDIExporter.h"

#include "OxImportReport.h"
#include "OxInterchangeTestSupport.h"
#include "OxMSPDIImporter.h"
#include "OxPlanOutline.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxTestDate.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <csignal>
#include <sys/resource.h>

using namespace OX::OxProject;
using OxTest::Date;

namespace {

// Without a parent the task goes to the top of the model and is first created as "NewTask";
// Set_strName then gives it its real name, which may be blank or empty. The pointer must not be
// used once the model's tasks are deleted.
OxProjectTask* AddTask(OxProjectTask* parent, OxProjectModel& model, const std::string& name,
                       const OxDateTime& start, const OxDateTime& end) {
    OxProjectTask* task = parent ? parent->CreateSubTask(name) : model.CreateSubTask("NewTask");
    task->Set_strName(name);
    task->Set_objStart(start);
    task->Set_objEnd(end);
    return task;
}

void AddLink(OxProjectTask* a, OxProjectTask* b, OxProjTaskConstType kind) {
    // Task a is the predecessor and receives the constraint; b is only pointed to. The export
    // turns this round: the link is written in b's element, with the UID of a as PredecessorUID.
    auto* constraint = new OxProjectConstraint();
    constraint->Set_enmConstraintType(kind);
    constraint->SetTaskBPtr(b);
    a->AddConstraint(constraint);
}

class MSPDIExporterTest : public OxTest::InterchangeTest {
protected:
    void TearDown() override {
        // Empties the model whatever the test put in it, so tests need not clean up m_model
        // themselves.
        m_model.DeleteAllSubTasks();
        InterchangeTest::TearDown();
    }

    // Design (Draft, Review) and Build, a one-day Check; links of all four kinds.
    void FillPlan() {
        m_model.Set_strName("Renovation & <Co>");
        m_model.Set_objStart(Date(2016, 1, 4));
        m_model.Set_objEnd(Date(2016, 3, 31));
        OxProjectTask* design = AddTask(nullptr, m_model, "Design", Date(2016, 1, 4), Date(2016, 1, 15));
        OxProjectTask* draft = AddTask(design, m_model, "Draft", Date(2016, 1, 4), Date(2016, 1, 8));
        OxProjectTask* review =
            AddTask(design, m_model, "Review, \"final\"", Date(2016, 1, 11), Date(2016, 1, 15));
        OxProjectTask* build = AddTask(nullptr, m_model, "Build", Date(2016, 1, 18), Date(2016, 2, 29));
        OxProjectTask* check = AddTask(nullptr, m_model, "Check", Date(2016, 3, 1), Date(2016, 3, 1));
        // Build gets two predecessors, so the order of links within one task is tested as well.
        // Numbered down the outline, Draft is UID 2, Review 3, Build 4 and Check 5, which are the
        // numbers the expected links use.
        AddLink(draft, review, OxEndToBegin);
        AddLink(draft, build, OxBeginToBegin);
        AddLink(review, build, OxEndToEnd);
        AddLink(build, check, OxBeginToEnd);
        m_model.UpdateSyncModel();
    }

    std::string Exported(std::vector<std::string>* notes = nullptr) {
        std::string text;
        std::vector<std::string> made;
        std::string error;
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // would not compile in a function that returns a string.
        EXPECT_TRUE(OxMSPDIExporter::ToText(m_model, text, made, error)) << error;
        if (notes)
            *notes = made;
        return text;
    }

    OxProjectModel m_model;
};

/// The text of the child element name of node.
std::string Value(const pugi::xml_node& node, const char* name) { return node.child(name).text().get(); }

TEST_F(MSPDIExporterTest, TheDocumentIsMSPDIWithTheSummaryTaskAndNumberedTasks) {
    FillPlan();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(Exported().c_str()));
    const pugi::xml_node project = document.child("Project");
    EXPECT_STREQ(project.attribute("xmlns").value(), "http://schemas.microsoft.com/project");
    EXPECT_EQ(Value(project, "Title"), "Renovation & <Co>");
    EXPECT_EQ(Value(project, "StartDate"), "2016-01-04T08:00:00");
    EXPECT_EQ(Value(project, "FinishDate"), "2016-03-31T17:00:00");
    const pugi::xml_node calendar = project.child("Calendars").child("Calendar");
    EXPECT_EQ(Value(project, "CalendarUID"), Value(calendar, "UID"));
    int workingDays = 0;
    for (const pugi::xml_node day : calendar.child("WeekDays").children("WeekDay"))
        workingDays += Value(day, "DayWorking") == "1";
    EXPECT_EQ(workingDays, 7) << "the planner counts calendar days";

    struct Expected {
        const char* uid;
        const char* number;
        const char* level;
        const char* name;
        const char* start;
        const char* finish;
        const char* duration;
        const char* summary;
        const char* links; // "UID:Type" of each PredecessorLink
    };
    // Durations count 8 hours for each calendar day, with both the first and the last day
    // included. Design runs from 4 to 15 January, 12 days or 96 hours; Build has 14 days in
    // January and 29 in February, 43 days or 344 hours. The one-day Check still gets 8 hours and
    // is no milestone.
    const Expected expected[] = {
        {"0", "0", "0", "Renovation & <Co>", "2016-01-04T08:00:00", "2016-03-31T17:00:00", "PT704H0M0S", "1",
         ""},
        {"1", "1", "1", "Design", "2016-01-04T08:00:00", "2016-01-15T17:00:00", "PT96H0M0S", "1", ""},
        {"2", "1.1", "2", "Draft", "2016-01-04T08:00:00", "2016-01-08T17:00:00", "PT40H0M0S", "0", ""},
        {"3", "1.2", "2", "Review, \"final\"", "2016-01-11T08:00:00", "2016-01-15T17:00:00", "PT40H0M0S", "0",
         "2:1 "},
        {"4", "2", "1", "Build", "2016-01-18T08:00:00", "2016-02-29T17:00:00", "PT344H0M0S", "0", "2:3 3:0 "},
        {"5", "3", "1", "Check", "2016-03-01T08:00:00", "2016-03-01T17:00:00", "PT8H0M0S", "0", "4:2 "},
    };
    std::size_t index = 0;
    for (const pugi::xml_node task : project.child("Tasks").children("Task")) {
        // Stops before the table is read past its end if too many tasks were written; the
        // comparison of index after the loop catches too few.
        ASSERT_LT(index, std::size(expected));
        const Expected& e = expected[index++];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(Value(task, "UID"), e.uid);
        EXPECT_EQ(Value(task, "ID"), e.uid);
        EXPECT_EQ(Value(task, "OutlineNumber"), e.number);
        EXPECT_EQ(Value(task, "OutlineLevel"), e.level);
        EXPECT_EQ(Value(task, "Name"), e.name);
        EXPECT_EQ(Value(task, "Start"), e.start);
        EXPECT_EQ(Value(task, "Finish"), e.finish);
        EXPECT_EQ(Value(task, "Duration"), e.duration);
        EXPECT_EQ(Value(task, "Summary"), e.summary);
        EXPECT_EQ(Value(task, "Milestone"), "0");
        std::string links;
        // Each link adds "UID:Type" and a space, so Build, which begins with Draft (type 3) and
        // ends with Review (type 0), gives "2:3 3:0 ".
        for (const pugi::xml_node link : task.children("PredecessorLink"))
            links += Value(link, "PredecessorUID") + ":" + Value(link, "Type") + " ";
        EXPECT_EQ(links, e.links);
    }
    EXPECT_EQ(index, std::size(expected));
}

TEST_F(MSPDIExporterTest, ExportThenImportGivesTheSamePlan) {
    FillPlan();
    // Names that XML must escape or keep as they are, and dates at the edges of months and years.
    OxProjectTask* odd =
        AddTask(nullptr, m_model, "a & b <c> \"d\" 'e' \t two\nlines", Date(2015, 12, 31), Date(2016, 1, 1));
    // The name is UTF-8 beyond ASCII. Its literal is split before the "e" because that letter is a
    // hex digit and would otherwise be read as part of the \x9F escape.
    AddTask(odd, m_model,
            "Gr\xC3\xB6\xC3\x9F"
            "e \xE5\xB7\xA5\xE7\xA8\x8B",
            Date(2000, 2, 29), Date(2000, 3, 1));
    AddTask(odd, m_model, "   ", Date(1999, 1, 1), Date(1998, 12, 31)); // blank name, ends before it starts
    AddTask(nullptr, m_model, "", Date(1900, 1, 1), Date(1900, 1, 1));  // no name, unset dates
    m_model.UpdateSyncModel();
    const std::string original = OxTest::Content(m_model);
    std::vector<std::string> notes;
    // Exported fills notes while this comparison is evaluated, so the check for emptiness has to
    // follow it. Neither unset dates nor a finish before the start counts as something to report.
    EXPECT_EQ(OxTest::ImportedContent(Exported(&notes)), original);
    EXPECT_TRUE(notes.empty());
}

TEST_F(MSPDIExporterTest, UnsetProjectDatesAreNotWrittenAndStayUnset) {
    AddTask(nullptr, m_model, "Early", Date(2017, 5, 2), Date(2017, 5, 9));
    // Only the end is set; the project's start keeps its unset value, and the two dates are
    // handled independently of each other.
    m_model.Set_objEnd(Date(2017, 6, 30));
    const std::string text = Exported();
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    const pugi::xml_node project = document.child("Project");
    // The summary task is written first, so the first Task element stands for the project and not
    // for "Early".
    const pugi::xml_node summary = project.child("Tasks").child("Task");
    EXPECT_FALSE(project.child("StartDate"));
    EXPECT_FALSE(summary.child("Start"));
    EXPECT_EQ(Value(project, "FinishDate"), "2017-06-30T17:00:00");
    EXPECT_EQ(Value(summary, "Finish"), "2017-06-30T17:00:00");
    EXPECT_EQ(OxTest::ImportedContent(text), OxTest::Content(m_model));
}

TEST_F(MSPDIExporterTest, WhatTheFormatCannotTakeIsSaidInNotes) {
    // Month 13 and 30 February are both impossible, yet the note counts tasks and not dates, so
    // this gives 1.
    OxProjectTask* a = AddTask(nullptr, m_model, "bell\x07 and \xFF", Date(2016, 13, 1), Date(2016, 2, 30));
    OxProjectTask* b = AddTask(nullptr, m_model, "B", Date(2016, 1, 1), Date(2016, 1, 2));
    b->Set_objColor(OX::OxCore::OxColor(255, 0, 0, 255));
    // Kind 7 is none of the four known kinds. Together with the constraint that has no task B it
    // makes the 2 left out, while the third link, a plain OxEndToBegin, brings no note.
    AddLink(a, b, static_cast<OxProjTaskConstType>(7));
    auto* dangling = new OxProjectConstraint();
    a->AddConstraint(dangling); // no task B
    AddLink(a, b, OxEndToBegin);
    std::vector<std::string> notes;
    const std::string text = Exported(&notes);
    // The whole list is compared, so the order of the notes matters as much as their wording.
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "1 task has dates that are no days of the calendar; written without dates.",
                         "2 constraints without a task B in the plan or of an unknown kind; left out.",
                         "1 name holds characters that XML cannot carry; written with U+FFFD in their place.",
                         "MS Project XML holds no task colour; the colours of 1 task were not written.",
                     }));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.c_str()));
    // Skips the summary task, which makes this the task with the two bad characters. Each of them
    // became the three bytes EF BF BD, the UTF-8 form of U+FFFD.
    const pugi::xml_node first = document.child("Project").child("Tasks").child("Task").next_sibling("Task");
    EXPECT_EQ(Value(first, "Name"), "bell\xEF\xBF\xBD and \xEF\xBF\xBD");
    EXPECT_FALSE(first.child("Start"));
    EXPECT_EQ(OxTest::ImportedContent(text).find("-> ?"), std::string::npos);
}

TEST_F(MSPDIExporterTest, ADeepPlanIsWrittenWithoutRecursionAndAnOverlyDeepOneRefused) {
    OxProjectTask* task = AddTask(nullptr, m_model, "Level 1", Date(2016, 1, 1), Date(2016, 1, 2));
    // Every new task becomes the parent of the next, so the loop ends with a single chain of 2000
    // levels.
    for (int level = 2; level <= 2000; ++level)
        task = AddTask(task, m_model, "Level " + std::to_string(level), Date(2016, 1, 1), Date(2016, 1, 2));
    const std::string text = Exported();
    EXPECT_NE(text.find("<OutlineLevel>2000</OutlineLevel>"), std::string::npos);
    EXPECT_EQ(OxTest::ImportedContent(text), OxTest::Content(m_model));

    // Outline numbers "1", "1.1", ... take 1 + 3 + ... + 3999 bytes: 4 MB.
    OxPlanOutline outline;
    std::string error;
    // A number at level n has n digits and n - 1 dots, 2n - 1 bytes, and these add up to n
    // squared. The limit is inclusive: exactly 4000000 bytes pass and one byte less is refused.
    EXPECT_TRUE(outline.Build(m_model, error, 2000 * 2000));
    EXPECT_FALSE(outline.Build(m_model, error, 2000 * 2000 - 1));
    EXPECT_EQ(error,
              "its tasks are nested so deeply that their outline numbers would take more than 3999999 bytes");
    // The first Build had filled this outline, so a refused Build must also clear the rows of an
    // earlier one.
    EXPECT_TRUE(outline.Rows().empty());
}

TEST_F(MSPDIExporterTest, AFailedExportKeepsThePreviousFileAndSaysWhy) {
    FillPlan();
    const std::string path = PathOf("plan.xml");
    std::vector<std::string> notes;
    std::string error;
    ASSERT_TRUE(OxMSPDIExporter::Export(m_model, path, notes, error)) << error;
    EXPECT_EQ(ReadFile(path), Exported());

    EXPECT_FALSE(OxMSPDIExporter::Export(m_model, PathOf("no/such/folder.xml"), notes, error));
    EXPECT_EQ(error, "Could not export \"" + PathOf("no/such/folder.xml") + "\": No such file or directory.");

    WriteFile(path, "previous");
    // By default SIGXFSZ ends the process when a write passes the file size limit. Once it is
    // ignored the write fails with an error instead, which the export can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
    // restored without privileges.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the old limit is back, so that nothing the
    // assertions write falls under the 100 bytes.
    const bool exported = OxMSPDIExporter::Export(m_model, path, notes, error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(exported);
    EXPECT_EQ(error, "Could not export \"" + path + "\": File too large.");
    EXPECT_EQ(ReadFile(path), "previous");
    // Only plan.xml may remain in the folder; the export into the missing folder must have left
    // nothing either.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder))
        ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

} // namespace
