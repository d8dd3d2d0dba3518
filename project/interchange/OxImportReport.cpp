/*
 * Adds up what an import skipped and words the result. Drop increases one counter per kind,
 * Summary pairs each non-zero counter with its noun from kDropped to form a single sentence, and
 * Text puts the collected messages below it.
 */
#include "OxImportReport.h"

#include <utility>

namespace OX::OxProject {

namespace {

struct Noun {
    const char* one;
    const char* many;
};

// The names of what was not imported, in the order of OxImportReport::Dropped.
constexpr Noun kDropped[] = {
    {"link lag", "link lags"},
    {"resource", "resources"},
    {"assignment", "assignments"},
    {"calendar", "calendars"},
    {"percent complete value", "percent complete values"},
    {"baseline", "baselines"},
    {"note", "notes"},
    {"extended attribute value", "extended attribute values"},
    {"scheduling constraint", "scheduling constraints"},
    {"deadline", "deadlines"},
    {"milestone mark", "milestone marks"},
    {"blank task", "blank tasks"},
};
// The enum value is the index into kDropped, so a kind added without a noun stops the build here.
// Only the length is checked; the order must be kept by hand.
static_assert(std::size(kDropped) == OxImportReport::DroppedKinds);

// Only exactly 1 takes the singular: "0 tasks", "1 task", "2 tasks".
std::string Counted(int count, const Noun& noun) {
    return std::to_string(count) + " " + (count == 1 ? noun.one : noun.many);
}

} // namespace

void OxImportReport::Drop(Dropped what, int count) { m_arrDropped[what] += count; }

void OxImportReport::AddMessage(std::string message) { m_arrMessages.push_back(std::move(message)); }

std::string OxImportReport::Summary() const {
    std::string summary = "Imported " + Counted(m_intTasks, {"task", "tasks"}) + " and " +
                          Counted(m_intLinks, {"link", "links"});
    std::string dropped;
    for (int what = 0; what < DroppedKinds; ++what) {
        // Kinds with a zero count are left out; if that is all of them, dropped stays empty and
        // the second half of the sentence goes too.
        if (m_arrDropped[what] == 0)
            continue;
        dropped += (dropped.empty() ? "" : ", ") + Counted(m_arrDropped[what], kDropped[what]);
    }
    if (!dropped.empty())
        summary += "; not imported: " + dropped;
    return summary + ".";
}

std::string OxImportReport::Text() const {
    std::string text = Summary();
    for (const std::string& message : m_arrMessages)
        text += "\n" + message;
    return text;
}

} // namespace OX::OxProject
