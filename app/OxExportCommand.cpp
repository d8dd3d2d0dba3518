/*
 * Turns a plan file into a picture, a PDF, a CSV or a Project XML file from the command line,
 * without showing a window. IsRequested tells whether the arguments ask for this, and Run then
 * does the work: Parse fills a Request, and Export chooses the writer, opens the plan, completes
 * the date range and calls the writer. The outcome travels back as an exit status, with the reason
 * for a failure on standard error.
 */
#include "OxExportCommand.h"

#include "OxApplication.h"
#include "OxChartExport.h"
#include "OxExportOptions.h"
#include "OxInterchangeCommand.h"
#include "OxPlanFile.h"
#include "OxProjectModel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace OX::OxProject {

namespace {

constexpr int c_intWritten = 0;
// An unknown kind of output file also ends with this status rather than c_intUsage, because Export
// finds it, after Parse has accepted the arguments.
constexpr int c_intFailed = 1;
constexpr int c_intUsage = 2;

const char* const c_strUsage =
    "usage: OxProjectApp --export plan.xml out.png|out.svg|out.pdf|out.csv [--format NAME] "
    "[--scale days|months|years] [--from YYYY-MM-DD] [--to YYYY-MM-DD] "
    "[--rows FIRST-LAST] [--paper a4|letter] [--portrait]";

/// Writes the chart (or another rendering of the plan) of model to path.
using WriteFunction = int (*)(OxProjectModel& model, const OxExportOptions& options, const std::string& path,
                              std::string& error);

/// The plan's tasks for other planners: no chart, no toolkit.
int WriteMSPDI(OxProjectModel& model, const OxExportOptions&, const std::string& path, std::string& error) {
    return OxInterchangeCommand::WriteMSPDI(model, path, std::cerr, error);
}
int WriteCSV(OxProjectModel& model, const OxExportOptions&, const std::string& path, std::string& error) {
    return OxInterchangeCommand::WriteCSV(model, path, error);
}

/// The writers, by the name --format gives or the output's extension; blnChart: it draws with the toolkit.
struct Writer {
    const char* strFormat;
    // Nonzero means written; on 0, Export prints the text left in error.
    WriteFunction fnWrite;
    bool blnChart;
};
// "mspdi" and "xml" share a writer, so an output named out.xml needs no --format. blnChart decides
// whether Export starts the toolkit at all.
const Writer c_arrWriters[] = {
    {"png", &OxChartExport::WritePng, true},
    {"svg", &OxChartExport::WriteSvg, true},
    {"pdf", &OxChartExport::WritePdf, true},
    {"mspdi", &WriteMSPDI, false},
    {"xml", &WriteMSPDI, false},
    {"csv", &WriteCSV, false},
};

/// The writer of format (compared without regard to case); null for none.
const Writer* FindWriter(std::string format) {
    // Only A to Z are changed, independent of the locale: "PNG" finds "png".
    for (char& c : format)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const Writer& writer : c_arrWriters)
        if (format == writer.strFormat)
            return &writer;
    return nullptr;
}

/// What the command line asks for.
struct Request {
    std::string strPlan;
    std::string strOutput;
    std::string strFormat;
    OxExportOptions objOptions;
    // These record that a date was given, so Export knows which end of the range it still has to
    // fill in.
    bool blnFrom = false;
    bool blnTo = false;
};

// Hands the status back so that a caller can report and return in one statement.
int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "OxProjectApp: %s\n", message.c_str());
    return status;
}

