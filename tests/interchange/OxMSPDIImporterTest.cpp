/*
 * Feeds hand-made MS Project XML to the importer and checks the plan, the report and the error
 * text that come out. Small builders put the documents together from task and link fragments, and
 * the fixture holds a model and a report that most tests import into. Accepted documents are
 * compared through OxTest::Content, a listing of the project, its tasks and its links, along with
 * the report's summary and messages. Refused ones must leave the model as it was and say why.
 * Tests that loop over cases with a model of their own empty it themselves, since the fixture's
 * teardown only covers m_model.
 */
#include "OxMSPDIImporter.h"

#include "OxImportReport.h"
#include "OxInterchangeTestSupport.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace OX::OxProject;

namespace {

// Leaves the Project element open, so whatever is appended must close it, as Document does.
const std::string kOpen = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<Project xmlns=\"http://schemas.microsoft.com/project\">";

// The head goes before the task list and carries project-level elements such as the title, the
// dates or calendars.
std::string Document(const std::string& tasks, const std::string& head = "") {
    return kOpen + head + "<Tasks>" + tasks + "</Tasks></Project>";
}

/// A task element: UID, OutlineLevel (none when empty), name, start and finish days (08:00 and 17:00),
/// then extra elements.
std::string Task(int uid, const std::string& level, const std::string& name,
                 const std::string& start = "2020-01-06", const std::string& finish = "2020-01-07",
                 const std::string& extra = "") {
    // Name and extra are inserted as they are, without escaping. Tests rely on this to pass entity
    // references and whole child elements, so a plain "&" in a name would break the document.
    std::string task = "<Task><UID>" + std::to_string(uid) + "</UID><Name>" + name + "</Name>";
    if (!level.empty())
        task += "<OutlineLevel>" + level + "</OutlineLevel>";
    // An empty date leaves the element out altogether, which is how the tests ask for a task
    // without a Start or Finish.
    if (!start.empty())
        task += "<Start>" + start + "T08:00:00</Start>";
    if (!finish.empty())
        task += "<Finish>" + finish + "T17:00:00</Finish>";
    return task + extra + "</Task>";
}

// The link belongs inside the element of the successor and names its predecessor. With an empty
// type no Type element is written, which the importer takes as finish to start, the same as "1".
std::string Link(int predecessor, const std::string& type = "1", const std::string& extra = "") {
    std::string link =
        "<PredecessorLink><PredecessorUID>" + std::to_string(predecessor) + "</PredecessorUID>";
    if (!type.empty())
        link += "<Type>" + type + "</Type>";
    return link + extra + "</PredecessorLink>";
}

class MSPDIImporterTest : public OxTest::InterchangeTest {
protected:
    /// Imports text into m_model; fails the test when refused.
    void Import(const std::string& text) {
        // ASSERT_TRUE returns from this method only. After a refusal the test is marked as failed,
        // but its body still runs on with whatever the model then holds.
        std::string error;
        ASSERT_TRUE(OxMSPDIImporter::ImportText(m_model, text, m_report, error)) << error;
    }
    /// The report's messages, one a line.
    std::string Messages() const {
        std::string text;
        for (const std::string& message : m_report.Messages())
            text += message + "\n";
        return text;
    }
    void TearDown() override {
        m_model.DeleteAllSubTasks();
        InterchangeTest::TearDown();
    }

