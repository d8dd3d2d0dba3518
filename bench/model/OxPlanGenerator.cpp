/*
 * Fills a project model with a synthetic plan whose names, dates, colours and links depend only on
 * the task count and the shape. BuildInto sets the project's dates, then draws tasks one at a time
 * from a Builder, which numbers them in pre-order and derives each task's values from its number.
 * Once a group of siblings is complete it is chained with constraints, and the model's tree is
 * rebuilt once at the very end. Nothing here empties the model first, so callers pass a new one.
 */
#include "OxPlanGenerator.h"

#include "OxColor.h"
#include "OxDateTime.h"
#include "OxProjTaskConstType.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace OX::OxProject {

namespace {

// A full top-level task stands for 1 + 9 + 9 * 10 = 100 tasks, so 100,000 tasks make 1,000
// top-level ones.
constexpr int kMiddlePerTop = 9;
constexpr int kLeavesPerMiddle = 10;
constexpr int kSpanDays = 5 * 365;

OxDateTime DateAt(int dayOffset) {
    namespace chr = std::chrono;
    // Going through sys_days lets the calendar handle month lengths and leap years: offset 59
    // gives 29 February 2016, and kSpanDays (1825) gives 30 December 2020.
    const chr::year_month_day ymd(chr::sys_days(chr::year(2016) / chr::January / 1) + chr::days(dayOffset));
    OxDateTime date;
    date.Set_intDay(static_cast<int>(static_cast<unsigned>(ymd.day())));
    date.Set_intMonth(static_cast<int>(static_cast<unsigned>(ymd.month())));
    date.Set_intYear(static_cast<int>(ymd.year()));
    return date;
}

// Names, dates and colours by pre-order number, and the sibling links of one level.
class Builder {
public:
    explicit Builder(int count) : m_intCount(count) {}

    // Next does not check the count itself, so callers ask this before each call.
    bool Done() const { return m_intMade >= m_intCount; }

    // Makes the next task below parent (null: top level), filled in by its number.
    OxProjectTask* Next(OxProjectModel& model, OxProjectTask* parent) {
        const int number = m_intMade++;
        const std::string name = "Task " + std::to_string(number + 1);
        OxProjectTask* task = parent ? parent->CreateSubTask(name) : model.CreateSubTask(name);
        // Spreads the starts evenly over the span; the product needs 64 bits for large counts.
        // With 100,000 tasks, number 50,000 starts on day 897 and ends on day 918. The start stays
        // below 1795 and a task lasts at most 28 days, so no end passes kSpanDays. The count must
        // not be zero.
        const int start = static_cast<int>(std::int64_t{number} * (kSpanDays - 30) / m_intCount);
        task->Set_objStart(DateAt(start));
        task->Set_objEnd(DateAt(start + 1 + number % 28));
        static const int palette[][3] = {
            {255, 255, 255}, {200, 80, 80}, {80, 160, 80}, {80, 80, 200}, {220, 180, 40}};
        // The modulus must match the number of palette rows.
        const auto& rgb = palette[number % 5];
        task->Set_objColor(OX::OxCore::OxColor(rgb[0], rgb[1], rgb[2], 255));
        return task;
    }

    // One end-to-begin constraint from each task to its next sibling.
    static void LinkSiblings(const std::vector<OxProjectTask*>& siblings) {
        // Written as i + 1 < size because size() - 1 would wrap around for an empty list. Lists of
        // none or one get no constraint.
        for (std::size_t i = 0; i + 1 < siblings.size(); ++i) {
            auto* constraint = new OxProjectConstraint(siblings[i]);
            constraint->Set_enmConstraintType(OxEndToBegin);
            siblings[i]->AddConstraint(constraint);
            constraint->SetTaskBPtr(siblings[i + 1]);
            constraint->Set_strName(siblings[i]->Get_strName() + "_TO_" + siblings[i + 1]->Get_strName());
        }
    }

private:
    int m_intCount;
    int m_intMade = 0;
};

} // namespace

bool OxPlanGenerator::ShapeFromText(const std::string& text, Shape& shape) {
    // The match is exact and case-sensitive; on failure shape keeps its value.
    if (text == "tree")
        shape = Tree;
    else if (text == "flat")
        shape = Flat;
    else
        return false;
    return true;
}

void OxPlanGenerator::BuildInto(OxProjectModel& model) const {
    model.Set_objStart(DateAt(0));
    model.Set_objEnd(DateAt(kSpanDays));
    // An empty plan still gets its dates, but no tree rebuild.
    if (m_intCount <= 0)
        return;
    Builder builder(m_intCount);
    std::vector<OxProjectTask*> tops;
    if (m_enmShape == Flat) {
        tops.reserve(static_cast<std::size_t>(m_intCount));
        while (!builder.Done())
            tops.push_back(builder.Next(model, nullptr));
    } else {
        std::vector<OxProjectTask*> middles;
        std::vector<OxProjectTask*> leaves;
        // Each level checks Done, so the count may run out anywhere: 15 tasks give one top-level
        // task, a middle one with ten leaves and a second with two.
        while (!builder.Done()) {
            OxProjectTask* top = builder.Next(model, nullptr);
            tops.push_back(top);
            middles.clear();
            for (int m = 0; m < kMiddlePerTop && !builder.Done(); ++m) {
                OxProjectTask* middle = builder.Next(model, top);
                middles.push_back(middle);
                // Without clearing, the next links would also join leaves of different parents.
                leaves.clear();
                for (int l = 0; l < kLeavesPerMiddle && !builder.Done(); ++l)
                    leaves.push_back(builder.Next(model, middle));
                Builder::LinkSiblings(leaves);
            }
            Builder::LinkSiblings(middles);
        }
    }
    Builder::LinkSiblings(tops);
    model.UpdateSyncModel();
}

} // namespace OX::OxProject
