// Writing and reading a date: the base part, then the five fields as int members.
#include "OxDateTime.h"

#include "YonElementCursor.h"
#include "YonMemberIO.h"
#include "YonMemberNames.h"

#include <string_view>

namespace OX::OxProject {

namespace {

// Member element names, made once rather than on every call.
const std::string kIntYear = "m_intYear";
// These strings stand before kMembers because its views point into them, and initialisation within
// one source file runs from top to bottom.
const std::string kIntMonth = "m_intMonth";
const std::string kIntDay = "m_intDay";
const std::string kIntHour = "m_intHour";
const std::string kIntMinute = "m_intMinute";
// The position of a name is the index that Match yields in Read, so this order must stay that of
// the fields array there.
const std::string_view kMembers[] = {kIntYear, kIntMonth, kIntDay, kIntHour, kIntMinute};

} // namespace

int OxDateTime::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    // The result of the base part is not taken into the returned one; the same holds in Read.
    YON::YonBase::Write(sink, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(sink, kIntYear, m_intYear, contents);
    result &= YON::YonWriteMember(sink, kIntMonth, m_intMonth, contents);
    result &= YON::YonWriteMember(sink, kIntDay, m_intDay, contents);
    result &= YON::YonWriteMember(sink, kIntHour, m_intHour, contents);
    result &= YON::YonWriteMember(sink, kIntMinute, m_intMinute, contents);
    return result;
}

int OxDateTime::Read(YON::YonElementCursor& cursor) {
    YON::YonBase::Read(cursor);
    // Entry 1 is m_intMonth here as in kMembers.
    int* const fields[] = {&m_intYear, &m_intMonth, &m_intDay, &m_intHour, &m_intMinute};
    int result = 1;
    YON::YonMemberNames members(kMembers);
    // Taken before Down moves the cursor, so that depth + 1 stays the level of the members
    // throughout the loop.
    const std::size_t depth = cursor.Depth();
    for (bool on = cursor.Down(); on; on = cursor.Next(depth + 1)) {
        const std::size_t member = members.Match(cursor.Name());
        if (member != YON::YonMemberNames::kOther)
            result &= YON::YonReadMember(cursor, *fields[member]);
    }
    // One absent member makes the result 0, yet the fields read before keep their new values.
    if (!members.FoundAll())
        result &= 0;
    return result;
}

} // namespace OX::OxProject
