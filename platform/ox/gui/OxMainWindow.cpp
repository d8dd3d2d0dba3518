#include "OxMainWindow.h"

#include "OxQtBacking.h"
#include "OxQtPainted.h"
#include "OxQtWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace OX::OxGui {

namespace {

/// The event that ends a paint pass of the window, when paints are reported.
QEvent::Type PaintPassEnded() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

/// The Qt window: asks its owner before it closes.
///
/// For measuring from outside (bench/real_start.sh): with OX_REPORT_PAINTS set in the environment, every
/// paint of the window writes "window painted at NS" to the standard error once the whole pass has ended
/// (the window and everything in it drawn and handed to the window system), NS the wall clock in
/// nanoseconds since the epoch, the time a script can take too.
class QtMainWindow : public OxQtPainted<QWidget> {
public:
    explicit QtMainWindow(OxWidget* owner) : OxQtPainted<QWidget>(owner) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        OxQtPainted<QWidget>::paintEvent(event);
        static const bool report = std::getenv("OX_REPORT_PAINTS") != nullptr;
        // The window paints first and its children after it, then the pass hands the picture over; an
        // event posted now arrives once that has happened, ahead of other posted events.
        if (report && !m_blnReportPosted) {
            m_blnReportPosted = true;
            QCoreApplication::postEvent(this, new QEvent(PaintPassEnded()), Qt::HighEventPriority);
        }
    }

    bool event(QEvent* event) override {
        if (event->type() != PaintPassEnded())
            return OxQtPainted<QWidget>::event(event);
        m_blnReportPosted = false;
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        std::fprintf(stderr, "window painted at %lld\n", static_cast<long long>(now.count()));
        std::fflush(stderr);
        return true;
    }

    void closeEvent(QCloseEvent* event) override {
        auto* window = static_cast<OxMainWindow*>(m_ptrOwner);
        if (window && !window->QueryClose()) {
            event->ignore();
            return;
        }
        QWidget::closeEvent(event);
    }

private:
    bool m_blnReportPosted = false; ///< a report of the pass being painted is on its way
};

OxQtBacking WindowBacking() {
    return OxQtBacking{[](OxWidget* owner) -> QWidget* { return new QtMainWindow(owner); }, QPalette::NoRole};
}

/// Ends a local loop when the window it watches is hidden (closed by the user or the program).
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : m_objLoop(loop) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            m_objLoop.exit(0);
        return false;
    }

private:
    QEventLoop& m_objLoop;
};

} // namespace

OxMainWindow::OxMainWindow(OX::OxCore::OxObject* parent) : OxDialog(parent, WindowBacking()) {
    Set_strType("OxMainWindow");
}

std::uintptr_t OxMainWindow::Get_winID() { return static_cast<std::uintptr_t>(OxQtWidget(this)->winId()); }

void OxMainWindow::Accept() {
    Finish(1);
    if (m_fnEndExec)
        m_fnEndExec();
    Hide();
}

void OxMainWindow::Reject() {
    Finish(0);
    if (m_fnEndExec)
        m_fnEndExec();
    Hide();
}

bool OxMainWindow::QueryClose() { return true; }

void OxMainWindow::SetMinimumSize(int width, int height) {
    m_intMinWidth = width;
    m_intMinHeight = height;
    SetModified(true);
    OxQtWidget(this)->setMinimumSize(width, height);
}

int OxMainWindow::Exec() {
    int result = 0;
    if (ExecThroughHook(result))
        return result;
    QWidget* qt = OxQtWidget(this);
    Set_intResult(0);
    QEventLoop loop;
    HideWatcher watcher(loop);
    bool ended = false;
    m_fnEndExec = [&loop, &ended] {
        ended = true;
        loop.exit(0);
    };
    qt->hide();
    qt->setWindowModality(Qt::ApplicationModal);
    Show();
    qt->installEventFilter(&watcher);
    loop.exec(QEventLoop::DialogExec);
    qt->removeEventFilter(&watcher);
    m_fnEndExec = nullptr;
    if (!ended)
        Finish(0); // closed by the user, the window system or the application's Quit
    Hide();
    qt->setWindowModality(Qt::NonModal);
    return Get_intResult();
}

} // namespace OX::OxGui
