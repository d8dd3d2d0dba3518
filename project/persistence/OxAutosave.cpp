/*
 * Keeps a crash copy of the plan, written by a forked child and guarded by a lock file that marks
 * its run as alive. Write takes the lock, forks and returns; Poll later collects the child's exit
 * status and frees the object for the next Write. A later run lists plan files whose lock is free
 * with FindOffers, then calls Adopt to take one over or Dismiss to delete it. Run id, lock
 * descriptor and child pid are the shared state, and each file path is derived from the id.
 */
#include "OxAutosave.h"

#include "OxPlanFile.h"
#include "YonGUID128.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace OX::OxProject {

namespace {

constexpr const char* c_strLock = ".lock";
constexpr const char* c_strInfo = ".info";
constexpr const char* c_strPlan = ".xml";

/// Makes folder and its parents (0700); true when it exists afterwards.
bool MakeFolders(const std::string& folder) {
    // For "/a/b" this makes "/a/" and then "/a/b/"; the empty part before the first slash is
    // skipped. A folder that already exists counts as made, and the final stat rejects a path that
    // names something other than a folder.
    std::string partial;
    std::stringstream parts(folder);
    std::string part;
    if (!folder.empty() && folder[0] == '/')
        partial = "/";
    while (std::getline(parts, part, '/')) {
        if (part.empty())
            continue;
        partial += part + "/";
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

/// Writes text to path as a whole (a new file renamed over it); true when it is in place.
bool WriteWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // A short write counts as failure, so a truncated text never replaces the file at path.
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Flushed before the rename, so that the final name does not come to stand for contents that
    // are not on disk yet.
    written = ::fsync(fd) == 0 && written;
    ::close(fd);
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

// A missing or unreadable file gives an empty string, which FindOffers passes on as a plan never
// saved.
std::string ReadLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

/// True when nobody holds path's lock (and it could be taken and given back).
bool IsAbandoned(const std::string& lockPath) {
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    // No lock file means no holder; another error, such as denied permission, leaves the question
    // open and counts as held.
    if (fd < 0)
        return errno == ENOENT;
    // flock belongs to the open file, not the process, so this fresh descriptor also conflicts
    // with a lock held by this very program: its own recovery file is not offered to it.
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd); // also gives the lock back
    return free;
}

} // namespace

OxAutosave::OxAutosave() {
    YON::YonGUID128 id;
    id.newID();
    m_strId = id.toStdString();
}

// The child inherits the lock descriptor and shares its lock, so it must be gone before closing
// here can free the lock. The files stay for FindOffers.
OxAutosave::~OxAutosave() {
    StopChild();
    if (m_intLockFd >= 0)
        ::close(m_intLockFd);
}

std::string OxAutosave::RecoveryFolder() {
    std::string state;
    // A relative or empty value is ignored. The environment is read on every call, so changing it
    // during a run moves all later paths away from files already written.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/') {
        state = xdg;
    } else {
        const char* home = std::getenv("HOME");
        state = std::string(home && *home ? home : ".") + "/.local/state";
    }
    return state + "/OxProject/recovery";
}

std::string OxAutosave::PathOf(const std::string& suffix) const {
    return RecoveryFolder() + "/" + m_strId + suffix;
}

std::string OxAutosave::Get_strPlanFile() const { return PathOf(c_strPlan); }

std::vector<OxAutosave::Offer> OxAutosave::FindOffers() {
    std::vector<Offer> offers;
    const std::string folder = RecoveryFolder();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return offers;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const std::size_t size = std::strlen(c_strPlan);
        // The plan file stands for the offer: "ab.xml" gives the id "ab", while a bare ".xml" and
        // hidden names are passed over.
        if (name.size() <= size || name[0] == '.' || name.compare(name.size() - size, size, c_strPlan) != 0)
            continue;
        Offer offer;
        offer.strId = name.substr(0, name.size() - size);
        offer.strPlanFile = folder + "/" + name;
        struct stat info {};
        if (::stat(offer.strPlanFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            !IsAbandoned(folder + "/" + offer.strId + c_strLock))
            continue;
        offer.intTime = info.st_mtime;
        offer.strPlanPath = ReadLine(folder + "/" + offer.strId + c_strInfo);
        offers.push_back(offer);
    }
    ::closedir(dir);
    std::sort(offers.begin(), offers.end(),
              [](const Offer& a, const Offer& b) { return a.intTime > b.intTime; });
    return offers;
}

void OxAutosave::Dismiss(const Offer& offer) {
    const std::string stem = RecoveryFolder() + "/" + offer.strId;
    // The plan goes first: without it FindOffers no longer lists the run, even if the other two
    // files remain.
    for (const char* suffix : {c_strPlan, c_strInfo, c_strLock})
        ::unlink((stem + suffix).c_str());
}

