// The application object: one per process, and a clear line instead of an abort without a display.

#include "OxApplication.h"
#include "OxMainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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

/// A display that no X server can answer for as long as this object lives: display N of 127.0.0.1 is TCP
/// port 6000 + N, and this object holds a port the system chose free, bound but never listening, so a
/// connection there is refused at once and no server can take the port meanwhile.
class RefusingDisplay {
public:
    RefusingDisplay() : m_intSocket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_intSocket < 0 || ::bind(m_intSocket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(m_intSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        const int port = ntohs(address.sin_port);
        if (port > 6000)
            m_strName = "127.0.0.1:" + std::to_string(port - 6000);
    }
    ~RefusingDisplay() {
        if (m_intSocket >= 0)
            ::close(m_intSocket);
    }
    RefusingDisplay(const RefusingDisplay&) = delete;
    RefusingDisplay& operator=(const RefusingDisplay&) = delete;

    /// The display's name; empty when no port could be held.
    const std::string& Name() const { return m_strName; }

private:
    int m_intSocket;
    std::string m_strName;
};

TEST(Application, ADisplayThatDoesNotAnswerIsReportedInsteadOfAborting) {
    const RefusingDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no free port to stand for a display";
    const ChildResult child = RunProbeWithoutDisplay(display.Name().c_str());
    EXPECT_EQ(child.intStatus, 0) << child.strStderr;
    EXPECT_EQ(child.strStderr.find('\n'), child.strStderr.size() - 1)
        << "not exactly one line: " << child.strStderr;
    EXPECT_NE(child.strStderr.find(display.Name()), std::string::npos) << child.strStderr;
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

TEST(Application, TheWindowIconIsAnyImageOfTheResourcesAndStaysWhenOneCannotBeRead) {
    OxApplication* app = GetAppInstancePtr();
    ASSERT_NE(app, nullptr);
    // The toolkit tests' 4 x 2 picture as a bitmap, a PNG and a GIF file.
    for (const char* path : {":/bitmaps/7.bmp", ":/bitmaps/8.bmp", ":/bitmaps/9.bmp"}) {
        SCOPED_TRACE(path);
        QApplication::setWindowIcon(QIcon());
        ASSERT_EQ(app->SetWindowIcon(path), 1);
        const QImage icon = QApplication::windowIcon().pixmap(QSize(4, 2)).toImage();
        ASSERT_EQ(icon.size(), QSize(4, 2));
        EXPECT_EQ(icon.pixelColor(0, 0), QColor(255, 0, 0));
        EXPECT_EQ(icon.pixelColor(3, 0), QColor(0, 0, 255));
        EXPECT_EQ(icon.pixelColor(0, 1), QColor(128, 0, 0));
    }
    EXPECT_EQ(app->SetWindowIcon(":/bitmaps/999.bmp"), 0);
    EXPECT_EQ(QApplication::windowIcon().pixmap(QSize(4, 2)).toImage().pixelColor(0, 0), QColor(255, 0, 0));
    QApplication::setWindowIcon(QIcon());
}

} // namespace
