#pragma once
// OxExportCommand: the program's headless mode, which writes a plan file's chart without showing a window
// and without a display (the program picks the offscreen platform itself), or the plan itself as MS Project
// XML (--format mspdi, or .mspdi) or CSV (.csv) for other planners (OxInterchangeCommand), then ends:
//
//     OxProjectApp --export plan.xml out.png|out.svg|out.pdf|out.csv [--format NAME] [--scale
//     days|months|years]
//                  [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--rows FIRST-LAST] [--paper a4|letter] [--portrait]
//
// The options may come in any order around the two files. The writer is the one --format names, or else the
// one of the output's extension. The status is 0 when the file was written; 2 for arguments that cannot be
// understood; 1 for a plan that cannot be read, an unknown kind of output or a file that cannot be written;
// every failure says why in one line on standard error and leaves the output as it was. Nothing is kept
// between runs.

namespace OX::OxProject {

class OxExportCommand {
public:
    /// True when the arguments (as main receives them) ask for this mode: one of them, before any "--", is
    /// --export.
    static bool IsRequested(int argc, char** argv);
    /// Runs the mode and gives the program's exit status.
    static int Run(int argc, char** argv);
};

} // namespace OX::OxProject