    OxProjectModel m_model;
    OxImportReport m_report;
};

TEST_F(MSPDIImporterTest, OutlineLevelsGiveTheHierarchyAndTheSummaryTaskTheProject) {
    // The finish at midnight on 1 February means the end of the day before, so the project ends on
    // 2020/1/31. The element at level 0 describes the project and is not counted, which leaves 5
    // tasks out of 6 elements.
    Import(Document("<Task><UID>0</UID><Name>House</Name><OutlineLevel>0</OutlineLevel>"
                    "<Start>2020-01-06T08:00:00</Start><Finish>2020-02-01T00:00:00</Finish></Task>" +
                    Task(1, "1", "Walls") + Task(2, "2", "North", "2020-01-06", "2020-01-06") +
                    Task(3, "2", "South") + Task(4, "3", "Window", "2020-01-07", "2020-01-08") +
                    Task(5, "1", "Roof", "2020-01-20", "2020-01-31")));
    EXPECT_EQ(OxTest::Content(m_model), "project \"House\" 2020/1/6 - 2020/1/31\n"
                                        "1 \"Walls\" 2020/1/6 - 2020/1/7\n"
                                        "1.1 \"North\" 2020/1/6 - 2020/1/6\n"
                                        "1.2 \"South\" 2020/1/6 - 2020/1/7\n"
                                        "1.2.1 \"Window\" 2020/1/7 - 2020/1/8\n"
                                        "2 \"Roof\" 2020/1/20 - 2020/1/31\n");
    EXPECT_EQ(m_report.Summary(), "Imported 5 tasks and 0 links.");
    EXPECT_TRUE(m_report.Get_blnProjectDates());
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(m_model.CountRows(), 5u) << "the tree is rebuilt";
}

TEST_F(MSPDIImporterTest, WithoutASummaryTaskTheProjectComesFromTitleAndDates) {
    // Title is preferred to Name, which here holds a file name. As with the summary task, a finish
    // at 00:00 on 1 April becomes 31 March.
    Import(Document(Task(1, "1", "Only"), "<Name>file.xml</Name><Title>Garden</Title>"
                                          "<StartDate>2021-03-01T08:00:00</StartDate>"
                                          "<FinishDate>2021-04-01T00:00:00</FinishDate>"));
    EXPECT_EQ(OxTest::Content(m_model), "project \"Garden\" 2021/3/1 - 2021/3/31\n"
                                        "1 \"Only\" 2020/1/6 - 2020/1/7\n");
}

TEST_F(MSPDIImporterTest, WhatTheFileDoesNotNameStaysAsItWas) {
    m_model.Set_strName("Mine");
    m_model.CreateSubTask("Earlier");
    // The summary task has neither a name nor dates, so the project keeps "Mine" and its unset
    // dates, and the report says that no project dates were read. "Earlier" shows the dates that
    // CreateSubTask gave it.
    Import(Document("<Task><UID>0</UID><OutlineLevel>0</OutlineLevel></Task>" + Task(1, "1", "Later")));
    EXPECT_EQ(OxTest::Content(m_model), "project \"Mine\" 1900/1/1 - 1900/1/1\n"
                                        "1 \"Earlier\" 2016/1/1 - 2016/5/25\n"
                                        "2 \"Later\" 2020/1/6 - 2020/1/7\n")
        << "added after the tasks already there, as OPEN adds";
    EXPECT_FALSE(m_report.Get_blnProjectDates());
}

TEST_F(MSPDIImporterTest, OutlineNumbersStandInForMissingOrContradictedLevels) {
    // The second file is laid out as one writer does: its first task at level 0, every level below one off.
    struct Case {
        const char* name;
        std::string tasks;
        const char* content;
        const char* message;
    };
    // Builds a task whose level and outline number are chosen separately, so that they can
    // disagree or the level can be missing.
    const auto numbered = [](int uid, const std::string& level, const std::string& number,
                             const std::string& name) {
        return Task(uid, level, name, "2020-01-06", "2020-01-07",
                    "<OutlineNumber>" + number + "</OutlineNumber>");
    };
    // In the second case B has level 1 but the two-part number "1.1", and C likewise, so the
    // numbers win and 2 tasks are reported. A at level 0 is still imported as a task and is not
    // among the 2. In the third case "x" is as unusable as no level at all.
    const Case cases[] = {
        {"levels missing",
         numbered(1, "", "1", "A") + numbered(2, "", "1.1", "B") + numbered(3, "", "2", "C"),
         "1 A\n1.1 B\n2 C\n", ""},
        {"levels one off",
         numbered(1, "0", "1", "A") + numbered(2, "1", "1.1", "B") + numbered(3, "1", "1.2", "C"),
         "1 A\n1.1 B\n1.2 C\n",
         "2 tasks have an OutlineLevel that the OutlineNumber contradicts (first: \"B\" (UID 2))"},
        {"neither", Task(1, "x", "A") + Task(2, "", "B"), "1 A\n2 B\n",
         "2 tasks have neither a usable OutlineLevel nor an OutlineNumber (first: \"A\" (UID 1)); placed at "
         "the top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh model and report for each case, since an import adds to the tasks already there
        // and would shift the outline numbers.
        OxProjectModel model;
        OxImportReport report;
        std::string error;
        ASSERT_TRUE(OxMSPDIImporter::ImportText(model, Document(c.tasks), report, error)) << error;
        std::string shape;
        const std::string content = OxTest::Content(model);
        // The content without its project line and dates: outline number and name.
        std::size_t at = content.find('\n') + 1;
        // Each line is cut down to its number and name: 1.1 "B" 2020/1/6 - 2020/1/7 becomes 1.1 B.
        // The search for the line end relies on every line of the content, the last one too,
        // ending in a newline.
        while (at < content.size()) {
            const std::size_t end = content.find('\n', at);
            const std::string line = content.substr(at, end - at);
            const std::size_t quote = line.find('"');
            shape +=
                line.substr(0, quote) + line.substr(quote + 1, line.find('"', quote + 1) - quote - 1) + "\n";
            at = end + 1;
        }
        EXPECT_EQ(shape, c.content);
        // Only the first message is looked at, and only as far as the expected text goes, so the
        // tables can leave out the end of a long message.
        const std::string messages = report.Messages().empty() ? "" : report.Messages().front();
        EXPECT_EQ(messages.substr(0, std::string(c.message).size()), c.message) << messages;
        model.DeleteAllSubTasks();
    }
}

TEST_F(MSPDIImporterTest, AJumpOfSeveralLevelsLandsOneLevelBelowWithAMessage) {
    // A jump is measured from the level where the task before was placed, not from the level its
    // element gave. "Deep" asks for 4 and lands on 2, so "Deeper" with 5 jumps from 2 and is
    // counted although 5 follows 4 in the file. "Far" goes from 3 to 9, which makes 3 jumps; B
    // then returns to the top.
    Import(Document(Task(1, "1", "A") + Task(2, "4", "Deep") + Task(3, "5", "Deeper") + Task(4, "9", "Far") +
                    Task(5, "1", "B")));
    EXPECT_EQ(OxTest::Content(m_model).substr(OxTest::Content(m_model).find('\n') + 1),
              "1 \"A\" 2020/1/6 - 2020/1/7\n"
              "1.1 \"Deep\" 2020/1/6 - 2020/1/7\n"
              "1.1.1 \"Deeper\" 2020/1/6 - 2020/1/7\n"
              "1.1.1.1 \"Far\" 2020/1/6 - 2020/1/7\n"
              "2 \"B\" 2020/1/6 - 2020/1/7\n");
    EXPECT_EQ(Messages(),
              "3 tasks jump more than one outline level (first: \"Deep\" (UID 2) from level 1 to 4); "
              "placed one level below the task before.\n");
}

TEST_F(MSPDIImporterTest, BlankTasksAreLeftOutWithoutBreakingTheHierarchy) {
    // The blank task between A and A1 has level 0. If it took part in the outline, A1 at level 2
    // would no longer follow directly on A; it is skipped, so both A1 and A2 stay below A.
    Import(Document(Task(1, "1", "A") +
                    "<Task><UID>2</UID><IsNull>1</IsNull><OutlineLevel>0</OutlineLevel></Task>" +
                    Task(3, "2", "A1") + "<Task><UID>4</UID><IsNull>1</IsNull></Task>" + Task(5, "2", "A2")));
    EXPECT_EQ(m_model.CountSubTasks(), 1);
    EXPECT_EQ(m_model.GetSubTaskPtr(0)->CountSubTasks(), 2);
    EXPECT_EQ(m_report.Summary(), "Imported 3 tasks and 0 links; not imported: 2 blank tasks.");
}

TEST_F(MSPDIImporterTest, EachLinkTypeBecomesItsConstraintOwnedByThePredecessor) {
    struct Case {
        const char* type;
        OxProjTaskConstType kind;
    };
    // The last case has no Type element and must give the same kind as "1".
    const Case cases[] = {{"0", OxEndToEnd},
                          {"1", OxEndToBegin},
                          {"2", OxBeginToEnd},
                          {"3", OxBeginToBegin},
                          {"", OxEndToBegin}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Type ") + c.type);
        OxProjectModel model;
        OxImportReport report;
        std::string error;
        // The UIDs 7 and 9 are neither consecutive nor positions in the list, so the link can only
        // be found by UID.
        ASSERT_TRUE(
            OxMSPDIImporter::ImportText(model,
                                        Document(Task(7, "1", "First") + Task(9, "1", "Second", "2020-01-08",
                                                                              "2020-01-09", Link(7, c.type))),
                                        report, error))
            << error;
        OxProjectTask* first = model.GetSubTaskPtr(0);
        OxProjectTask* second = model.GetSubTaskPtr(1);
        // The file holds the link in the second task, but the model keeps it at the first, with
        // the first as task A and the second as task B.
        ASSERT_EQ(first->CountConstraints(), 1);
        EXPECT_EQ(second->CountConstraints(), 0);
        OxProjectConstraint* constraint = first->GetConstPtr(0);
        EXPECT_EQ(constraint->Get_enmConstraintType(), c.kind);
        EXPECT_EQ(constraint->GetTaskAPtr(), first);
        EXPECT_EQ(constraint->GetTaskBPtr(), second);
        EXPECT_EQ(constraint->Get_strName(), "First_TO_Second");
        EXPECT_EQ(report.Summary(), "Imported 2 tasks and 1 link.");
        model.DeleteAllSubTasks();
    }
}

TEST_F(MSPDIImporterTest, BrokenLinksAreLeftOutOrKeptEachWithAMessage) {
    // Of the nine links four are kept: C to A, B to itself, A to C, and the first C to "C again".
    // UID 99, UID 0 and the link marked CrossProject have no predecessor in this file, which makes
    // 3, and Type 7 is the one of an unknown kind.
    Import(Document(Task(1, "1", "A", "2020-01-06", "2020-01-07", Link(3) + Link(99)) +
                    Task(2, "1", "B", "2020-01-06", "2020-01-07", Link(1, "7") + Link(0) + Link(2)) +
                    Task(3, "1", "C", "2020-01-06", "2020-01-07",
                         Link(1) + Link(2, "1", "<CrossProject>1</CrossProject>")) +
                    Task(3, "1", "C again", "2020-01-06", "2020-01-07", Link(3))));
    EXPECT_EQ(m_report.Summary(), "Imported 4 tasks and 4 links.");
    EXPECT_EQ(
        Messages(),
        "1 task has the UID of an earlier task (first: UID 3, \"C again\"); links to such a UID go to the "
        "first "
        "task with it.\n"
        "3 links name a predecessor that is no task of this file (first: \"A\" (UID 1) to UID 99); left "
        "out.\n"
        "1 link has a Type other than 0 to 3 (first: \"B\" (UID 2), Type \"7\"); left out.\n"
        "The links form a cycle: \"A\" \xE2\x86\x92 \"C\" \xE2\x86\x92 \"A\" (4 tasks on or after a cycle); "
        "imported as they are.\n")
        << "B links to itself as well, but the first cycle found is named";
    // A links to C (C is its predecessor), C to A, B to itself, "C again" to the first C.
    OxProjectTask* a = m_model.GetSubTaskPtr(0);
    OxProjectTask* b = m_model.GetSubTaskPtr(1);
    OxProjectTask* c = m_model.GetSubTaskPtr(2);
    // The first C holds both links that name UID 3, in the order of the tasks that contain them: A
    // first, then "C again".
    ASSERT_EQ(c->CountConstraints(), 2);
    EXPECT_EQ(c->GetConstPtr(0)->GetTaskBPtr(), a);
    EXPECT_EQ(c->GetConstPtr(1)->GetTaskBPtr(), m_model.GetSubTaskPtr(3));
    ASSERT_EQ(b->CountConstraints(), 1);
    EXPECT_EQ(b->GetConstPtr(0)->GetTaskBPtr(), b);
}

TEST_F(MSPDIImporterTest, WhatThePlannerCannotHoldIsCountedOnce) {
    // Of the two calendars only the one that is not a base calendar is counted as not imported.
    const std::string head =
        "<Calendars><Calendar><UID>1</UID><IsBaseCalendar>1</IsBaseCalendar></Calendar>"
        "<Calendar><UID>2</UID><IsBaseCalendar>0</IsBaseCalendar></Calendar></Calendars>";
    // Two of the four resources count, those with UID 1 and 3; UID 0 and the one marked IsNull do
    // not. The assignment to resource -65535 is left out of the count too, so 1 of 2 remains.
    const std::string tail =
        "<Resources><Resource><UID>0</UID></Resource><Resource><UID>1</UID></Resource>"
        "<Resource><UID>2</UID><IsNull>1</IsNull></Resource><Resource><UID>3</UID></Resource>"
        "</Resources><Assignments>"
        "<Assignment><TaskUID>1</TaskUID><ResourceUID>1</ResourceUID></Assignment>"
        "<Assignment><TaskUID>2</TaskUID><ResourceUID>-65535</ResourceUID></Assignment>"
        "</Assignments>";
    // Values that say nothing are not reported as lost: 0 percent complete, constraint type 0 and
    // a lag of 0 are in the text but not in the summary. A's 50 percent and constraint type 4 and
    // B's lag of 4800 are counted once each. The three links themselves are imported, the one with
    // a lag included.
    const std::string text =
        kOpen + head + "<Tasks>" +
        Task(1, "1", "A", "2020-01-06", "2020-01-07",
             "<PercentComplete>50</PercentComplete><Notes>remember</Notes><ConstraintType>4</ConstraintType>"
             "<Baseline><Number>0</Number></Baseline><Baseline><Number>1</Number></Baseline>"
             "<ExtendedAttribute><FieldID>1</FieldID></ExtendedAttribute><Deadline>2020-02-01T17:00:00</"
             "Deadline>") +
        Task(
            2, "1", "B", "2020-01-08", "2020-01-08",
            "<Milestone>1</Milestone><PercentComplete>0</PercentComplete><ConstraintType>0</ConstraintType>" +
                Link(1, "1", "<LinkLag>4800</LinkLag>")) +
        Task(3, "1", "C", "2020-01-08", "2020-01-09", Link(1, "1", "<LinkLag>0</LinkLag>") + Link(2)) +
        "<Task><UID>4</UID><IsNull>1</IsNull></Task></Tasks>" + tail + "</Project>";
    Import(text);
    EXPECT_EQ(
        m_report.Summary(),
        "Imported 3 tasks and 3 links; not imported: 1 link lag, 2 resources, 1 assignment, 1 calendar, "
        "1 percent complete value, 2 baselines, 1 note, 1 extended attribute value, 1 scheduling constraint, "
        "1 deadline, 1 milestone mark, 1 blank task.");
    // The search finds the line of task 2 by the newline before it, and adding 1 steps over that
    // newline, so the comparison begins with B and runs through the links.
    EXPECT_EQ(OxTest::Content(m_model).substr(OxTest::Content(m_model).find("\n2 ") + 1),
              "2 \"B\" 2020/1/8 - 2020/1/8\n3 \"C\" 2020/1/8 - 2020/1/9\n"
              "1 -> 2 OxEndToBegin\n1 -> 3 OxEndToBegin\n2 -> 3 OxEndToBegin\n")
        << "a milestone starts and ends on its day";
}

TEST_F(MSPDIImporterTest, TasksWithoutReadableDatesGetTheProjectsStart) {
    // The project starts on 16 July 2000. "No dates" gets that day for both ends, "No finish" ends
    // on its own start, the 18th, and 30 February, which does not exist, is replaced by the 16th
    // while the readable finish on the 20th is kept.
    Import(
        Document("<Task><UID>0</UID><OutlineLevel>0</OutlineLevel><Start>2000-07-16T00:00:00</Start></Task>" +
                 Task(1, "1", "No dates", "", "") + Task(2, "1", "No finish", "2000-07-18", "") +
                 Task(3, "1", "Bad start", "2000-02-30", "2000-07-20")));
    EXPECT_EQ(OxTest::Content(m_model).substr(OxTest::Content(m_model).find('\n') + 1),
              "1 \"No dates\" 2000/7/16 - 2000/7/16\n"
              "2 \"No finish\" 2000/7/18 - 2000/7/18\n"
              "3 \"Bad start\" 2000/7/16 - 2000/7/20\n");
    EXPECT_EQ(Messages(),
              "3 tasks lack a readable Start or Finish (first: \"No dates\" (UID 1)); a missing start "
              "is the project's start, a missing finish the task's start.\n");
}

TEST_F(MSPDIImporterTest, WhatIsNotMSPDIIsRefusedAndAddsNothing) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    // Most reasons are only the beginning of the message, as the parser's own wording and position
    // follow. The opening text is 92 bytes long, so the cut at 120 falls inside the first task's
    // Name tag. In the last case the namespace is declared for prefix q while the root uses p.
    const Case cases[] = {
        {"empty", "", "it is not well-formed XML (No document element found at byte 0)"},
        {"no XML at all", "Task,Start\nA,2020-01-01\n", "it is not well-formed XML"},
        {"cut off", Document(Task(1, "1", "A")).substr(0, 120), "it is not well-formed XML"},
        {"mismatched tags", kOpen + "<Tasks></Task></Project>",
         "it is not well-formed XML (Start-end tags mismatch"},
        {"two root elements", Document("") + "<Project xmlns=\"http://schemas.microsoft.com/project\"/>",
         "it is not well-formed XML (it has 2 root elements)"},
        {"a plan file", "<m_objProject T=\"OxProjectModel\"/>",
         "it is not an MS Project XML file (its root element is <m_objProject>, not <Project> in the "
         "namespace "
         "http://schemas.microsoft.com/project)"},
        {"no namespace", "<Project><Tasks/></Project>", "it is not an MS Project XML file"},
        {"another namespace", "<Project xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\"/>",
         "it is not an MS Project XML file"},
        {"the namespace on another prefix", "<p:Project xmlns:q=\"http://schemas.microsoft.com/project\"/>",
         "it is not an MS Project XML file"},
    };
    m_model.CreateSubTask("Kept");
    // Counted after "Kept" was created, so a refused import that leaves even one object behind in
    // the registry is noticed, not only one that adds a task to the model.
    const unsigned registered = OxProjectObject::GetProjObjRegistry()->CountProjObjects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OxImportReport report;
        // A value from an earlier import is imitated here; without it the check for 0 below would
        // pass even if the report were never emptied.
        report.Set_intTasks(5);
        std::string error;
        EXPECT_FALSE(OxMSPDIImporter::ImportText(m_model, c.text, report, error));
        // The text "Could not import the text: " is 27 characters long, so this cuts the error to
        // that text and the expected reason.
        EXPECT_EQ(error.substr(0, 27 + std::string(c.reason).size()),
                  std::string("Could not import the text: ") + c.reason)
            << error;
        EXPECT_EQ(report.Get_intTasks(), 0) << "the report is emptied";
        EXPECT_EQ(m_model.CountSubTasks(), 1);
        EXPECT_EQ(OxProjectObject::GetProjObjRegistry()->CountProjObjects(), registered);
    }
}

