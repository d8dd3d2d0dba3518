#pragma once
// OxButton: a push button showing the widget text, with the back brush as its face. A click (by the user
// or Click) emits sigClicked. Ownership as for every OxWidget; the signal owns its connections.

#include "OxWidget.h"
#include "YonSignal00.h"

namespace OX::OxGui {

class OxButton : public OxWidget {
public:
    explicit OxButton(OX::OxCore::OxObject* parent = nullptr);

    void Set_strText(const std::string& text) override;
    /// Clicks the button as the user would, through Qt's own click (press and release): sigClicked is
    /// emitted. A disabled button ignores it, like the mouse.
    void Click();

    /// Emitted on every click.
    YON::YonSignal00 sigClicked;
};

} // namespace OX::OxGui
