/*
 * Shows a message with an OK button in a QMessageBox. The static Show does it in one call: it
 * builds a box, sets parent, title and text in that order, and returns the result of Exec.
 */
#include "OxMessageBox.h"

#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtWidget.h"

#include <QMessageBox>

namespace OX::OxGui {

namespace {
OxQtBacking MessageBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* {
                           auto* box = new QMessageBox();
                           box->setStandardButtons(QMessageBox::Ok);
                           box->setIcon(QMessageBox::Information);
                           return box;
                       },
                       QPalette::NoRole};
}
// MessageBacking makes a QMessageBox for each OxMessageBox, which is what the cast relies on.
QMessageBox* QtBox(OxMessageBox* box) { return static_cast<QMessageBox*>(OxQtWidget(box)); }
} // namespace

OxMessageBox::OxMessageBox(OX::OxCore::OxObject* parent) : OxDialog(parent, MessageBacking()) {
    Set_strType("OxMessageBox");
    Set_blnCentred(true);
}

void OxMessageBox::Set_strText(const std::string& text) {
    OxDialog::Set_strText(text);
    // The widget text is the message; the window title is the title.
    QMessageBox* box = QtBox(this);
    box->setText(OxToQt(text));
    // The title is read at this moment, so Show sets it before the text.
    box->setWindowTitle(OxToQt(Get_strTitle()));
}

int OxMessageBox::Show(OxWidget* parent, const std::string& title, const std::string& text) {
    // The box is local to this call and is destroyed on return, after Exec has given its result.
    OxMessageBox box;
    box.Set_ptrParent(parent);
    box.Set_strTitle(title);
    box.Set_strText(text);
    return box.Exec();
}

} // namespace OX::OxGui
