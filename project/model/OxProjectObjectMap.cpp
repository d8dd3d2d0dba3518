/*
 * Keeps a keyed list map from GUID to object and, from the first re-keying by object on, a second
 * index from object to keys. Entries are made and removed through InsertEntry and EraseEntry,
 * which change both structures together; ClearRegistry empties both. The public changing calls
 * take the lock for their whole body, and the private helpers expect it to be held already.
 * Look-ups read the map directly.
 */
#include "OxProjectObjectMap.h"

#include "OxProjectObject.h"

namespace OX::OxProject {

namespace {

// Holds a registry's lock for one scope, with the registry's GUID as owner key.
class RegistryLock {
public:
    // Both arguments are kept as references, so the lock and the owner GUID must outlive the
    // guard. The destructor also unlocks when an exception leaves the scope.
    RegistryLock(YON::YonSpinLock& lock, const YON::YonGUID128& owner) : m_objLock(lock), m_objOwner(owner) {
        m_objLock.lock(m_objOwner);
    }
    ~RegistryLock() { m_objLock.unlock(m_objOwner); }
    RegistryLock(const RegistryLock&) = delete;
    RegistryLock& operator=(const RegistryLock&) = delete;

private:
    YON::YonSpinLock& m_objLock;
    const YON::YonGUID128& m_objOwner;
};

} // namespace

// The GUID must exist before the first lock is taken, because it is the owner key for locking and
// unlocking.
OxProjectObjectMap::OxProjectObjectMap() { m_objRegistryGUID.newID(); }

OxProjectObjectMap::~OxProjectObjectMap() { ClearRegistry(); }

int OxProjectObjectMap::RegisterProjObject(OxProjectObject* object) {
    if (!object)
        return 0;
    return RegisterProjObject(object, object->Get_objGUID());
}

int OxProjectObjectMap::RegisterProjObject(OxProjectObject* object, const YON::YonGUID128& guid) {
    if (!object)
        return 0;
    RegistryLock lock(m_objLock, m_objRegistryGUID);
    InsertEntry(guid, object);
    return 1;
}

int OxProjectObjectMap::UnRegisterProjObject(const YON::YonGUID128& guid) {
    RegistryLock lock(m_objLock, m_objRegistryGUID);
    if (!m_objMap.IsEmpty())
        EraseEntry(guid);
    return 1;
}

int OxProjectObjectMap::UnRegisterProjObject(OxProjectObject* object) {
    if (!object)
        return 0;
    RegistryLock lock(m_objLock, m_objRegistryGUID);
    const YON::YonGUID128 guid = object->Get_objGUID();
    ObjectMap::Node* node = m_objMap.IsEmpty() ? nullptr : m_objMap.find(guid);
    // If twins A and B share GUID G and the entry points at B, unregistering A finds B here and
    // erases nothing.
    if (node && node->Get_objValue() == object)
        EraseEntry(guid);
    return 1;
}

int OxProjectObjectMap::UpdateProjObject(const YON::YonGUID128& guid, OxProjectObject* object) {
    if (!object)
        return 0;
    RegistryLock lock(m_objLock, m_objRegistryGUID);
    // InsertEntry gives 2 when the key was already there and 1 when it appended an entry; this
    // turns them into 1 and 0.
    return InsertEntry(guid, object) == 2 ? 1 : 0;
}

int OxProjectObjectMap::UpdateProjObject(OxProjectObject* object, const YON::YonGUID128& guid) {
    if (!object)
        return 0;
    RegistryLock lock(m_objLock, m_objRegistryGUID);
    MakeReverse();
    const OxObjectKeyIndex::Record* first = m_objReverse.First(object);
    if (!first) {
        InsertEntry(guid, object);
        return 0;
    }
    // Copied, because first points into the reverse index, which the calls below change.
    const YON::YonGUID128 oldKey = first->key;
    if (oldKey == guid) {
        // The entry goes to the end, as erasing and inserting it again does.
        EraseEntry(oldKey);
        InsertEntry(guid, object);
    } else {
        // Inserted before the old entry is erased: running out of memory leaves the object where it was.
        InsertEntry(guid, object);
        EraseEntry(oldKey);
    }
    return 1;
}

// Null stands both for a missing key and for an entry whose object is null, so DoesProjObjectExist
// treats the two alike.
OxProjectObject* OxProjectObjectMap::GetProjObjectPtr(const YON::YonGUID128& guid) {
    if (m_objMap.IsEmpty())
        return nullptr;
    ObjectMap::Node* node = m_objMap.find(guid);
    return node ? node->Get_objValue() : nullptr;
}

bool OxProjectObjectMap::DoesProjObjectExist(const YON::YonGUID128& guid) {
    return GetProjObjectPtr(guid) != nullptr;
}

YON::YonGUID128 OxProjectObjectMap::GetEntryKey(unsigned int position) {
    if (position >= m_objMap.Size())
        return YON::YonGUID128();
    return m_objMap.KeyAt(position);
}

OxProjectObject* OxProjectObjectMap::GetEntryObject(unsigned int position) {
    if (position >= m_objMap.Size())
        return nullptr;
    return m_objMap.ItemAt(position);
}

void OxProjectObjectMap::ClearRegistry() {
    RegistryLock lock(m_objLock, m_objRegistryGUID);
    m_objMap.Clear();
    m_objReverse.Clear();
    // Later insertions leave the index alone until MakeReverse runs again; that also restarts the
    // sequence numbers at 0.
    m_blnReverseMade = false;
}

void OxProjectObjectMap::MakeReverse() {
    if (m_blnReverseMade)
        return;
    // Entry order is sequence order.
    m_intNextSequence = 0;
    try {
        const ObjectMap::Node* const end = m_objMap.End();
        for (const ObjectMap::Node* node = m_objMap.MoveFirst()->Get_ptrNext(); node && node != end;
             node = node->Get_ptrNext())
            m_objReverse.Add(node->Get_objValue(), m_intNextSequence++, node->IndexKey());
    } catch (...) {
        // A half-filled index must not stay: the flag is still false, so the next call walks the
        // entries from the start and would record the first ones twice.
        m_objReverse.Clear();
        throw;
    }
    m_blnReverseMade = true;
}

int OxProjectObjectMap::InsertEntry(const YON::YonGUID128& guid, OxProjectObject* object) {
    if (!m_blnReverseMade)
        return m_objMap.insert(guid, object);
    if (ObjectMap::Node* existing = m_objMap.IsEmpty() ? nullptr : m_objMap.find(guid)) {
        OxProjectObject* previous = existing->Get_objValue();
        if (previous != object) {
            // The entry's record passes from the previous object to this one.
            std::uint64_t sequence = 0;
            // Overwriting keeps the entry's place in the map, so its sequence number must stay
            // too. If G points at A with number 3 and now gets B, the record (A, 3, G) becomes (B,
            // 3, G).
            const bool recorded = m_objReverse.Take(previous, guid, sequence);
            if (!recorded)
                sequence = m_intNextSequence++;
            try {
                m_objReverse.Add(object, sequence, guid);
            } catch (...) {
                // Put back where it was taken from: the table has room for it again.
                if (recorded)
                    m_objReverse.Add(previous, sequence, guid);
                throw;
            }
        }
        return m_objMap.insert(guid, object); // an existing key: no allocation
    }
    // The record goes in before the map entry, so that a failing map insertion has just this
    // record to undo. The counter advances after both have succeeded.
    m_objReverse.Add(object, m_intNextSequence, guid);
    try {
        m_objMap.insert(guid, object);
    } catch (...) {
        std::uint64_t sequence = 0;
        m_objReverse.Take(object, guid, sequence);
        throw;
    }
    ++m_intNextSequence;
    return 1;
}

int OxProjectObjectMap::EraseEntry(const YON::YonGUID128& guid) {
    ObjectMap::Node* node = m_objMap.find(guid);
    if (!node)
        return 0;
    // The record is taken out before the entry is erased, since the object it is filed under is
    // read from the entry's node.
    if (m_blnReverseMade)
        TakeReverse(node->Get_objValue(), guid);
    return m_objMap.erase(guid);
}

// EraseEntry calls this for the removal and ignores the number. Without a record a fresh number is
// used up; gaps do no harm, as the numbers serve for ordering.
std::uint64_t OxProjectObjectMap::TakeReverse(OxProjectObject* object, const YON::YonGUID128& guid) {
    std::uint64_t sequence = 0;
    if (m_objReverse.Take(object, guid, sequence))
        return sequence;
    return m_intNextSequence++;
}

} // namespace OX::OxProject
