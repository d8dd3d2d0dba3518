#pragma once
// OxAction: an entry of an OxMenu. Choosing it (by the user or Trigger) emits sigClicked. An action
// created with a parent widget (its menu) is owned and released by that widget; the menu only shows the
// actions appended to it. The signal owns its connections.

#include "OxBrush.h"
#include "OxObject.h"
#include "YonSignal00.h"

#include <memory>
#include <string>
#include <vector>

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
    /// The background of the popup that shows the entry (see OxMenu::AddAction).
    void Set_objBackBrush(const OX::OxCore::OxBrush& brush);
    OX::OxCore::OxBrush Get_objBackBrush() const { return m_objBackBrush; }
    /// Chooses the entry as the user would, through Qt's own trigger: sigClicked is emitted (not while the
    /// entry is disabled).
    void Trigger();

    /// A disabled entry is shown greyed out and cannot be chosen, by the menu, its keys or Trigger.
    void Set_blnEnabled(bool enabled);
    bool Get_blnEnabled() const { return m_blnEnabled; }
    /// A check entry shows a check mark while it is checked; choosing it (by the user or Trigger) turns the
    /// mark over first, then emits sigClicked. Entries are not check entries at construction.
    void Set_blnCheckable(bool checkable);
    bool Get_blnCheckable() const { return m_blnCheckable; }
    /// Sets the mark of a check entry (nothing for another entry); emits nothing.
    void Set_blnChecked(bool checked);
    bool Get_blnChecked() const;
    /// A hidden entry takes no room in its menu and its keys do nothing.
    void Set_blnVisible(bool visible);
    bool Get_blnVisible() const { return m_blnVisible; }
    /// The letter of the text that the menu underlines and that chooses the entry while the menu is
    /// open (the first occurrence, either case); 0 for none. The text itself is unchanged.
    void Set_chrMnemonic(char letter);
    char Get_chrMnemonic() const { return m_chrMnemonic; }
    /// Keys that choose the entry, in the portable text form ("Ctrl+Shift+Z", "Insert", "Alt+Return");
    /// the menu shows the first. They work wherever the focus is in the window that shows the entry's
    /// menu, or, with a scope, only while the focus is in the scope widget or one of its children.
    void Set_arrShortcuts(const std::vector<std::string>& keys);
    std::vector<std::string> Get_arrShortcuts() const { return m_arrShortcuts; }
    /// scope: the widget (not owned; it must outlive the action or be the action's own widget tree),
    /// or null for the whole window.
    void Set_ptrShortcutScope(OxWidget* scope);

    /// Emitted each time the entry is chosen.
    YON::YonSignal00 sigClicked;

private:
    friend struct OxQtAccess;
    struct Impl;

    /// Gives the Qt action its shortcuts, in the widget that decides where they work.
    void ApplyShortcuts();

    std::string m_strText;
    OX::OxCore::OxBrush m_objBackBrush;
    bool m_blnEnabled = true;
    bool m_blnVisible = true;
    bool m_blnCheckable = false;
    char m_chrMnemonic = 0;
    std::vector<std::string> m_arrShortcuts;
    OxWidget* m_ptrShortcutScope = nullptr; ///< not owned
    OxWidget* m_ptrOwner = nullptr;         ///< releases this action; not owned
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
