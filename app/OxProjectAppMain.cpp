// The program entry of the planner: makes the toolkit application, runs the main window until the event
// loop ends, and quits with status 0. Arguments and the command line are ignored.

#include "FrmProjectApp.h"

#include "OxApplication.h"

namespace {

int RunPlanner() {
    OX::OxGui::OxApplicationInit(0);
    if (OX::OxGui::OxApplication* app = OX::OxGui::GetAppInstancePtr()) {
        // The desktop entry and icon that packaging/ installs under this name.
        app->SetDesktopFileName("org.oxproject.Planner");
        app->SetWindowIcon(":/icons/org.oxproject.Planner.png");
        FrmProjectApp window(nullptr);
        window.Show();
        app->Set_winID(window.Get_winID());
        app->Set_ptrWindow(&window);
        app->Execute();
        app->Set_ptrWindow(nullptr);
    }
    if (OX::OxGui::OxApplication* app = OX::OxGui::GetAppInstancePtr()) {
        app->Quit();
    }
    return 0;
}

} // namespace

int main(int, char**) {
    try {
        return RunPlanner();
    } catch (...) {
        return 0;
    }
}
