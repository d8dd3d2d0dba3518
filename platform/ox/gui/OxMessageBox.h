#pragma once
// OxMessageBox: a modal message with a title, a text (the widget text) and an OK button. Show makes one
// on the stack and runs it; the parent given is the logical parent only (no ownership). Under the modal
// hook, the hook receives the message box and dismisses it with Accept.

#include "OxDialog.h"

#include <string>

namespace OX::OxGui {

class OxMessageBox : public OxDialog {
public:
    explicit OxMessageBox(OX::OxCore::OxObject* parent = nullptr);

    /// The message.
    void Set_strText(const std::string& text) override;

    using OxDialog::Show;
    /// Shows title and text modally until OK is pressed. parent may be null. Returns Exec's result:
    /// 1 once dismissed (or the hook's result).
    static int Show(OxWidget* parent, const std::string& title, const std::string& text);
};

} // namespace OX::OxGui
