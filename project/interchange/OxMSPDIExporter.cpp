/*
 * Writes a plan as MS Project XML one piece at a time, so the XML tree of the whole document is
 * never held at once. Produce builds the outline and runs Writing, which fills a small pugixml
 * document with the header or a single task, prints it through SinkWriter to the sink and empties
 * it. The enclosing Project and Tasks tags are written as plain text around those pieces, so the
 * order of calls in Write is what nests the document correctly. What the format could not carry is
 * counted on the way and worded by Notes at the end.
 */
#include "OxMSPDIExporter.h"

#include "OxColor.h"
#include "OxMSPDIDates.h"
#include "OxMSPDIImporter.h"
#include "OxPlanOutline.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxTextReplacement.h"
#include "OxXmlText.h"

#include <pugixml.hpp>

#include <cstring>
#include <new>

namespace OX::OxProject {

namespace {

/// Passes pugixml's output on to a sink and remembers a failed write.
class SinkWriter : public pugi::xml_writer {
public:
    explicit SinkWriter(const OxTextReplacement::Sink& sink) : m_objSink(sink) {}
    void write(const void* data, std::size_t size) override {
        // pugixml's writer interface returns nothing, so printing cannot be stopped from here.
        // After the first failure the remaining output is swallowed, and Failed tells the caller.
        if (m_blnFailed)
            return;
        m_blnFailed = !m_objSink(static_cast<const char*>(data), size);
    }
    void Text(const char* text) { write(text, std::strlen(text)); }
    bool Failed() const { return m_blnFailed; }

private:
    // Only a reference: the sink must outlive the writer, as it does within one call of Produce.
    const OxTextReplacement::Sink& m_objSink;
    bool m_blnFailed = false;
};

/// The type of MS Project link for each kind of constraint (0 finish to finish, 1 finish to start, 2 start
/// to finish, 3 start to start), indexed by OxProjTaskConstType.
constexpr int kLinkType[] = {1, 2, 3, 0};

// Years up to 1900 count as unset, so 1900-12-31 is left out and 1901-01-01 is written. This
// applies to the project's own dates; tasks are tested with IsCalendarDay alone.
bool IsSet(const OxDateTime& date) { return date.Get_intYear() > 1900 && OxMSPDIDates::IsCalendarDay(date); }

// An xml_node is a handle, so passing it by value still appends to the caller's tree. Characters
// such as & and < are escaped by pugixml when the node is printed.
void Add(pugi::xml_node parent, const char* name, const std::string& value) {
    parent.append_child(name).text().set(value.c_str());
}

void Add(pugi::xml_node parent, const char* name, long long value) {
    parent.append_child(name).text().set(value);
}

// Eight hours for each day counted: 4 to 6 March is 3 days and gives PT24H0M0S. An end before the
// start gives PT0H0M0S.
std::string Duration(const OxDateTime& start, const OxDateTime& end) {
    return "PT" + std::to_string(8 * OxMSPDIDates::DaysCounted(start, end)) + "H0M0S";
}

/// Start, Finish and Duration of a task (and their manual copies when manual).
void AddDates(pugi::xml_node task, const OxDateTime& start, const OxDateTime& end, bool manual) {
    const std::string startText = OxMSPDIDates::StartText(start);
    const std::string finishText = OxMSPDIDates::FinishText(end);
    const std::string duration = Duration(start, end);
    Add(task, "Start", startText);
    Add(task, "Finish", finishText);
    Add(task, "Duration", duration);
    if (manual) {
        Add(task, "ManualStart", startText);
        Add(task, "ManualFinish", finishText);
        Add(task, "ManualDuration", duration);
    }
}

/// The one calendar: every day of the week works 08:00 to 12:00 and 13:00 to 17:00.
void AddCalendar(pugi::xml_node calendars) {
    pugi::xml_node calendar = calendars.append_child("Calendar");
    Add(calendar, "UID", 1);
    Add(calendar, "Name", std::string("Standard"));
    Add(calendar, "IsBaseCalendar", 1);
    Add(calendar, "BaseCalendarUID", -1);
    pugi::xml_node weekDays = calendar.append_child("WeekDays");
    // All seven days must be working days, because Duration counts every calendar day at 8 hours.
    // With free weekends a task's duration would no longer match its start and finish.
    for (int day = 1; day <= 7; ++day) {
        pugi::xml_node weekDay = weekDays.append_child("WeekDay");
        Add(weekDay, "DayType", day);
        Add(weekDay, "DayWorking", 1);
        pugi::xml_node times = weekDay.append_child("WorkingTimes");
        for (const auto& [from, to] :
             {std::pair{"08:00:00", "12:00:00"}, std::pair{"13:00:00", "17:00:00"}}) {
            pugi::xml_node time = times.append_child("WorkingTime");
            Add(time, "FromTime", std::string(from));
            Add(time, "ToTime", std::string(to));
        }
    }
}

// The state of one export. Write is called once and fills the counters, then Notes reads them. The
// model, outline and writer are borrowed and must outlive it.
class Writing {
public:
    Writing(OxProjectModel& model, const OxPlanOutline& outline, SinkWriter& writer)
        : m_objModel(model), m_objOutline(outline), m_objWriter(writer) {}

