/*
 * Turns an MS Project XML file into a plan file, and gives the export mode its two writers. Run
 * collects both paths through ReadOption, imports into a model that lives for that call, prints
 * the report and then saves, so a failed import never reaches the save. Import, export and save
 * signal failure by returning false with the reason in error; Run turns that into a status through
 * Fail, while the writers hand it back to their caller.
 */
#include "OxInterchangeCommand.h"

#include "OxCSVExporter.h"
#include "OxImportReport.h"
#include "OxMSPDIExporter.h"
#include "OxMSPDIImporter.h"
#include "OxPlanFile.h"
#include "OxProjectModel.h"

#include <cstring>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

namespace OX::OxProject {

namespace {

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

const char* const kUsageText = "usage: OxProjectApp --import file.xml --save plan.xml";

// Returns the status it was given, so a caller can report and leave in one statement. The usage
// line is added for status 2 alone, where the arguments are the trouble rather than a file.
int Fail(std::ostream& err, int status, const std::string& message) {
    err << "OxProjectApp: " << message << "\n";
    if (status == kUsage)
        err << kUsageText << "\n";
    return status;
}

/// The value of the option at argv[index] ("--save PATH" or "--save=PATH") into value, moving index past
/// it. false when name is not the option there; error is set when it is but its value is missing.
bool ReadOption(int argc, const char* const* argv, int& index, const char* name, std::string& value,
                std::string& error) {
    const char* argument = argv[index];
    const std::size_t length = std::strlen(name);
    if (!argument || std::strncmp(argument, name, length) != 0)
        return false;
    // For --save the length is 6: in "--save=plan.xml" the character at 6 is '=' and the value
    // starts at 7, while "--saves" has an 's' there and is turned away below.
    if (argument[length] == '=') {
        value = argument + length + 1;
        return true;
    }
    if (argument[length] != '\0')
        return false;
    if (index + 1 >= argc || !argv[index + 1])
        error = std::string(name) + " needs a file name";
    else
        value = argv[++index];
    return true;
}

} // namespace

bool OxInterchangeCommand::IsRequested(int argc, const char* const* argv) {
    for (int index = 1; index < argc; ++index) {
        // The 9 characters compared include the '=', so "--important" does not ask for the import.
        if (argv[index] &&
            (std::strcmp(argv[index], "--import") == 0 || std::strncmp(argv[index], "--import=", 9) == 0))
            return true;
    }
    return false;
}

int OxInterchangeCommand::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    std::string import;
    std::string save;
    bool saveGiven = false;
    std::string error;
    for (int index = 1; index < argc; ++index) {
        std::string value;
        if (ReadOption(argc, argv, index, "--import", value, error)) {
            import = value;
        } else if (ReadOption(argc, argv, index, "--save", value, error)) {
            save = value;
            saveGiven = true;
        } else {
            return Fail(err, kUsage,
                        std::string("--import takes nothing but --save, not \"") +
                            (argv[index] ? argv[index] : "") + "\"");
        }
        // ReadOption also returns true for an option whose value is missing, so error has to be
        // looked at before the next argument.
        if (!error.empty())
            return Fail(err, kUsage, error);
    }
    if (!saveGiven)
        return Fail(err, kUsage, "--import needs --save and the plan file to write");
    try {
        OxProjectModel model;
        OxImportReport report;
        if (!OxMSPDIImporter::Import(model, import, report, error))
            return Fail(err, kFailed, error);
        // The summary is printed before the save, so it stays on the output even when the save
        // then fails.
        out << report.Text() << "\n";
        if (!OxPlanFile::Save(model, save, error))
            return Fail(err, kFailed, error);
        return kDone;
    } catch (const std::exception& failure) {
        return Fail(err, kFailed, std::string("the import failed: ") + failure.what());
    }
}

bool OxInterchangeCommand::WriteMSPDI(OxProjectModel& model, const std::string& path, std::ostream& err,
                                      std::string& error) {
    std::vector<std::string> notes;
    if (!OxMSPDIExporter::Export(model, path, notes, error))
        return false;
    // Notes are printed after a successful export; on failure the caller gets error alone.
    for (const std::string& note : notes)
        err << "OxProjectApp: \"" << path << "\": " << note << "\n";
    return true;
}

bool OxInterchangeCommand::WriteCSV(OxProjectModel& model, const std::string& path, std::string& error) {
    return OxCSVExporter::Export(model, path, error);
}

} // namespace OX::OxProject
