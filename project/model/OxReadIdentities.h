#pragma once
// OxReadIdentities: the identities of the tasks of one plan while a model reads it beside tasks that live
// already (opening appends). A task read with a GUID that another live task holds takes a fresh GUID
// instead, so that no two live tasks share one and every live task is found by its own. When the GUID
// was held before the reading began (the same plan is open already), the plan's references to it mean
// the plan's own task: the move is noted, and once every task is read, Redirect turns the plan's
// constraint references to the GUIDs their tasks took, so that the two copies are independent. A GUID
// that two tasks of the one plan give stays with the first of them, and so do the references to it.
// A plan read while no task is registered keeps all its GUIDs but such repeats.
//
// One reading at a time per thread: the model's Load makes one on its stack, and the tasks it reads find
// it through Current while it lives. It owns its notes only; neither the registry nor a task.

#include "YonGUID128.h"

#include <unordered_map>
#include <unordered_set>

namespace OX::OxProject {

class OxProjectModel;
class OxProjectObject;
class OxProjectObjectMap;

class OxReadIdentities {
public:
    /// Starts a reading into the registry (null: none) and becomes Current; a reading it interrupts
    /// comes back when this one ends.
    explicit OxReadIdentities(const OxProjectObjectMap* registry);
    ~OxReadIdentities();
    OxReadIdentities(const OxReadIdentities&) = delete;
    OxReadIdentities& operator=(const OxReadIdentities&) = delete;

    /// The reading in progress on this thread; null when there is none.
    static OxReadIdentities* Current();

    /// Enters task, just read with its saved GUID, into registry: under that GUID when no other live
    /// object holds it, else under a fresh GUID that the task takes (its modified flag stays as it was).
    /// The reading in progress, if any, notes which GUID the task kept or left.
    static void Admit(OxProjectObjectMap& registry, OxProjectObject& task);

    /// True when a reference of the plan has to follow a task to its fresh GUID.
    bool HasMoves() const { return !m_mapMoved.empty(); }
    /// In every constraint held by the top-level tasks of model from position first on and by their
    /// subtrees, turns each task reference that names a moved GUID to the task that left it (walking
    /// the trees without recursion, so that any depth is safe).
    void Redirect(OxProjectModel& model, int first) const;

private:
    /// task kept stored (fresh is null) or left it for fresh.
    void Note(const YON::YonGUID128& stored, const YON::YonGUID128& fresh);

    /// Whether tasks lived when the reading began: only then can a GUID have been held before it, and
    /// only then are the GUIDs kept noted (to tell such a GUID from one a task of this plan kept).
    bool m_blnTrackKept;
    std::unordered_set<YON::YonGUID128, YON::YonGUID128Hash> m_setKept;
    std::unordered_map<YON::YonGUID128, YON::YonGUID128, YON::YonGUID128Hash> m_mapMoved; ///< stored -> fresh
    OxReadIdentities* m_ptrOuter; ///< the reading this one interrupted; not owned
};

} // namespace OX::OxProject
