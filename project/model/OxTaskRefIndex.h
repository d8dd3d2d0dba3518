#pragma once
// OxTaskRefIndex: which constraints name which task GUID as their task B. Constraints keep their own
// record up to date (whenever their task B reference changes, and when they are destroyed), so that a
// task being deleted can find the constraints of other tasks that point at it, also those read from a
// file whose references are not resolved yet. Held by the registry.
//
// Each constraint carries its record (an Entry) inside itself; the index links the entries of one GUID
// into a chain and keeps the first entry of each GUID in a hashed table of entry pointers. So filing
// and unfiling take constant time on average and cost no allocation of their own. The index owns
// neither the entries nor the constraints.

#include "YonGUID128.h"
#include "YonListMapIndex.h"

#include <vector>

namespace OX::OxProject {

class OxProjectConstraint;

class OxTaskRefIndex {
public:
    /// One constraint's record: the GUID it is filed under (null: not filed) and its neighbours in the
    /// chain of that GUID. Owned by its constraint; only the index changes it.
    class Entry {
    public:
        explicit Entry(OxProjectConstraint* holder) : m_ptrHolder(holder) {}
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        /// The GUID the entry is filed under; what the table finds it by.
        const YON::YonGUID128& IndexKey() const { return m_objKey; }

    private:
        friend class OxTaskRefIndex;

        YON::YonGUID128 m_objKey;
        OxProjectConstraint* m_ptrHolder; ///< not owned: the constraint holding this entry
        Entry* m_ptrPrev = nullptr;       ///< not owned; null for the first entry of a chain
        Entry* m_ptrNext = nullptr;       ///< not owned
    };

    OxTaskRefIndex() = default;
    OxTaskRefIndex(const OxTaskRefIndex&) = delete;
    OxTaskRefIndex& operator=(const OxTaskRefIndex&) = delete;

    /// Files entry under target (after unfiling it from where it was). A null target files nothing. When
    /// the table cannot grow (std::bad_alloc), entry is left unfiled.
    void File(const YON::YonGUID128& target, Entry& entry);
    /// Unfiles entry; an entry that is not filed changes nothing.
    void Unfile(Entry& entry);
    /// Asks the processor to fetch where entries of target are filed, ahead of a File made a little later.
    /// Changes nothing.
    void Prefetch(const YON::YonGUID128& target) const { m_objFirstEntries.Prefetch(target); }
    /// The constraints filed under target, in no particular order (a copy, safe to use while they change).
    std::vector<OxProjectConstraint*> GetHolders(const YON::YonGUID128& target) const;

private:
    YON::YonListMapIndex<YON::YonGUID128, Entry> m_objFirstEntries; ///< the first entry of every chain
};

} // namespace OX::OxProject
