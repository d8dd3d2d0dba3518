/*
 * Keeps the widget text and a QLineEdit in step. Edits arrive through textChanged, which stores
 * the text before it emits sigTextChanged, so listeners read the new value.
 */
#include "OxSimpleTextEdit.h"

#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtWidget.h"

#include <QLineEdit>

namespace OX::OxGui {

namespace {
OxQtBacking EditBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* { return new QLineEdit(); }, QPalette::Base};
}
} // namespace

OxSimpleTextEdit::OxSimpleTextEdit(OX::OxCore::OxObject* parent) : OxWidget(parent, EditBacking()) {
    Set_strType("OxSimpleTextEdit");
    auto* edit = static_cast<QLineEdit*>(OxQtWidget(this));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString& text) {
        AssignText(OxFromQt(text));
        sigTextChanged.Emit();
    });
}

void OxSimpleTextEdit::Set_strText(const std::string& text) { SetTextString(text); }

void OxSimpleTextEdit::SetTextString(const std::string& text) {
    // Stored before the edit is touched: setText emits textChanged synchronously, and emits
    // nothing when the text is the same.
    AssignText(text);
    SetModified(true);
    static_cast<QLineEdit*>(OxQtWidget(this))->setText(OxToQt(text));
}

void OxSimpleTextEdit::SetTextString(const char* text) { SetTextString(std::string(text ? text : "")); }

} // namespace OX::OxGui
