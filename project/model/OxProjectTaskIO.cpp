// Writing and reading a task with its subtree and its owned constraints. Reading creates the subtasks
// and constraints and re-keys the task in the registry to the GUID it was saved with (a new task takes a
// fresh one instead when another live task holds it), so that references by GUID find it.
#include "OxProjectTask.h"

#include "OxMemberElements.h"
#include "OxProjectConstraint.h"
#include "OxProjectObjectMap.h"
#include "OxReadIdentities.h"
#include "YonElement.h"
#include "YonElementSink.h"
#include "YonMemberIO.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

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

int OxProjectTask::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    // Depth first with a stack of the tasks being written; the sink's open elements follow the stack: each
    // task's element and, while its subtasks are written, its subtask collection. Each subtask goes as the
    // subtask collection's member routine would write it: its item element with its type information, the
    // subtask into it. An exception while one subtask is written ends that subtask
    // only, as it ends the item routine; running out of memory (std::bad_alloc) ends the whole save, as it
    // passes through the member routines.
    struct Level {
        OxProjectTask* task;
        bool items;  ///< its subtask collection is open in the sink
        bool append; ///< items are appended to a collection that had none
        unsigned int next;
        int result;
    };
    std::vector<Level> path;
    auto begin = [&path, &sink](OxProjectTask* task, const std::string& taskName, bool taskContents) {
        Level level{task, false, false, 0, 0};
        level.result = task->SaveOwnMembers(sink, taskName, taskContents);
        level.items = task->BeginSubTasks(sink, level.result, level.append);
        path.push_back(level);
    };
    begin(this, name, contents);
    for (;;) {
        try {
            Level& level = path.back();
            const unsigned int position = level.next;
            if (level.items && position < level.task->m_arrSubTasks.Size()) {
                ++level.next;
                OxProjectTask* subtask = level.task->m_arrSubTasks.At(position);
                if (!subtask)
                    continue;
                const std::string itemName = "IT_" + std::to_string(position);
                // The item element with its type information only; the subtask writes itself into it.
                sink.Open(itemName, level.append);
                try {
                    YON::YonMemberIODetail::FillObjectElement(sink, itemName, *subtask,
                                                              YON::YonMemberIODetail::kBasePtrTag, false);
                } catch (const std::bad_alloc&) {
                    throw;
                } catch (...) {
                    sink.Close();
                    continue;
                }
                begin(subtask, itemName, true);
                continue;
            }
            if (level.items) {
                level.items = false;
                sink.Close();
            }
            level.result &= YON::YonWriteMember(sink, kArrConstraints, level.task->m_arrConstraints, true);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            if (path.size() == 1)
                throw;
            if (path.back().items)
                sink.Abandon();
        }
        // The task on top is written (or given up on): on to the rest of its parent's subtasks.
        const Level finished = path.back();
        path.pop_back();
        if (path.empty())
            return finished.result;
        sink.Close();
    }
}

int OxProjectTask::SaveOwnMembers(YON::YonElementSink& sink, const std::string& name, bool contents) {
    OxObject::Write(sink, name, contents);
    int result = 1;
    result &= YON::YonWriteMember(sink, kStrName, m_strName, true);
    result &= YON::YonWriteMember(sink, kBlnDerived, m_blnDerived, true);
    result &= YON::YonWriteMember(sink, kObjStart, m_objStart, true);
    result &= YON::YonWriteMember(sink, kObjEnd, m_objEnd, true);
    result &= YON::YonWriteMember(sink, kObjColor, m_objColor, true);
    return result;
}

bool OxProjectTask::BeginSubTasks(YON::YonElementSink& sink, int& result, bool& append) {
    // The member routine of a collection without its contents makes the typed element; the container
    // part is what the collection's Save writes before its items.
    sink.Open(kArrSubTasks, false);
    try {
        YON::YonMemberIODetail::FillElement(sink, kArrSubTasks, m_arrSubTasks, false);
        m_arrSubTasks.SaveContainerPart(sink, kArrSubTasks, true);
        append = sink.CountSubElements() == 0;
        return true;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        sink.Close();
        result &= -1;
        return false;
    }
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
    // Depth first with a stack of the tasks being read: a task's own members, then each of its subtasks
    // with its whole subtree, then its constraints; each subtask's result goes into its parent's.
    struct Level {
        OxProjectTask* task;
        YON::YonElement* items;       ///< of "m_arrSubTasks"; may be null
        YON::YonElement* constraints; ///< of "m_arrConstraints"; may be null
        std::size_t next;
        int result;
    };
    std::vector<Level> path;
    auto begin = [&path](OxProjectTask* task, YON::YonElement* taskElement, const std::string& taskName,
                         bool taskRegistered) {
        Level level{task, nullptr, nullptr, 0, 1};
        task->LoadOwnMembers(taskElement, taskName, taskRegistered, level.result, level.items,
                             level.constraints);
        path.push_back(level);
    };
    begin(this, element, name, registered);
    for (;;) {
        Level& level = path.back();
        if (level.items && level.next < level.items->CountSubElements()) {
            YON::YonElement* item = level.items->GetSubElement(level.next++);
            if (!item || item->Get_strName().find("IT_") == std::string::npos)
                continue;
            OxProjectTask* subtask = level.task->CreateSubTaskToBeRead("NewSubTask");
            begin(subtask, item, item->Get_strName(), false);
            continue;
        }
        level.task->LoadConstraints(level.constraints, level.result);
        const int result = level.result;
        path.pop_back();
        if (path.empty())
            return result;
        path.back().result &= result;
    }
}

void OxProjectTask::LoadOwnMembers(YON::YonElement* element, const std::string& name, bool registered,
                                   int& result, YON::YonElement*& subTasks, YON::YonElement*& constraints) {
    NoteTreeChange(true);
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
    result &= members.Read(0, m_strName);
    result &= members.Read(1, m_blnDerived);
    result &= members.Read(2, m_objStart);
    result &= members.Read(3, m_objEnd);
    result &= members.Read(4, m_objColor);
    subTasks = members.At(5);
    constraints = members.At(6);
}

void OxProjectTask::LoadConstraints(YON::YonElement* constraints, int& result) {
    ReadItems(constraints, result, [this](YON::YonElement* item) {
        // Held until this task owns it, so that running out of memory while it reads frees it.
        auto constraint = std::make_unique<OxProjectConstraint>(this);
        const int itemResult = constraint->Load(item, item->Get_strName());
        AddConstraint(constraint.get());
        constraint.release();
        return itemResult;
    });
}

} // namespace OX::OxProject
