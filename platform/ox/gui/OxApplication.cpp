#include "OxApplication.h"

#include "OxQtImageFile.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <fontconfig/fontconfig.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace OX::OxGui {

namespace {

/// Held by a plain pointer so that it is never destroyed behind the program's back at exit.
OxApplication* g_ptrApplication = nullptr;

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// True when the X server that DISPLAY names accepts a connection. Qt aborts the process when it cannot
/// reach the display it is told to use, so the toolkit asks first.
bool XDisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

/// The platform that a -platform NAME (or --platform NAME, -platform=NAME) argument names; empty for none.
std::string NamedPlatform(int argc, char** argv) {
    for (int i = 1; i < argc && argv; ++i) {
        const std::string arg = argv[i] ? argv[i] : "";
        for (const char* option : {"-platform", "--platform"}) {
            const std::string name = option;
            if (arg == name && i + 1 < argc && argv[i + 1])
                return argv[i + 1];
            if (arg.rfind(name + "=", 0) == 0)
                return arg.substr(name.size() + 1);
        }
    }
    return "";
}

/// Qt reads the fonts through fontconfig the first time a widget measures text, and reading fontconfig's
/// configuration takes a few milliseconds. Read on a thread of its own while Qt starts on a window system
/// (much of which is waiting for it), it is there when Qt asks for it; fontconfig makes the configuration
/// once, whoever asks first. Offscreen and minimal platforms wait for nothing and are left as they are.
/// The thread is joined before Qt goes, which may take the configuration down with it.
std::thread ReadFontConfigurationBeside(int argc, char** argv) {
    std::string platform = NamedPlatform(argc, argv);
    if (platform.empty() && IsSet("QT_QPA_PLATFORM"))
        platform = std::getenv("QT_QPA_PLATFORM");
    if (platform.rfind("offscreen", 0) == 0 || platform.rfind("minimal", 0) == 0)
        return std::thread();
    try {
        return std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        return std::thread(); // no thread to be had: Qt reads the configuration itself when it needs it
    }
}

} // namespace

struct OxApplication::Impl {
    // Qt keeps references to the argument count and vector for the application's whole life.
    int intArgc = 0;
    std::vector<std::string> arrArgs;
    std::vector<char*> arrArgv;
    std::thread objFontThread; ///< reads the font configuration while Qt starts
    std::unique_ptr<QApplication> ptrApp;

    ~Impl() {
        if (objFontThread.joinable())
            objFontThread.join();
    }
};

OxApplication::OxApplication(int argc, char** argv) : m_ptrImpl(std::make_unique<Impl>()) {
    Set_strType("OxApplication");
    Impl& impl = *m_ptrImpl;
    if (argc > 0 && argv) {
        for (int i = 0; i < argc; ++i)
            impl.arrArgs.emplace_back(argv[i] ? argv[i] : "");
    } else {
        impl.arrArgs.emplace_back("OxApplication");
    }
    for (std::string& arg : impl.arrArgs)
        impl.arrArgv.push_back(arg.data());
    impl.arrArgv.push_back(nullptr);
    impl.intArgc = static_cast<int>(impl.arrArgs.size());
    impl.objFontThread = ReadFontConfigurationBeside(impl.intArgc, impl.arrArgv.data());
    impl.ptrApp = std::make_unique<QApplication>(impl.intArgc, impl.arrArgv.data());
    // One look on every platform, so that pictures and pixel checks do not depend on the desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

OxApplication::~OxApplication() = default;

int OxApplication::Execute() { return QApplication::exec(); }

void OxApplication::RunFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void OxApplication::Quit() {
    if (QThread::currentThread()->loopLevel() > 0) {
        QApplication::quit();
        return;
    }
    g_ptrApplication = nullptr;
    delete this;
}

void OxApplication::SetDesktopFileName(const std::string& name) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

int OxApplication::SetWindowIcon(const std::string& resourcePath) {
    const QPixmap pixmap = QPixmap::fromImage(OxQtImageFile::Read(QString::fromStdString(resourcePath)));
    if (pixmap.isNull())
        return 0;
    QApplication::setWindowIcon(QIcon(pixmap));
    return 1;
}

void OxApplication::Set_winID(std::uintptr_t id) {
    m_intWinID = id;
    SetModified(true);
}

void OxApplication::Set_ptrWindow(OxMainWindow* window) {
    m_ptrWindow = window;
    SetModified(true);
}

int OxApplicationInit(int argc, char** argv) {
    if (g_ptrApplication)
        return 1;
    // Qt's own -platform option names the platform as QT_QPA_PLATFORM does; only X needs a display.
    const std::string platform = NamedPlatform(argc, argv);
    if (!platform.empty() && platform.rfind("xcb", 0) != 0) {
        g_ptrApplication = new OxApplication(argc, argv);
        return 1;
    }
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM")) {
        std::fputs("OxApplicationInit: no display (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are unset); "
                   "run the program under xvfb-run or set QT_QPA_PLATFORM=offscreen\n",
                   stderr);
        return 0;
    }
    // With only DISPLAY set, Qt uses that X server; one that does not answer would make Qt abort.
    if (!IsSet("WAYLAND_DISPLAY") && !IsSet("QT_QPA_PLATFORM") && !XDisplayAnswers()) {
        std::fprintf(stderr,
                     "OxApplicationInit: cannot connect to the X display \"%s\"; run the program under "
                     "xvfb-run or set QT_QPA_PLATFORM=offscreen\n",
                     std::getenv("DISPLAY"));
        return 0;
    }
    g_ptrApplication = new OxApplication(argc, argv);
    return 1;
}

OxApplication* GetAppInstancePtr() { return g_ptrApplication; }

void OxQuietToolkitMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Qt ends the process itself after a fatal message.
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    });
}

} // namespace OX::OxGui
