#include "OxDialog.h"

#include "OxApplication.h"
#include "OxButton.h"
#include "OxMainWindow.h"
#include "OxModalHook.h"
#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtPainted.h"
#include "OxQtWidget.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QWindow>

namespace OX::OxGui {

namespace {

/// The Qt dialog: Escape presses the owner's escape button, when it has one.
class QtDialog : public OxQtPainted<QDialog> {
public:
    explicit QtDialog(OxWidget* owner) : OxQtPainted<QDialog>(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        auto* dialog = static_cast<OxDialog*>(m_ptrOwner);
        if (dialog && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            if (QWidget* cancel = OxQtWidget(dialog->Get_ptrEscapeButton())) {
                if (auto* button = qobject_cast<QAbstractButton*>(cancel); button && button->isEnabled()) {
                    button->click();
                    return;
                }
            }
        }
        OxQtPainted<QDialog>::keyPressEvent(event);
    }
};

OxQtBacking DialogBacking() {
    return OxQtBacking{[](OxWidget* owner) -> QWidget* { return new QtDialog(owner); }, QPalette::NoRole};
}

/// Centres window on the program's main window, when that is on screen, and keeps it above it.
void CentreOnMainWindow(QWidget* window) {
    OxApplication* app = GetAppInstancePtr();
    QWidget* host = app && app->Get_ptrWindow() ? OxQtWidget(app->Get_ptrWindow()) : nullptr;
    if (!host || host == window || !host->isVisible())
        return;
    window->winId(); // makes the native windows, so that the transient parent can be set
    if (window->windowHandle() && host->windowHandle())
        window->windowHandle()->setTransientParent(host->windowHandle());
    // A window given no size yet (a message box) takes the size its layout asks for when shown.
    QRect frame(QPoint(), window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint());
    frame.moveCenter(host->frameGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

OxDialog::OxDialog(OX::OxCore::OxObject* parent) : OxFrame(parent, DialogBacking()) {
    Set_strType("OxDialog");
    ConnectFinished();
}

OxDialog::OxDialog(OX::OxCore::OxObject* parent, const OxQtBacking& backing) : OxFrame(parent, backing) {
    Set_strType("OxDialog");
    ConnectFinished();
}

void OxDialog::ConnectFinished() {
    // However a Qt dialog ends (our Accept and Reject, its own buttons, Escape, the window's close
    // button), its result code arrives here. Codes other than Rejected (0) count as accepted.
    if (auto* dialog = qobject_cast<QDialog*>(OxQtWidget(this)))
        QObject::connect(dialog, &QDialog::finished, dialog,
                         [this](int code) { Finish(code == QDialog::Rejected ? 0 : 1); });
}

void OxDialog::Finish(int result) {
    m_intResult = result;
    sigFinished.Emit(result != 0);
}

void OxDialog::InitializeDialog() {
    InitializeControls();
    InitializeModels();
    InitializeActions();
    InitializeMenus();
    InitializeContextMenus();
}

void OxDialog::InitializeControls() {}
void OxDialog::InitializeModels() {}
void OxDialog::InitializeActions() {}
void OxDialog::InitializeMenus() {}
void OxDialog::InitializeContextMenus() {}
void OxDialog::OnResizeWindow() {}

void OxDialog::Accept() {
    // The Qt dialog's end reaches Finish through its finished signal.
    if (auto* dialog = qobject_cast<QDialog*>(OxQtWidget(this)))
        dialog->accept();
    else
        Finish(1);
    Hide();
}

void OxDialog::Reject() {
    if (auto* dialog = qobject_cast<QDialog*>(OxQtWidget(this)))
        dialog->reject();
    else
        Finish(0);
    Hide();
}

bool OxDialog::ExecThroughHook(int& result) {
    if (!OxHasModalHook())
        return false;
    OxWidget::Show();
    OxRunModalHook(this, result);
    OxWidget::Hide();
    return true;
}

void OxDialog::Set_strTitle(const std::string& title) {
    m_strTitle = title;
    SetModified(true);
    OxQtWidget(this)->setWindowTitle(OxToQt(title));
}

void OxDialog::Set_ptrDefaultButton(OxButton* button) {
    m_ptrDefaultButton = button;
    SetModified(true);
    ApplyDefaultButton();
}

void OxDialog::Set_blnCentred(bool centred) {
    m_blnCentred = centred;
    SetModified(true);
}

void OxDialog::Set_ptrEscapeButton(OxButton* button) {
    m_ptrEscapeButton = button;
    SetModified(true);
}

void OxDialog::ApplyDefaultButton() {
    if (!m_ptrDefaultButton)
        return;
    auto* chosen = qobject_cast<QPushButton*>(OxQtWidget(m_ptrDefaultButton));
    for (QPushButton* button : OxQtWidget(this)->findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(button == chosen);
    }
}

int OxDialog::Exec() {
    int result = 0;
    if (ExecThroughHook(result))
        return result;
    auto* dialog = qobject_cast<QDialog*>(OxQtWidget(this));
    if (!dialog)
        return 0;
    m_intResult = 0;
    ApplyDefaultButton();
    if (m_blnCentred)
        CentreOnMainWindow(dialog);
    AssignVisible(true);
    dialog->exec();
    AssignVisible(false);
    return m_intResult;
}

} // namespace OX::OxGui
