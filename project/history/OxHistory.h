#pragma once
// OxHistory: the undo and redo sides of the changes made to one plan, and its clean point. Each change
// arrives as a step that is already done (Push); Undo takes back the newest done step and moves it to
// the redo side, Redo makes the step undone last again, and a new step clears the redo side. Steps
// pushed between BeginGroup and EndGroup become one step (an editing gesture, a command that changes
// several things). The history owns its steps.
//
// The clean point is the position that matches the last saved or opened file: MarkClean sets it to
// now, undoing or redoing back to it makes the plan clean again, and it is lost when the redo side that
// holds it is cleared. Nothing in the history limits how many steps it keeps; each step's memory grows
// only with what its change touched.

#include "YonSignal00.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace OX::OxProject {

class OxCompoundStep;
class OxHistoryStep;

class OxHistory {
public:
    OxHistory();
    ~OxHistory();
    OxHistory(const OxHistory&) = delete;
    OxHistory& operator=(const OxHistory&) = delete;

    /// Takes step, whose change is done, as the newest step (into the open group, if any) and clears the
    /// redo side. A null step changes nothing.
    void Push(std::unique_ptr<OxHistoryStep> step);
    /// Makes room for one more step, so that the Push after a change cannot run out of memory: call it
    /// before changing the plan. Throws std::bad_alloc when there is no room (nothing changes then).
    void Reserve();
    /// Steps pushed from now until the matching EndGroup form one step named name. Groups nest; only
    /// the outermost one names the step. A group that received nothing leaves no step.
    void BeginGroup(const std::string& name);
    void EndGroup();
    bool IsGrouping() const { return !m_arrGroups.empty(); }

    bool CanUndo() const { return m_intDone > 0 && !IsGrouping(); }
    bool CanRedo() const { return m_intDone < m_arrSteps.size() && !IsGrouping(); }
    /// The name of the step Undo or Redo would take; empty when there is none.
    std::string GetUndoName() const;
    std::string GetRedoName() const;
    /// Takes back the newest done step: true; false when there is none (or a group is open). A step
    /// that runs out of memory (std::bad_alloc) leaves it done, and the plan as it was.
    bool Undo();
    /// Makes the step undone last again: true; false when there is none (or a group is open). Running out
    /// of memory leaves it undone.
    bool Redo();
    /// Number of done steps (the undo side) and of undone ones (the redo side).
    std::size_t CountDone() const { return m_intDone; }
    std::size_t CountUndone() const { return m_arrSteps.size() - m_intDone; }

    /// The plan now matches its file: this position becomes the clean point.
    void MarkClean();
    /// True at the clean point.
    bool IsClean() const;
    /// Forgets every step; the plan as it stands becomes the clean point.
    void Clear();
    /// Grows by one with every change of the plan through the history (Push outside a group, EndGroup
    /// that made a step, Undo, Redo, Clear); never repeats, so a stored value tells whether anything
    /// changed since.
    std::uint64_t Get_intVersion() const { return m_intVersion; }

    /// Emitted after every Push outside a group, EndGroup, Undo, Redo, MarkClean and Clear.
    YON::YonSignal00 sigChanged;

private:
    /// Stores a finished step (not grouped) and clears the redo side.
    void Store(std::unique_ptr<OxHistoryStep> step);
    /// Frees the undone steps, the one made latest first.
    void DropRedoSide();
    void Changed();

    std::vector<std::unique_ptr<OxHistoryStep>> m_arrSteps; ///< oldest first; [0, m_intDone) done
    std::size_t m_intDone = 0;
    /// Position of the clean point (number of done steps there); kNoClean when it was dropped.
    std::size_t m_intClean = 0;
    static constexpr std::size_t kNoClean = static_cast<std::size_t>(-1);
    std::vector<std::unique_ptr<OxCompoundStep>> m_arrGroups; ///< open groups, outermost first
    std::uint64_t m_intVersion = 0;
};

} // namespace OX::OxProject