TEST_F(MSPDIImporterTest, NoDocumentTypeOrEntityIsEverResolved) {
    // An external entity would read a file and an internal one grows the text; both stay as written.
    Import("<?xml version=\"1.0\"?><!DOCTYPE Project [<!ENTITY secret SYSTEM \"file:///etc/passwd\">"
           "<!ENTITY big \"xxxxxxxxxxxxxxxxxxxx\">]>"
           "<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks>" +
           Task(1, "1", "&secret;&big;&amp;&#65;") + "</Tasks></Project>");
    ASSERT_EQ(m_model.CountSubTasks(), 1);
    // The two declared entities remain as literal text. References that XML itself defines are
    // still decoded: &amp; gives "&" and &#65; gives "A", hence the "&A" at the end.
    EXPECT_EQ(m_model.GetSubTaskPtr(0)->Get_strName(), "&secret;&big;&A");
}

TEST_F(MSPDIImporterTest, AnyPrefixOfTheNamespaceAndForeignElementsAreUnderstood) {
    // Elements are told apart by namespace and not by local name. The x:Title and x:Name come
    // after the real ones and must not replace them, and the Task without a prefix is in no
    // namespace here, so it is not counted as a third task.
    Import("<p:Project xmlns:p=\"http://schemas.microsoft.com/project\" xmlns:x=\"urn:other\">"
           "<p:Title>Prefixed</p:Title><x:Title>Not this</x:Title><p:Tasks><p:Task><p:UID>1</p:UID>"
           "<p:Name>A</p:Name><x:Name>Not this</x:Name><p:OutlineLevel>1</p:OutlineLevel>"
           "<p:Start>2020-01-06T08:00:00</p:Start><p:Finish>2020-01-07T17:00:00</p:Finish><x:Colour>red</"
           "x:Colour>"
           "<p:Unknown><p:Deeper/></p:Unknown></p:Task><p:Task><p:UID>2</p:UID><p:Name>B</p:Name>"
           "<p:OutlineLevel>1</p:OutlineLevel><p:PredecessorLink><p:PredecessorUID>1</p:PredecessorUID>"
           "<p:Type>3</p:Type></p:PredecessorLink></p:Task><Task><UID>3</UID><Name>Unprefixed: "
           "other</Name></Task>"
           "</p:Tasks></p:Project>");
    EXPECT_EQ(m_model.Get_strName(), "Prefixed");
    EXPECT_EQ(m_report.Summary(), "Imported 2 tasks and 1 link.");
    EXPECT_EQ(m_model.GetSubTaskPtr(0)->Get_strName(), "A");
    EXPECT_EQ(m_model.GetSubTaskPtr(0)->GetConstPtr(0)->Get_enmConstraintType(), OxBeginToBegin);
}

