#pragma once
// OxTaskValuesStep: a change of the values of some tasks (name, start, end, colour, derived flag), such
// as a dialog's OK, a bar dragged in the chart or a rescheduling. Remember each task before changing it,
// then Finish once the change is done; Undo and Redo set the values before and after again. Only the
// tasks whose values changed are kept. The tasks are not owned; the history's order of steps keeps them
// alive whenever this step is undone or redone.

#include "OxColor.h"
#include "OxDateTime.h"
#include "OxHistoryStep.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace OX::OxProject {

class OxProjectTask;

class OxTaskValuesStep : public OxHistoryStep {
public:
    explicit OxTaskValuesStep(std::string name);

    /// Notes task's values as they are now, before the change; a task already noted (or null) is
    /// ignored.
    void Remember(OxProjectTask* task);
    /// Notes the values after the change and drops the tasks that kept theirs. True when any changed.
    bool Finish();

    void Undo() override;
    void Redo() override;

private:
    struct Values {
        std::string strName;
        OxDateTime objStart;
        OxDateTime objEnd;
        OX::OxCore::OxColor objColor;
        bool blnDerived = false;
    };
    struct Entry {
        OxProjectTask* ptrTask; ///< not owned
        Values objBefore;
        Values objAfter;
    };

    static Values Read(OxProjectTask& task);
    static bool Same(const Values& a, const Values& b);
    /// Sets the values that differ between from and to (so that an untouched value raises no flag).
    static void Apply(OxProjectTask& task, const Values& from, const Values& to);

    std::vector<Entry> m_arrEntries;
    std::unordered_set<const OxProjectTask*> m_setRemembered;
};

} // namespace OX::OxProject
