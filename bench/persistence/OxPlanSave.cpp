// OxPlanSave PLAN TARGET: opens a plan file into a project model as the planner does, then saves the model
// to TARGET as SAVE does (replacing TARGET when it exists), and prints the times and memory of that one
// save, so that a script can repeat it in new processes. Output, one line: "tasks N open_ms O save_ms S
// open_hwm_MiB A hwm_MiB B" (open_hwm: the peak resident memory once open, before the save; hwm: the peak
// after the save). Exit status 1 when the plan does not open or the save fails, 2 for bad arguments.

#include "OxPlanFile.h"
#include "OxProjectModel.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// The peak resident memory of this process (VmHWM) in MiB; -1 when it cannot be read.
long PeakMiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kib = std::strtol(line + 6, nullptr, 10);
            break;
        }
    std::fclose(status);
    return kib < 0 ? -1 : kib / 1024;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PLAN-FILE TARGET\n", argv[0]);
        return 2;
    }
    OX::OxProject::OxProjectModel model;
    std::string error;
    const Clock::time_point begin = Clock::now();
    if (!OX::OxProject::OxPlanFile::Open(model, argv[1], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const Clock::time_point opened = Clock::now();
    const long openPeak = PeakMiB();
    if (!OX::OxProject::OxPlanFile::Save(model, argv[2], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const Clock::time_point saved = Clock::now();
    std::printf("tasks %u open_ms %.1f save_ms %.1f open_hwm_MiB %ld hwm_MiB %ld\n", model.CountRows(),
                MsBetween(begin, opened), MsBetween(opened, saved), openPeak, PeakMiB());
    return 0;
}
