/*
 * Backs an OxSlider with a horizontal QScrollBar and passes value changes on, to the base first
 * and then to the parent as a repaint request.
 */
#include "OxHorizScrollBar.h"

#include "OxQtBacking.h"

#include <QScrollBar>

namespace OX::OxGui {

namespace {
OxQtBacking ScrollBarBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* { return new QScrollBar(Qt::Horizontal); },
                       QPalette::Window};
}
} // namespace

OxHorizScrollBar::OxHorizScrollBar(OX::OxCore::OxObject* parent) : OxSlider(parent, ScrollBarBacking()) {
    Set_strType("OxHorizScrollBar");
}

void OxHorizScrollBar::OnValueChanged(int value) {
    OxSlider::OnValueChanged(value);
    // The logical parent need not be a widget: the cast then gives null, as it does without a
    // parent, and no repaint is posted.
    if (auto* parent = dynamic_cast<OxWidget*>(Get_ptrParent()))
        parent->PostPaint();
}

} // namespace OX::OxGui
