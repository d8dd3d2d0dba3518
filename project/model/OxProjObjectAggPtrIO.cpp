// Writing and reading a reference: only the GUID is stored.
#include "OxProjObjectAggPtr.h"

#include "YonElementCursor.h"
#include "YonMemberIO.h"
#include "YonMemberNames.h"

#include <string_view>

namespace OX::OxProject {

namespace {

// Member element names, made once rather than on every call.
const std::string kObjGUID = "m_objGUID";
const std::string_view kMembers[] = {kObjGUID};

} // namespace

int OxProjObjectAggPtr::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    YON::YonBase::Write(sink, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(sink, kObjGUID, m_objGUID, contents);
    return result;
}

int OxProjObjectAggPtr::Read(YON::YonElementCursor& cursor) {
    YON::YonBase::Read(cursor);
    int result = 1;
    YON::YonMemberNames members(kMembers);
    const std::size_t depth = cursor.Depth();
    for (bool on = cursor.Down(); on; on = cursor.Next(depth + 1))
        if (members.Match(cursor.Name()) == 0)
            result &= YON::YonReadMember(cursor, m_objGUID);
    if (!members.FoundAll())
        result &= 0;
    m_ptrObject = nullptr;
    return result;
}

} // namespace OX::OxProject
