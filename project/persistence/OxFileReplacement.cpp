#include "OxFileReplacement.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace OX::OxProject {

namespace {

// Closes fd on a thread of its own (closing the last descriptor of a replaced file frees its disk space,
// which takes a while for a large file); closes it at once when no thread can be started (also for want
// of memory).
void CloseLater(int fd) {
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    } catch (const std::bad_alloc&) {
        ::close(fd);
    }
}

// The file a replacement replaces: path itself or, when path is a symbolic link, the path the chain of
// links finally names, whether a file is there or not (replacing through a dangling link makes the file it
// names, and the links stay). Returns 0, or the errno value that stops the chain (ELOOP after 40 links).
int ReplacedFile(const std::string& path, std::string& target) {
    constexpr int kMostLinks = 40;
    target = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return 0;
        if (links == kMostLinks)
            return ELOOP;
        char named[PATH_MAX];
        const ssize_t size = ::readlink(target.c_str(), named, sizeof named);
        if (size < 0)
            return errno;
        if (static_cast<std::size_t>(size) == sizeof named)
            return ENAMETOOLONG;
        const std::string_view link(named, static_cast<std::size_t>(size));
        const std::size_t slash = target.find_last_of('/');
        if (link.starts_with('/') || slash == std::string::npos)
            target = link;
        else
            target = target.substr(0, slash + 1).append(link);
    }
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

// The temporary files lie beside the target, hidden, named after it: "." + the target's name (cut to fit
// the longest file name) + ".oxsave-" + six characters that make the name unique.
constexpr std::string_view kTemporaryMark = ".oxsave-";
constexpr std::size_t kUniqueSize = 6;

std::string TemporaryPrefix(const std::string& target) {
    const std::size_t slash = target.find_last_of('/');
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    name.resize(std::min(name.size(), std::size_t{NAME_MAX} - 1 - kTemporaryMark.size() - kUniqueSize));
    return "." + name + std::string(kTemporaryMark);
}

// Removes the temporary files of earlier replacements of the same target in folder that were left behind
// (a save that was killed) and have not changed for more than a minute; one being written now is younger.
void RemoveLeftovers(const std::string& folder, const std::string& prefix) {
    constexpr time_t kLeftoverAge = 60; // seconds
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kUniqueSize || !name.starts_with(prefix))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && now - info.st_mtime > kLeftoverAge)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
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
    if (const int linkError = ReplacedFile(m_strPath, m_strTarget); linkError != 0) {
        error = Failure(std::strerror(linkError));
        return false;
    }
    const std::string folder = FolderOf(m_strTarget);
    const std::string prefix = TemporaryPrefix(m_strTarget);
    RemoveLeftovers(folder, prefix);
    std::string temporary = folder + "/" + prefix + std::string(kUniqueSize, 'X');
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
    const std::string folder = FolderOf(m_strTarget); // before the rename: nothing after it may fail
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
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

} // namespace OX::OxProject
