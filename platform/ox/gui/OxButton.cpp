/*
 * Wraps a Qt push button so that its clicked signal, raised by the user or through Click, comes
 * out as sigClicked.
 */
#include "OxButton.h"

#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtPushButton.h"
#include "OxQtWidget.h"

namespace OX::OxGui {

namespace {
OxQtBacking ButtonBacking() {
    return OxQtBacking{[](OxWidget* owner) -> QWidget* { return new OxQtPushButton(owner); },
                       QPalette::Button};
}
QPushButton* QtButton(OxButton* button) { return static_cast<QPushButton*>(OxQtWidget(button)); }
} // namespace

OxButton::OxButton(OX::OxCore::OxObject* parent) : OxWidget(parent, ButtonBacking()) {
    Set_strType("OxButton");
    QPushButton* button = QtButton(this);
    // The button is also the connection's context object, so Qt drops the lambda, and the this it
    // captures, once the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, [this] { sigClicked.Emit(); });
}

void OxButton::Set_strText(const std::string& text) {
    OxWidget::Set_strText(text);
    QtButton(this)->setText(OxToQt(text));
}

void OxButton::Click() { QtButton(this)->click(); }

} // namespace OX::OxGui
