/*
 * Turns an MS Project XML document into tasks, constraints, a name and dates of a plan, and tells
 * the report what was dropped or bent on the way. Import reads a file into a buffer and ImportText
 * takes a text; both parse it with pugixml and end in Finish. Finish lets a Reading work in two
 * phases: Read collects rows and links that refer to each other by index, and AddTo builds the
 * model from them. A refused document fails in the first phase, before the model is touched; a
 * shortage of memory in the second takes the added tasks away again.
 */
#include "OxMSPDIImporter.h"

#include "OxImportReport.h"
#include "OxMSPDIDates.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxXmlText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

namespace OX::OxProject {

// CheckRoot compares this text exactly with the declaration on the root element, so a namespace
// that differs in a single character is refused.
const char* const OxMSPDIImporter::kNamespace = "http://schemas.microsoft.com/project";

namespace {

using Stamp = OxMSPDIDates::Stamp;

/// How many characters of a task's name a message quotes.
constexpr std::size_t kQuotedName = 60;
/// How many tasks of a cycle a message names.
constexpr std::size_t kQuotedCycle = 8;

// These four are the white space characters of XML; the test does not depend on the locale.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Null gives an empty view, so the result of Names::Value can be passed straight in. The view
// points into text and lives only as long as that does.
std::string_view Trimmed(const char* text) {
    std::string_view view(text ? text : "");
    while (!view.empty() && IsBlank(view.front()))
        view.remove_prefix(1);
    while (!view.empty() && IsBlank(view.back()))
        view.remove_suffix(1);
    return view;
}

/// A whole decimal integer (sign allowed, blanks around it).
bool ParseInteger(const char* text, long long& value) {
    const std::string_view view = Trimmed(text);
    // No integer that fits needs 30 characters unless it is padded with zeros, so the limit keeps
    // a huge text from being copied. An empty or missing text is refused here too.
    if (view.empty() || view.size() > 30)
        return false;
    // strtoll reads up to a terminator, and the view may end before trailing blanks; the copy ends
    // exactly where the number should.
    const std::string copy(view);
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise look like a new one.
    errno = 0;
    const long long read = std::strtoll(copy.c_str(), &end, 10);
    // The whole text must be used up: "12" passes, "12a" and "1.5" stop early and are refused. On
    // failure value keeps what the caller put there.
    if (errno != 0 || end != copy.c_str() + copy.size())
        return false;
    value = read;
    return true;
}

// Only the two spellings XML Schema has for true count, in lower case; null, an empty text and
// anything else are false.
bool IsTrue(const char* text) {
    const std::string_view view = Trimmed(text);
    return view == "1" || view == "true";
}

/// A value that is there and says something other than zero (a number other than 0, or any other text).
bool IsNonZero(const char* text) {
    const std::string_view view = Trimmed(text);
    if (view.empty())
        return false;
    const std::string copy(view);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // Text that is not a number to its end counts as non-zero: "0" is false, "5" is true, and a
    // duration such as "PT0H" is true because reading stops at the P.
    return end != copy.c_str() + copy.size() || value != 0.0;
}

/// The depth of an outline number such as "1.2.3" (3); 0 when text is missing or not of that form.
int NumberDepth(const char* text) {
    // Only the shape is judged, not the values of the numbers. In "1.2.3" two dots follow digits,
    // so depth goes from 1 to 3; ".1" and "1..2" meet a dot without a digit before it and give 0.
    const std::string_view view = Trimmed(text);
    if (view.empty())
        return 0;
    long long depth = 1;
    bool digitBefore = false;
    for (const char c : view) {
        if (c >= '0' && c <= '9') {
            digitBefore = true;
        } else if (c == '.' && digitBefore) {
            digitBefore = false;
            ++depth;
        } else {
            return 0;
        }
    }
    // A text that ends in a dot, such as "1.2.", arrives here without a digit after the last dot.
    if (!digitBefore)
        return 0;
    return depth > INT_MAX ? INT_MAX : static_cast<int>(depth);
}

/// Element names of the MSPDI namespace, seen through the prefix the root element uses for it.
class Names {
public:
    // An empty prefix means that the namespace is the default one and its elements are written
    // without a colon.
    explicit Names(std::string prefix) : m_strPrefix(std::move(prefix)) {}
    /// The local name of node when it lies in the namespace; null for an element of any other.
    const char* Local(const pugi::xml_node& node) const {
        const char* name = node.name();
        // With the default namespace, a colon marks an element of some other one.
        if (m_strPrefix.empty())
            return std::strchr(name, ':') ? nullptr : name;
        // For the prefix "p", "p:Task" gives "Task", while "px:Task" has an x where the colon must
        // be and gives null. Equal leading characters prove that name is long enough for the index
        // that follows.
        if (std::strncmp(name, m_strPrefix.c_str(), m_strPrefix.size()) != 0 ||
            name[m_strPrefix.size()] != ':')
            return nullptr;
        return name + m_strPrefix.size() + 1;
    }
    bool Is(const pugi::xml_node& node, const char* local) const {
        const char* name = Local(node);
        return name && std::strcmp(name, local) == 0;
    }
    /// The text of node's first child element named local; null when there is none.
    const char* Value(const pugi::xml_node& node, const char* local) const {
        // An element that is there but empty gives an empty string, not null, so callers can tell
        // it from a missing one. The pointer belongs to the document.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element && Is(child, local))
                return child.child_value();
        }
        return nullptr;
    }

private:
    std::string m_strPrefix;
};

/// One task of the file that becomes a task of the plan.
struct Row {
    std::string name;
    // Means something only when hasUid is set; a task without a readable UID keeps 0 here and is
    // not entered in the map of UIDs.
    long long uid = 0;
    bool hasUid = false;
    Stamp start;
    Stamp finish;
    bool hasStart = false;
    bool hasFinish = false;
    bool milestone = false;
    // Index of the parent in the array of rows, -1 at the top level. It is smaller than the row's
    // own index, which lets AddTo create parents before their children.
    int parent = -1;
    int level = 1;
};

/// A PredecessorLink as written, with the row of the task that holds it (the successor).
struct RawLink {
    int successor;
    // This and the two pointers below point into the document and are null when the element is
    // missing, so links must be resolved before the document is reset.
    const char* predecessorUid;
    const char* type;
    const char* crossProject;
};

// A link whose two ends are known, both as indexes into the array of rows.
struct Link {
    int predecessor;
    int successor;
    OxProjTaskConstType kind;
};

/// A kind of problem: how many times it was met, and the first time in words.
struct Problem {
    int count = 0;
    std::string first;
    // Only the first example is kept, so a file with thousands of equal faults still yields one
    // short message with a count.
    void Meet(const std::string& example) {
        if (count++ == 0)
            first = example;
    }
};

std::string Quoted(const std::string& name) {
    bool changed = false;
    std::string shown = OxXmlText::Clean(std::string_view(name).substr(0, kQuotedName), true, changed);
    // A name of 60 bytes is shown whole; one of 61 is cut to its first 60 and gets the ellipsis.
    if (name.size() > kQuotedName)
        shown += "\xE2\x80\xA6"; // an ellipsis
    return "\"" + shown + "\"";
}

// The UID tells apart tasks that share a name; it is left out when the file gave none.
std::string Label(const Row& row) {
    return row.hasUid ? Quoted(row.name) + " (UID " + std::to_string(row.uid) + ")" : Quoted(row.name);
}

// These three helpers make a message agree in number: a count of 1 gives "1 task has", a count of
// 3 gives "3 tasks have".
std::string Tasks(int count) { return count == 1 ? "1 task" : std::to_string(count) + " tasks"; }
std::string Links(int count) { return count == 1 ? "1 link" : std::to_string(count) + " links"; }
std::string Have(int count, const char* one, const char* many) { return count == 1 ? one : many; }

/// Reads a parsed document into rows and links, counting and describing as it goes; then adds them to a
/// model. Holds pointers into the document while it reads; AddTo needs the document no more.
class Reading {
public:
    // The report is held by reference and must outlive the reading; counts go into it while the
    // document is still being read.
    explicit Reading(OxImportReport& report) : m_objReport(report) {}

