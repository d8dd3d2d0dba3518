#pragma once
// OxMenu: a menu button showing the widget text; a click opens its popup at once, listing the appended
// actions in order. Ownership as for every OxWidget: actions created with the menu as parent are
// released with it; appending an action does not transfer it.

#include "OxWidget.h"

namespace OX::OxGui {

class OxAction;

class OxMenu : public OxWidget {
public:
    explicit OxMenu(OX::OxCore::OxObject* parent = nullptr);

    void Set_strText(const std::string& text) override;
    /// Appends action to the popup; the popup's background becomes the action's back brush when that is
    /// solid (so the last appended entry's brush wins). Returns 1, or 0 for a null action.
    int AddAction(OxAction* action);
    /// The letter of the text that the button underlines and that opens the menu with Alt (the first
    /// occurrence, either case); 0 for none. The text itself is unchanged.
    void Set_chrMnemonic(char letter);
    char Get_chrMnemonic() const { return m_chrMnemonic; }
    /// Shows the popup of menu (whose own button stays unshown) as an entry named after menu's text at the
    /// end of this popup. Returns 1, or 0 for a null menu or this menu itself.
    int AddSubMenu(OxMenu* menu);
    /// The popup's width in pixels, or more where an entry with its shortcut needs more; 0 or less: as wide
    /// as its entries need (the start value).
    void Set_intWidth(int width);
    int Get_intWidth() const { return m_intWidth; }

private:
    int m_intWidth = 0;
    char m_chrMnemonic = 0;
};

} // namespace OX::OxGui
