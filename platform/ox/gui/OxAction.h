#pragma once
// OxAction: an entry of an OxMenu. Choosing it (by the user or Trigger) emits sigClicked. An action
// created with a parent widget (its menu) is owned and released by that widget; the menu only shows the
// actions appended to it. The signal owns its connections.

#include "OxBrush.h"
#include "OxObject.h"
#include "YonSignal00.h"

#include <memory>
#include <string>

namespace OX::OxGui {

class OxWidget;
struct OxQtAccess;

class OxAction : public OX::OxCore::OxObject {
public:
    explicit OxAction(OX::OxCore::OxObject* parent = nullptr);
    /// Leaves every menu that shows it.
    ~OxAction() override;
    OxAction(const OxAction&) = delete;
    OxAction& operator=(const OxAction&) = delete;

    /// The entry's label.
    void Set_strText(const std::string& text);
    std::string Get_strText() const { return m_strText; }
    /// The key that chooses the entry while its menu's window is active, in the portable text form
    /// ("Ctrl+P"); empty for none.
    void Set_strShortcut(const std::string& shortcut);
    std::string Get_strShortcut() const { return m_strShortcut; }
    /// The background of the popup that shows the entry (see OxMenu::AddAction).
    void Set_objBackBrush(const OX::OxCore::OxBrush& brush);
    OX::OxCore::OxBrush Get_objBackBrush() const { return m_objBackBrush; }
    /// Chooses the entry as the user would, through Qt's own trigger: sigClicked is emitted.
    void Trigger();

    /// Emitted each time the entry is chosen.
    YON::YonSignal00 sigClicked;

private:
    friend struct OxQtAccess;
    struct Impl;

    std::string m_strText;
    std::string m_strShortcut;
    OX::OxCore::OxBrush m_objBackBrush;
    OxWidget* m_ptrOwner = nullptr; ///< releases this action; not owned
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