    /// false with error set (a reason, without the file's name) when the document is not MSPDI.
    bool Read(const pugi::xml_document& document, std::string& reason);
    /// Adds what was read to model. false when memory ran out (then nothing was added).
    bool AddTo(OxProjectModel& model);

private:
    // Must run before any other step, because it creates m_ptrNames, which ReadProject and
    // ReadTask dereference.
    bool CheckRoot(const pugi::xml_document& document, std::string& reason);
    void ReadProject(const pugi::xml_node& project);
    void ReadTask(const pugi::xml_node& task);
    void CountDropped(const pugi::xml_node& child, const char* local);
    void ResolveDates();
    void ResolveLinks();
    void FindCycles();
    void Describe();

    OxImportReport& m_objReport;
    std::unique_ptr<Names> m_ptrNames;
    // In file order, which is also tree order: a parent stands before its children.
    std::vector<Row> m_arrRows;
    // Links wait here until all tasks are read, since a predecessor may stand later in the file
    // than its successor.
    std::vector<RawLink> m_arrRawLinks;
    std::vector<Link> m_arrLinks;
    std::unordered_map<long long, int> m_objRowOfUid; ///< the first row with each UID
    std::vector<int> m_arrLevelStack;                 ///< the row last placed at each level, from level 1
    std::vector<pugi::xml_node> m_arrTaskLinks;       ///< the PredecessorLinks of the task being read
    /// The task's other elements with their local names, counted once the task is known to be kept.
    std::vector<std::pair<pugi::xml_node, const char*>> m_arrTaskOthers;

    // Set by the first summary task; a later task with UID 0 is then read as an ordinary one.
    bool m_blnSummaryFound = false;
    std::string m_strProjectName;
    Stamp m_objProjectStart;
    Stamp m_objProjectFinish;
    // Tells whether m_objProjectStart holds a date from the file. The summary task sets it first,
    // and StartDate of the project is asked only when it stayed false.
    bool m_blnProjectStart = false;
    bool m_blnProjectFinish = false;

