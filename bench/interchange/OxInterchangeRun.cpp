// OxInterchangeRun: one exchange in a fresh process, for measuring from outside (for example with
// /usr/bin/time -v) or by itself: it prints the seconds the exchange took and the process's peak memory.
//   OxInterchangeRun generate N tree|flat OUT.xml   writes plan-N as MS Project XML (the file to import)
//   OxInterchangeRun import FILE.xml                imports an MS Project XML file into an empty plan
//   OxInterchangeRun export N tree|flat OUT.xml|OUT.csv   builds plan-N, then exports it (timed)
// Exit status 0 when done, 1 when the exchange failed, 2 for bad arguments.

#include "OxCSVExporter.h"
#include "OxImportReport.h"
#include "OxMSPDIExporter.h"
#include "OxMSPDIImporter.h"
#include "OxPlanGenerator.h"
#include "OxProjectModel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace OX::OxProject;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: OxInterchangeRun generate N tree|flat OUT.xml | import FILE.xml | "
                         "export N tree|flat OUT.xml|OUT.csv\n");
    return 2;
}

bool ReadPlan(const char* count, const char* shapeText, int& tasks, OxPlanGenerator::Shape& shape) {
    char* end = nullptr;
    const long value = std::strtol(count, &end, 10);
    if (end == count || *end != '\0' || value < 0 || value > 100000000 ||
        !OxPlanGenerator::ShapeFromText(shapeText, shape))
        return false;
    tasks = static_cast<int>(value);
    return true;
}

void Report(const char* what, std::chrono::steady_clock::time_point since) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%s: %.3f s, peak %.0f MiB\n", what, seconds, static_cast<double>(usage.ru_maxrss) / 1024.0);
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    std::string error;
    if (mode == "import" && argc == 3) {
        const auto start = std::chrono::steady_clock::now();
        OxProjectModel model;
        OxImportReport report;
        if (!OxMSPDIImporter::Import(model, argv[2], report, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        Report(report.Summary().c_str(), start);
        return 0;
    }
    int tasks = 0;
    OxPlanGenerator::Shape shape = OxPlanGenerator::Tree;
    if ((mode == "generate" || mode == "export") && argc == 5 && ReadPlan(argv[2], argv[3], tasks, shape)) {
        OxProjectModel model;
        OxPlanGenerator(tasks, shape).BuildInto(model);
        const std::string out = argv[4];
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> notes;
        const bool written = EndsWith(out, ".csv") ? OxCSVExporter::Export(model, out, error)
                                                   : OxMSPDIExporter::Export(model, out, notes, error);
        if (!written) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        if (mode == "export")
            Report(("exported " + std::to_string(tasks) + " tasks").c_str(), start);
        return 0;
    }
    return Usage();
}
