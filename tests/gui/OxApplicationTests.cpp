// The application object: one per process, and a clear line instead of an abort without a display.

#include "OxApplication.h"
#include "OxMainWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

using namespace OX::OxGui;

namespace {

struct ChildResult {
    int intStatus = -1;
    std::string strStderr;
};

/// Runs this test program again with --ox-no-display-probe, without any display variable, or with only
/// DISPLAY set to display when it is given.
ChildResult RunProbeWithoutDisplay(const char* display = nullptr) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("QT_QPA_PLATFORM");
        if (display)
            setenv("DISPLAY", display, 1);
        execl("/proc/self/exe", "OxGuiTests", "--ox-no-display-probe", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    ChildResult result;
    char buffer[512];
    ssize_t got;
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        result.strStderr.append(buffer, static_cast<std::size_t>(got));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.intStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(Application, WithoutADisplayNoApplicationIsMadeAndOneLineSaysWhy) {
    const ChildResult child = RunProbeWithoutDisplay();
    EXPECT_EQ(child.intStatus, 0) << child.strStderr;
    ASSERT_FALSE(child.strStderr.empty());
    EXPECT_EQ(child.strStderr.find('\n'), child.strStderr.size() - 1)
        << "not exactly one line: " << child.strStderr;
    EXPECT_NE(child.strStderr.find("xvfb-run"), std::string::npos);
}

TEST(Application, ADisplayThatDoesNotAnswerIsReportedInsteadOfAborting) {
    const ChildResult child = RunProbeWithoutDisplay(":987");
    EXPECT_EQ(child.intStatus, 0) << child.strStderr;
    ASSERT_FALSE(child.strStderr.empty());
    EXPECT_EQ(child.strStderr.find('\n'), child.strStderr.size() - 1)
        << "not exactly one line: " << child.strStderr;
    EXPECT_NE(child.strStderr.find(":987"), std::string::npos) << child.strStderr;
    EXPECT_NE(child.strStderr.find("xvfb-run"), std::string::npos);
}

TEST(Application, InitTwiceKeepsTheOneApplication) {
    OxApplication* app = GetAppInstancePtr();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(OxApplicationInit(0), 1);
    EXPECT_EQ(GetAppInstancePtr(), app);
}

TEST(Application, QuitInsideTheLoopEndsExecuteAndKeepsTheApplication) {
    OxApplication* app = GetAppInstancePtr();
    OxMainWindow window;
    window.Show();
    app->Set_ptrWindow(&window);
    app->Set_winID(window.Get_winID());
    EXPECT_EQ(app->Get_ptrWindow(), &window);
    EXPECT_NE(app->Get_winID(), 0u);
    QTimer::singleShot(0, [app] { app->Quit(); });
    EXPECT_EQ(app->Execute(), 0);
    EXPECT_EQ(GetAppInstancePtr(), app);
    app->Set_ptrWindow(nullptr);
}

} // namespace
