// Writing and reading a date: the base part, then the five fields as int members.
#include "OxDateTime.h"

#include "OxMemberElements.h"
#include "YonElement.h"
#include "YonMemberIO.h"

namespace OX::OxProject {

int OxDateTime::Save(YON::YonElement* element, const std::string& name, bool contents) {
    if (!element)
        return 0;
    YON::YonBase::Save(element, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(element, "m_intYear", m_intYear, contents);
    result &= YON::YonWriteMember(element, "m_intMonth", m_intMonth, contents);
    result &= YON::YonWriteMember(element, "m_intDay", m_intDay, contents);
    result &= YON::YonWriteMember(element, "m_intHour", m_intHour, contents);
    result &= YON::YonWriteMember(element, "m_intMinute", m_intMinute, contents);
    return result;
}

int OxDateTime::Load(YON::YonElement* element, const std::string& name) {
    if (!element)
        return 0;
    YON::YonBase::Load(element, name);
    const OxMemberElements members(element, {"m_intYear", "m_intMonth", "m_intDay", "m_intHour", "m_intMinute"});
    int result = 1;
    result &= members.Read(0, m_intYear);
    result &= members.Read(1, m_intMonth);
    result &= members.Read(2, m_intDay);
    result &= members.Read(3, m_intHour);
    result &= members.Read(4, m_intMinute);
    return result;
}

} // namespace OX::OxProject
