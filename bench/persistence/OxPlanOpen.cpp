// OxPlanOpen FILE: opens a plan file into a project model the way the planner does (read, parse, load,
// tree rebuilt) and prints the task count, the memory resident once the plan is open and the time the open
// took ("open_ms"), so that time and peak memory of an open can be measured from outside as well (for
// example with /usr/bin/time -v). Exit status 1 when the file is refused.

#include "OxPlanFile.h"
#include "OxProjectModel.h"
#include "OxResidentMemory.h"

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PLAN-FILE\n", argv[0]);
        return 2;
    }
    OX::OxProject::OxProjectModel model;
    std::string error;
    const auto started = std::chrono::steady_clock::now();
    const bool opened = OX::OxProject::OxPlanFile::Open(model, argv[1], error);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (!opened) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%u tasks, %ld MiB resident once open, open_ms %.1f\n", model.CountRows(),
                OX::OxProject::OxResidentMemory::MiB(), ms);
    return 0;
}
