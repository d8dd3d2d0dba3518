// Writing and reading a task with its subtree and its owned constraints. Reading creates the subtasks
// and constraints and re-keys the task in the registry to the GUID it was saved with (a new task takes a
// fresh one instead when another live task holds it), so that references by GUID find it.
#include "OxProjectTask.h"

#include "OxProjectConstraint.h"
#include "OxProjectObjectMap.h"
#include "OxReadIdentities.h"
#include "YonElementCursor.h"
#include "YonElementSink.h"
#include "YonMemberIO.h"
#include "YonMemberNames.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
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
enum Member : std::size_t { kName, kDerived, kStart, kEnd, kColor, kSubTasks, kConstraints };
const std::string_view kMembers[] = {kStrName,  kBlnDerived,  kObjStart,      kObjEnd,
                                     kObjColor, kArrSubTasks, kArrConstraints};

} // namespace

// The constraints of a walk that reads tasks, each filed in the task reference index a few constraints after
// it was read, in the order they were read (so that the index ends as filing each at once leaves it): the
// place of its filing is fetched when it is read, and is at hand when it is filed. Nothing consults the index
// while tasks are read. Every constraint handed over is filed by Flush or, when reading ends by an
// exception, by the destructor (as far as memory allows).
class OxProjectTask::PendingFilings {
public:
    explicit PendingFilings(OxTaskRefIndex* index) : m_ptrIndex(index) {}
    PendingFilings(const PendingFilings&) = delete;
    PendingFilings& operator=(const PendingFilings&) = delete;
    ~PendingFilings() {
        while (m_intCount != 0) {
            try {
                FileOldest();
            } catch (const std::bad_alloc&) {
                // That constraint stays unfiled, as a filing that runs out of memory leaves it.
            }
        }
    }

    void Add(OxProjectConstraint* constraint) {
        if (!m_ptrIndex) {
            constraint->ReindexTaskB();
            return;
        }
        if (m_intCount == kMost)
            FileOldest();
        m_ptrIndex->Prefetch(constraint->m_ptrTaskB.Get_objGUID());
        m_arrPending[(m_intFirst + m_intCount) % kMost] = constraint;
        ++m_intCount;
    }
    /// Files every constraint still pending; running out of memory passes std::bad_alloc on.
    void Flush() {
        while (m_intCount != 0)
            FileOldest();
    }

private:
    static constexpr std::size_t kMost = 4;

    void FileOldest() {
        OxProjectConstraint* constraint = m_arrPending[m_intFirst];
        m_intFirst = (m_intFirst + 1) % kMost;
        --m_intCount;
        constraint->ReindexTaskB();
    }

    OxTaskRefIndex* m_ptrIndex; ///< not owned; null without a registry
    OxProjectConstraint* m_arrPending[kMost] = {};
    std::size_t m_intFirst = 0;
    std::size_t m_intCount = 0;
};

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

int OxProjectTask::Read(YON::YonElementCursor& cursor) { return ReadTask(cursor, true); }

int OxProjectTask::ReadNew(YON::YonElementCursor& cursor) { return ReadTask(cursor, false); }

