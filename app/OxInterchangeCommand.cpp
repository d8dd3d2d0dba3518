#include "OxInterchangeCommand.h"

#include "OxCSVExporter.h"
#include "OxImportReport.h"
#include "OxMSPDIExporter.h"
#include "OxMSPDIImporter.h"
#include "OxPlanFile.h"
#include "OxProjectModel.h"

#include <cctype>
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

const char* const kUsageText = "usage: OxProjectApp --import file.xml --save plan.xml\n"
                               "       OxProjectApp --export plan.xml out.xml|out.csv [--format mspdi|csv]";

enum class Format { None, MSPDI, CSV };

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

Format FormatNamed(const std::string& name) {
    const std::string lower = Lower(name);
    if (lower == "mspdi" || lower == "xml")
        return Format::MSPDI;
    if (lower == "csv")
        return Format::CSV;
    return Format::None;
}

/// What the arguments ask for.
struct Request {
    std::string strImport;
    std::string strSave;
    std::string strExport;
    std::string strFormat;
    std::vector<std::string> arrPlain; ///< arguments that are no option nor an option's value
    bool blnImport = false;
    bool blnSave = false;
    bool blnExport = false;
    bool blnFormat = false;
};

/// Reads the arguments into request; false with the reason in error. Each option takes the next argument
/// or the text after "=".
bool Parse(int argc, const char* const* argv, Request& request, std::string& error) {
    struct Option {
        const char* name;
        std::string Request::*value;
        bool Request::*given;
    };
    const Option options[] = {
        {"--import", &Request::strImport, &Request::blnImport},
        {"--save", &Request::strSave, &Request::blnSave},
        {"--export", &Request::strExport, &Request::blnExport},
        {"--format", &Request::strFormat, &Request::blnFormat},
    };
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index] ? argv[index] : "";
        const Option* matched = nullptr;
        std::string value;
        bool inlineValue = false;
        for (const Option& option : options) {
            const std::size_t length = std::strlen(option.name);
            if (argument == option.name ||
                (argument.compare(0, length, option.name) == 0 && argument[length] == '=')) {
                matched = &option;
                inlineValue = argument.size() > length;
                if (inlineValue)
                    value = argument.substr(length + 1);
                break;
            }
        }
        if (!matched) {
            request.arrPlain.push_back(argument);
            continue;
        }
        if (!inlineValue) {
            if (index + 1 >= argc || !argv[index + 1]) {
                error = std::string(matched->name) + " needs a file name";
                return false;
            }
            value = argv[++index];
        }
        request.*(matched->value) = value;
        request.*(matched->given) = true;
    }
    return true;
}

/// The format of an export: --format, or else the output's extension.
Format ExportFormat(const Request& request) {
    if (request.blnFormat)
        return FormatNamed(request.strFormat);
    if (request.arrPlain.empty())
        return Format::None;
    const std::string& output = request.arrPlain.front();
    const std::size_t dot = output.find_last_of('.');
    const std::size_t slash = output.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return Format::None;
    return FormatNamed(output.substr(dot + 1));
}

int Fail(std::ostream& err, int status, const std::string& message) {
    err << "OxProjectApp: " << message << "\n";
    if (status == kUsage)
        err << kUsageText << "\n";
    return status;
}

int RunImport(const Request& request, std::ostream& out, std::ostream& err) {
    if (!request.blnSave)
        return Fail(err, kUsage, "--import needs --save and the plan file to write");
    if (request.blnExport || !request.arrPlain.empty())
        return Fail(err, kUsage, "--import takes no other files");
    OxProjectModel model;
    OxImportReport report;
    std::string error;
    if (!OxMSPDIImporter::Import(model, request.strImport, report, error))
        return Fail(err, kFailed, error);
    out << report.Text() << "\n";
    if (!OxPlanFile::Save(model, request.strSave, error))
        return Fail(err, kFailed, error);
    return kDone;
}

int RunExport(const Request& request, std::ostream& err) {
    if (request.arrPlain.size() != 1)
        return Fail(err, kUsage, "--export needs a plan file and one output file");
    const std::string& output = request.arrPlain.front();
    OxProjectModel model;
    std::string error;
    if (!OxPlanFile::Open(model, request.strExport, error))
        return Fail(err, kFailed, error);
    std::vector<std::string> notes;
    const bool written = ExportFormat(request) == Format::CSV
                             ? OxCSVExporter::Export(model, output, error)
                             : OxMSPDIExporter::Export(model, output, notes, error);
    if (!written)
        return Fail(err, kFailed, error);
    for (const std::string& note : notes)
        err << "OxProjectApp: " << output << ": " << note << "\n";
    return kDone;
}

} // namespace

bool OxInterchangeCommand::IsRequested(int argc, const char* const* argv) {
    for (int index = 1; index < argc; ++index) {
        if (argv[index] &&
            (std::strcmp(argv[index], "--import") == 0 || std::strncmp(argv[index], "--import=", 9) == 0))
            return true;
    }
    Request request;
    std::string error;
    return Parse(argc, argv, request, error) && request.blnExport && ExportFormat(request) != Format::None;
}

int OxInterchangeCommand::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Request request;
    std::string error;
    if (!Parse(argc, argv, request, error))
        return Fail(err, kUsage, error);
    try {
        if (request.blnImport)
            return RunImport(request, out, err);
        if (request.blnExport && ExportFormat(request) != Format::None)
            return RunExport(request, err);
        return Fail(err, kUsage, "nothing to import or export");
    } catch (const std::exception& failure) {
        return Fail(err, kFailed, std::string("the exchange failed: ") + failure.what());
    } catch (...) {
        return Fail(err, kFailed, "the exchange failed");
    }
}

} // namespace OX::OxProject
