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

int OxDateTime::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    YON::YonBase::Write(sink, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(sink, kIntYear, m_intYear, contents);
    result &= YON::YonWriteMember(sink, kIntMonth, m_intMonth, contents);
    result &= YON::YonWriteMember(sink, kIntDay, m_intDay, contents);
    result &= YON::YonWriteMember(sink, kIntHour, m_intHour, contents);
    result &= YON::YonWriteMember(sink, kIntMinute, m_intMinute, contents);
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
