#pragma once
// OxImportReport: what an import brought in and what it left behind, for the user to read once the import
// is done: the counts of tasks and links added, what the planner cannot hold (each kind counted once, in a
// fixed order), and one sentence per kind of problem the file had and how it was handled. A value owned by
// whoever runs the import.

#include <array>
#include <string>
#include <vector>

namespace OX::OxProject {

class OxImportReport {
public:
    /// What the planner cannot hold, in the order the summary names it.
    enum Dropped {
        LinkLags,
        Resources,
        Assignments,
        Calendars,
        PercentComplete,
        Baselines,
        Notes,
        ExtendedAttributes,
        SchedulingConstraints,
        Deadlines,
        MilestoneMarks,
        BlankTasks,
        DroppedKinds
    };

    int Get_intTasks() const { return m_intTasks; }
    int Get_intLinks() const { return m_intLinks; }
    void Set_intTasks(int tasks) { m_intTasks = tasks; }
    void Set_intLinks(int links) { m_intLinks = links; }
    /// Whether the file named the project's start and end (which the import then set).
    bool Get_blnProjectDates() const { return m_blnProjectDates; }
    void Set_blnProjectDates(bool read) { m_blnProjectDates = read; }

    /// count more items of what were not imported.
    void Drop(Dropped what, int count = 1);
    int CountDropped(Dropped what) const { return m_arrDropped[what]; }
    /// Adds a sentence on a problem of the file and how it was handled.
    void AddMessage(std::string message);
    const std::vector<std::string>& Messages() const { return m_arrMessages; }

    /// "Imported 43 tasks and 37 links; not imported: 7 link lags, 12 resources." (without the second part
    /// when everything was imported).
    std::string Summary() const;
    /// The summary, then each message, one a line.
    std::string Text() const;

private:
    int m_intTasks = 0;
    int m_intLinks = 0;
    bool m_blnProjectDates = false;
    std::array<int, DroppedKinds> m_arrDropped{};
    std::vector<std::string> m_arrMessages;
};

} // namespace OX::OxProject