    Problem m_objDuplicateUid;
    Problem m_objContradictedLevel;
    Problem m_objNoLevel;
    Problem m_objOutlineJump;
    Problem m_objNoDates;
    Problem m_objMissingTarget;
    Problem m_objUnknownType;
    std::string m_strCycle; ///< a cycle of links in words; empty when there is none
    int m_intTasksInCycles = 0;
};

bool Reading::CheckRoot(const pugi::xml_document& document, std::string& reason) {
    // The pugixml parser accepts several elements at the top of a document, which XML does not
    // allow, so they are counted here.
    int elements = 0;
    for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            ++elements;
    }
    if (elements != 1) {
        reason = "it is not well-formed XML (it has " + std::to_string(elements) + " root elements)";
        return false;
    }
    const pugi::xml_node root = document.document_element();
    const std::string_view name = root.name();
    // For "p:Project" the prefix is "p", the local name "Project" and the attribute looked for
    // "xmlns:p"; for a plain "Project" it is "xmlns". The declaration must stand on the root
    // element itself.
    const std::size_t colon = name.find(':');
    const std::string prefix(colon == std::string_view::npos ? std::string_view() : name.substr(0, colon));
    const std::string_view local = colon == std::string_view::npos ? name : name.substr(colon + 1);
    const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + prefix;
    const pugi::xml_attribute space = root.attribute(declaration.c_str());
    if (local != "Project" || !space || std::strcmp(space.value(), OxMSPDIImporter::kNamespace) != 0) {
        bool changed = false;
        reason = "it is not an MS Project XML file (its root element is <" +
                 OxXmlText::Clean(name.substr(0, kQuotedName), true, changed) +
                 ">, not <Project> in the namespace " + OxMSPDIImporter::kNamespace + ")";
        return false;
    }
    m_ptrNames = std::make_unique<Names>(prefix);
    return true;
}

bool Reading::Read(const pugi::xml_document& document, std::string& reason) {
    if (!CheckRoot(document, reason))
        return false;
    // The order of these steps matters: missing dates need the project's start, links need the
    // rows of all tasks, cycles need the resolved links, and the messages need the final counts.
    ReadProject(document.document_element());
    ResolveDates();
    ResolveLinks();
    FindCycles();
    Describe();
    // Counts the rows kept, so neither the summary task nor blank tasks; the links below are those
    // left after unknown targets and types were taken out.
    m_objReport.Set_intTasks(static_cast<int>(m_arrRows.size()));
    m_objReport.Set_intLinks(static_cast<int>(m_arrLinks.size()));
    return true;
}

void Reading::ReadProject(const pugi::xml_node& project) {
    const Names& names = *m_ptrNames;
    // The project's own values are only remembered here and used after the tasks, so the order of
    // the elements in the file does not matter. A null pointer means the element was not met.
    const char* title = nullptr;
    const char* startDate = nullptr;
    const char* finishDate = nullptr;
    pugi::xml_node tasks;
    for (pugi::xml_node child = project.first_child(); child; child = child.next_sibling()) {
        const char* local = child.type() == pugi::node_element ? names.Local(child) : nullptr;
        if (!local)
            continue;
        if (std::strcmp(local, "Title") == 0) {
            title = child.child_value();
        } else if (std::strcmp(local, "StartDate") == 0) {
            startDate = child.child_value();
        } else if (std::strcmp(local, "FinishDate") == 0) {
            finishDate = child.child_value();
        } else if (std::strcmp(local, "Tasks") == 0) {
            // The first Tasks element wins; a second one is ignored.
            if (!tasks)
                tasks = child;
        } else if (std::strcmp(local, "Calendars") == 0) {
            for (pugi::xml_node calendar = child.first_child(); calendar;
                 calendar = calendar.next_sibling()) {
                // Other nodes get "0" and are not counted. A Calendar without IsBaseCalendar gives
                // null and counts as a base calendar.
                const char* base =
                    names.Is(calendar, "Calendar") ? names.Value(calendar, "IsBaseCalendar") : "0";
                if (!base || IsTrue(base))
                    m_objReport.Drop(OxImportReport::Calendars);
            }
        } else if (std::strcmp(local, "Resources") == 0) {
            // Resource 0 is the blank resource every file has.
            for (pugi::xml_node resource = child.first_child(); resource;
                 resource = resource.next_sibling()) {
                long long uid = 0;
                // A resource whose UID is missing or unreadable is still counted; only a UID that
                // reads as 0 or a true IsNull exempts it.
                if (names.Is(resource, "Resource") && !IsTrue(names.Value(resource, "IsNull")) &&
                    !(ParseInteger(names.Value(resource, "UID"), uid) && uid == 0))
                    m_objReport.Drop(OxImportReport::Resources);
            }
        } else if (std::strcmp(local, "Assignments") == 0) {
            // An assignment to no resource (UID -65535, or any below 1) only marks an unassigned task.
            for (pugi::xml_node assignment = child.first_child(); assignment;
                 assignment = assignment.next_sibling()) {
                long long uid = 0;
                if (names.Is(assignment, "Assignment") &&
                    ParseInteger(names.Value(assignment, "ResourceUID"), uid) && uid > 0)
                    m_objReport.Drop(OxImportReport::Assignments);
            }
        }
    }
    // Without a Tasks element the node is null; pugixml then returns a null first child and the
    // loop does not run.
    for (pugi::xml_node task = tasks.first_child(); task; task = task.next_sibling()) {
        if (task.type() == pugi::node_element && names.Is(task, "Task"))
            ReadTask(task);
    }
    // What the summary task does not give, the project's own elements give.
    if (m_strProjectName.empty() && title && *title)
        m_strProjectName = title;
    Stamp start;
    Stamp finish;
    // Start and finish are filled in separately, so one may come from the summary task and the
    // other from here.
    if (!m_blnProjectStart && startDate && OxMSPDIDates::Parse(startDate, start)) {
        m_blnProjectStart = true;
        m_objProjectStart = start;
    }
    if (!m_blnProjectFinish && finishDate && OxMSPDIDates::Parse(finishDate, finish)) {
        m_blnProjectFinish = true;
        // EndDay judges a finish against a start; when no start is known the finish stands in for
        // it.
        m_objProjectFinish = OxMSPDIDates::EndDay(m_blnProjectStart ? m_objProjectStart : finish, finish);
    }
}

