#include "OxTaskRefIndex.h"

#include "OxProjectConstraint.h"

namespace OX::OxProject {

void OxTaskRefIndex::Add(const YON::YonGUID128& target, OxProjectConstraint* holder) {
    if (!holder || target.isNull())
        return;
    std::vector<OxProjectConstraint*>& holders = m_mapHolders[target];
    holder->m_intRefSlot = holders.size();
    holders.push_back(holder);
}

void OxTaskRefIndex::Remove(const YON::YonGUID128& target, OxProjectConstraint* holder) {
    if (!holder || target.isNull())
        return;
    const auto found = m_mapHolders.find(target);
    if (found == m_mapHolders.end())
        return;
    std::vector<OxProjectConstraint*>& holders = found->second;
    const std::size_t slot = holder->m_intRefSlot;
    if (slot >= holders.size() || holders[slot] != holder)
        return;
    holders[slot] = holders.back();
    holders[slot]->m_intRefSlot = slot;
    holders.pop_back();
    if (holders.empty())
        m_mapHolders.erase(found);
}

std::vector<OxProjectConstraint*> OxTaskRefIndex::GetHolders(const YON::YonGUID128& target) const {
    const auto found = m_mapHolders.find(target);
    return found == m_mapHolders.end() ? std::vector<OxProjectConstraint*>() : found->second;
}

std::size_t OxTaskRefIndex::CountHolders(const YON::YonGUID128& target) const {
    const auto found = m_mapHolders.find(target);
    return found == m_mapHolders.end() ? 0 : found->second.size();
}

} // namespace OX::OxProject
