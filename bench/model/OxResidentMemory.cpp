/*
 * Takes the second number of /proc/self/statm, the resident pages, and converts it to whole MiB at
 * 4096 bytes a page.
 */
#include "OxResidentMemory.h"

#include <cstdio>

namespace OX::OxProject {

long OxResidentMemory::MiB() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long total = 0;
    long resident = -1;
    if (std::fscanf(statm, "%ld %ld", &total, &resident) != 2)
        resident = -1;
    std::fclose(statm);
    // 25600 pages give 100; the division rounds down.
    return resident < 0 ? -1 : resident * 4096 / (1024 * 1024);
}

} // namespace OX::OxProject
