// OxOpenToFirstPaint FILE: opens a plan file in a fresh process the way a user does, offscreen: builds and
// shows the project view at 900 x 650, chooses FILE in the "OPEN Project" command's file dialog (through
// the modal hook), paints the view once, and prints the times and memory of that one open, so that a
// script can repeat it in new processes and see the page faults a user's first open meets. Output, one
// line: "tasks N start_ms S open_ms O paint_ms P total_ms T hwm_MiB H rss_MiB R" (start: from main to the
// shown empty view; open: the command up to the model and tree rebuilt; paint: the first complete paint;
// total: from main to that paint; hwm: peak resident memory; rss: resident once painted). Exit status 1
// when the plan did not open, 2 when the program cannot start.

#include "OxApplication.h"
#include "OxFileDialog.h"
#include "OxModalHook.h"
#include "OxProjectModel.h"
#include "OxProjectView.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// A "Vm...:" line of /proc/self/status in MiB; -1 when it cannot be read.
long StatusMiB(const char* key) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long kib = -1;
    char line[256];
    const std::size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, key, length) == 0) {
            kib = std::strtol(line + length, nullptr, 10);
            break;
        }
    std::fclose(status);
    return kib < 0 ? -1 : kib / 1024;
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point begin = Clock::now();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PLAN-FILE\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!OX::OxGui::OxApplicationInit(0))
        return 2;
    int status = 0;
    {
        auto view = std::make_unique<OX::OxProject::OxProjectView>(nullptr);
        view->Set_objFrame(OX::OxCore::OxRectI(0, 900, 0, 650));
        view->Show();
        // The offscreen platform exposes a new window from the event loop; until then nothing paints.
        QCoreApplication::processEvents();
        OX::OxGui::OxSetModalHook([&path](OX::OxCore::OxObject* dialog) {
            auto* chooser = dynamic_cast<OX::OxGui::OxFileDialog*>(dialog);
            if (!chooser)
                return 0;
            chooser->ChooseFile(path);
            return 1;
        });
        const Clock::time_point started = Clock::now();
        view->OnFileOpen_Clicked();
        const Clock::time_point opened = Clock::now();
        view->Update();
        const Clock::time_point painted = Clock::now();
        OX::OxGui::OxClearModalHook();

        const unsigned tasks = view->GetModelPtr()->CountRows();
        if (tasks == 0) {
            std::fprintf(stderr, "%s: the plan did not open\n", path.c_str());
            status = 1;
        } else {
            std::printf(
                "tasks %u start_ms %.1f open_ms %.1f paint_ms %.1f total_ms %.1f hwm_MiB %ld rss_MiB %ld\n",
                tasks, MsBetween(begin, started), MsBetween(started, opened), MsBetween(opened, painted),
                MsBetween(begin, painted), StatusMiB("VmHWM:"), StatusMiB("VmRSS:"));
        }
    }
    OX::OxGui::GetAppInstancePtr()->Quit();
    return status;
}
