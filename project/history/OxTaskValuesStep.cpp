/*
 * Holds the values of edited tasks as pairs, before and after, and replays the difference in
 * either direction. Remember fills in the first half of a pair, Finish the second half and drops
 * the pairs that match, and Undo and Redo hand each pair to Apply with from and to swapped. Finish
 * has to run before the first Undo or Redo, because until then objAfter holds default values.
 */
#include "OxTaskValuesStep.h"

#include "OxProjectTask.h"

#include <algorithm>

namespace OX::OxProject {

OxTaskValuesStep::OxTaskValuesStep(std::string name) : OxHistoryStep(std::move(name)) {}

void OxTaskValuesStep::Remember(OxProjectTask* task) {
    // insert reports false for a task already in the set, so the first reading stays the "before"
    // one even if the task has changed since.
    if (!task || !m_setRemembered.insert(task).second)
        return;
    m_arrEntries.push_back(Entry{task, Read(*task), Values()});
}

bool OxTaskValuesStep::Finish() {
    for (Entry& entry : m_arrEntries)
        entry.objAfter = Read(*entry.ptrTask);
    m_arrEntries.erase(
        std::remove_if(m_arrEntries.begin(), m_arrEntries.end(),
                       [](const Entry& entry) { return Same(entry.objBefore, entry.objAfter); }),
        m_arrEntries.end());
    // The set matters only while tasks are being collected; Undo and Redo walk the list alone.
    m_setRemembered.clear();
    return !m_arrEntries.empty();
}

void OxTaskValuesStep::Undo() {
    for (auto entry = m_arrEntries.rbegin(); entry != m_arrEntries.rend(); ++entry)
        Apply(*entry->ptrTask, entry->objAfter, entry->objBefore);
}

void OxTaskValuesStep::Redo() {
    for (Entry& entry : m_arrEntries)
        Apply(*entry.ptrTask, entry.objBefore, entry.objAfter);
}

OxTaskValuesStep::Values OxTaskValuesStep::Read(OxProjectTask& task) {
    Values values;
    values.strName = task.Get_strName();
    values.objStart = task.Get_objStart();
    values.objEnd = task.Get_objEnd();
    values.objColor = task.Get_objColor();
    values.blnDerived = task.Get_blnDerived();
    return values;
}

bool OxTaskValuesStep::Same(const Values& a, const Values& b) {
    return a.strName == b.strName && a.objStart.IsSameValue(b.objStart) && a.objEnd.IsSameValue(b.objEnd) &&
           a.objColor == b.objColor && a.blnDerived == b.blnDerived;
}

void OxTaskValuesStep::Apply(OxProjectTask& task, const Values& from, const Values& to) {
    // Compares the two recorded states, not the task's present one. If only the end moved, only
    // Set_objEnd is called.
    if (from.strName != to.strName)
        task.Set_strName(to.strName);
    if (!from.objStart.IsSameValue(to.objStart))
        task.Set_objStart(to.objStart);
    if (!from.objEnd.IsSameValue(to.objEnd))
        task.Set_objEnd(to.objEnd);
    if (!(from.objColor == to.objColor))
        task.Set_objColor(to.objColor);
    if (from.blnDerived != to.blnDerived)
        task.Set_blnDerived(to.blnDerived);
}

} // namespace OX::OxProject
