#pragma once
// OxSimpleTextEdit: a one-line text edit. The widget text is the edit's text and follows every change,
// typed by the user or set by the program; sigTextChanged tells of each. Ownership as for every OxWidget.

#include "OxWidget.h"
#include "YonSignal00.h"

namespace OX::OxGui {

class OxSimpleTextEdit : public OxWidget {
public:
    explicit OxSimpleTextEdit(OX::OxCore::OxObject* parent = nullptr);

    /// Same as SetTextString.
    void Set_strText(const std::string& text) override;
    void SetTextString(const std::string& text);
    /// A null text empties the edit.
    void SetTextString(const char* text);
    /// The text now in the edit.
    std::string GetTextString() const { return Get_strText(); }

    /// Emitted after every change of the text.
    YON::YonSignal00 sigTextChanged;
};

} // namespace OX::OxGui
