// Writing and reading a reference: only the GUID is stored.
#include "OxProjObjectAggPtr.h"

#include "YonElement.h"
#include "YonMemberIO.h"

namespace OX::OxProject {

namespace {

// Member element names, made once rather than on every call.
const std::string kObjGUID = "m_objGUID";

} // namespace

int OxProjObjectAggPtr::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    YON::YonBase::Write(sink, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(sink, kObjGUID, m_objGUID, contents);
    return result;
}

int OxProjObjectAggPtr::Load(YON::YonElement* element, const std::string& name) {
    if (!element)
        return 0;
    YON::YonBase::Load(element, name);
    int result = 1;
    result &= YON::YonReadMember(element, kObjGUID, m_objGUID);
    m_ptrObject = nullptr;
    return result;
}

} // namespace OX::OxProject
