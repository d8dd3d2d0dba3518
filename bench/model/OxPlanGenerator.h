#pragma once
// OxPlanGenerator: builds the benchmark plan "plan-N" into a project model through the model's own
// operations, in one of two shapes: "tree" (N tasks in three levels: about N/100 top-level tasks, each
// with 9 subtasks of 10 subtasks each) or "flat" (N top-level tasks). Every task but the last of its
// siblings gets one end-to-begin constraint to its next sibling; dates spread over five years from
// 1 January 2016; tasks are named "Task 1" .. "Task N" in pre-order. The same arguments always give the
// same plan (apart from the GUIDs). The model owns what is built; the generator keeps nothing.

#include <string>

namespace OX::OxProject {

class OxProjectModel;

class OxPlanGenerator {
public:
    enum Shape { Tree, Flat };

    /// count: the number of tasks (0 or less builds nothing).
    OxPlanGenerator(int count, Shape shape) : m_intCount(count), m_enmShape(shape) {}

    /// "tree" or "flat" into shape: true; any other text leaves shape and gives false.
    static bool ShapeFromText(const std::string& text, Shape& shape);

    /// Appends the plan's tasks to model, sets the project dates (1 January 2016 and 5 x 365 days later)
    /// and rebuilds the task tree once at the end.
    void BuildInto(OxProjectModel& model) const;

private:
    int m_intCount;
    Shape m_enmShape;
};

} // namespace OX::OxProject
