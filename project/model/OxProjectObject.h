#pragma once
// OxProjectObject: the base of the project objects that others refer to by identity (tasks and
// constraints). Its identity is the GUID of its toolkit object part. It gives access to the single
// process-wide registry that maps GUIDs to live project objects; it owns nothing and registers nothing
// itself (tasks register themselves).

#include "OxObject.h"
#include "YonGUID128.h"

#include <string>

namespace OX::OxProject {

class OxProjectObjectMap;

class OxProjectObject : public OX::OxCore::OxObject {
public:
    /// parent: the toolkit parent, not owned; may be null.
    explicit OxProjectObject(OX::OxCore::OxObject* parent = nullptr);
    /// Copies the toolkit part, GUID included; the copy is not registered.
    OxProjectObject(const OxProjectObject& other);
    /// Copies none of the toolkit state: the identity stays.
    OxProjectObject& operator=(const OxProjectObject& other);
    ~OxProjectObject() override;

    /// The one registry, created on the first call (also when several threads call at once) and
    /// destroyed at process end. Null only after it has been destroyed at process end.
    static OxProjectObjectMap* GetProjObjRegistry();
    /// The object registered under guid; null when none is (or the registry is gone).
    static OxProjectObject* Get_ProjRefPtr(const YON::YonGUID128& guid);
    /// The object registered under the GUID written as text; null when the text is not a GUID's text
    /// form or nothing is registered under it.
    static OxProjectObject* Get_ProjRefPtr(const std::string& text);
};

} // namespace OX::OxProject