// Counts elements, not tasks: a task with three Baseline elements adds three. A value that says
// nothing, such as 0 percent or blank notes, loses nothing and is not counted.
void Reading::CountDropped(const pugi::xml_node& child, const char* local) {
    if (std::strcmp(local, "PercentComplete") == 0) {
        if (IsNonZero(child.child_value()))
            m_objReport.Drop(OxImportReport::PercentComplete);
    } else if (std::strcmp(local, "Notes") == 0) {
        if (!Trimmed(child.child_value()).empty())
            m_objReport.Drop(OxImportReport::Notes);
    } else if (std::strcmp(local, "Baseline") == 0) {
        m_objReport.Drop(OxImportReport::Baselines);
    } else if (std::strcmp(local, "ExtendedAttribute") == 0) {
        m_objReport.Drop(OxImportReport::ExtendedAttributes);
    } else if (std::strcmp(local, "ConstraintType") == 0) {
        // 0 is "as soon as possible", which every task of the planner is.
        if (IsNonZero(child.child_value()))
            m_objReport.Drop(OxImportReport::SchedulingConstraints);
    } else if (std::strcmp(local, "Deadline") == 0) {
        if (!Trimmed(child.child_value()).empty())
            m_objReport.Drop(OxImportReport::Deadlines);
    }
}

