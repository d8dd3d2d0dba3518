#pragma once
// FrmProjectApp: the program's main window. It shows the marble background, a "File" menu ("EXIT APP")
// and a "Test" menu ("EVALUATE"), and a grey container holding the one project view. The menus, actions,
// container and view are created with a toolkit parent (the window, a menu or the container) and released
// by the toolkit; the window owns only its background bitmap directly.

#include "OxAutosave.h"
#include "OxBitmap.h"
#include "OxMainWindow.h"
#include "OxRecentPlans.h"
#include "OxTimer.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace OX::OxGui {
class OxAction;
class OxFrame;
class OxMenu;
} // namespace OX::OxGui

namespace OX::OxProject {
class OxProjectView;
}

class FrmProjectApp : public OX::OxGui::OxMainWindow {
public:
    explicit FrmProjectApp(OX::OxCore::OxObject* parent = nullptr);
    ~FrmProjectApp() override;
    // The children are owned through the toolkit by this window: windows are never copied.
    FrmProjectApp(const FrmProjectApp&) = delete;
    FrmProjectApp& operator=(const FrmProjectApp&) = delete;

    void InitializeControls() override;
    void InitializeActions() override;

    /// With unsaved changes, first asks whether to save them (Save, Discard, Cancel; Cancel or a failed
    /// save goes back to the plan). Then tells the application to quit and ends the process at once with
    /// status 0, after flushing the standard streams; no destructor runs.
    void OnExitApp_Clicked();
    /// Closing the window asks as EXIT APP does; false keeps the window and the plan.
    bool QueryClose() override;
    /// The title: the project's name, the plan's file name (or "Untitled") with a "*" while there are
    /// unsaved changes, and the program's name, as in "Renovation — house.xml* — OxProject".
    void UpdateTitle();
    /// The title UpdateTitle shows.
    std::string GetTitle() const;

    // Autosave: while there are unsaved changes, every interval (and at most once per change) the plan
    // is written to this run's recovery file (OxAutosave), which a save, a Discard and a clean end take
    // away again.
    /// Seconds between two looks for changes to write; 0 or less stops autosaving. Starts at 120.
    void SetAutosaveInterval(int seconds);
    int GetAutosaveInterval() const { return m_intAutosaveSeconds; }
    /// Writes the unsaved changes now, unless they are written already or a write still runs.
    void Autosave();
    /// Offers the recovery files that programs which ended without removing them left ("Restore unsaved
    /// changes of house.xml from 10:42?"): "Restore" reads the first one accepted into the plan (as unsaved
    /// changes of its own file), "Discard" removes a file, "Later" keeps it for the next start. True when
    /// a plan was restored.
    bool OfferRecovery();
    /// This run's recovery (for whoever watches it, such as a test).
    const OX::OxProject::OxAutosave& Get_objAutosave() const { return m_objAutosave; }

    /// The "Recent Plans" submenu at the end of the view's "Project" menu, and its entries: one per plan
    /// of the list, numbered from 1 (the rest hidden), or a disabled "No Recent Plans".
    OX::OxGui::OxMenu* Get_ptrMenuRecent() const { return m_ptrMenuRecent; }
    OX::OxGui::OxAction* Get_ptrActRecent(int index) const;
    /// Choosing an entry opens its plan as OPEN does; a file that is gone is reported and taken off the
    /// list.
    void OpenRecentPlan(int index);
    /// The entries show the list as the user's settings hold it now.
    void UpdateRecentPlans();
    /// Does nothing.
    void OnEvaluate_Clicked();

    // The children, null when their creation failed.
    OX::OxGui::OxMenu* Get_ptrMenuFile() const { return m_ptrMenuFile; }
    OX::OxGui::OxAction* Get_ptrActExit() const { return m_ptrActExit; }
    OX::OxGui::OxMenu* Get_ptrMenuTest() const { return m_ptrMenuTest; }
    OX::OxGui::OxAction* Get_ptrActEvaluate() const { return m_ptrActEvaluate; }
    OX::OxGui::OxFrame* Get_ptrViewFrame() const { return m_ptrViewFrame; }
    OX::OxProject::OxProjectView* Get_ptrProjectView() const { return m_ptrProjectView; }
    const OX::OxGui::OxBitmap& Get_objBackBitmap() const { return m_objBackBitmap; }

private:
    OX::OxGui::OxMenu* m_ptrMenuFile = nullptr;
    OX::OxGui::OxAction* m_ptrActExit = nullptr;
    OX::OxGui::OxMenu* m_ptrMenuTest = nullptr;
    OX::OxGui::OxAction* m_ptrActEvaluate = nullptr;
    OX::OxGui::OxFrame* m_ptrViewFrame = nullptr;
    OX::OxProject::OxProjectView* m_ptrProjectView = nullptr;
    OX::OxGui::OxBitmap m_objBackBitmap; ///< the background, resource 101 scaled to the window
    /// The user has agreed to end the program: closing the window asks nothing more.
    bool m_blnEnding = false;
    OX::OxGui::OxMenu* m_ptrMenuRecent = nullptr;
    std::array<OX::OxGui::OxAction*, OX::OxProject::OxRecentPlans::Max> m_arrActRecent{};
    OX::OxGui::OxAction* m_ptrActRecentNone = nullptr;
    OX::OxProject::OxRecentPlans m_objRecentPlans;

    OX::OxProject::OxAutosave m_objAutosave;
    OX::OxGui::OxTimer m_objAutosaveTimer; ///< looks for changes to write
    OX::OxGui::OxTimer m_objAutosavePoll;  ///< looks whether a write has ended
    int m_intAutosaveSeconds = 120;
    /// History version the recovery file holds (kNotWritten: none), and the one being written.
    std::uint64_t m_intWrittenVersion = ~std::uint64_t{0};
    std::uint64_t m_intWritingVersion = 0;
    void OnAutosaveTimer_Timeout();
    void OnAutosavePoll_Timeout();
    /// The plan's state changed: the title follows, and a plan without unsaved changes needs no recovery.
    void OnView_StateChanged();

    /// Slot of the entry index of "Recent Plans".
    template <int index> void OnRecentPlan_Clicked() { OpenRecentPlan(index); }
    /// A plan was opened or saved: it goes first in the list.
    void OnPlanFile_Used(std::string path);
    template <int... index> void ConnectRecentEntries(std::integer_sequence<int, index...>);
};
