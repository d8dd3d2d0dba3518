/*
 * Keeps both sides in one vector, with m_intDone as the border: Undo and Redo run a step and move
 * the border, and Store cuts off what lies beyond it before appending. While groups are open,
 * pushed steps collect in the innermost one and reach the vector when the outermost closes.
 */
#include "OxHistory.h"

#include "OxCompoundStep.h"
#include "OxHistoryStep.h"

namespace OX::OxProject {

OxHistory::OxHistory() = default;

OxHistory::~OxHistory() {
    m_arrGroups.clear();
    DropRedoSide();
    while (!m_arrSteps.empty())
        m_arrSteps.pop_back();
}

void OxHistory::Push(std::unique_ptr<OxHistoryStep> step) {
    if (!step)
        return;
    if (IsGrouping()) {
        m_arrGroups.back()->Add(std::move(step));
        return;
    }
    Store(std::move(step));
    Changed();
}

void OxHistory::BeginGroup(const std::string& name) {
    m_arrGroups.push_back(std::make_unique<OxCompoundStep>(name));
}

void OxHistory::EndGroup() {
    if (m_arrGroups.empty())
        return;
    std::unique_ptr<OxCompoundStep> group = std::move(m_arrGroups.back());
    m_arrGroups.pop_back();
    if (group->IsEmpty())
        return;
    if (IsGrouping()) {
        m_arrGroups.back()->Add(std::move(group));
        return;
    }
    Store(std::move(group));
    Changed();
}

void OxHistory::Store(std::unique_ptr<OxHistoryStep> step) {
    DropRedoSide();
    m_arrSteps.push_back(std::move(step));
    ++m_intDone;
}

void OxHistory::DropRedoSide() {
    // With the clean point at 3 and one step done, position 3 is about to vanish; a later third
    // step would otherwise pass for the saved state. A clean point at or below m_intDone stays
    // valid.
    if (m_intClean != kNoClean && m_intClean > m_intDone)
        m_intClean = kNoClean;
    while (m_arrSteps.size() > m_intDone)
        m_arrSteps.pop_back();
}

std::string OxHistory::GetUndoName() const {
    return CanUndo() ? m_arrSteps[m_intDone - 1]->Get_strName() : "";
}

std::string OxHistory::GetRedoName() const { return CanRedo() ? m_arrSteps[m_intDone]->Get_strName() : ""; }

void OxHistory::Reserve() {
    if (IsGrouping()) {
        m_arrGroups.back()->Reserve();
        return;
    }
    // Counts from m_intDone, not the vector's size, because Store drops the redo side before it
    // appends.
    m_arrSteps.reserve(m_intDone + 1);
}

bool OxHistory::Undo() {
    if (!CanUndo())
        return false;
    // The step runs before the count moves, so an exception leaves the position unchanged.
    m_arrSteps[m_intDone - 1]->Undo();
    --m_intDone;
    Changed();
    return true;
}

bool OxHistory::Redo() {
    if (!CanRedo())
        return false;
    m_arrSteps[m_intDone]->Redo();
    ++m_intDone;
    Changed();
    return true;
}

void OxHistory::MarkClean() {
    m_intClean = m_intDone;
    // Emits directly instead of through Changed: the plan is the same, so the version must not
    // grow.
    sigChanged.Emit();
}

bool OxHistory::IsClean() const { return m_intClean == m_intDone && !IsGrouping(); }

void OxHistory::Clear() {
    m_arrGroups.clear();
    DropRedoSide();
    while (!m_arrSteps.empty())
        m_arrSteps.pop_back();
    m_intDone = 0;
    m_intClean = 0;
    Changed();
}

void OxHistory::Changed() {
    ++m_intVersion;
    sigChanged.Emit();
}

} // namespace OX::OxProject
