// libFuzzer target of the MS Project XML importer. Every input is imported into an empty plan: a refusal must
// give a reason and add nothing; an import must add as many tasks and links as its report says, and the
// plan exported and imported again must export to the same text (a fixed point). Any other outcome, a
// crash or a sanitizer report is a finding.

#include "OxImportReport.h"
#include "OxMSPDIExporter.h"
#include "OxMSPDIImporter.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace OX::OxProject;

namespace {

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

/// Tasks and constraints of the whole plan, without recursion.
void Count(OxProjectModel& model, int& tasks, int& links) {
    tasks = 0;
    links = 0;
    std::vector<OxProjectTask*> open;
    for (int index = 0; index < model.CountSubTasks(); ++index)
        open.push_back(model.GetSubTaskPtr(index));
    while (!open.empty()) {
        OxProjectTask* task = open.back();
        open.pop_back();
        ++tasks;
        links += task->CountConstraints();
        for (int index = 0; index < task->CountSubTasks(); ++index)
            open.push_back(task->GetSubTaskPtr(index));
    }
}

std::string Export(OxProjectModel& model) {
    std::string text;
    std::vector<std::string> notes;
    std::string error;
    if (!OxMSPDIExporter::ToText(model, text, notes, error))
        Fail("an imported plan does not export", error);
    return text;
}

void Check(std::string_view input) {
    OxProjectModel model;
    OxImportReport report;
    std::string error;
    if (!OxMSPDIImporter::ImportText(model, input, report, error)) {
        if (error.empty() || model.CountSubTasks() != 0)
            Fail("a refusal without a reason or with tasks added", error);
        return;
    }
    int tasks = 0;
    int links = 0;
    Count(model, tasks, links);
    if (tasks != report.Get_intTasks() || links != report.Get_intLinks() ||
        model.CountRows() != unsigned(tasks))
        Fail("the report or the tree does not match the plan", report.Summary());
    const std::string first = Export(model);
    OxProjectModel again;
    if (!OxMSPDIImporter::ImportText(again, first, report, error))
        Fail("an export is refused", error);
    if (Export(again) != first)
        Fail("export and import are no fixed point", first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check(std::string_view(reinterpret_cast<const char*>(data), size));
    OxProjectObject::GetProjObjRegistry()->ClearRegistry();
    return 0;
}
