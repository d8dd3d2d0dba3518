/*
 * Couples a Qt slider to a stored value and maximum. Setters only drive the Qt object; m_intValue
 * changes in the valueChanged handler, which then calls the virtual OnValueChanged.
 */
#include "OxSlider.h"

#include "OxQtBacking.h"
#include "OxQtWidget.h"

#include <QAbstractSlider>
#include <QSlider>

#include <algorithm>

namespace OX::OxGui {

namespace {
OxQtBacking SliderBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* { return new QSlider(Qt::Horizontal); }, QPalette::Window};
}
QAbstractSlider* QtSlider(OxSlider* slider) { return static_cast<QAbstractSlider*>(OxQtWidget(slider)); }
} // namespace

OxSlider::OxSlider(OX::OxCore::OxObject* parent) : OxWidget(parent, SliderBacking()) {
    Set_strType("OxSlider");
    ConnectQt();
}

OxSlider::OxSlider(OX::OxCore::OxObject* parent, const OxQtBacking& backing) : OxWidget(parent, backing) {
    Set_strType("OxSlider");
    ConnectQt();
}

void OxSlider::ConnectQt() {
    QAbstractSlider* slider = QtSlider(this);
    // Range and value are set before the connections, so this setup emits no signals.
    slider->setRange(0, 0);
    slider->setValue(0);
    slider->setSingleStep(1);
    QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [this](int value) {
        m_intValue = value;
        OnValueChanged(value);
    });
    QObject::connect(slider, &QAbstractSlider::rangeChanged, slider,
                     [this](int min, int max) { sigRangeChanged.Emit(min, max); });
}

void OxSlider::Set_intValue(int value) {
    SetModified(true);
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
    // maximum of 10, 15 becomes 10; with -3, every value becomes 0.
    QtSlider(this)->setValue(std::clamp(value, 0, std::max(m_intMax, 0)));
}

void OxSlider::Set_intMax(int max) {
    // Stored first, because setRange emits its signals synchronously and listeners may ask for the
    // maximum.
    m_intMax = max;
    SetModified(true);
    QtSlider(this)->setRange(0, std::max(max, 0));
}

void OxSlider::OnValueChanged(int value) { sigValueChanged.Emit(value); }

} // namespace OX::OxGui
