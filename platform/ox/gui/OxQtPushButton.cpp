#include "OxQtPushButton.h"

#include "OxWidget.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace OX::OxGui {

void OxQtPushButton::paintEvent(QPaintEvent* event) {
    if (!m_ptrOwner || m_ptrOwner->Get_objBackBrush().Get_enmStyle() != OX::OxCore::OxSolidBrush) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    // The face inside the one-pixel outline takes the brush (the palette's button role carries it).
    painter.fillRect(option.rect.adjusted(1, 1, -1, -1), palette().button());
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}

} // namespace OX::OxGui
