// The real files of samples/ (written by MS Project 2002 to 2016 and by project-file libraries): each imports
// with the right summary, hierarchy, dates and links, and exporting and importing again changes nothing.

#include "OxImportReport.h"
#include "OxInterchangeTestSupport.h"
#include "OxMSPDIExporter.h"
#include "OxMSPDIImporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace OX::OxProject;

namespace {

class MSPDISamplesTest : public OxTest::InterchangeTest {
protected:
    /// Imports the sample into model; fails the test when refused.
    void Import(const std::string& name, OxProjectModel& model, OxImportReport& report) {
        std::string error;
        ASSERT_TRUE(OxMSPDIImporter::Import(model, SamplePath(name), report, error)) << error;
    }
    /// The sample's content without its project line.
    std::string Tasks(const std::string& name) {
        OxProjectModel model;
        OxImportReport report;
        Import(name, model, report);
        const std::string content = OxTest::Content(model);
        model.DeleteAllSubTasks();
        return content.substr(content.find('\n') + 1);
    }
};

struct Sample {
    const char* file;
    const char* summary;
};

// What each file holds is listed in samples/SOURCES.md; the project summary task is no task of the plan, a
// resource of UID 0 and an assignment to no resource mark nothing, and only base calendars count (those of
// resources go with them).
const Sample kSamples[] = {
    {"aspose-java22-rescheduled-progress.xml",
     "Imported 10 tasks and 8 links; not imported: 1 link lag, 1 calendar, 10 percent complete values, "
     "1 milestone mark."},
    {"aspose2009-saveversion0-link.xml", "Imported 2 tasks and 1 link."},
    {"aspose2009-testviews-nested.xml", "Imported 10 tasks and 5 links; not imported: 5 resources, 8 "
                                        "assignments, 1 calendar, 10 baselines, 9 notes, "
                                        "10 deadlines."},
    {"mpxj-writer-swedish-construction-100tasks.xml",
     "Imported 100 tasks and 75 links; not imported: 10 resources, 71 assignments, 3 calendars, "
     "29 scheduling constraints."},
    {"msp2002-assignments-progress.xml",
     "Imported 3 tasks and 0 links; not imported: 3 resources, 3 assignments, 1 calendar, 2 percent complete "
     "values, 3 scheduling constraints."},
    {"msp2002-sample-summary-milestone-links.xml", "Imported 19 tasks and 6 links; not imported: 2 link "
                                                   "lags, 2 resources, 2 assignments, 2 calendars, 1 note, "
                                                   "4 scheduling constraints, 1 milestone mark."},
    {"msp2003-calendars-resources.xml",
     "Imported 3 tasks and 0 links; not imported: 3 resources, 2 calendars."},
    {"msp2003-links-all-types-lag.xml",
     "Imported 16 tasks and 8 links; not imported: 7 link lags, 1 calendar."},
    {"msp2007-calendars.xml", "Imported 0 tasks and 0 links; not imported: 2 resources, 3 calendars."},
    {"msp2007-duration-formats.xml", "Imported 10 tasks and 0 links; not imported: 1 calendar."},
    {"msp2007-null-tasks-nested.xml",
     "Imported 5 tasks and 0 links; not imported: 1 calendar, 3 blank tasks."},
    {"msp2007-relations-all-types.xml",
     "Imported 5 tasks and 4 links; not imported: 1 link lag, 1 calendar."},
    {"msp2007-resources-progress.xml",
     "Imported 3 tasks and 1 link; not imported: 4 resources, 5 assignments, 2 calendars, 1 percent complete "
     "value."},
    {"msp2007-split-task.xml", "Imported 2 tasks and 0 links; not imported: 1 calendar."},
    {"msp2007-timephased-progress-41tasks.xml", "Imported 40 tasks and 0 links; not imported: 41 resources, "
                                                "40 assignments, 3 calendars, 20 percent complete "
                                                "values."},
    {"msp2010-links-all-types-lag.xml",
     "Imported 16 tasks and 8 links; not imported: 7 link lags, 1 calendar, 16 scheduling constraints."},
    {"msp2010-task-dates.xml",
     "Imported 10 tasks and 0 links; not imported: 1 calendar, 10 extended attribute values."},
    {"msp2010plus-manual-milestones-gbp.xml", "Imported 10 tasks and 6 links; not imported: 2 link lags, 6 "
                                              "resources, 6 assignments, 2 calendars, 1 note, "
                                              "6 extended attribute values, 2 milestone marks."},
    {"msp2013-durations-111tasks.xml",
     "Imported 110 tasks and 0 links; not imported: 1 calendar, 110 extended attribute values."},
    {"msp2016-calendar-recurring-exceptions.xml", "Imported 0 tasks and 0 links; not imported: 1 calendar."},
    {"msp2016-resource-types.xml", "Imported 0 tasks and 0 links; not imported: 15 resources, 1 calendar."},
};

TEST_F(MSPDISamplesTest, EverySampleImportsWithItsSummaryAndExportsToAFixedPoint) {
    std::set<std::string> listed;
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.file);
        listed.insert(sample.file);
        OxProjectModel first;
        OxImportReport report;
        Import(sample.file, first, report);
        EXPECT_EQ(report.Summary(), sample.summary);

