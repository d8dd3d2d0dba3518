/*
 * Shows the widget text through a QLabel: Set_strText stores it in the base, then hands it to the
 * label.
 */
#include "OxLabel.h"

#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtWidget.h"

#include <QLabel>

namespace OX::OxGui {

namespace {
OxQtBacking LabelBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* { return new QLabel(); }, QPalette::Window};
}
} // namespace

OxLabel::OxLabel(OX::OxCore::OxObject* parent) : OxWidget(parent, LabelBacking()) { Set_strType("OxLabel"); }

void OxLabel::Set_strText(const std::string& text) {
    OxWidget::Set_strText(text);
    // The cast holds because LabelBacking makes a QLabel for this widget.
    static_cast<QLabel*>(OxQtWidget(this))->setText(OxToQt(text));
}

} // namespace OX::OxGui
