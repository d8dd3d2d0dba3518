#pragma once
// OxInterchangeCommand: the program's headless exchange with other planners, run without a window and
// without a display, after which the program ends:
//
//     OxProjectApp --import file.xml --save plan.xml          MS Project XML into a new plan file
//     OxProjectApp --export plan.xml out.xml --format mspdi   a plan file as MS Project XML
//     OxProjectApp --export plan.xml out.csv [--format csv]   a plan file as CSV
//
// An export's format is the one --format names, or else the one of the output's extension (xml or mspdi:
// MS Project XML; csv: CSV); other formats are left to the other exports. The import's summary goes to
// standard output, notes and failures to standard error. Files are written as plans are saved (the previous
// file stays until the new one is on disk). Status 0 when done, 1 when a file cannot be read or written, 2
// for arguments that cannot be understood.

#include <iosfwd>

namespace OX::OxProject {

class OxInterchangeCommand {
public:
    /// Whether the arguments (as main receives them) ask for this mode: --import, or --export to MS Project
    /// XML or CSV.
    static bool IsRequested(int argc, const char* const* argv);
    /// Runs the mode and gives the program's exit status.
    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

} // namespace OX::OxProject
