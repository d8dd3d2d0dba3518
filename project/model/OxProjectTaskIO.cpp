// Writing and reading a task with its subtree and its owned constraints. Reading creates the subtasks
// and constraints and re-keys the task in the registry to the GUID it was saved with (a new task takes a
// fresh one instead when another live task holds it), so that references by GUID find it.
#include "OxProjectTask.h"

#include "OxMemberElements.h"
#include "OxProjectConstraint.h"
#include "OxProjectObjectMap.h"
#include "OxReadIdentities.h"
#include "YonElement.h"
#include "YonMemberIO.h"

#include <memory>

namespace OX::OxProject {

namespace {

// Member element names, made once rather than on every call.
const std::string kStrName = "m_strName";
const std::string kBlnDerived = "m_blnDerived";
const std::string kObjStart = "m_objStart";
const std::string kObjEnd = "m_objEnd";
const std::string kObjColor = "m_objColor";
const std::string kArrSubTasks = "m_arrSubTasks";
const std::string kArrConstraints = "m_arrConstraints";

// Calls read(item element) for every sub-element of collection whose name holds "IT_" anywhere, in
// element order, and ANDs the results into result. A null collection has no items.
template <typename Read> void ReadItems(YON::YonElement* collection, int& result, Read&& read) {
    if (!collection)
        return;
    const std::size_t count = collection->CountSubElements();
    for (std::size_t position = 0; position < count; ++position) {
        YON::YonElement* item = collection->GetSubElement(position);
        if (item && item->Get_strName().find("IT_") != std::string::npos)
            result &= read(item);
    }
}

} // namespace

int OxProjectTask::Save(YON::YonElement* element, const std::string& name, bool contents) {
    if (!element)
        return 0;
    OxObject::Save(element, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(element, kStrName, m_strName, true);
    result &= YON::YonWriteMember(element, kBlnDerived, m_blnDerived, true);
    result &= YON::YonWriteMember(element, kObjStart, m_objStart, true);
    result &= YON::YonWriteMember(element, kObjEnd, m_objEnd, true);
    result &= YON::YonWriteMember(element, kObjColor, m_objColor, true);
    result &= YON::YonWriteMember(element, kArrSubTasks, m_arrSubTasks, true);
    result &= YON::YonWriteMember(element, kArrConstraints, m_arrConstraints, true);
    return result;
}

int OxProjectTask::Load(YON::YonElement* element, const std::string& name) {
    return LoadTask(element, name, true);
}

int OxProjectTask::LoadNew(YON::YonElement* element, const std::string& name) {
    if (!element) {
        // Nothing to read: the task stays under its fresh GUID, as a constructed one.
        if (OxProjectObjectMap* registry = GetProjObjRegistry())
            registry->RegisterProjObject(this);
        return 0;
    }
    return LoadTask(element, name, false);
}

int OxProjectTask::LoadTask(YON::YonElement* element, const std::string& name, bool registered) {
    if (!element)
        return 0;
    const YON::YonGUID128 before = Get_objGUID();
    OxObject::Load(element, name);
    // Re-keying a task that has no entry yet only enters it under its GUID, or under a fresh one when
    // another live task holds that.
    if (OxProjectObjectMap* registry = GetProjObjRegistry()) {
        if (registered)
            registry->UpdateProjObject(this, Get_objGUID());
        else
            OxReadIdentities::Admit(*registry, *this);
    }
    // A task that was not registered yet cannot have been reached under its old GUID.
    if (registered && Get_objGUID() != before)
        ForgetOldIdentity(before);

    const OxMemberElements members(
        element, {kStrName, kBlnDerived, kObjStart, kObjEnd, kObjColor, kArrSubTasks, kArrConstraints});
    int result = 1;
    result &= members.Read(0, m_strName);
    result &= members.Read(1, m_blnDerived);
    result &= members.Read(2, m_objStart);
    result &= members.Read(3, m_objEnd);
    result &= members.Read(4, m_objColor);
    ReadItems(members.At(5), result, [this](YON::YonElement* item) {
        OxProjectTask* task = CreateSubTaskToBeRead("NewSubTask");
        return task->LoadNew(item, item->Get_strName());
    });
    ReadItems(members.At(6), result, [this](YON::YonElement* item) {
        // Held until this task owns it, so that running out of memory while it reads frees it.
        auto constraint = std::make_unique<OxProjectConstraint>(this);
        const int itemResult = constraint->Load(item, item->Get_strName());
        AddConstraint(constraint.get());
        constraint.release();
        return itemResult;
    });
    return result;
}

} // namespace OX::OxProject