/// A YYYY-MM-DD date of the calendar into date.
bool ParseDate(const std::string& text, OxDateTime& date) {
    int year = 0, month = 0, day = 0, length = 0;
    // %n stores how many characters were read and does not count towards the 3. Together with the
    // size of 10 it ensures that the pattern covers the whole text.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &length) != 3 ||
        length != 10 || text[4] != '-' || text[7] != '-')
        return false;
    // sscanf skips blanks and accepts signs before a number, so "2024- 5-03" passes the test above
    // with length 10 and both dashes in place. Only this loop refuses it.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9'))
            return false;
    if (month < 1 || month > 12 || day < 1 || day > OxDateTime::NumDaysInMonth(month, year))
        return false;
    // Reached after every check has passed, so a refused text leaves date as it was.
    date.Set_intYear(year);
    date.Set_intMonth(month);
    date.Set_intDay(day);
    return true;
}

/// FIRST-LAST, row numbers from 1, into the options' first row and count.
bool ParseRows(const std::string& text, OxExportOptions& options) {
    long first = 0, last = 0;
    int length = 0;
    // The length comparison refuses trailing text such as "3-7x". The upper limit keeps both the
    // first row and the count within an int.
    if (std::sscanf(text.c_str(), "%ld-%ld%n", &first, &last, &length) != 2 ||
        length != static_cast<int>(text.size()) || first < 1 || last < first || last > 2147483647L)
        return false;
    // Row numbers become a start from 0 and a count with both ends included: "3-7" gives first row
    // 2 and 7 - 3 + 1 = 5 rows.
    options.intFirstRow = static_cast<int>(first - 1);
    options.intRowCount = static_cast<int>(last - first + 1);
    return true;
}

/// The arguments (--export among them) into request; false with the reason in error.
bool Parse(int argc, char** argv, Request& request, std::string& error) {
    std::vector<std::string> plain;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        if (arg == "--export")
            continue;
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // again as an option or file. The value may itself begin with a dash.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--format") {
            if (!value(request.strFormat))
                return false;
        } else if (arg == "--scale") {
            if (!value(text))
                return false;
            if (text == "days")
                request.objOptions.enmScale = OxDayScale;
            else if (text == "months")
                request.objOptions.enmScale = OxMonthScale;
            else if (text == "years")
                request.objOptions.enmScale = OxYearScale;
            else {
                error = "--scale takes days, months or years, not \"" + text + "\"";
                return false;
            }
        } else if (arg == "--from" || arg == "--to") {
            if (!value(text))
                return false;
            // Both options share one branch, and the reference picks the end that is filled. A
            // repeated option overwrites the earlier date.
            OxDateTime& date = arg == "--from" ? request.objOptions.objFrom : request.objOptions.objTo;
            if (!ParseDate(text, date)) {
                error = arg + " takes a calendar date as YYYY-MM-DD, not \"" + text + "\"";
                return false;
            }
            (arg == "--from" ? request.blnFrom : request.blnTo) = true;
        } else if (arg == "--rows") {
            if (!value(text))
                return false;
            if (!ParseRows(text, request.objOptions)) {
                error = "--rows takes FIRST-LAST, row numbers from 1, not \"" + text + "\"";
                return false;
            }
        } else if (arg == "--paper") {
            if (!value(text))
                return false;
            if (text == "a4")
                request.objOptions.enmPaper = OX::OxGui::OxPaperA4;
            else if (text == "letter")
                request.objOptions.enmPaper = OX::OxGui::OxPaperLetter;
            else {
                error = "--paper takes a4 or letter, not \"" + text + "\"";
                return false;
            }
        } else if (arg == "--portrait") {
            request.objOptions.blnLandscape = false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" does not come here: like an empty argument, it counts as a file name.
            error = "unknown option " + arg;
            return false;
        } else {
            plain.push_back(arg);
        }
    }
    // Options may stand anywhere, but of the two files the plan comes first and the output second.
    // With more than two, the message names the first one too many.
    if (plain.size() != 2) {
        error = plain.size() < 2 ? "--export needs a plan file and an output file"
                                 : "too many files: " + plain[2];
        return false;
    }
    request.strPlan = plain[0];
    request.strOutput = plain[1];
    return true;
}

