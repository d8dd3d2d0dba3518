#pragma once
// OxObjectKeyIndex: the registry's reverse index. For each object it holds one record per registry
// entry that points at the object: the entry's key and its sequence number (entries appended later
// have larger numbers, so the smallest number is the first entry in entry order). An object may have
// several records; a record (object, key) is held at most once by the registry's own use.
//
// The records lie in an open-addressing table hashed by object (linear probing, at most half full,
// removal by backward shift), so that every record of an object lies in the probe run from the
// object's home slot: adding and finding take constant time on average, with no allocation per record.
// The index owns its table, never the objects.

#include "YonGUID128.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace OX::OxProject {

class OxProjectObject;

class OxObjectKeyIndex {
public:
    struct Record {
        const OxProjectObject* object; ///< not owned; null marks a free slot
        std::uint64_t sequence;
        YON::YonGUID128 key;
    };

    OxObjectKeyIndex() = default;
    OxObjectKeyIndex(const OxObjectKeyIndex&) = delete;
    OxObjectKeyIndex& operator=(const OxObjectKeyIndex&) = delete;

    /// Adds the record (object, sequence, key). A null object is ignored.
    void Add(const OxProjectObject* object, std::uint64_t sequence, const YON::YonGUID128& key);
    /// The record of object with the smallest sequence number; null when object has none. Valid until
    /// the index changes.
    const Record* First(const OxProjectObject* object) const;
    /// Removes the record of object under key and sets sequence to its number: true; false (nothing
    /// changed) when there is no such record.
    bool Take(const OxProjectObject* object, const YON::YonGUID128& key, std::uint64_t& sequence);
    /// Forgets every record and releases the table.
    void Clear();
    /// Number of records.
    std::size_t Size() const { return m_intUsed; }

private:
    std::size_t Home(const OxProjectObject* object) const;
    void Place(const Record& record);
    void Grow();

    std::unique_ptr<Record[]> m_arrSlots; ///< owned table, capacity a power of two
    std::size_t m_intMask = 0;            ///< capacity - 1
    unsigned int m_intShift = 0;          ///< 64 - log2(capacity)
    std::size_t m_intUsed = 0;
};

} // namespace OX::OxProject
