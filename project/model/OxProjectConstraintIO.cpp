// Writing and reading a constraint: the toolkit part, the name, the type's text form and the two
// references (GUIDs only). The colour is not stored.
#include "OxProjectConstraint.h"

#include "OxMemberElements.h"
#include "YonElement.h"
#include "YonMemberIO.h"

namespace OX::OxProject {

namespace {

// Member element names, made once rather than on every call.
const std::string kStrName = "m_strName";
const std::string kEnmConstraintType = "m_enmConstraintType";
const std::string kPtrTaskA = "m_ptrTaskA";
const std::string kPtrTaskB = "m_ptrTaskB";

} // namespace

int OxProjectConstraint::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    OxObject::Write(sink, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(sink, kStrName, m_strName, contents);
    result &= YON::YonWriteMember(sink, kEnmConstraintType, OxConstTypeToText(m_enmConstraintType), contents);
    result &= YON::YonWriteMember(sink, kPtrTaskA, m_ptrTaskA, contents);
    result &= YON::YonWriteMember(sink, kPtrTaskB, m_ptrTaskB, contents);
    return result;
}

int OxProjectConstraint::Load(YON::YonElement* element, const std::string& name) {
    if (!element)
        return 0;
    OxObject::Load(element, name);
    const OxMemberElements members(element, {kStrName, kEnmConstraintType, kPtrTaskA, kPtrTaskB});
    int result = 1;
    result &= members.Read(0, m_strName);
    std::string typeText;
    const int typeResult = members.Read(1, typeText);
    if (typeResult == 1)
        OxConstTypeFromText(typeText, m_enmConstraintType);
    result &= typeResult;
    result &= members.Read(2, m_ptrTaskA);
    result &= members.Read(3, m_ptrTaskB);
    ReindexTaskB();
    return result;
}

} // namespace OX::OxProject