        // Exported and imported again, the plan is the same; exported once more, the text is the same.
        std::string exported;
        std::vector<std::string> notes;
        std::string error;
        ASSERT_TRUE(OxMSPDIExporter::ToText(first, exported, notes, error)) << error;
        EXPECT_TRUE(notes.empty());
        OxProjectModel second;
        ASSERT_TRUE(OxMSPDIImporter::ImportText(second, exported, report, error)) << error;
        EXPECT_EQ(OxTest::Content(second), OxTest::Content(first));
        EXPECT_TRUE(report.Messages().empty()) << report.Text();
        std::string again;
        ASSERT_TRUE(OxMSPDIExporter::ToText(second, again, notes, error)) << error;
        EXPECT_EQ(again, exported);
        first.DeleteAllSubTasks();
        second.DeleteAllSubTasks();
    }
    for (const auto& entry : std::filesystem::directory_iterator(OX_MSPDI_SAMPLES)) {
        if (entry.path().extension() == ".xml") {
            EXPECT_TRUE(listed.count(entry.path().filename().string()))
                << entry.path() << " is not in the table";
        }
    }
}

TEST_F(MSPDISamplesTest, LinksOfAllFourTypesComeThroughWithTheirTasks) {
    // Type 1, 3, 0 and 2 in a chain, one with a lag of 4800 tenths of a minute (which the summary counts).
    EXPECT_EQ(Tasks("msp2007-relations-all-types.xml"), "1 \"Task 1\" 2006/9/21 - 2006/9/21\n"
                                                        "2 \"Task 2\" 2006/9/22 - 2006/9/22\n"
                                                        "3 \"Task 3\" 2006/9/25 - 2006/9/25\n"
                                                        "4 \"Task 4\" 2006/9/25 - 2006/9/25\n"
                                                        "5 \"Task 5\" 2006/9/22 - 2006/9/25\n"
                                                        "1 -> 2 OxEndToBegin\n"
                                                        "2 -> 3 OxBeginToBegin\n"
                                                        "3 -> 4 OxEndToEnd\n"
                                                        "4 -> 5 OxBeginToEnd\n");
    // The same pairs of tasks written by MS Project 2003 (one line) and 2010 (indented) give the same plan.
    const std::string links2003 = Tasks("msp2003-links-all-types-lag.xml");
    EXPECT_EQ(Tasks("msp2010-links-all-types-lag.xml"), links2003);
    for (const char* kind :
         {"11 -> 12 OxBeginToEnd", "13 -> 14 OxBeginToBegin", "15 -> 16 OxEndToEnd", "9 -> 10 OxEndToBegin"})
        EXPECT_NE(links2003.find(kind), std::string::npos) << kind;
}

