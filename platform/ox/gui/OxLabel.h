#pragma once
// OxLabel: a line of static text (the widget text) on the back brush. Ownership as for every OxWidget.

#include "OxWidget.h"

namespace OX::OxGui {

class OxLabel : public OxWidget {
public:
    explicit OxLabel(OX::OxCore::OxObject* parent = nullptr);

    void Set_strText(const std::string& text) override;
};

} // namespace OX::OxGui
