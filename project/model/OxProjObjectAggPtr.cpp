/*
 * Keeps a GUID and a cached pointer to the object it names, and looks the GUID up in the registry
 * when the pointer is needed. Setting an object fills both without a look-up; setting a GUID looks
 * it up at once, and GetObjPtr tries again later if that found nothing. The pointer is not checked
 * again once cached, so a caller that knows the target has changed must call SyncObjPtr or
 * SetNull.
 */
#include "OxProjObjectAggPtr.h"

#include "OxProjectObject.h"
#include "YonObjectType.h"

#include <iostream>

namespace OX::OxProject {

OxProjObjectAggPtr::OxProjObjectAggPtr() {
    Set_strType("OxProjObjectAggPtr");
    Set_objType(YON::YON_BASE);
    m_objGUID.setNull();
}

OxProjObjectAggPtr::OxProjObjectAggPtr(const OxProjObjectAggPtr& other)
    : YonBase(other), m_ptrObject(other.m_ptrObject), m_objGUID(other.m_objGUID) {
    // The type is set afresh, so a copy of an assigned reference starts with the code of a new
    // one.
    Set_strType("OxProjObjectAggPtr");
    Set_objType(YON::YON_BASE);
}

OxProjObjectAggPtr::~OxProjObjectAggPtr() { SetNull(); }

// Called by the three assignment operators only; SetObjPtr, SetNull and SyncObjPtr leave the
// object type alone.
void OxProjObjectAggPtr::MarkAssigned() {
    Set_strType("OxProjObjectAggPtr");
    Set_objType(YON::YON_GUID128);
}

OxProjObjectAggPtr& OxProjObjectAggPtr::operator=(const OxProjObjectAggPtr& other) {
    if (this == &other)
        return *this;
    MarkAssigned();
    // The pointer is copied as cached, so an unresolved source gives an unresolved copy; the base
    // part is not assigned.
    m_ptrObject = other.m_ptrObject;
    m_objGUID = other.m_objGUID;
    return *this;
}

OxProjObjectAggPtr& OxProjObjectAggPtr::operator=(OxProjectObject* object) {
    MarkAssigned();
    if (!object) {
        SetNull();
        return *this;
    }
    m_ptrObject = object;
    m_objGUID = object->Get_objGUID();
    return *this;
}

OxProjObjectAggPtr& OxProjObjectAggPtr::operator=(const YON::YonGUID128& guid) {
    MarkAssigned();
    SetObjPtr(guid);
    return *this;
}

OxProjectObject* OxProjObjectAggPtr::GetObjPtr() {
    if (!m_ptrObject && !m_objGUID.isNull())
        m_ptrObject = OxProjectObject::Get_ProjRefPtr(m_objGUID);
    return m_ptrObject;
}

OxProjectObject* OxProjObjectAggPtr::operator->() {
    if (!m_ptrObject)
        m_ptrObject = OxProjectObject::Get_ProjRefPtr(m_objGUID);
    return m_ptrObject;
}

void OxProjObjectAggPtr::SetNull() {
    m_ptrObject = nullptr;
    m_objGUID.setNull();
}

void OxProjObjectAggPtr::SetObjPtr(OxProjectObject* object) {
    if (!object)
        return;
    try {
        m_ptrObject = object;
        try {
            m_objGUID = object->Get_objGUID();
        } catch (...) {
            std::cout << "Error extracting GUID from object...\n";
        }
    } catch (...) {
        // The inner handler catches what Get_objGUID throws, so control comes here only when the
        // output in that handler throws.
        try {
            std::cout << "Error setting pointer...\n";
        } catch (...) {
            // Standard output itself fails: the reference is still emptied below.
        }
        SetNull();
    }
}

void OxProjObjectAggPtr::SetObjPtr(YON::YonGUID128 guid) {
    m_objGUID = guid;
    m_ptrObject = OxProjectObject::Get_ProjRefPtr(m_objGUID);
}

// Replaces even a cached pointer, unlike GetObjPtr, which looks up only when there is none.
void OxProjObjectAggPtr::SyncObjPtr() { m_ptrObject = OxProjectObject::Get_ProjRefPtr(m_objGUID); }

} // namespace OX::OxProject
