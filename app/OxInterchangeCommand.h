#pragma once
// OxInterchangeCommand: the program's headless exchange with other planners, without a window and without
// a display:
//
//     OxProjectApp --import file.xml --save plan.xml          MS Project XML into a new plan file
//     OxProjectApp --export plan.xml out.xml --format mspdi   a plan file as MS Project XML
//     OxProjectApp --export plan.xml out.csv                  a plan file as CSV
//
// --import is this mode's own; the exports are writers of the program's --export (OxExportCommand), which
// chooses them by --format (mspdi, csv) or else by the output's extension (.mspdi, .xml; .csv). The import's
// summary goes to standard output, notes and failures to standard error. Files are written as plans are
// saved (the previous file stays until the new one is on disk). Status 0 when done, 1 when a file cannot be
// read or written, 2 for arguments that cannot be understood.

#include <iosfwd>
#include <string>

namespace OX::OxProject {

class OxProjectModel;

class OxInterchangeCommand {
public:
    /// Whether the arguments (as main receives them) ask for the import: one of them is --import.
    static bool IsRequested(int argc, const char* const* argv);
    /// Runs the import and gives the program's exit status.
    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

    /// The writers of --export: model to path as MS Project XML (its notes, one a line, to err) or as CSV.
    /// true when written; otherwise false with error set.
    static bool WriteMSPDI(OxProjectModel& model, const std::string& path, std::ostream& err,
                           std::string& error);
    static bool WriteCSV(OxProjectModel& model, const std::string& path, std::string& error);
};

} // namespace OX::OxProject
