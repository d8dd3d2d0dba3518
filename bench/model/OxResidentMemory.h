#pragma once
// OxResidentMemory: how much memory this process holds in RAM right now, for benchmarks and measuring
// tools that report the memory a plan takes once it is open. Stateless.

namespace OX::OxProject {

class OxResidentMemory {
public:
    /// Resident memory of this process in MiB, from /proc/self/statm; -1 when it cannot be read.
    static long MiB();
};

} // namespace OX::OxProject
