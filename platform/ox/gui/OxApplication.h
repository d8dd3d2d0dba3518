#pragma once
// OxApplication: the one application object of the process; it owns the Qt application and runs the
// event loop. OxApplicationInit makes it; it lives until Quit is called outside an event loop. It knows
// the program's main window (not owned) and that window's native handle.

#include "OxObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace OX::OxGui {

class OxApplication;
class OxMainWindow;

/// Makes the application once. argc and argv as a program's main receives them (argv[0] the program);
/// argc 0 or a null argv passes no argument on. Returns 1 when the application exists afterwards.
/// Without a display (none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM set, and no "-platform NAME"
/// among the arguments naming a platform other than X) no application is made: one line on standard error
/// says why, and 0 is returned.
int OxApplicationInit(int argc, char** argv = nullptr);
/// The application; null before OxApplicationInit, without a display, and after Quit outside a loop.
OxApplication* GetAppInstancePtr();
/// From now on the toolkit's own notes and warnings (those of Qt) no longer reach standard error, for a
/// program whose standard error a script reads line by line; a fatal error still ends the process.
void OxQuietToolkitMessages();

class OxApplication : public OX::OxCore::OxObject {
public:
    ~OxApplication() override;
    OxApplication(const OxApplication&) = delete;
    OxApplication& operator=(const OxApplication&) = delete;

    /// Runs the event loop until Quit (or until the last window is closed); returns the loop's exit code.
    int Execute();
    /// Runs the event loop for milliseconds (timers fire, events are delivered), then returns; for code
    /// that waits without stopping the program, and for tests.
    void RunFor(int milliseconds);
    /// Inside an event loop: every running loop returns (Execute returns 0). Outside one: the application
    /// is destroyed and GetAppInstancePtr returns null afterwards; this object is gone when Quit returns.
    void Quit();

    /// How the desktop knows the program: its desktop entry's name without ".desktop" (so that windows are
    /// grouped under the entry's icon) and the window icon, a bitmap of the program's compiled-in resources
    /// (":/..." path). An icon that cannot be read leaves the previous one; returns 0 then, else 1.
    void SetDesktopFileName(const std::string& name);
    int SetWindowIcon(const std::string& resourcePath);

    void Set_winID(std::uintptr_t id);
    std::uintptr_t Get_winID() const { return m_intWinID; }
    void Set_ptrWindow(OxMainWindow* window);
    OxMainWindow* Get_ptrWindow() const { return m_ptrWindow; }

private:
    friend int OxApplicationInit(int argc, char** argv);
    struct Impl;
    OxApplication(int argc, char** argv);

    std::uintptr_t m_intWinID = 0;
    OxMainWindow* m_ptrWindow = nullptr; ///< not owned
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