// Gathers the child elements first and decides afterwards, because UID, IsNull and OutlineLevel
// may stand in any order. The task then ends as the project summary, as a blank that is dropped,
// or as a new row. When an element is repeated, the last one counts, apart from links, which are
// all kept.
void Reading::ReadTask(const pugi::xml_node& task) {
    const Names& names = *m_ptrNames;
    const char* uid = nullptr;
    const char* isNull = nullptr;
    const char* name = nullptr;
    const char* level = nullptr;
    const char* number = nullptr;
    const char* start = nullptr;
    const char* finish = nullptr;
    const char* milestone = nullptr;
    // Both lists are members shared by all calls, so what the task before left in them must go
    // first.
    m_arrTaskLinks.clear();
    m_arrTaskOthers.clear();
    for (pugi::xml_node child = task.first_child(); child; child = child.next_sibling()) {
        const char* local = child.type() == pugi::node_element ? names.Local(child) : nullptr;
        if (!local)
            continue;
        if (std::strcmp(local, "UID") == 0) {
            uid = child.child_value();
        } else if (std::strcmp(local, "IsNull") == 0) {
            isNull = child.child_value();
        } else if (std::strcmp(local, "Name") == 0) {
            name = child.child_value();
        } else if (std::strcmp(local, "OutlineLevel") == 0) {
            level = child.child_value();
        } else if (std::strcmp(local, "OutlineNumber") == 0) {
            number = child.child_value();
        } else if (std::strcmp(local, "Start") == 0) {
            start = child.child_value();
        } else if (std::strcmp(local, "Finish") == 0) {
            finish = child.child_value();
        } else if (std::strcmp(local, "Milestone") == 0) {
            milestone = child.child_value();
        } else if (std::strcmp(local, "PredecessorLink") == 0) {
            m_arrTaskLinks.push_back(child);
        } else {
            // Whether these count as dropped is open until the task proves to be neither the
            // summary nor a blank.
            m_arrTaskOthers.emplace_back(child, local);
        }
    }

    long long uidValue = 0;
    const bool hasUid = ParseInteger(uid, uidValue);
    long long levelValue = 0;
    const bool hasLevel = ParseInteger(level, levelValue);
    // A UID of 0 alone is not enough: with OutlineLevel 1 the task is an ordinary one. A missing
    // level is accepted, an unreadable one is not.
    if (hasUid && uidValue == 0 && (!level || (hasLevel && levelValue == 0)) && !m_blnSummaryFound) {
        // The project summary task.
        m_blnSummaryFound = true;
        if (name)
            m_strProjectName = name;
        // The summary gets no row and no entry in the map of UIDs, so a link to it is later
        // reported as having no target. The level stack stays as it was, and tasks of level 1
        // become top-level tasks of the plan.
        Stamp startStamp;
        Stamp finishStamp;
        m_blnProjectStart = start && OxMSPDIDates::Parse(start, startStamp);
        m_blnProjectFinish = finish && OxMSPDIDates::Parse(finish, finishStamp);
        if (m_blnProjectStart)
            m_objProjectStart = startStamp;
        if (m_blnProjectFinish)
            m_objProjectFinish =
                OxMSPDIDates::EndDay(m_blnProjectStart ? startStamp : finishStamp, finishStamp);
        return;
    }
    // A blank task leaves the level stack alone, so the task after it is placed as if the blank
    // were not there.
    if (IsTrue(isNull)) {
        m_objReport.Drop(OxImportReport::BlankTasks);
        return;
    }
    for (const auto& [child, local] : m_arrTaskOthers)
        CountDropped(child, local);

    Row row;
    row.name = name ? name : "";
    row.uid = uidValue;
    row.hasUid = hasUid;
    row.hasStart = start && OxMSPDIDates::Parse(start, row.start);
    row.hasFinish = finish && OxMSPDIDates::Parse(finish, row.finish);
    row.milestone = IsTrue(milestone);
    if (row.milestone)
        m_objReport.Drop(OxImportReport::MilestoneMarks);

    // The level the file asks for.
    const int depth = NumberDepth(number);
    // Level 0 belongs to the summary task; on any other task it is treated like a missing level.
    const bool levelUsable = hasLevel && levelValue >= 1;
    long long wanted = 1;
    // Level 2 with number "1.2" gives 2. Level 3 with "1.2" gives 2 from the number and is
    // reported. Level 3 without a number gives 3, and "1.2" without a level gives 2 silently. With
    // neither, wanted stays 1.
    if (levelUsable && (depth == 0 || depth == levelValue)) {
        wanted = levelValue;
    } else if (depth > 0) {
        wanted = depth;
        if (levelUsable)
            m_objContradictedLevel.Meet(Label(row));
    } else {
        m_objNoLevel.Meet(Label(row));
    }
    // Below the task before it at most one level deeper.
    const long long deepest = static_cast<long long>(m_arrLevelStack.size()) + 1;
    if (wanted > deepest) {
        m_objOutlineJump.Meet(Label(row) + " from level " + std::to_string(deepest - 1) + " to " +
                              std::to_string(wanted));
        wanted = deepest;
    }
    row.level = static_cast<int>(wanted);
    // Keeps just the ancestors. With rows 0, 1, 2 at levels 1, 2, 3, a new row 3 of level 2 cuts
    // the stack to row 0, which is its parent, and the push below makes it 0, 3. The cap above
    // ensures that resize does not lengthen the stack with made-up rows.
    m_arrLevelStack.resize(static_cast<std::size_t>(wanted - 1));
    row.parent = m_arrLevelStack.empty() ? -1 : m_arrLevelStack.back();

    const int index = static_cast<int>(m_arrRows.size());
    // emplace leaves an existing entry alone, so links to a repeated UID go to its first row. The
    // name is quoted here, before the row is moved into the array below.
    if (hasUid && !m_objRowOfUid.emplace(uidValue, index).second)
        m_objDuplicateUid.Meet("UID " + std::to_string(uidValue) + ", " + Quoted(row.name));
    m_arrLevelStack.push_back(index);
    m_arrRows.push_back(std::move(row));

    for (const pugi::xml_node& link : m_arrTaskLinks) {
        // A child that is missing is stored as null; ResolveLinks decides what that means for each
        // of the three.
        m_arrRawLinks.push_back({index, names.Value(link, "PredecessorUID"), names.Value(link, "Type"),
                                 names.Value(link, "CrossProject")});
        if (IsNonZero(names.Value(link, "LinkLag")))
            m_objReport.Drop(OxImportReport::LinkLags);
    }
}

// Gives each row both dates, so that AddTo need not ask whether they are there. A task that lacks
// both is counted once.
void Reading::ResolveDates() {
    Stamp fallback; // the start of a new task, when nothing else gives one
    fallback.year = 2016;
    fallback.month = 1;
    fallback.day = 1;
    for (Row& row : m_arrRows) {
        if (row.hasStart && row.hasFinish)
            continue;
        m_objNoDates.Meet(Label(row));
        if (!row.hasStart) {
            // The project's start comes first, then the task's own finish, then 1 January 2016.
            row.start = m_blnProjectStart ? m_objProjectStart : row.hasFinish ? row.finish : fallback;
            // Only the day is borrowed; the time of day of the project's start or of the finish
            // says nothing about this task.
            row.start.hour = row.start.minute = row.start.second = 0;
            row.hasStart = true;
        }
        if (!row.hasFinish) {
            // Comes after the start was filled in, so a task without any dates gets its finish
            // from the borrowed start.
            row.finish = row.start;
            row.hasFinish = true;
        }
    }
}

