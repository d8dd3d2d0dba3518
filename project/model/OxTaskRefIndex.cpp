/*
 * Keeps, for each target GUID, a doubly linked chain of the entries that refer to it, with only
 * the chain's first entry in the lookup table. An entry's key doubles as its state: null means
 * unfiled.
 */
#include "OxTaskRefIndex.h"

namespace OX::OxProject {

void OxTaskRefIndex::File(const YON::YonGUID128& target, Entry& entry) {
    Unfile(entry);
    if (target.isNull())
        return;
    entry.m_objKey = target;
    // A newcomer goes in second place, leaving the table untouched: filing A, B, C gives the chain
    // A, C, B.
    if (Entry* first = m_objFirstEntries.Find(target)) {
        entry.m_ptrPrev = first;
        entry.m_ptrNext = first->m_ptrNext;
        if (first->m_ptrNext)
            first->m_ptrNext->m_ptrPrev = &entry;
        first->m_ptrNext = &entry;
    } else {
        // A key left set would make a later Unfile remove an entry the table does not hold.
        try {
            m_objFirstEntries.Add(&entry);
        } catch (...) {
            entry.m_objKey.setNull();
            throw;
        }
    }
}

void OxTaskRefIndex::Unfile(Entry& entry) {
    if (entry.m_objKey.isNull())
        return;
    if (entry.m_ptrPrev) {
        entry.m_ptrPrev->m_ptrNext = entry.m_ptrNext;
        if (entry.m_ptrNext)
            entry.m_ptrNext->m_ptrPrev = entry.m_ptrPrev;
    } else {
        // The successor shares this key, so the old first entry leaves the table before it takes
        // over.
        m_objFirstEntries.Remove(&entry);
        if (Entry* next = entry.m_ptrNext) {
            next->m_ptrPrev = nullptr;
            m_objFirstEntries.Add(next);
        }
    }
    entry.m_ptrPrev = nullptr;
    entry.m_ptrNext = nullptr;
    entry.m_objKey.setNull();
}

std::vector<OxProjectConstraint*> OxTaskRefIndex::GetHolders(const YON::YonGUID128& target) const {
    std::vector<OxProjectConstraint*> holders;
    for (const Entry* entry = m_objFirstEntries.Find(target); entry; entry = entry->m_ptrNext)
        holders.push_back(entry->m_ptrHolder);
    return holders;
}

} // namespace OX::OxProject