TEST_F(MSPDIImporterTest, AFileIsReadWithItsNameInEveryRefusal) {
    const std::string path = PathOf("plan.xml");
    // The three bytes in front are the UTF-8 byte order mark. They come before the XML
    // declaration, where a parser would otherwise see content that does not belong there.
    WriteFile(path, "\xEF\xBB\xBF" + Document(Task(1, "1", "From a file")));
    std::string error;
    ASSERT_TRUE(OxMSPDIImporter::Import(m_model, path, m_report, error)) << error;
    EXPECT_EQ(m_model.GetSubTaskPtr(0)->Get_strName(), "From a file") << "a byte order mark is skipped";

    struct Case {
        const char* name;
        std::string path;
        const char* reason;
    };
    // Nothing ever opens the pipe for writing, so an ordinary blocking open for reading would hang
    // the test; the importer has to refuse it without waiting.
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    WriteFile(PathOf("text.xml"), "not xml");
    const Case cases[] = {
        {"missing", PathOf("missing.xml"), "No such file or directory"},
        {"a folder", m_folder.string(), "Is a directory"},
        {"a named pipe, never waited for", PathOf("pipe"), "it is not a regular file"},
        {"not XML", PathOf("text.xml"), "it is not well-formed XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(OxMSPDIImporter::Import(m_model, c.path, m_report, error));
        // Only the start of the error is compared, because the reason for text that is not XML
        // goes on with the parser's details.
        const std::string expected = "Could not import \"" + c.path + "\": " + c.reason;
        EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
        // The one task is that of the successful import above; no refused file may add to it or
        // remove it.
        EXPECT_EQ(m_model.CountSubTasks(), 1);
    }
}

} // namespace
