#include "OxProjectObject.h"

#include "OxProjectObjectMap.h"

namespace OX::OxProject {

namespace {

// Set once the process-wide registry has been destroyed, so that objects destroyed later at process
// end find no registry instead of a dead one. Constant-initialised, so it is valid at every moment.
bool g_blnRegistryGone = false;

// Holds the process-wide registry and marks it gone before its destruction.
struct RegistryHolder {
    OxProjectObjectMap objRegistry;
    ~RegistryHolder() { g_blnRegistryGone = true; }
};

} // namespace

OxProjectObject::OxProjectObject(OX::OxCore::OxObject* parent) : OxObject(parent) {}

OxProjectObject::OxProjectObject(const OxProjectObject& other) : OxObject(other) {}

OxProjectObject& OxProjectObject::operator=(const OxProjectObject& other) {
    OxObject::operator=(other);
    return *this;
}

OxProjectObject::~OxProjectObject() = default;

OxProjectObjectMap* OxProjectObject::GetProjObjRegistry() {
    if (g_blnRegistryGone)
        return nullptr;
    static RegistryHolder holder;
    return &holder.objRegistry;
}

OxProjectObject* OxProjectObject::Get_ProjRefPtr(const YON::YonGUID128& guid) {
    OxProjectObjectMap* registry = GetProjObjRegistry();
    return registry ? registry->GetProjObjectPtr(guid) : nullptr;
}

OxProjectObject* OxProjectObject::Get_ProjRefPtr(const std::string& text) {
    YON::YonGUID128 guid;
    if (!guid.fromStdString(text))
        return nullptr;
    return Get_ProjRefPtr(guid);
}

} // namespace OX::OxProject
