#include "OxFileLease.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace OX::OxProject {

namespace {

// A process that wants the file while the lease lasts makes the system signal the lease's holder, by
// default with SIGIO, which ends a process that does not handle it. The lease is given up as soon as
// the reading ends anyway, so that signal is ignored unless the program handles it already.
bool IgnoreLeaseBreaks() {
    struct sigaction current {};
    if (sigaction(SIGIO, nullptr, &current) != 0)
        return false;
    if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        if (sigaction(SIGIO, &ignore, nullptr) != 0)
            return false;
    }
    return true;
}

} // namespace

OxFileLease::~OxFileLease() {
    if (m_intFd < 0)
        return;
    fcntl(m_intFd, F_SETLEASE, F_UNLCK);
    close(m_intFd);
}

bool OxFileLease::Take(int fd) {
    static const bool breaksIgnored = IgnoreLeaseBreaks();
    if (m_intFd >= 0 || !breaksIgnored || fcntl(fd, F_SETSIG, 0) != 0 || fcntl(fd, F_SETLEASE, F_RDLCK) != 0)
        return false;
    m_intFd = fd;
    return true;
}

} // namespace OX::OxProject
