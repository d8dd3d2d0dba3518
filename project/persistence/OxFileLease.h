#pragma once
// OxFileLease: a read lease on a file open for reading. While it lasts, no other process can open the
// file for writing or cut it short: the system makes such a process wait until the lease ends (or the
// system's lease time runs out), so that a plan file mapped into memory keeps its bytes while it is read.
// Taken only where the system grants it (the file is this user's, nobody has it open for writing, the
// file system keeps leases). Owns the descriptor it was given once the lease is taken; one thread.

namespace OX::OxProject {

class OxFileLease {
public:
    OxFileLease() = default;
    /// Ends the lease and closes its descriptor.
    ~OxFileLease();
    OxFileLease(const OxFileLease&) = delete;
    OxFileLease& operator=(const OxFileLease&) = delete;

    /// Takes a read lease on fd (open for reading only): true, and the descriptor is the lease's from then
    /// on; false, and fd stays the caller's, where the system does not grant it. Taken once.
    bool Take(int fd);
    /// Whether the lease is held.
    bool Held() const { return m_intFd >= 0; }

private:
    int m_intFd = -1;
};

} // namespace OX::OxProject
