#include "OxMainWindow.h"

#include "OxQtBacking.h"
#include "OxQtPainted.h"
#include "OxQtWidget.h"

#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace OX::OxGui {

namespace {

/// The Qt window: asks its owner before it closes.
class QtMainWindow : public OxQtPainted<QWidget> {
public:
    explicit QtMainWindow(OxWidget* owner) : OxQtPainted<QWidget>(owner) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        auto* window = static_cast<OxMainWindow*>(m_ptrOwner);
        if (window && !window->QueryClose()) {
            event->ignore();
            return;
        }
        QWidget::closeEvent(event);
    }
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