int OxProjectTask::ReadTask(YON::YonElementCursor& cursor, bool registered) {
    // Depth first with a stack of the tasks being read, the cursor's position following it: a task's
    // members in document order, and on meeting its subtask collection, each subtask with its whole
    // subtree before the task's next member. Each subtask's result goes into its parent's.
    enum class Step : std::uint8_t { FirstMember, NextMember, FirstSubTask, NextSubTask };
    struct Level {
        OxProjectTask* task;
        YON::YonMemberNames members;
        std::size_t depth; ///< of the task's element
        Step step;
        int result;
        bool owesAdmit; ///< the task is to enter the registry before its subtasks and constraints
    };
    OxProjectObjectMap* const registry = GetProjObjRegistry();
    PendingFilings filings(registry ? &registry->GetTaskRefIndex() : nullptr);
    // This task is the bottom of the stack, kept apart so that reading a task without subtasks takes no
    // memory for the walk.
    ReadObjectPart(cursor, registered);
    Level bottom{this, YON::YonMemberNames(kMembers), cursor.Depth(), Step::FirstMember, 1, !registered};
    std::vector<Level> above;
    auto begin = [&above, &cursor](OxProjectTask* task) {
        task->ReadObjectPart(cursor, false);
        above.push_back(
            Level{task, YON::YonMemberNames(kMembers), cursor.Depth(), Step::FirstMember, 1, true});
    };
    const auto admit = [](Level& level) {
        if (level.owesAdmit) {
            level.owesAdmit = false;
            level.task->Admit();
        }
    };
    for (;;) {
        Level& level = above.empty() ? bottom : above.back();
        if (level.step == Step::FirstSubTask || level.step == Step::NextSubTask) {
            const bool on = level.step == Step::FirstSubTask ? cursor.Down() : cursor.Next(level.depth + 2);
            level.step = Step::NextSubTask;
            if (on) {
                if (YON::YonMemberNames::IsItemName(cursor.Name()))
                    begin(level.task->CreateSubTaskToBeRead("NewSubTask"));
                continue;
            }
        }
        const bool on = level.step == Step::FirstMember ? cursor.Down() : cursor.Next(level.depth + 1);
        level.step = Step::NextMember;
        if (on) {
            OxProjectTask& task = *level.task;
            switch (level.members.Match(cursor.Name())) {
            case kName:
                level.result &= YON::YonReadMember(cursor, task.m_strName);
                break;
            case kDerived:
                level.result &= YON::YonReadMember(cursor, task.m_blnDerived);
                break;
            case kStart:
                level.result &= YON::YonReadMember(cursor, task.m_objStart);
                break;
            case kEnd:
                level.result &= YON::YonReadMember(cursor, task.m_objEnd);
                break;
            case kColor:
                level.result &= YON::YonReadMember(cursor, task.m_objColor);
                break;
            case kSubTasks:
                admit(level);
                level.step = Step::FirstSubTask;
                break;
            case kConstraints:
                admit(level);
                task.ReadConstraints(cursor, level.result, filings);
                break;
            default:
                break;
            }
            continue;
        }
        admit(level);
        // A missing member counts 0, but for the two collections.
        for (std::size_t own = kName; own <= kColor; ++own)
            if (!level.members.Found(own))
                level.result &= 0;
        const int result = level.result;
        if (above.empty()) {
            filings.Flush();
            return result;
        }
        above.pop_back();
        (above.empty() ? bottom : above.back()).result &= result;
    }
}

void OxProjectTask::ReadObjectPart(YON::YonElementCursor& cursor, bool registered) {
    NoteTreeChange(true);
    const YON::YonGUID128 before = Get_objGUID();
    OxObject::Read(cursor);
    OxProjectObjectMap* registry = GetProjObjRegistry();
    if (!registry)
        return;
    if (!registered) {
        // Its entry is made once its own members are read (Admit); meanwhile the place is fetched.
        registry->Prefetch(Get_objGUID());
        return;
    }
    registry->UpdateProjObject(this, Get_objGUID());
    if (Get_objGUID() != before)
        ForgetOldIdentity(before);
}

void OxProjectTask::Admit() {
    // A task that has no entry yet enters under its GUID, or under a fresh one when another live task holds
    // that. It cannot have been reached under its old GUID.
    if (OxProjectObjectMap* registry = GetProjObjRegistry())
        OxReadIdentities::Admit(*registry, *this);
}

void OxProjectTask::ReadConstraints(YON::YonElementCursor& cursor, int& result, PendingFilings& filings) {
    const std::size_t depth = cursor.Depth();
    for (bool on = cursor.Down(); on; on = cursor.Next(depth + 1)) {
        if (!YON::YonMemberNames::IsItemName(cursor.Name()))
            continue;
        // Held until this task owns it, so that running out of memory while it reads frees it.
        auto constraint = std::make_unique<OxProjectConstraint>(this);
        const int itemResult = constraint->ReadMembers(cursor);
        AddConstraint(constraint.get());
        filings.Add(constraint.release());
        result &= itemResult;
    }
}

} // namespace OX::OxProject