TEST_F(MSPDISamplesTest, SummaryTasksGiveTheHierarchyAndMilestonesEndWhereTheyStart) {
    // Written by MS Project 2010 and later: summary tasks, a link with a lag, milestones at 17:00.
    EXPECT_EQ(Tasks("msp2010plus-manual-milestones-gbp.xml"), "1 \"Summary Task 1\" 2023/7/28 - 2023/8/22\n"
                                                              "1.1 \"Task 1\" 2023/7/28 - 2023/8/1\n"
                                                              "1.2 \"Task 2\" 2023/8/3 - 2023/8/8\n"
                                                              "1.3 \"Task 3\" 2023/8/9 - 2023/8/22\n"
                                                              "1.4 \"Milestone 1\" 2023/8/22 - 2023/8/22\n"
                                                              "2 \"SummaryTask 2\" 2023/7/28 - 2023/8/11\n"
                                                              "2.1 \"Task 4\" 2023/7/28 - 2023/8/1\n"
                                                              "2.2 \"Task 5\" 2023/8/2 - 2023/8/7\n"
                                                              "2.3 \"Task 6\" 2023/8/2 - 2023/8/11\n"
                                                              "2.4 \"Milestone 2\" 2023/8/11 - 2023/8/11\n"
                                                              "1.1 -> 1.2 OxEndToBegin\n"
                                                              "1.2 -> 1.3 OxEndToBegin\n"
                                                              "1.3 -> 1.4 OxEndToBegin\n"
                                                              "2.1 -> 2.2 OxEndToBegin\n"
                                                              "2.2 -> 2.3 OxEndToEnd\n"
                                                              "2.3 -> 2.4 OxEndToBegin\n");
    // Three levels, with a UTF-8 byte order mark and a comment before the root element.
    const std::string nested = Tasks("aspose2009-testviews-nested.xml");
    EXPECT_EQ(nested.substr(0, nested.find("1.5 ")), "1 \"Task1\" 2000/6/8 - 2000/7/16\n"
                                                     "1.1 \"Task2\" 2000/6/8 - 2000/6/8\n"
                                                     "1.2 \"Task3\" 2000/6/8 - 2000/6/9\n"
                                                     "1.3 \"Task4\" 2000/6/10 - 2000/6/23\n"
                                                     "1.4 \"Task5\" 2000/6/24 - 2000/7/8\n"
                                                     "1.4.1 \"Task6\" 2000/6/24 - 2000/7/7\n"
                                                     "1.4.2 \"Task7\" 2000/6/24 - 2000/7/8\n");
}

TEST_F(MSPDISamplesTest, WhatSomeWritersDoDifferentlyIsRead) {
    // Blank rows between tasks, at OutlineLevel 0, break no hierarchy.
    EXPECT_EQ(Tasks("msp2007-null-tasks-nested.xml"), "1 \"Task 1\" 2008/11/3 - 2008/11/14\n"
                                                      "1.1 \"Task 2\" 2008/11/3 - 2008/11/14\n"
                                                      "1.2 \"Task 3\" 2008/11/3 - 2008/11/14\n"
                                                      "2 \"Task 4\" 2008/11/3 - 2008/11/14\n"
                                                      "2.1 \"Task 5\" 2008/11/3 - 2008/11/14\n");
    // SaveVersion 0: no calendars and tasks without dates, which start on the project's StartDate.
    OxProjectModel model;
    OxImportReport report;
    Import("aspose2009-saveversion0-link.xml", model, report);
    EXPECT_EQ(OxTest::Content(model), "project \"\" 2000/7/16 - 2000/7/19\n"
                                      "1 \"Task1\" 2000/7/16 - 2000/7/16\n"
                                      "2 \"Task2\" 2000/7/16 - 2000/7/16\n"
                                      "1 -> 2 OxEndToBegin\n");
    EXPECT_EQ(report.Messages(),
              std::vector<std::string>{"2 tasks lack a readable Start or Finish (first: \"Task1\" "
                                       "(UID 1)); a missing start is the project's start, a "
                                       "missing finish the task's start."});
    model.DeleteAllSubTasks();
    // Durations in minutes, hours and elapsed days: each task ends on the day of its finish.
    const std::string durations = Tasks("msp2007-duration-formats.xml");
    for (const char* task : {"1 \"Task 1\" 2009/3/25 - 2009/3/25", "8 \"Task 8\" 2009/3/25 - 2009/3/26",
                             "10 \"Task 10\" 2009/3/25 - 2009/4/24"})
        EXPECT_NE(durations.find(task), std::string::npos) << task;
    // Six levels deep, names beyond ASCII, written by a library without a project summary task.
    const std::string deep = Tasks("mpxj-writer-swedish-construction-100tasks.xml");
    EXPECT_NE(deep.find("2.1.5.1.1.1 \"Rulla ut\" 2021/1/11 - 2021/1/11\n"), std::string::npos);
    EXPECT_NE(deep.find("\"Utm\xC3\xA4tning\""), std::string::npos);
}

} // namespace
