// Writing and reading a date: the base part, then the five fields as int members.
#include "OxDateTime.h"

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
    int result = 1;
    result &= YON::YonReadMember(element, "m_intYear", m_intYear);
    result &= YON::YonReadMember(element, "m_intMonth", m_intMonth);
    result &= YON::YonReadMember(element, "m_intDay", m_intDay);
    result &= YON::YonReadMember(element, "m_intHour", m_intHour);
    result &= YON::YonReadMember(element, "m_intMinute", m_intMinute);
    return result;
}

} // namespace OX::OxProject
