#include "OxDialog.h"

#include "OxModalHook.h"
#include "OxQtBacking.h"
#include "OxQtPainted.h"
#include "OxQtWidget.h"

#include <QDialog>

namespace OX::OxGui {

namespace {
OxQtBacking DialogBacking() {
    return OxQtBacking{[](OxWidget* owner) -> QWidget* { return new OxQtPainted<QDialog>(owner); },
                       QPalette::NoRole};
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

int OxDialog::Exec() {
    int result = 0;
    if (ExecThroughHook(result))
        return result;
    auto* dialog = qobject_cast<QDialog*>(OxQtWidget(this));
    if (!dialog)
        return 0;
    m_intResult = 0;
    AssignVisible(true);
    dialog->exec();
    AssignVisible(false);
    return m_intResult;
}

} // namespace OX::OxGui