void Reading::ResolveLinks() {
    for (const RawLink& raw : m_arrRawLinks) {
        const Row& successor = m_arrRows[static_cast<std::size_t>(raw.successor)];
        long long uid = 0;
        const bool readable = ParseInteger(raw.predecessorUid, uid);
        // An unreadable UID takes the same path as an unknown one.
        const auto found = readable ? m_objRowOfUid.find(uid) : m_objRowOfUid.end();
        // A link to another project is left out even when its UID is found here, since that UID
        // counts the tasks of the other file.
        if (found == m_objRowOfUid.end() || IsTrue(raw.crossProject)) {
            m_objMissingTarget.Meet(
                Label(successor) + " to UID " +
                (readable ? std::to_string(uid) : Quoted(std::string(Trimmed(raw.predecessorUid)))));
            continue;
        }
        // A link without a Type is taken as 1, end to begin. A Type that cannot be read becomes -1
        // and falls to the default branch below.
        long long type = 1;
        if (raw.type && !ParseInteger(raw.type, type))
            type = -1;
        OxProjTaskConstType kind = OxEndToBegin;
        // The format numbers finish-to-finish 0, finish-to-start 1, start-to-finish 2 and
        // start-to-start 3. In the kinds the first word speaks of the predecessor and the second
        // of the successor.
        switch (type) {
        case 0:
            kind = OxEndToEnd;
            break;
        case 1:
            kind = OxEndToBegin;
            break;
        case 2:
            kind = OxBeginToEnd;
            break;
        case 3:
            kind = OxBeginToBegin;
            break;
        default:
            m_objUnknownType.Meet(Label(successor) + ", Type " + Quoted(std::string(Trimmed(raw.type))));
            continue;
        }
        // Repeated links and links of a task to itself are kept as written; the latter are found
        // as cycles of one task.
        m_arrLinks.push_back({found->second, raw.successor, kind});
    }
}

void Reading::FindCycles() {
    // Tasks left over once every task without a remaining predecessor has been taken away, again and again,
    // lie on a cycle or after one.
    const std::size_t count = m_arrRows.size();
    // A repeated link is counted twice here and taken off twice below, so the count still comes to
    // 0.
    std::vector<int> waiting(count, 0); // predecessors not yet taken away
    // Successors of all rows lie in one array, those of row r from outStart[r] up to outStart[r +
    // 1]. With three rows and links 0 to 1, 0 to 2 and 1 to 2 the counts 0, 2, 1, 0 add up to 0,
    // 2, 3, 3: row 0 owns places 0 and 1, row 1 place 2, row 2 none.
    std::vector<std::size_t> outStart(count + 1, 0);
    for (const Link& link : m_arrLinks) {
        ++waiting[static_cast<std::size_t>(link.successor)];
        ++outStart[static_cast<std::size_t>(link.predecessor) + 1];
    }
    for (std::size_t row = 0; row < count; ++row)
        outStart[row + 1] += outStart[row];
    std::vector<int> successors(m_arrLinks.size());
    {
        // Filling moves each start forward, so it works on a copy; the loop below still needs the
        // original starts.
        std::vector<std::size_t> fill(outStart.begin(), outStart.end() - 1);
        for (const Link& link : m_arrLinks)
            successors[fill[static_cast<std::size_t>(link.predecessor)]++] = link.successor;
    }
    // Rows whose predecessors are all taken away. The order in which they are taken does not
    // change which rows are left.
    std::vector<int> ready;
    for (std::size_t row = 0; row < count; ++row) {
        if (waiting[row] == 0)
            ready.push_back(static_cast<int>(row));
    }
    std::size_t taken = 0;
    while (!ready.empty()) {
        const int row = ready.back();
        ready.pop_back();
        ++taken;
        for (std::size_t at = outStart[row]; at < outStart[row + 1]; ++at) {
            if (--waiting[static_cast<std::size_t>(successors[at])] == 0)
                ready.push_back(successors[at]);
        }
    }
    // Also the way out for a document without tasks; past this point at least one row is left
    // over.
    if (taken == count)
        return;
    m_intTasksInCycles = static_cast<int>(count - taken);
    // Walk back from a task left over through predecessors left over: the walk must come back to a task it
    // has seen, and the tasks since then form a cycle.
    std::vector<int> predecessorLeft(count, -1);
    // A row left over still waits for a predecessor that was itself not taken, so each such row
    // gets an entry. With several, the last link wins, and any of them would do.
    for (const Link& link : m_arrLinks) {
        if (waiting[static_cast<std::size_t>(link.predecessor)] > 0)
            predecessorLeft[static_cast<std::size_t>(link.successor)] = link.predecessor;
    }
    // Ends because at least one row is left over.
    int row = 0;
    while (waiting[static_cast<std::size_t>(row)] == 0)
        ++row;
    // Position of each row in the walk. With links 1 to 2, 2 to 3, 3 to 1 and 3 to 0 the walk from
    // row 0 is 0, 3, 2, 1 and comes back to 3, seen at position 1. Read backwards without the
    // first entry, this gives the cycle 1, 2, 3; row 0 only lies after it.
    std::vector<int> seenAt(count, -1);
    std::vector<int> walk;
    while (seenAt[static_cast<std::size_t>(row)] < 0) {
        seenAt[static_cast<std::size_t>(row)] = static_cast<int>(walk.size());
        walk.push_back(row);
        row = predecessorLeft[static_cast<std::size_t>(row)];
    }
    // The walk went against the links: read the cycle backwards to follow them.
    std::vector<int> cycle(walk.rbegin(), walk.rend() - seenAt[static_cast<std::size_t>(row)]);
    // Named from its first task in file order.
    std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
    // The first name is repeated at the end to close the circle. A cycle of ten tasks shows eight
    // names, an ellipsis and the first name again; a task linked to itself shows its name twice.
    std::string words;
    for (std::size_t at = 0; at < cycle.size() && at < kQuotedCycle; ++at)
        words += Quoted(m_arrRows[static_cast<std::size_t>(cycle[at])].name) + " \xE2\x86\x92 ";
    if (cycle.size() > kQuotedCycle)
        words += "\xE2\x80\xA6 \xE2\x86\x92 ";
    m_strCycle = words + Quoted(m_arrRows[static_cast<std::size_t>(cycle.front())].name);
}

