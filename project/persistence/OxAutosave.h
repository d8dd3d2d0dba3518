#pragma once
// OxAutosave: the recovery file of one running program, so that unsaved changes survive a crash or a
// kill. Write saves the plan (as OxPlanFile::Save does: a new file, flushed, renamed over the last one)
// into the recovery folder, never over the user's own file, in a child process that sees the plan as it
// was at that moment, so that the program goes on at once and the user keeps working while the file is
// written; Poll tells when the child is done. Remove takes the recovery file away (after a save, a
// Discard or a clean end of the program).
//
// Files, in the recovery folder ($XDG_STATE_HOME, else ~/.local/state, then OxProject/recovery), per
// program run <id>: <id>.xml (the plan), <id>.info (the path of the plan's own file, one line, empty for a
// plan never saved) and <id>.lock, which the running program holds locked (flock) from its first write
// on. A recovery file whose lock nobody holds belongs to a program that ended without removing it: the
// next start finds it with FindOffers and offers to restore it.

#include <ctime>
#include <string>
#include <sys/types.h>
#include <vector>

namespace OX::OxProject {

class OxProjectModel;

class OxAutosave {
public:
    /// A recovery file left by a program that is no longer running.
    struct Offer {
        std::string strId;       ///< the run it belongs to
        std::string strPlanFile; ///< the recovery file itself
        std::string strPlanPath; ///< the path of the plan's own file; empty for a plan never saved
        std::time_t intTime = 0; ///< when it was last written
    };
    enum State { Idle, Writing, Written, Failed };

    /// A new run's recovery (no file is made before the first Write).
    OxAutosave();
    /// Stops a write that still runs; the files stay (only Remove takes them away).
    ~OxAutosave();
    OxAutosave(const OxAutosave&) = delete;
    OxAutosave& operator=(const OxAutosave&) = delete;

    /// The folder of every run's recovery files, as the environment names it now.
    static std::string RecoveryFolder();
    /// The recovery files that no running program holds, newest first.
    static std::vector<Offer> FindOffers();
    /// Removes an offer's files (the user does not want them back).
    static void Dismiss(const Offer& offer);

    /// Takes over an offer's files as this run's own (after its plan was restored, so that they stay
    /// until this run writes or removes them). False when another program took it first.
    bool Adopt(const Offer& offer);

    /// Starts writing model, whose own file is planPath (empty for none), in a child process; returns at
    /// once. False (with error set) when it could not start: the folder cannot be made, no process could
    /// be started, or a write still runs.
    bool Write(OxProjectModel& model, const std::string& planPath, std::string& error);
    /// Idle (no write was started since the last Poll that ended one), Writing, or how the last write
    /// ended: Written (the recovery file holds the plan) or Failed (the previous one, if any, is whole).
    State Poll();
    /// Stops a running write and removes this run's files (the previous recovery file included).
    void Remove();

    /// This run's recovery file (it may not exist yet).
    std::string Get_strPlanFile() const;

private:
    std::string PathOf(const std::string& suffix) const;
    /// Makes the folder and takes this run's lock; false with error set.
    bool Lock(std::string& error);
    /// Kills a running child and waits for it.
    void StopChild();

    std::string m_strId;
    int m_intLockFd = -1;
    pid_t m_intChild = -1;
};

} // namespace OX::OxProject