// Does nothing once the lock is held, so each Write can call it. After a failure the descriptor is
// -1 again and the next call starts afresh.
bool OxAutosave::Lock(std::string& error) {
    if (m_intLockFd >= 0)
        return true;
    if (!MakeFolders(RecoveryFolder())) {
        error =
            "Could not make the recovery folder \"" + RecoveryFolder() + "\": " + std::strerror(errno) + ".";
        return false;
    }
    m_intLockFd = ::open(PathOf(c_strLock).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_intLockFd < 0 || ::flock(m_intLockFd, LOCK_EX | LOCK_NB) != 0) {
        error =
            "Could not lock the recovery file \"" + PathOf(c_strLock) + "\": " + std::strerror(errno) + ".";
        if (m_intLockFd >= 0)
            ::close(m_intLockFd);
        m_intLockFd = -1;
        return false;
    }
    return true;
}

bool OxAutosave::Adopt(const Offer& offer) {
    // A running child still writes under the old id, so the id must not change beneath it.
    if (m_intChild > 0 || offer.strId.empty())
        return false;
    const std::string previous = m_strId;
    const int previousFd = m_intLockFd;
    m_strId = offer.strId;
    // Makes Lock open the offer's lock file instead of returning early; the old descriptor stays
    // open so that a failure can restore it.
    m_intLockFd = -1;
    std::string error;
    if (!Lock(error)) {
        m_strId = previous;
        m_intLockFd = previousFd;
        return false;
    }
    if (previousFd >= 0) {
        // This run's own files, if it had written any, are no longer its recovery.
        for (const char* suffix : {c_strPlan, c_strInfo, c_strLock})
            ::unlink((RecoveryFolder() + "/" + previous + suffix).c_str());
        ::close(previousFd);
    }
    return true;
}

bool OxAutosave::Write(OxProjectModel& model, const std::string& planPath, std::string& error) {
    // This also holds for a child that has ended but was not collected: Poll must report its end
    // before another Write can start.
    if (m_intChild > 0) {
        error = "A recovery file is still being written.";
        return false;
    }
    if (!Lock(error))
        return false;
    const std::string planFile = PathOf(c_strPlan);
    const std::string infoFile = PathOf(c_strInfo);
    // The child has a copy of the whole process as it is now: the plan cannot change under its save.
    const pid_t child = ::fork();
    if (child < 0) {
        error = std::string("Could not start writing the recovery file: ") + std::strerror(errno) + ".";
        return false;
    }
    if (child == 0) {
        // Only the save runs here; the child ends without any of the parent's clean-up.
        std::string childError;
        const bool saved =
            OxPlanFile::Save(model, planFile, childError) && WriteWhole(infoFile, planPath + "\n");
        ::_exit(saved ? 0 : 1);
    }
    // Only the parent gets here, and it must reap this pid through Poll or StopChild.
    m_intChild = child;
    return true;
}

OxAutosave::State OxAutosave::Poll() {
    if (m_intChild <= 0)
        return Idle;
    int status = 0;
    const pid_t ended = ::waitpid(m_intChild, &status, WNOHANG);
    if (ended == 0)
        return Writing;
    // Cleared before returning, so each result is reported once and the next Poll says Idle. A
    // child ended by a signal, or a failed waitpid, counts as Failed.
    m_intChild = -1;
    return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Written : Failed;
}

void OxAutosave::StopChild() {
    if (m_intChild <= 0)
        return;
    ::kill(m_intChild, SIGKILL);
    int status = 0;
    // Waits again when a signal interrupts it; returning early could let the child outlive the
    // clean-up that follows.
    while (::waitpid(m_intChild, &status, 0) < 0 && errno == EINTR) {
    }
    m_intChild = -1;
}

void OxAutosave::Remove() {
    // Comes first, because a live child could rename a new plan into place after the unlinks
    // below.
    StopChild();
    const std::string folder = RecoveryFolder();
    for (const char* suffix : {c_strPlan, c_strInfo})
        ::unlink(PathOf(suffix).c_str());
    ::unlink((PathOf(c_strInfo) + ".new").c_str());
    // A write stopped half-way leaves its temporary file beside the recovery file.
    const std::string temporary = "." + m_strId + c_strPlan + ".oxsave-";
    // The six characters that end a temporary name are unknown here, so the folder is searched by
    // prefix. That prefix must match what TemporaryPrefix in OxFileReplacement.cpp builds.
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::strncmp(entry->d_name, temporary.c_str(), temporary.size()) == 0)
                ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::closedir(dir);
    }
    if (m_intLockFd >= 0) {
        ::unlink(PathOf(c_strLock).c_str());
        ::close(m_intLockFd);
        // Lets a later Write make and lock a new lock file under the same id.
        m_intLockFd = -1;
    }
}

} // namespace OX::OxProject
