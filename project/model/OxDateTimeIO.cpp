// Writing and reading a date: the base part, then the five fields as int members.
#include "OxDateTime.h"

#include "OxMemberElements.h"
#include "YonElement.h"
#include "YonMemberIO.h"

namespace OX::OxProject {

namespace {

// Member element names, made once rather than on every call.
const std::string kIntYear = "m_intYear";
const std::string kIntMonth = "m_intMonth";
const std::string kIntDay = "m_intDay";
const std::string kIntHour = "m_intHour";
const std::string kIntMinute = "m_intMinute";

} // namespace

int OxDateTime::Save(YON::YonElement* element, const std::string& name, bool contents) {
    if (!element)
        return 0;
    YON::YonBase::Save(element, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(element, kIntYear, m_intYear, contents);
    result &= YON::YonWriteMember(element, kIntMonth, m_intMonth, contents);
    result &= YON::YonWriteMember(element, kIntDay, m_intDay, contents);
    result &= YON::YonWriteMember(element, kIntHour, m_intHour, contents);
    result &= YON::YonWriteMember(element, kIntMinute, m_intMinute, contents);
    return result;
}

int OxDateTime::Load(YON::YonElement* element, const std::string& name) {
    if (!element)
        return 0;
    YON::YonBase::Load(element, name);
    const OxMemberElements members(element, {kIntYear, kIntMonth, kIntDay, kIntHour, kIntMinute});
    int result = 1;
    result &= members.Read(0, m_intYear);
    result &= members.Read(1, m_intMonth);
    result &= members.Read(2, m_intDay);
    result &= members.Read(3, m_intHour);
    result &= members.Read(4, m_intMinute);
    return result;
}

} // namespace OX::OxProject
