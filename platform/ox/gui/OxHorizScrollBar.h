#pragma once
// OxHorizScrollBar: a horizontal scroll bar, an OxSlider whose every change of value also asks its
// parent widget (when the logical parent is one) to repaint, so that what the parent draws from the
// value follows. Ownership as for every OxWidget.

#include "OxSlider.h"

namespace OX::OxGui {

class OxHorizScrollBar : public OxSlider {
public:
    explicit OxHorizScrollBar(OX::OxCore::OxObject* parent = nullptr);

protected:
    void OnValueChanged(int value) override;
};

} // namespace OX::OxGui
