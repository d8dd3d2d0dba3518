#pragma once
// OxTaskRefIndex: which constraints name which task GUID as their task B. Constraints keep their own
// record up to date (whenever their task B reference changes, and when they are destroyed), so that a
// task being deleted can find the constraints of other tasks that point at it, also those read from a
// file whose references are not resolved yet. Held by the registry; it owns none of the constraints.
// Adding and removing a record take constant time on average.

#include "YonGUID128.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace OX::OxProject {

class OxProjectConstraint;

class OxTaskRefIndex {
public:
    OxTaskRefIndex() = default;
    OxTaskRefIndex(const OxTaskRefIndex&) = delete;
    OxTaskRefIndex& operator=(const OxTaskRefIndex&) = delete;

    /// Records that holder names target as its task B. A null target or holder records nothing. A
    /// constraint holds at most one record at a time.
    void Add(const YON::YonGUID128& target, OxProjectConstraint* holder);
    /// Forgets the record (target, holder); a record that does not exist changes nothing.
    void Remove(const YON::YonGUID128& target, OxProjectConstraint* holder);
    /// The constraints that name target, in no particular order (a copy, safe to use while they change).
    std::vector<OxProjectConstraint*> GetHolders(const YON::YonGUID128& target) const;
    /// Number of constraints that name target.
    std::size_t CountHolders(const YON::YonGUID128& target) const;

private:
    /// Each target's holders; every holder remembers its own position in its vector (m_intRefSlot).
    std::unordered_map<YON::YonGUID128, std::vector<OxProjectConstraint*>, YON::YonGUID128Hash> m_mapHolders;
};

} // namespace OX::OxProject
