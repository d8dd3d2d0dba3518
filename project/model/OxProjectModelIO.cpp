// Writing and reading a plan: the model's toolkit part, the project dates, the top-level tasks and the
// project-level constraints. Reading appends the tasks read to those already held and does not read
// the project-level constraints back; tasks read with GUIDs that live tasks hold take fresh ones.
#include "OxProjectModel.h"

#include "OxProjectConstraint.h"
#include "OxProjectTask.h"
#include "OxReadIdentities.h"
#include "YonElementCursor.h"
#include "YonMemberIO.h"
#include "YonMemberNames.h"

#include <string_view>

namespace OX::OxProject {

namespace {

// Member element names, made once rather than on every call.
const std::string kObjStart = "m_objStart";
const std::string kObjEnd = "m_objEnd";
const std::string kArrTaskColl = "m_arrTaskColl";
const std::string kArrConstraintColl = "m_arrConstraintColl";
// What is read back: the project-level constraints are not.
enum Member : std::size_t { kStart, kEnd, kTasks };
const std::string_view kMembers[] = {kObjStart, kObjEnd, kArrTaskColl};

} // namespace

int OxProjectModel::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    OxObject::Write(sink, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(sink, kObjStart, m_objStart, true);
    result &= YON::YonWriteMember(sink, kObjEnd, m_objEnd, true);
    result &= YON::YonWriteMember(sink, kArrTaskColl, m_arrTaskColl, true);
    result &= YON::YonWriteMember(sink, kArrConstraintColl, m_arrConstraintColl, true);
    return result;
}

int OxProjectModel::Read(YON::YonElementCursor& cursor) {
    OxObject::Read(cursor);
    int result = 1;
    YON::YonMemberNames members(kMembers);
    const std::size_t depth = cursor.Depth();
    for (bool on = cursor.Down(); on; on = cursor.Next(depth + 1)) {
        const std::size_t member = members.Match(cursor.Name());
        if (member == kStart) {
            result &= YON::YonReadMember(cursor, m_objStart);
        } else if (member == kEnd) {
            result &= YON::YonReadMember(cursor, m_objEnd);
        } else if (member == kTasks) {
            // Tasks whose GUIDs live tasks hold already take fresh ones, and the plan's references follow.
            OxReadIdentities identities(OxProjectObject::GetProjObjRegistry());
            const int first = CountSubTasks();
            for (bool item = cursor.Down(); item; item = cursor.Next(depth + 2))
                if (YON::YonMemberNames::IsItemName(cursor.Name()))
                    result &= CreateSubTaskToBeRead("NewTask")->ReadNew(cursor);
            if (cursor.Failed())
                return result;
            identities.Redirect(*this, first);
        }
    }
    // A missing date counts 0; missing tasks do not.
    if (!members.Found(kStart) || !members.Found(kEnd))
        result &= 0;
    return result;
}

} // namespace OX::OxProject
