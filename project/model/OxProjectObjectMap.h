#pragma once
// OxProjectObjectMap: the process-wide registry that maps GUIDs to live project objects, so that GUID
// references (OxProjObjectAggPtr) find their targets again after a file has been read. Reached through
// OxProjectObject::GetProjObjRegistry; one instance per process, never copied. It never owns the
// objects it maps, and nothing in it deletes one.
//
// Entries keep their insertion order. Look-ups by GUID and by object take constant time on average:
// beside the keyed list map the registry keeps a reverse index from each object to the keys whose
// entries point at it. Only re-keying an object by object (UpdateProjObject(object, guid)) reads the
// reverse index, so it is made from the entries on the first such call and kept in step from then on:
// entering and removing entries (reading a plan) costs it nothing before. The registry also holds the
// index of which constraints name which task GUID as their task B (GetTaskRefIndex), which task deletion
// consults.
//
// Running out of memory while an entry is made passes std::bad_alloc on and leaves the registry as it
// was.
//
// Locking: the changing operations (ClearRegistry included, which also empties the reverse index) hold
// the registry lock with the registry's own GUID as owner key, and the map's operations take the map's
// lock inside it. The look-ups take no lock: every caller runs on the one event thread.

#include "OxObjectKeyIndex.h"
#include "OxTaskRefIndex.h"
#include "YonGUID128.h"
#include "YonListMap.h"
#include "YonSpinLock.h"

#include <cstdint>

namespace OX::OxProject {

class OxProjectObject;

class OxProjectObjectMap {
public:
    using ObjectMap = YON::YonListMap<YON::YonGUID128, 29, OxProjectObject*, 23>;

    /// Empty, with a fresh registry GUID.
    OxProjectObjectMap();
    OxProjectObjectMap(const OxProjectObjectMap&) = delete;
    OxProjectObjectMap& operator=(const OxProjectObjectMap&) = delete;
    /// Empties the registry; the objects are untouched.
    virtual ~OxProjectObjectMap();

    /// Enters object under its own GUID (an entry with that key now points to it). 0 for a null
    /// object (nothing changes), else 1.
    int RegisterProjObject(OxProjectObject* object);
    /// The same under guid instead of the object's own GUID; an object may so stand under several keys.
    int RegisterProjObject(OxProjectObject* object, const YON::YonGUID128& guid);
    /// Removes the entry keyed guid, if any. Always 1.
    int UnRegisterProjObject(const YON::YonGUID128& guid);
    /// Removes the entry keyed by the object's GUID, but only when that entry points at this very object
    /// (a twin that shares the GUID but is no longer registered leaves the live one in place). 0 for a
    /// null object, else 1.
    int UnRegisterProjObject(OxProjectObject* object);
    /// The entry keyed guid now points to object: 1 when guid was a key, 0 when the entry was appended.
    /// 0 for a null object (nothing changes).
    int UpdateProjObject(const YON::YonGUID128& guid, OxProjectObject* object);
    /// Re-keys object: the first entry (in entry order) that points at it is erased and object is
    /// inserted under guid (an entry with that key now points to it, else one is appended). 1 when the
    /// object had an entry, 0 when it had none (it is then just inserted). 0 for a null object.
    int UpdateProjObject(OxProjectObject* object, const YON::YonGUID128& guid);
    /// The object registered under guid; null when none is.
    OxProjectObject* GetProjObjectPtr(const YON::YonGUID128& guid);
    /// Asks the processor to fetch where the entry keyed guid is looked for, ahead of a look-up or entry
    /// made a little later (a task being read fetches its own while its members are read). Changes nothing.
    void Prefetch(const YON::YonGUID128& guid) const { m_objMap.Prefetch(guid); }
    /// True when an entry keyed guid exists and points at an object.
    bool DoesProjObjectExist(const YON::YonGUID128& guid);
    /// Removes every entry; the objects are untouched. The task reference index is kept: it follows
    /// the constraints, which live on.
    void ClearRegistry();
    /// Number of entries.
    unsigned int CountProjObjects() const { return m_objMap.Size(); }
    /// The key and the object of the entry at position, in entry order (a null GUID and null from
    /// CountProjObjects on). Reading consecutive positions costs constant time each.
    YON::YonGUID128 GetEntryKey(unsigned int position);
    OxProjectObject* GetEntryObject(unsigned int position);

    /// Which constraints name which task GUID as their task B.
    OxTaskRefIndex& GetTaskRefIndex() { return m_objTaskRefIndex; }

private:
    /// Inserts (guid, object) into the map, keeping the reverse index in step. Registry lock held. When
    /// memory runs out, std::bad_alloc passes on and nothing has changed.
    int InsertEntry(const YON::YonGUID128& guid, OxProjectObject* object);
    /// Erases the entry keyed guid, keeping the reverse index in step. Registry lock held.
    int EraseEntry(const YON::YonGUID128& guid);
    /// Removes (object, guid) from the reverse index and returns the entry's sequence number.
    std::uint64_t TakeReverse(OxProjectObject* object, const YON::YonGUID128& guid);
    /// Makes the reverse index from the entries when it is not made yet. Registry lock held. When memory
    /// runs out, std::bad_alloc passes on and the index is still not made.
    void MakeReverse();

    ObjectMap m_objMap;
    YON::YonSpinLock m_objLock;
    YON::YonGUID128 m_objRegistryGUID;
    /// object -> (sequence number of the entry, its key), one record per entry, while m_blnReverseMade.
    /// Sequence numbers grow with each appended entry, so the smallest one of an object is its first entry
    /// in entry order.
    OxObjectKeyIndex m_objReverse;
    bool m_blnReverseMade = false;
    std::uint64_t m_intNextSequence = 0;
    OxTaskRefIndex m_objTaskRefIndex;
};

} // namespace OX::OxProject
