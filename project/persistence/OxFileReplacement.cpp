#include "OxFileReplacement.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace OX::OxProject {

namespace {

// Closes fd on a thread of its own (closing the last descriptor of a replaced file frees its disk space,
// which takes a while for a large file); closes it at once when no thread can be started.
void CloseLater(int fd) {
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

// The file a replacement replaces: path itself, or what a symbolic link at path finally names.
std::string ReplacedFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved) != nullptr)
            return resolved;
    }
    return path;
}

mode_t NewFileMode(const std::string& target) {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string FolderOf(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

} // namespace

OxFileReplacement::OxFileReplacement(std::string path, std::string verb)
    : m_strPath(std::move(path)), m_strVerb(std::move(verb)) {}

OxFileReplacement::~OxFileReplacement() { Discard(); }

std::string OxFileReplacement::Failure(const std::string& reason) const {
    return "Could not " + m_strVerb + " \"" + m_strPath + "\": " + reason + ".";
}

void OxFileReplacement::Discard() {
    if (m_intFd >= 0)
        ::close(m_intFd);
    m_intFd = -1;
    if (!m_strTemporary.empty())
        ::unlink(m_strTemporary.c_str());
    m_strTemporary.clear();
}

bool OxFileReplacement::Begin(std::string& error) {
    Discard();
    if (m_strPath.empty()) {
        error = "Could not " + m_strVerb + " the plan: no file name was given.";
        return false;
    }
    m_strTarget = ReplacedFile(m_strPath);
    std::string temporary = m_strTarget + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Failure(std::strerror(errno));
        return false;
    }
    m_intFd = fd;
    m_strTemporary = std::move(temporary);
    if (::fchmod(fd, NewFileMode(m_strTarget)) != 0)
        return Abandon(errno, error);
    return true;
}

bool OxFileReplacement::Abandon(const std::string& reason, std::string& error) {
    Discard();
    error = Failure(reason);
    return false;
}

bool OxFileReplacement::Abandon(int errorNumber, std::string& error) {
    return Abandon(std::strerror(errorNumber), error);
}

bool OxFileReplacement::Commit(std::string& error) {
    if (m_intFd < 0)
        return Abandon(EBADF, error);
    if (::fsync(m_intFd) != 0)
        return Abandon(errno, error);
    const int fd = std::exchange(m_intFd, -1);
    if (::close(fd) != 0)
        return Abandon(errno, error);
    // The file being replaced stays open across the rename, so that giving back its disk space happens
    // when it is closed, after the replacement, instead of inside the rename. Opening never waits (a named
    // pipe or device at the path is simply replaced).
    const int previous = ::open(m_strTarget.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    const bool renamed = ::rename(m_strTemporary.c_str(), m_strTarget.c_str()) == 0;
    const int renameError = errno;
    if (previous >= 0)
        CloseLater(previous);
    if (!renamed)
        return Abandon(renameError, error);
    m_strTemporary.clear();
    // Make the rename itself durable; a failure here cannot undo the replacement, so it is not reported.
    const int folder = ::open(FolderOf(m_strTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace OX::OxProject
