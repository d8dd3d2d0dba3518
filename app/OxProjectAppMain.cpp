// The program entry of the planner: reads the command line (answering --help and --version, refusing an
// unknown option with status 2), makes the toolkit application with Qt's own options, runs the main
// window until the event loop ends, and quits with status 0. Plan files named on the command line are
// opened at start as OPEN opens them. With --export it writes a plan's chart, or the plan as MS Project XML
// or CSV, headless instead (OxExportCommand, which reads that mode's own arguments), and with --import it
// makes a plan of an MS Project XML file (OxInterchangeCommand); each ends with that mode's status.

#include "FrmProjectApp.h"
#include "OxCommandLine.h"
#include "OxInterchangeCommand.h"
#include "OxScheduleCommand.h"

#include "OxApplication.h"
#include "OxExportCommand.h"
#include "OxProjectView.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#ifndef OX_VERSION
#define OX_VERSION "0"
#endif

#include <csignal>

namespace {

int RunPlanner(const OxCommandLine& line) {
    // Qt keeps its argument vector for the application's whole life: these strings outlive it.
    std::vector<std::string> toolkitArgs = line.GetToolkitArguments();
    std::vector<char*> toolkitArgv;
    for (std::string& arg : toolkitArgs)
        toolkitArgv.push_back(arg.data());
    toolkitArgv.push_back(nullptr);
    OX::OxGui::OxApplicationInit(static_cast<int>(toolkitArgs.size()), toolkitArgv.data());
    if (OX::OxGui::OxApplication* app = OX::OxGui::GetAppInstancePtr()) {
        // The desktop entry and icon that packaging/ installs under this name.
        app->SetDesktopFileName("org.oxproject.Planner");
        app->SetWindowIcon(":/icons/org.oxproject.Planner.px");
        FrmProjectApp window(nullptr);
        window.Show();
        app->Set_winID(window.Get_winID());
        app->Set_ptrWindow(&window);
        if (line.Has("--autosave"))
            window.SetAutosaveInterval(std::atoi(line.Value("--autosave").c_str()));
        // Unsaved changes of a run that did not end cleanly come first; a plan restored is not mixed with
        // the files named.
        if (!window.OfferRecovery())
            if (OX::OxProject::OxProjectView* view = window.Get_ptrProjectView())
                for (const std::string& path : line.Get_arrFiles())
                    view->OpenFile(path);
        app->Execute();
        app->Set_ptrWindow(nullptr);
    }
    if (OX::OxGui::OxApplication* app = OX::OxGui::GetAppInstancePtr()) {
        app->Quit();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A save beyond the file size limit then fails with "File too large" instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (OX::OxProject::OxExportCommand::IsRequested(argc, argv))
        return OX::OxProject::OxExportCommand::Run(argc, argv);
    try {
        // The scheduling commands and the import run without a window or a display.
        if (OxScheduleCommand::IsRequested(argc, argv))
            return OxScheduleCommand::Run(argc, argv, std::cout, std::cerr);
        if (OX::OxProject::OxInterchangeCommand::IsRequested(argc, argv))
            return OX::OxProject::OxInterchangeCommand::Run(argc, argv, std::cout, std::cerr);
        OxCommandLine line("OxProjectApp", OX_VERSION);
        // Listed by --help; run above, before anything else is read (the export too).
        line.AddOption("--check", "PLAN",
                       "Print what is wrong with the plan's dates; status 1 when anything is.");
        line.AddOption("--reschedule", "PLAN", "Reschedule the plan and write it to the file --save names.");
        line.AddOption("--save", "PATH", "The file --reschedule or --import writes.");
        line.AddOption(
            "--export", "PLAN OUTPUT",
            "Write the chart of the plan file PLAN to OUTPUT (.png, .svg or .pdf), or the plan as MS Project "
            "XML (--format mspdi) or CSV (.csv), without a window, and exit (options: --scale, --from, --to, "
            "--rows, --paper, --portrait, --format).");
        line.AddOption(
            "--import", "FILE",
            "Make a plan of the MS Project XML file FILE, write it to the file --save names, and exit.");
        line.AddOption(
            "--autosave", "SECONDS",
            "Write unsaved changes to the recovery file every SECONDS seconds (120 unless given; 0 "
            "never).");
        switch (line.Parse(argc, argv, std::cout, std::cerr)) {
        case OxCommandLine::ExitDone:
            return 0;
        case OxCommandLine::ExitBad:
            return 2;
        case OxCommandLine::Run:
            break;
        }
        return RunPlanner(line);
    } catch (...) {
        return 0;
    }
}
