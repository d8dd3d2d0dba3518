#pragma once
// OxHistoryStep: one change of the plan that can be taken back (Undo) and made again (Redo). A step is
// made once its change has been done, so it starts in the done state; Undo and Redo alternate from
// there. A step records what its change touched, never a copy of the plan. Steps are owned by the
// history (OxHistory); what a step holds is freed with it, and a step's destructor reaches nothing it
// does not own (the tasks it names may be gone by then).

#include <string>
#include <utility>

namespace OX::OxProject {

class OxHistoryStep {
public:
    /// name: what the user did, as the menu shows it after "Undo " and "Redo " (e.g. "Delete Task").
    explicit OxHistoryStep(std::string name) : m_strName(std::move(name)) {}
    virtual ~OxHistoryStep() = default;
    OxHistoryStep(const OxHistoryStep&) = delete;
    OxHistoryStep& operator=(const OxHistoryStep&) = delete;

    const std::string& Get_strName() const { return m_strName; }
    /// Takes the plan back to the state before the change; called only in the done state.
    virtual void Undo() = 0;
    /// Takes the plan to the state after the change again; called only after Undo.
    virtual void Redo() = 0;

private:
    std::string m_strName;
};

} // namespace OX::OxProject