// Makes one message for each kind of problem that was met, in a fixed order, and none for a kind
// with a count of 0.
void Reading::Describe() {
    OxImportReport& report = m_objReport;
    if (const Problem& p = m_objDuplicateUid; p.count > 0)
        report.AddMessage(Tasks(p.count) + " " + Have(p.count, "has", "have") +
                          " the UID of an earlier task (first: " + p.first +
                          "); links to such a UID go to the first task with it.");
    if (const Problem& p = m_objContradictedLevel; p.count > 0)
        report.AddMessage(Tasks(p.count) + " " + Have(p.count, "has", "have") +
                          " an OutlineLevel that the OutlineNumber contradicts (first: " + p.first +
                          "); the OutlineNumber was followed.");
    if (const Problem& p = m_objNoLevel; p.count > 0)
        report.AddMessage(Tasks(p.count) + " " + Have(p.count, "has", "have") +
                          " neither a usable OutlineLevel nor an OutlineNumber (first: " + p.first +
                          "); placed at the top level.");
    if (const Problem& p = m_objOutlineJump; p.count > 0)
        report.AddMessage(Tasks(p.count) + " " + Have(p.count, "jumps", "jump") +
                          " more than one outline level (first: " + p.first +
                          "); placed one level below the task before.");
    if (const Problem& p = m_objNoDates; p.count > 0)
        report.AddMessage(Tasks(p.count) + " " + Have(p.count, "lacks", "lack") +
                          " a readable Start or Finish (first: " + p.first +
                          "); a missing start is the project's start, a missing finish the task's start.");
    if (const Problem& p = m_objMissingTarget; p.count > 0)
        report.AddMessage(Links(p.count) + " " + Have(p.count, "names", "name") +
                          " a predecessor that is no task of this file (first: " + p.first + "); left out.");
    if (const Problem& p = m_objUnknownType; p.count > 0)
        report.AddMessage(Links(p.count) + " " + Have(p.count, "has", "have") +
                          " a Type other than 0 to 3 (first: " + p.first + "); left out.");
    if (!m_strCycle.empty())
        report.AddMessage("The links form a cycle: " + m_strCycle + " (" + Tasks(m_intTasksInCycles) +
                          " on or after a cycle); imported as they are.");
}

bool Reading::AddTo(OxProjectModel& model) {
    // Tasks already in the model lie below this index, and the rollback stops there.
    const int before = model.CountSubTasks();
    try {
        // The new task of each row, by row index, so parents and link ends are found without a
        // search.
        std::vector<OxProjectTask*> tasks(m_arrRows.size(), nullptr);
        OxDateTime date;
        for (std::size_t index = 0; index < m_arrRows.size(); ++index) {
            const Row& row = m_arrRows[index];
            OxProjectTask* task = nullptr;
            if (row.parent < 0) {
                // The model names no task with an empty name; the name is set right after.
                task = model.CreateSubTask("NewTask");
                if (task)
                    task->Set_strName(row.name);
            } else {
                // The parent's entry is filled, as its row came earlier and a failed creation ends
                // the loop by throwing.
                task = tasks[static_cast<std::size_t>(row.parent)]->CreateSubTask(row.name);
            }
            // A null task is treated as lack of memory, which brings both ways of failing to the
            // same rollback.
            if (!task)
                throw std::bad_alloc();
            tasks[index] = task;
            // A milestone ends on the day it starts, whatever finish the file gives.
            const Stamp end = row.milestone ? row.start : OxMSPDIDates::EndDay(row.start, row.finish);
            date.Set_intYear(row.start.year);
            date.Set_intMonth(row.start.month);
            date.Set_intDay(row.start.day);
            task->Set_objStart(date);
            date.Set_intYear(end.year);
            date.Set_intMonth(end.month);
            date.Set_intDay(end.day);
            task->Set_objEnd(date);
        }
        // Runs after all tasks exist, because a link may point forward or backward. The file keeps
        // a link with its successor; here the constraint goes to the predecessor and names the
        // successor as task B.
        for (const Link& link : m_arrLinks) {
            OxProjectTask* predecessor = tasks[static_cast<std::size_t>(link.predecessor)];
            OxProjectTask* successor = tasks[static_cast<std::size_t>(link.successor)];
            // The smart pointer owns the constraint while its name is put together, which may
            // throw; release hands it over only at the call of AddConstraint.
            auto constraint = std::make_unique<OxProjectConstraint>();
            constraint->Set_enmConstraintType(link.kind);
            constraint->SetTaskBPtr(successor);
            // Named as the task properties dialog names a constraint: task A "_TO_" task B.
            constraint->Set_strName(predecessor->Get_strName() + "_TO_" + successor->Get_strName());
            predecessor->AddConstraint(constraint.release());
        }
        // What the file does not give stays as it is in the model: name, start and end are each
        // set only when they were read.
        if (!m_strProjectName.empty())
            model.Set_strName(m_strProjectName);
        if (m_blnProjectStart)
            model.Set_objStart(OxMSPDIDates::ToDate(m_objProjectStart));
        if (m_blnProjectFinish)
            model.Set_objEnd(OxMSPDIDates::ToDate(m_objProjectFinish));
        // True only when the file gave both dates; one alone does not count.
        m_objReport.Set_blnProjectDates(m_blnProjectStart && m_blnProjectFinish);
        model.UpdateSyncModel();
    } catch (const std::bad_alloc&) {
        // Take away what was added; the deleted tasks take their constraints with them.
        for (int index = model.CountSubTasks() - 1; index >= before; --index)
            model.DeleteSubTask(index);
        model.UpdateSyncModel();
        return false;
    }
    return true;
}