int Export(const Request& given) {
    // A copy, because the title and the missing ends of the range are filled in below.
    Request request = given;
    std::string format = request.strFormat;
    if (format.empty()) {
        // The extension comes with its dot, which is cut off: "out.png" gives "png". It counts
        // only when --format was not given.
        const std::string extension = std::filesystem::path(request.strOutput).extension().string();
        format = extension.empty() ? "" : extension.substr(1);
    }
    // Settled before the toolkit starts and the plan is read, so an unknown kind ends the run
    // early.
    const Writer* writer = FindWriter(format);
    if (!writer)
        return Fail(c_intFailed, "\"" + request.strOutput + "\": " +
                                     (format.empty() ? std::string("no kind of file is named")
                                                     : "\"" + format + "\" is no kind of file known") +
                                     "; the chart is written as .png, .svg or .pdf, the plan as .csv or MS "
                                     "Project XML (--format mspdi)");

    // No window is shown: the offscreen platform serves with or without a display. Standard error carries
    // this mode's own line only.
    if (writer->blnChart) {
        // Has to be set before OxApplicationInit, because Qt reads the variable when its
        // application is created. The last argument, 1, replaces a value the user's environment
        // already has.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        OX::OxGui::OxQuietToolkitMessages();
        if (!OX::OxGui::OxApplicationInit(0))
            return Fail(c_intFailed, "the toolkit could not start");
    }

    OxProjectModel model(nullptr);
    std::string error;
    if (!OxPlanFile::Open(model, request.strPlan, error))
        return Fail(c_intFailed, error);
    OxExportOptions& options = request.objOptions;
    // The plan's name heads the chart; without one, the file's name does, so "plans/house.xml"
    // gives "house".
    options.strTitle = model.Get_strName().empty() ? std::filesystem::path(request.strPlan).stem().string()
                                                   : model.Get_strName();
    if (request.blnFrom || request.blnTo) {
        // A missing end of the range is the plan's own.
        OxDateTime from;
        OxDateTime to;
        // The plan's own range is worked out only when an end is missing; with both dates given,
        // this call and its possible failure are skipped.
        if ((!request.blnFrom || !request.blnTo) && !OxChartExport::Range(model, options, from, to, error))
            return Fail(c_intFailed, "\"" + request.strOutput + "\": " + error);
        // A date the user gave is kept: with --from alone, objFrom stays and only objTo is taken
        // from the plan.
        if (!request.blnFrom)
            options.objFrom = from;
        if (!request.blnTo)
            options.objTo = to;
        options.blnRange = true;
    }
    if (!writer->fnWrite(model, options, request.strOutput, error))
        return Fail(c_intFailed, error);
    return c_intWritten;
}

} // namespace

// Only an argument that is exactly "--export" counts, so "--export=out.png" does not. After "--"
// the arguments are files, and the search ends there.
bool OxExportCommand::IsRequested(int argc, char** argv) {
    for (int i = 1; argv && i < argc && argv[i]; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        if (std::strcmp(argv[i], "--export") == 0)
            return true;
    }
    return false;
}

int OxExportCommand::Run(int argc, char** argv) {
    Request request;
    std::string error;
    if (!Parse(argc, argv, request, error))
        return Fail(c_intUsage, error + "; " + c_strUsage);
    // Stays at failure unless Export returns a status of its own.
    int status = c_intFailed;
    try {
        // Anything thrown becomes one line and the failure status, so the toolkit is still told to
        // quit below.
        status = Export(request);
    } catch (const std::exception& failure) {
        status = Fail(c_intFailed, std::string("the export failed: ") + failure.what());
    } catch (...) {
        status = Fail(c_intFailed, "the export failed");
    }
    // The test covers exports without a chart, for which Export does not start the toolkit.
    if (OX::OxGui::OxApplication* app = OX::OxGui::GetAppInstancePtr())
        app->Quit();
    return status;
}

} // namespace OX::OxProject