    /// Writes the document; false when the sink failed.
    bool Write();
    // Appends one sentence for each kind of loss that occurred, and nothing for a kind whose count
    // is 0.
    void Notes(std::vector<std::string>& notes) const;

private:
    std::string Clean(const std::string& text) {
        bool changed = false;
        std::string clean = OxXmlText::Clean(text, true, changed);
        // The flag adds 0 or 1, however many characters of the name were replaced.
        m_intCleaned += changed;
        return clean;
    }
    void WriteHeader();
    void WriteSummaryTask();
    void WriteTask(int row);
    /// Prints what document holds at the depth of the Tasks' children, then empties it.
    void Flush(unsigned depth);

    OxProjectModel& m_objModel;
    const OxPlanOutline& m_objOutline;
    SinkWriter& m_objWriter;
    pugi::xml_document m_objPiece; ///< the element being written
    int m_intCleaned = 0;
    // Tasks written without dates because their start or end is no calendar day.
    int m_intUndated = 0;
    // Tasks whose colour is anything but opaque white.
    int m_intColoured = 0;
};

void Writing::Flush(unsigned depth) {
    // Prints all top-level nodes, because the header is a run of siblings without a common parent
    // in this document. depth only sets the indentation.
    for (pugi::xml_node node = m_objPiece.first_child(); node; node = node.next_sibling())
        node.print(m_objWriter, "\t", pugi::format_indent, pugi::encoding_utf8, depth);
    // Without the reset the next Flush would print these elements again, and the memory used would
    // grow with the plan.
    m_objPiece.reset();
}

void Writing::WriteHeader() {
    const std::string name = Clean(m_objModel.Get_strName());
    // Only the dates the plan has: an unset date stays unset when the file is read back (MS Project then
    // takes the day the file is opened as the project's start, and the tasks keep their dates).
    const OxDateTime start = m_objModel.Get_objStart();
    const OxDateTime end = m_objModel.Get_objEnd();
    const std::string startText = IsSet(start) ? OxMSPDIDates::StartText(start) : std::string();
    const std::string finishText = IsSet(end) ? OxMSPDIDates::FinishText(end) : std::string();
    Add(m_objPiece, "SaveVersion", 14);
    // A project without a name gets neither element, rather than two empty ones.
    if (!name.empty()) {
        Add(m_objPiece, "Name", name);
        Add(m_objPiece, "Title", name);
    }
    Add(m_objPiece, "ScheduleFromStart", 1);
    if (!startText.empty())
        Add(m_objPiece, "StartDate", startText);
    if (!finishText.empty())
        Add(m_objPiece, "FinishDate", finishText);
    Add(m_objPiece, "CalendarUID", 1);
    Add(m_objPiece, "DefaultStartTime", std::string("08:00:00"));
    Add(m_objPiece, "DefaultFinishTime", std::string("17:00:00"));
    Add(m_objPiece, "MinutesPerDay", 480);
    // 7 * 480 = 3360 minutes, in step with AddCalendar's seven working days of 8 hours; change
    // these figures together.
    Add(m_objPiece, "MinutesPerWeek", 7 * 480);
    Add(m_objPiece, "DaysPerMonth", 30);
    Add(m_objPiece, "DurationFormat", 7);
    Add(m_objPiece, "WeekStartDay", 1);
    AddCalendar(m_objPiece.append_child("Calendars"));
    // Depth 1 indents the elements as children of Project; the tasks use 2, one level deeper
    // inside Tasks.
    Flush(1);
}

void Writing::WriteSummaryTask() {
    // The row that stands for the project as a whole. It takes UID, ID and outline level 0, which
    // is why the numbering of real tasks starts at 1.
    pugi::xml_node task = m_objPiece.append_child("Task");
    Add(task, "UID", 0);
    Add(task, "ID", 0);
    const std::string name = Clean(m_objModel.Get_strName());
    if (!name.empty())
        Add(task, "Name", name);
    Add(task, "Active", 1);
    Add(task, "Type", 1);
    Add(task, "IsNull", 0);
    Add(task, "WBS", std::string("0"));
    Add(task, "OutlineNumber", std::string("0"));
    Add(task, "OutlineLevel", 0);
    const OxDateTime start = m_objModel.Get_objStart();
    const OxDateTime end = m_objModel.Get_objEnd();
    if (IsSet(start))
        Add(task, "Start", OxMSPDIDates::StartText(start));
    if (IsSet(end))
        Add(task, "Finish", OxMSPDIDates::FinishText(end));
    // A duration needs both ends, whereas Start and Finish are each written on their own when set.
    if (IsSet(start) && IsSet(end))
        Add(task, "Duration", Duration(start, end));
    Add(task, "DurationFormat", 7);
    Add(task, "Milestone", 0);
    Add(task, "Summary", 1);
    Flush(2);
}

void Writing::WriteTask(int row) {
    const OxPlanOutline::Row& entry = m_objOutline.Rows()[static_cast<std::size_t>(row)];
    OxProjectTask* source = entry.task;
    const std::string number(m_objOutline.Number(row));
    pugi::xml_node task = m_objPiece.append_child("Task");
    // Row 0 becomes UID 1, since 0 belongs to the summary task. PredecessorUID below uses the same
    // shift, and the links would point at the wrong tasks if only one of them changed.
    Add(task, "UID", row + 1);
    Add(task, "ID", row + 1);
    Add(task, "Name", Clean(source->Get_strName()));
    Add(task, "Active", 1);
    // Marks the task as manually scheduled, so MS Project keeps its dates instead of working them
    // out from the links.
    Add(task, "Manual", 1);
    Add(task, "Type", 1);
    Add(task, "IsNull", 0);
    Add(task, "WBS", number);
    Add(task, "OutlineNumber", number);
    Add(task, "OutlineLevel", entry.level);
    const OxDateTime start = source->Get_objStart();
    const OxDateTime end = source->Get_objEnd();
    // Dates are written together or not at all: the duration needs both, and Format would print an
    // impossible day as it stands. The task itself and its links are still written.
    if (OxMSPDIDates::IsCalendarDay(start) && OxMSPDIDates::IsCalendarDay(end))
        AddDates(task, start, end, true);
    else
        ++m_intUndated;
    Add(task, "DurationFormat", 7);
    Add(task, "Milestone", 0);
    Add(task, "Summary", entry.hasSubtasks ? 1 : 0);
    for (const OxPlanOutline::Link& link : m_objOutline.LinksInto(row)) {
        pugi::xml_node predecessor = task.append_child("PredecessorLink");
        Add(predecessor, "PredecessorUID", link.predecessor + 1);
        // An end-to-begin link has kind 0 and becomes type 1, and an end-to-end link has kind 3
        // and becomes type 0. The index must lie within 0 to 3.
        Add(predecessor, "Type", kLinkType[link.kind]);
        Add(predecessor, "CrossProject", 0);
        Add(predecessor, "LinkLag", 0);
        Add(predecessor, "LagFormat", 7);
    }
    const OX::OxCore::OxColor color = source->Get_objColor();
    // Opaque white is treated as no colour of its own and is not counted; a difference in any
    // channel, alpha included, adds 1.
    m_intColoured += !(color.Get_intRed() == 255 && color.Get_intGreen() == 255 &&
                       color.Get_intBlue() == 255 && color.Get_intAlpha() == 255);
    Flush(2);
}

bool Writing::Write() {
    // The root tag is left open here and closed by the last Text call, with the pieces printed in
    // between.
    m_objWriter.Text("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Project xmlns=\"");
    m_objWriter.Text(OxMSPDIImporter::kNamespace);
    m_objWriter.Text("\">\n");
    WriteHeader();
    m_objWriter.Text("\t<Tasks>\n");
    WriteSummaryTask();
    const int rows = static_cast<int>(m_objOutline.Rows().size());
    // Stops making tasks once the sink has failed. The closing tags are still passed to the
    // writer, which then ignores them.
    for (int row = 0; row < rows && !m_objWriter.Failed(); ++row)
        WriteTask(row);
    m_objWriter.Text("\t</Tasks>\n</Project>\n");
    return !m_objWriter.Failed();
}

void Writing::Notes(std::vector<std::string>& notes) const {
    // Gives the number with its noun; the sentences that need a matching verb choose it
    // themselves, as in "1 task has" and "3 tasks have".
    const auto tasks = [](int count) {
        return count == 1 ? std::string("1 task") : std::to_string(count) + " tasks";
    };
    if (m_intUndated > 0)
        notes.push_back(tasks(m_intUndated) + (m_intUndated == 1 ? " has" : " have") +
                        " dates that are no days of the calendar; written without dates.");
    // This count comes from the outline, which left the links out while it was built; WriteTask
    // does not see them.
    if (const int links = m_objOutline.CountLinksLeftOut(); links > 0)
        notes.push_back((links == 1 ? std::string("1 constraint") : std::to_string(links) + " constraints") +
                        " without a task B in the plan or of an unknown kind; left out.");
    if (m_intCleaned > 0)
        notes.push_back(std::to_string(m_intCleaned) + (m_intCleaned == 1 ? " name holds" : " names hold") +
                        " characters that XML cannot carry; written with U+FFFD in their place.");
    if (m_intColoured > 0)
        notes.push_back("MS Project XML holds no task colour; the colours of " + tasks(m_intColoured) +
                        " were not written.");
}

/// Makes the document through sink; an empty text, or the reason it could not be made.
std::string Produce(OxProjectModel& model, const OxTextReplacement::Sink& sink,
                    std::vector<std::string>& notes) {
    OxPlanOutline outline;
    std::string reason;
    // The outline is complete before the first byte is written, so a plan that cannot be outlined
    // sends nothing to the sink.
    if (!outline.Build(model, reason))
        return reason;
    SinkWriter writer(sink);
    Writing writing(model, outline, writer);
    if (!writing.Write())
        return "the text could not be written";
    // Notes are made only after a full write, so a failed one adds none.
    writing.Notes(notes);
    return std::string();
}

} // namespace

bool OxMSPDIExporter::Export(OxProjectModel& model, const std::string& path, std::vector<std::string>& notes,
                             std::string& error) {
    notes.clear();
    // Producing the text can succeed and saving the file still fail. The notes therefore wait here
    // and reach the caller only when Write reports success.
    std::vector<std::string> made;
    const bool written = OxTextReplacement::Write(
        path, "export", [&](const OxTextReplacement::Sink& sink) { return Produce(model, sink, made); },
        error);
    if (written)
        notes = std::move(made);
    return written;
}

bool OxMSPDIExporter::ToText(OxProjectModel& model, std::string& text, std::vector<std::string>& notes,
                             std::string& error) {
    notes.clear();
    text.clear();
    // This sink cannot report failure, so an error here comes from building the outline or from
    // running out of memory.
    const OxTextReplacement::Sink toText = [&text](const char* data, std::size_t size) {
        text.append(data, size);
        return true;
    };
    try {
        const std::string reason = Produce(model, toText, notes);
        if (reason.empty())
            return true;
        error = "Could not export the plan: " + reason + ".";
    } catch (const std::bad_alloc&) {
        error = "Could not export the plan: there is not enough memory to write it.";
    }
    // Clears the pieces already appended, so a caller that gets false finds no half document and
    // no notes.
    text.clear();
    notes.clear();
    return false;
}

} // namespace OX::OxProject
