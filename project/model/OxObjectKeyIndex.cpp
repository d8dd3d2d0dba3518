/*
 * Stores records in a hash table keyed by object address, where a search starts at the home slot
 * and goes on to the first free one. Add grows the table before placing a record, so there is a
 * free slot to end each search. Take closes the gap it makes, since a free slot in mid-run would
 * hide the records behind it.
 */
#include "OxObjectKeyIndex.h"

namespace OX::OxProject {

std::size_t OxObjectKeyIndex::Home(const OxProjectObject* object) const {
    // Fibonacci hashing of the address, so that objects a fixed distance apart spread over the table.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    // The top bits of the product choose the slot: with 16 slots the shift is 60 and four bits
    // remain. It needs an allocated table, hence the tests for m_intUsed == 0 in First and Take.
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> m_intShift);
}

void OxObjectKeyIndex::Add(const OxProjectObject* object, std::uint64_t sequence,
                           const YON::YonGUID128& key) {
    if (!object)
        return;
    // With 16 slots the eighth record still fits, and the ninth doubles the table to 32. Without a
    // table the capacity counts as 0, so the first Add allocates.
    if ((m_intUsed + 1) * 2 > (m_arrSlots ? m_intMask + 1 : 0))
        Grow();
    Place(Record{object, sequence, key});
    ++m_intUsed;
}

const OxObjectKeyIndex::Record* OxObjectKeyIndex::First(const OxProjectObject* object) const {
    if (m_intUsed == 0 || !object)
        return nullptr;
    const Record* first = nullptr;
    // The whole run is walked, because an object's records do not stand in order of sequence.
    for (std::size_t slot = Home(object); m_arrSlots[slot].object; slot = (slot + 1) & m_intMask) {
        const Record& record = m_arrSlots[slot];
        if (record.object == object && (!first || record.sequence < first->sequence))
            first = &record;
    }
    return first;
}

bool OxObjectKeyIndex::Take(const OxProjectObject* object, const YON::YonGUID128& key,
                            std::uint64_t& sequence) {
    if (m_intUsed == 0 || !object)
        return false;
    std::size_t hole = Home(object);
    while (m_arrSlots[hole].object != object || m_arrSlots[hole].key != key) {
        if (!m_arrSlots[hole].object)
            return false;
        hole = (hole + 1) & m_intMask;
    }
    sequence = m_arrSlots[hole].sequence;
    m_arrSlots[hole].object = nullptr;
    --m_intUsed;
    // Shift later records of the probe run back into the hole when the hole lies between their home
    // slot and where they stand (cyclically), so that every run stays unbroken.
    for (std::size_t slot = (hole + 1) & m_intMask; m_arrSlots[slot].object; slot = (slot + 1) & m_intMask) {
        const std::size_t distanceFromHome = (slot - Home(m_arrSlots[slot].object)) & m_intMask;
        const std::size_t distanceToHole = (slot - hole) & m_intMask;
        // With 16 slots, hole 15 and slot 1, the distance to the hole is 2. A record with home 15
        // is also 2 from home and moves; one with home 0 is only 1 away and stays, as slot 15 lies
        // before its home.
        if (distanceToHole <= distanceFromHome) {
            m_arrSlots[hole] = m_arrSlots[slot];
            m_arrSlots[slot].object = nullptr;
            // The slot just emptied is the new hole, and the scan goes on behind it.
            hole = slot;
        }
    }
    return true;
}

void OxObjectKeyIndex::Clear() {
    m_arrSlots.reset();
    m_intMask = 0;
    m_intShift = 0;
    m_intUsed = 0;
}

void OxObjectKeyIndex::Place(const Record& record) {
    std::size_t slot = Home(record.object);
    while (m_arrSlots[slot].object)
        slot = (slot + 1) & m_intMask;
    m_arrSlots[slot] = record;
}

void OxObjectKeyIndex::Grow() {
    const std::size_t oldCapacity = m_arrSlots ? m_intMask + 1 : 0;
    const std::size_t capacity = oldCapacity ? oldCapacity * 2 : 16;
    auto slots = std::make_unique<Record[]>(capacity);
    // The new table is allocated before the old one is given up, so a failed allocation leaves the
    // index as it was.
    std::unique_ptr<Record[]> old = std::move(m_arrSlots);
    m_arrSlots = std::move(slots);
    m_intMask = capacity - 1;
    unsigned int bits = 0;
    while ((std::size_t{1} << bits) < capacity)
        ++bits;
    // Mask and shift must be set before the records are placed again, since Home and Place use
    // them.
    m_intShift = 64 - bits;
    for (std::size_t slot = 0; slot < oldCapacity; ++slot)
        if (old[slot].object)
            Place(old[slot]);
}

} // namespace OX::OxProject
