/*
 * Turns the outline of a plan into comma-separated text. Export and ToText share Produce, which
 * builds an OxPlanOutline, collects rows in a buffer and passes the buffer to a sink: the one
 * OxTextReplacement::Write supplies, or one that appends to a string. Produce reports failure as a
 * non-empty reason, which ToText wraps in a full sentence.
 */
#include "OxCSVExporter.h"

#include "OxMSPDIDates.h"
#include "OxPlanOutline.h"
#include "OxProjectTask.h"
#include "OxTextReplacement.h"
#include "OxXmlText.h"

#include <new>
#include <string_view>

namespace OX::OxProject {

namespace {

/// The MS Project abbreviation of each kind, indexed by OxProjTaskConstType.
constexpr const char* kKind[] = {"FS", "SF", "SS", "FF"};

/// Appends field to record, quoted when it needs to be.
void AppendField(std::string& record, std::string_view field) {
    // A field without these four characters goes out as it is. Otherwise it is wrapped in quotes
    // and inner quotes are doubled: a"b becomes "a""b".
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        record.append(field);
        return;
    }
    record.push_back('"');
    for (const char c : field) {
        if (c == '"')
            record.push_back('"');
        record.push_back(c);
    }
    record.push_back('"');
}

/// Makes the table through sink; an empty text, or the reason it could not be made.
std::string Produce(OxProjectModel& model, const OxTextReplacement::Sink& sink) {
    OxPlanOutline outline;
    std::string reason;
    // A failed Build returns before the sink has received anything.
    if (!outline.Build(model, reason))
        return reason;
    // The header waits in the same buffer as the rows, so it goes out with the first piece.
    std::string record = "Outline Number,Name,Start,End,Days,Parent,Predecessors\r\n";
    const int rows = static_cast<int>(outline.Rows().size());
    for (int row = 0; row < rows; ++row) {
        const OxPlanOutline::Row& entry = outline.Rows()[static_cast<std::size_t>(row)];
        const OxDateTime start = entry.task->Get_objStart();
        const OxDateTime end = entry.task->Get_objEnd();
        bool changed = false;
        AppendField(record, outline.Number(row));
        record.push_back(',');
        AppendField(record, OxXmlText::Clean(entry.task->Get_strName(), false, changed));
        record.push_back(',');
        AppendField(record, OxMSPDIDates::DayText(start));
        record.push_back(',');
        AppendField(record, OxMSPDIDates::DayText(end));
        record.push_back(',');
        // DaysCounted requires calendar days, hence both checks. When one fails the field stays
        // empty, but the comma after it is still written, so the later columns keep their places.
        if (OxMSPDIDates::IsCalendarDay(start) && OxMSPDIDates::IsCalendarDay(end))
            record.append(std::to_string(OxMSPDIDates::DaysCounted(start, end)));
        record.push_back(',');
        // A negative parent marks a top-level task, which has no row to take a number from.
        if (entry.parent >= 0)
            AppendField(record, outline.Number(entry.parent));
        record.push_back(',');
        std::string predecessors;
        for (const OxPlanOutline::Link& link : outline.LinksInto(row)) {
            if (!predecessors.empty())
                predecessors.push_back(';');
            predecessors.append(outline.Number(link.predecessor));
            // link.kind indexes the table directly, so it must be 0 to 3, in the order of
            // OxProjTaskConstType.
            predecessors.append(kKind[link.kind]);
        }
        AppendField(record, predecessors);
        record.append("\r\n");
        // Handed on in pieces of some size, not a row at a time.
        if (record.size() >= (std::size_t{1} << 16) || row + 1 == rows) {
            if (!sink(record.data(), record.size()))
                return "the text could not be written";
            record.clear();
        }
    }
    // With no rows the loop body never ran and the header is still in the buffer; an empty plan
    // thus gives a table of one line.
    if (rows == 0 && !sink(record.data(), record.size()))
        return "the text could not be written";
    return std::string();
}

} // namespace

bool OxCSVExporter::Export(OxProjectModel& model, const std::string& path, std::string& error) {
    return OxTextReplacement::Write(
        path, "export", [&](const OxTextReplacement::Sink& sink) { return Produce(model, sink); }, error);
}

bool OxCSVExporter::ToText(OxProjectModel& model, std::string& text, std::string& error) {
    text.clear();
    const OxTextReplacement::Sink toText = [&text](const char* data, std::size_t size) {
        text.append(data, size);
        return true;
    };
    // Both the outline and the growing text may exhaust memory; that becomes an error sentence
    // here instead of an exception for the caller.
    try {
        const std::string reason = Produce(model, toText);
        if (reason.empty())
            return true;
        error = "Could not export the plan: " + reason + ".";
    } catch (const std::bad_alloc&) {
        error = "Could not export the plan: there is not enough memory to write it.";
    }
    // Pieces may have arrived before the failure, so the partial table is discarded.
    text.clear();
    return false;
}

} // namespace OX::OxProject
