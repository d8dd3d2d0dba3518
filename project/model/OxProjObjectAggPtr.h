#pragma once
// OxProjObjectAggPtr: a reference from one project object to another, held as the target's GUID plus a
// cached pointer. Only the GUID is saved; after a file has been read the pointer is found again through
// the registry on first use. A small value, copied freely; it never owns or deletes its target and is
// not told when the target goes (owners of references clear or re-synchronise them).
//
// States: empty (no pointer, null GUID), unresolved (GUID, no pointer), resolved (both).
// Type identity: type name "OxProjObjectAggPtr"; object type 20 after construction, 29 after any
// assignment.

#include "YonBase.h"
#include "YonGUID128.h"

#include <string>

namespace OX::OxProject {

class OxProjectObject;

class OxProjObjectAggPtr : public YON::YonBase {
public:
    OxProjObjectAggPtr();
    /// Copies the pointer and the GUID; object type 20.
    OxProjObjectAggPtr(const OxProjObjectAggPtr& other);
    /// Empties the reference.
    ~OxProjObjectAggPtr() override;

    /// Copies pointer and GUID; a self-assignment changes nothing.
    OxProjObjectAggPtr& operator=(const OxProjObjectAggPtr& other);
    /// Points at object and takes its GUID; a null object empties the reference.
    OxProjObjectAggPtr& operator=(OxProjectObject* object);
    /// Takes guid and looks it up in the registry (the pointer is null when nothing is registered).
    OxProjObjectAggPtr& operator=(const YON::YonGUID128& guid);

    /// Compare the GUIDs only: a resolved and an unresolved reference to one GUID are equal.
    bool operator==(const OxProjObjectAggPtr& other) const { return m_objGUID == other.m_objGUID; }
    bool operator!=(const OxProjObjectAggPtr& other) const { return m_objGUID != other.m_objGUID; }
    bool operator<(const OxProjObjectAggPtr& other) const { return m_objGUID < other.m_objGUID; }
    bool operator<=(const OxProjObjectAggPtr& other) const { return m_objGUID <= other.m_objGUID; }
    bool operator>(const OxProjObjectAggPtr& other) const { return m_objGUID > other.m_objGUID; }
    bool operator>=(const OxProjObjectAggPtr& other) const { return m_objGUID >= other.m_objGUID; }

    /// The target: resolves a non-null GUID through the registry when no pointer is cached and caches
    /// the answer. Null when the GUID is null or not registered (tried again on the next call).
    OxProjectObject* GetObjPtr();
    /// As GetObjPtr, but resolves whenever no pointer is cached, without testing the GUID for null.
    OxProjectObject* operator->();
    /// True when there is neither a pointer nor a GUID.
    bool IsNull() const { return !m_ptrObject && m_objGUID.isNull(); }
    /// True for every reference.
    bool IsValid() const { return true; }
    void SetNull();
    /// Points at object and takes its GUID; a null object changes nothing. Reports a failure to read
    /// the GUID ("Error extracting GUID from object...") or any other failure ("Error setting
    /// pointer...", and the reference is emptied) on standard output.
    void SetObjPtr(OxProjectObject* object);
    /// Takes guid and looks it up in the registry.
    void SetObjPtr(YON::YonGUID128 guid);
    /// Re-reads the pointer from the registry in any state (null when the GUID is no longer registered).
    void SyncObjPtr();

    /// The target's GUID (null for an empty reference).
    const YON::YonGUID128& Get_objGUID() const { return m_objGUID; }
    /// The cached pointer as it stands, without any look-up; not owned.
    OxProjectObject* Get_ptrObject() const { return m_ptrObject; }

    /// Writes the base part and the GUID as member "m_objGUID".
    int Write(YON::YonElementSink& sink, const std::string& name, bool contents) override;
    /// Reads the GUID back and leaves the pointer null, to be resolved on first use.
    int Read(YON::YonElementCursor& cursor) override;

private:
    /// Type name again and object type 29, as every assignment does.
    void MarkAssigned();

    OxProjectObject* m_ptrObject = nullptr; ///< not owned
    YON::YonGUID128 m_objGUID;
};

} // namespace OX::OxProject
