/*
 * Turns the plan's task tree into a flat list of rows and then indexes the links by the row they
 * end at. LayOut walks the tree with its own stack and hands each task to Place, which appends the
 * row and its outline number; GroupLinks then maps tasks back to rows and sorts their constraints.
 * That order is required, because a link can point to a task that comes later in the tree. Build
 * runs both passes and empties the outline when either fails.
 */
#include "OxPlanOutline.h"

#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"

#include <new>
#include <unordered_map>
#include <utility>

namespace OX::OxProject {

namespace {

// A task whose subtasks are being laid out: the row it has, and the index of its next subtask.
struct Open {
    int row;
    int next; ///< index of the next subtask to look at
    int kept; ///< subtasks laid out so far, which number them
};

// Counts digits without building text, so that Place can test the budget before it writes: 9 gives
// 1, 10 gives 2. Zero would also give 1.
std::size_t DecimalSize(int value) {
    std::size_t size = 1;
    for (; value >= 10; value /= 10)
        ++size;
    return size;
}

} // namespace

// The view points into m_strNumbers, so it is good only until the next Build or the end of the
// outline. The row is not checked.
std::string_view OxPlanOutline::Number(int row) const {
    const Row& entry = m_arrRows[static_cast<std::size_t>(row)];
    return std::string_view(m_strNumbers).substr(entry.numberAt, entry.numberSize);
}

// m_arrLinkStart has one entry more than there are rows, so row + 1 can be read for the last row
// too. A row without links has equal bounds and gives an empty vector.
std::vector<OxPlanOutline::Link> OxPlanOutline::LinksInto(int row) const {
    const auto from = m_arrLinks.begin() + static_cast<std::ptrdiff_t>(m_arrLinkStart[row]);
    const auto to = m_arrLinks.begin() + static_cast<std::ptrdiff_t>(m_arrLinkStart[row + 1]);
    return std::vector<Link>(from, to);
}

bool OxPlanOutline::Build(OxProjectModel& model, std::string& error, std::size_t budget) {
    // Place appends to what is there and takes row indexes from the list's size, so a second Build
    // must start empty.
    Clear();
    try {
        if (!LayOut(model, budget)) {
            Clear();
            error = "its tasks are nested so deeply that their outline numbers would take more than " +
                    std::to_string(budget) + " bytes";
            return false;
        }
        GroupLinks();
    } catch (const std::bad_alloc&) {
        // Memory can run out in the middle of either pass; clearing keeps a caller from seeing
        // rows without their link index.
        Clear();
        error = "there is not enough memory to lay out its tasks";
        return false;
    }
    return true;
}

void OxPlanOutline::Clear() {
    m_arrRows.clear();
    m_strNumbers.clear();
    m_arrLinkStart.clear();
    m_arrLinks.clear();
    m_intLeftOut = 0;
}

bool OxPlanOutline::Place(OxProjectTask* task, int parent, int number, std::size_t budget) {
    // The extra 1 is the dot. Under a parent numbered "1.2", the tenth subtask has parentSize 4
    // and size 6, for "1.2.10".
    const std::size_t parentSize = parent < 0 ? 0 : m_arrRows[parent].numberSize + 1;
    const std::size_t size = parentSize + DecimalSize(number);
    // Tested before anything is appended; the budget covers the sum of all numbers, not a single
    // one.
    if (m_strNumbers.size() + size > budget)
        return false;
    const std::size_t at = m_strNumbers.size();
    if (parent >= 0) {
        // The parent's number is copied by offset from the same string. Rows keep offsets rather
        // than views because the string may move its buffer as it grows.
        m_strNumbers.append(m_strNumbers, m_arrRows[parent].numberAt, m_arrRows[parent].numberSize);
        m_strNumbers.push_back('.');
    }
    m_strNumbers.append(std::to_string(number));
    const int level = parent < 0 ? 1 : m_arrRows[parent].level + 1;
    m_arrRows.push_back({task, parent, level, at, size, task->CountSubTasks() > 0});
    return true;
}

bool OxPlanOutline::LayOut(OxProjectModel& model, std::size_t budget) {
    // Tree order without recursion: the tasks whose subtasks are still being laid out, deepest last. Null
    // slots are skipped and take no number.
    std::vector<Open> open;
    int topKept = 0;
    const int topCount = model.CountSubTasks();
    for (int top = 0; top < topCount; ++top) {
        OxProjectTask* task = model.GetSubTaskPtr(top);
        if (!task)
            continue;
        if (!Place(task, -1, ++topKept, budget))
            return false;
        open.push_back({static_cast<int>(m_arrRows.size()) - 1, 0, 0});
        while (!open.empty()) {
            // This reference dies at the push_back below, which may move the stack's storage, so
            // the row is copied and kept is raised before that.
            Open& current = open.back();
            OxProjectTask* parentTask = m_arrRows[current.row].task;
            if (current.next >= parentTask->CountSubTasks()) {
                open.pop_back();
                continue;
            }
            // next moves over every slot, while kept rises only for a task that is placed: the
            // slots null, A, B number A as 1 and B as 2.
            OxProjectTask* child = parentTask->GetSubTaskPtr(current.next++);
            if (!child)
                continue;
            const int parentRow = current.row;
            if (!Place(child, parentRow, ++current.kept, budget))
                return false;
            open.push_back({static_cast<int>(m_arrRows.size()) - 1, 0, 0});
        }
    }
    return true;
}

void OxPlanOutline::GroupLinks() {
    // The links, grouped by the row of their task B (a counting sort keeps each group in row order).
    std::unordered_map<const OxProjectObject*, int> rowOf;
    // Reserving for all rows avoids rehashing while the map is filled.
    rowOf.reserve(m_arrRows.size());
    for (std::size_t row = 0; row < m_arrRows.size(); ++row)
        rowOf.emplace(m_arrRows[row].task, static_cast<int>(row));
    std::vector<std::pair<int, Link>> found; // (row of task B, link)
    for (std::size_t row = 0; row < m_arrRows.size(); ++row) {
        OxProjectTask* task = m_arrRows[row].task;
        const int count = task->CountConstraints();
        for (int index = 0; index < count; ++index) {
            OxProjectConstraint* constraint = task->GetConstPtr(index);
            if (!constraint)
                continue;
            const OxProjTaskConstType kind = constraint->Get_enmConstraintType();
            const auto target = rowOf.find(constraint->GetTaskBPtr());
            // Rows never hold a null task, so an unset task B is not found here and counts as left
            // out. The kind test is a range, so it depends on the numeric order of the
            // enumerators.
            if (target == rowOf.end() || kind < OxEndToBegin || kind > OxEndToEnd) {
                ++m_intLeftOut;
                continue;
            }
            found.push_back({target->second, {static_cast<int>(row), kind}});
        }
    }
    // Each count goes one place to the right, so that the running sum below turns counts into
    // starts. With three rows, two links into row 1 and one into row 2, the array is 0, 0, 2, 1
    // and then 0, 0, 2, 3.
    m_arrLinkStart.assign(m_arrRows.size() + 1, 0);
    for (const auto& link : found)
        ++m_arrLinkStart[link.first + 1];
    for (std::size_t row = 0; row < m_arrRows.size(); ++row)
        m_arrLinkStart[row + 1] += m_arrLinkStart[row];
    // The copy is advanced as links are placed, while m_arrLinkStart keeps the group starts.
    // Dropping the last element is valid even for an empty plan, since the array then still holds
    // one zero.
    std::vector<std::size_t> fill(m_arrLinkStart.begin(), m_arrLinkStart.end() - 1);
    m_arrLinks.resize(found.size());
    for (const auto& link : found)
        m_arrLinks[fill[link.first]++] = link.second;
}

} // namespace OX::OxProject
