/*
 * Gives each interchange test its own folder and an empty registry afterwards, and turns plans
 * into text for comparison. ImportedContent imports into a model of its own and describes it
 * through Content, so an imported plan and one built in code come out in the same form.
 */
#include "OxInterchangeTestSupport.h"

#include "OxImportReport.h"
#include "OxMSPDIImporter.h"
#include "OxProjTaskConstType.h"
#include "OxProjectConstraint.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "OxTestFolder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

using namespace OX::OxProject;

namespace OxTest {

void InterchangeTest::SetUp() {
    // current_test_info is null outside a running test, so the folder can be made here but not in
    // static set-up.
    m_folder = OxTestFolder::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
}

void InterchangeTest::TearDown() { OxProjectObject::GetProjObjRegistry()->ClearRegistry(); }

// Binary mode keeps CRLF as it stands, which the CSV comparisons need. A file that cannot be
// opened reads as empty text.
std::string InterchangeTest::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void InterchangeTest::WriteFile(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file can be read as soon as
    // the call returns.
    std::ofstream(path, std::ios::binary) << text;
}

std::string InterchangeTest::SamplePath(const std::string& name) {
    return std::string(OX_MSPDI_SAMPLES) + "/" + name;
}

namespace {

std::string DayOf(const OxDateTime& date) { return date.GetYYYYMMDD(); }

} // namespace

std::string Content(OxProjectModel& model) {
    std::ostringstream out;
    out << "project \"" << model.Get_strName() << "\" " << DayOf(model.Get_objStart()) << " - "
        << DayOf(model.Get_objEnd()) << "\n";
    // Tree order with outline numbers, without recursion.
    std::map<const OxProjectObject*, std::string> numberOf;
    std::vector<std::pair<OxProjectTask*, std::string>> order;
    std::vector<std::pair<OxProjectTask*, std::string>> stack;
    // Pushed last to first, so that the first task is popped first. With 1 (children 1.1 and 1.2)
    // and 2, the pops give 1, 1.1, 1.2, 2.
    for (int top = model.CountSubTasks() - 1; top >= 0; --top)
        stack.push_back({model.GetSubTaskPtr(top), std::to_string(top + 1)});
    while (!stack.empty()) {
        // Copies the pair; a reference would dangle after pop_back.
        auto [task, number] = stack.back();
        stack.pop_back();
        order.push_back({task, number});
        numberOf[task] = number;
        for (int sub = task->CountSubTasks() - 1; sub >= 0; --sub)
            stack.push_back({task->GetSubTaskPtr(sub), number + "." + std::to_string(sub + 1)});
    }
    std::vector<std::string> links;
    // Links wait for this second pass because one may point to a task further down the tree, whose
    // number is known only once the walk is over.
    for (const auto& [task, number] : order) {
        out << number << " \"" << task->Get_strName() << "\" " << DayOf(task->Get_objStart()) << " - "
            << DayOf(task->Get_objEnd()) << "\n";
        for (int index = 0; index < task->CountConstraints(); ++index) {
            OxProjectConstraint* constraint = task->GetConstPtr(index);
            const auto target = numberOf.find(constraint->GetTaskBPtr());
            // A link whose target is null or not in this plan shows as "?".
            links.push_back(number + " -> " + (target == numberOf.end() ? std::string("?") : target->second) +
                            " " + OxConstTypeToText(constraint->Get_enmConstraintType()));
        }
    }
    // Sorted as text, so 10 comes before 2; it only matters that equal sets of links give equal
    // lines, whatever order they were added in.
    std::sort(links.begin(), links.end());
    for (const std::string& link : links)
        out << link << "\n";
    return out.str();
}

std::string ImportedContent(const std::string& text) {
    OxProjectModel model;
    OxImportReport report;
    std::string error;
    EXPECT_TRUE(OxMSPDIImporter::ImportText(model, text, report, error)) << error;
    // The content is taken before the tasks are deleted; the string doesn't depend on the model
    // afterwards.
    const std::string content = Content(model);
    model.DeleteAllSubTasks();
    return content;
}

} // namespace OxTest
