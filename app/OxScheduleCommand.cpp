/*
 * Checks a plan's dates or reschedules the plan, from the command line. Run sorts the arguments
 * into three strings, refuses combinations that make no sense, and reads the plan into a local
 * model. Both commands then build an OxScheduleGraph on that model: the check prints the findings
 * of OxPlanCheck, while the reschedule applies the moves of OxRescheduler and saves the model to
 * the second file.
 */
#include "OxScheduleCommand.h"

#include "OxPlanCheck.h"
#include "OxPlanFile.h"
#include "OxProjectModel.h"
#include "OxRescheduler.h"
#include "OxScheduleGraph.h"

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace OX::OxProject;

constexpr const char* c_strUsage =
    "usage: OxProjectApp --check plan.xml | OxProjectApp --reschedule plan.xml --save out.xml";

// Gives status 2 and not 1, because 1 is the answer of a check that found something.
int Refuse(std::ostream& err, const std::string& reason) {
    err << "OxProjectApp: " << reason << "\n" << c_strUsage << "\n";
    return 2;
}

} // namespace

bool OxScheduleCommand::IsRequested(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] && (std::strcmp(argv[i], "--check") == 0 || std::strcmp(argv[i], "--reschedule") == 0))
            return true;
    return false;
}

int OxScheduleCommand::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    std::string check, reschedule, save;
    bool saveGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        // Points at the string the option fills, so the tests for a missing or repeated value are
        // written once for all three options.
        std::string* target = arg == "--check"        ? &check
                              : arg == "--reschedule" ? &reschedule
                              : arg == "--save"       ? &save
                                                      : nullptr;
        if (!target)
            return Refuse(err, "unexpected argument \"" + arg + "\"");
        if (i + 1 >= argc || !argv[i + 1] || !*argv[i + 1])
            return Refuse(err, arg + " needs a file");
        // A non-empty string can serve as the mark of an option already seen, because empty values
        // were refused just above.
        if (!target->empty())
            return Refuse(err, arg + " is given twice");
        *target = argv[++i];
        saveGiven = saveGiven || target == &save;
    }
    if (!check.empty() && (!reschedule.empty() || saveGiven))
        return Refuse(err, "--check takes one plan file and nothing else");
    if (!reschedule.empty() && !saveGiven)
        return Refuse(err, "--reschedule needs --save and the file to write");

    // The tests above leave at most one of the two names set, so an empty check means the plan to
    // reschedule.
    const std::string& path = check.empty() ? reschedule : check;
    OxProjectModel model;
    std::string error;
    if (!OxPlanFile::Open(model, path, error))
        return Refuse(err, "cannot read " + path + ": " + error);

    if (!check.empty()) {
        const OxScheduleGraph graph(model);
        const OxPlanCheck findings(graph);
        for (const OxPlanCheck::Finding& finding : findings.Findings())
            out << finding.strText << "\n";
        return findings.IsClean() ? 0 : 1;
    }
    size_t moved = 0, left = 0;
    {
        // The graph and the rescheduler refer to this stage alone and end with the block, before
        // the save; the two counts are taken out of it for the summary.
        const OxScheduleGraph graph(model);
        const OxRescheduler rescheduler(graph);
        OxRescheduler::Apply(rescheduler.Moves(), true);
        moved = rescheduler.Moves().size();
        left = rescheduler.Unscheduled().size();
    }
    if (!OxPlanFile::Save(model, save, error)) {
        err << "OxProjectApp: cannot save " << save << ": " << error << "\n";
        return 2;
    }
    // With one move and two tasks on cycles the line ends ": 1 task moved, 2 tasks on cycles left
    // as they are"; without cycles it stops after "moved". Tasks on cycles do not change the
    // status.
    out << "Rescheduled " << path << " into " << save << ": " << moved << (moved == 1 ? " task" : " tasks")
        << " moved";
    if (left)
        out << ", " << left << (left == 1 ? " task" : " tasks") << " on cycles left as they are";
    out << "\n";
    return 0;
}
