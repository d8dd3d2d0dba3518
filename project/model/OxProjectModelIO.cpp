// Writing and reading a plan: the model's toolkit part, the project dates, the top-level tasks and the
// project-level constraints. Reading appends the tasks read to those already held and does not read
// the project-level constraints back; tasks read with GUIDs that live tasks hold take fresh ones.
#include "OxProjectModel.h"

#include "OxProjectConstraint.h"
#include "OxProjectTask.h"
#include "OxReadIdentities.h"
#include "YonElement.h"
#include "YonMemberIO.h"

namespace OX::OxProject {

namespace {

// Member element names, made once rather than on every call.
const std::string kObjStart = "m_objStart";
const std::string kObjEnd = "m_objEnd";
const std::string kArrTaskColl = "m_arrTaskColl";
const std::string kArrConstraintColl = "m_arrConstraintColl";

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

int OxProjectModel::Load(YON::YonElement* element, const std::string& name) {
    if (!element)
        return 0;
    OxObject::Load(element, name);
    int result = 1;
    result &= YON::YonReadMember(element, kObjStart, m_objStart);
    result &= YON::YonReadMember(element, kObjEnd, m_objEnd);
    if (YON::YonElement* tasks = element->GetSubElement(kArrTaskColl)) {
        // Tasks whose GUIDs live tasks hold already take fresh ones, and the plan's references follow.
        OxReadIdentities identities(OxProjectObject::GetProjObjRegistry());
        const int first = CountSubTasks();
        const std::size_t count = tasks->CountSubElements();
        for (std::size_t position = 0; position < count; ++position) {
            YON::YonElement* item = tasks->GetSubElement(position);
            if (!item || item->Get_strName().find("IT_") == std::string::npos)
                continue;
            OxProjectTask* task = CreateSubTaskToBeRead("NewTask");
            result &= task->LoadNew(item, item->Get_strName());
        }
        identities.Redirect(*this, first);
    }
    return result;
}

} // namespace OX::OxProject
