#pragma once
// FrmProjectApp: the program's main window. It shows the marble background, a "File" menu ("EXIT APP")
// and a "Test" menu ("EVALUATE"), and a grey container holding the one project view. The menus, actions,
// container and view are created with a toolkit parent (the window, a menu or the container) and released
// by the toolkit; the window owns only its background bitmap directly.

#include "OxBitmap.h"
#include "OxMainWindow.h"

#include <string>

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
};