// A name of blanks alone is kept (the only text of its element); blanks between elements are not.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_embed_pcdata | pugi::parse_ws_pcdata_single;

// The common end of both imports. The model is reached only after parsing and reading have
// succeeded, and subject is how messages name the source.
bool Finish(OxProjectModel& model, pugi::xml_document& document, const pugi::xml_parse_result& parsed,
            const std::string& subject, OxImportReport& report, std::string& error) {
    report = OxImportReport();
    // Clears the report once more, because a reading that fails may already have counted into it,
    // and returns false so that a caller can refuse in one statement.
    const auto refuse = [&](const std::string& reason) {
        report = OxImportReport();
        error = "Could not import " + subject + ": " + reason + ".";
        return false;
    };
    if (!parsed)
        return refuse(std::string("it is not well-formed XML (") + parsed.description() + " at byte " +
                      std::to_string(parsed.offset) + ")");
    Reading reading(report);
    std::string reason;
    if (!reading.Read(document, reason))
        return refuse(reason);
    // What was read is the reading's own now: the document's memory goes before the tasks take theirs.
    document.reset();
    // Pointers kept from the document are dangling by now; AddTo uses only the rows, the resolved
    // links and the project's own values, which are copies.
    if (!reading.AddTo(model))
        return refuse("there is not enough memory for its tasks");
    return true;
}

/// Reads the regular file at path into a buffer from malloc. 0, or an errno value.
int ReadFile(const std::string& path, char*& data, std::size_t& size) {
    // O_NONBLOCK keeps the open from waiting for a writer when path is a named pipe, and O_NOCTTY
    // keeps a terminal from becoming the controlling one; both are then turned away by the check
    // for a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return error;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        // Import turns EINVAL into "it is not a regular file"; other values get the system's own
        // words.
        return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    }
    // The size is only a first guess. Some regular files report 0 although they have content, and
    // the loop below reads until the end whatever the size said.
    std::size_t capacity = info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
    // malloc(0) may return null, which would look like a lack of memory, so at least one byte is
    // asked for.
    char* buffer = static_cast<char*>(std::malloc(capacity > 0 ? capacity : 1));
    if (!buffer) {
        ::close(fd);
        return ENOMEM;
    }
    std::size_t used = 0;
    int error = 0;
    for (;;) {
        // A full buffer must grow before the next read, because a read of 0 bytes returns 0 and
        // would pass for the end of the file. An unchanged file gets here too: after 1000 of 1000
        // bytes the buffer grows to 6096, and the next read finds the end.
        if (used == capacity) {
            // A file that grew since it was measured gets more room.
            const std::size_t grown = capacity * 2 + 4096;
            // On failure realloc leaves the old block as it was, so buffer must keep pointing to
            // it until it is freed below.
            char* larger = static_cast<char*>(std::realloc(buffer, grown));
            if (!larger) {
                error = ENOMEM;
                break;
            }
            buffer = larger;
            capacity = grown;
        }
        const ssize_t n = ::read(fd, buffer + used, capacity - used);
        if (n == 0)
            break;
        if (n < 0) {
            // A signal interrupted the read before any byte came, so it is simply tried again.
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // On an error data and size are not touched and the caller has nothing to free.
    if (error != 0) {
        std::free(buffer);
        return error;
    }
    // From here on the caller owns the buffer.
    data = buffer;
    size = used;
    return 0;
}

} // namespace

bool OxMSPDIImporter::Import(OxProjectModel& model, const std::string& path, OxImportReport& report,
                             std::string& error) {
    const std::string subject = "\"" + path + "\"";
    char* data = nullptr;
    std::size_t size = 0;
    if (const int readError = ReadFile(path, data, size); readError != 0) {
        report = OxImportReport();
        error = "Could not import " + subject + ": " +
                (readError == EINVAL ? std::string("it is not a regular file") : std::strerror(readError)) +
                ".";
        return false;
    }
    pugi::xml_document document;
    // The document owns the buffer from here on and parses it where it lies.
    const pugi::xml_parse_result parsed = document.load_buffer_inplace_own(data, size, kParseOptions);
    return Finish(model, document, parsed, subject, report, error);
}

bool OxMSPDIImporter::ImportText(OxProjectModel& model, std::string_view text, OxImportReport& report,
                                 std::string& error) {
    pugi::xml_document document;
    // load_buffer parses a copy, so text stays unchanged, needs no terminator and may go away
    // after the call.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), kParseOptions);
    return Finish(model, document, parsed, "the text", report, error);
}

} // namespace OX::OxProject
