/*
 * Wraps a QAction whose triggered signal is passed on as sigClicked. Setters such as Set_strText
 * keep the value here and also hand it to Qt, while the check mark lives in the QAction alone,
 * because choosing the entry flips it there. Keys and scope both go through ApplyShortcuts, so
 * they can be set in either order.
 */
#include "OxAction.h"

#include "OxQtConvert.h"
#include "OxQtWidget.h"
#include "OxWidget.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace OX::OxGui {

struct OxAction::Impl {
    std::unique_ptr<QAction> ptrAction;
};

OxAction::OxAction(OX::OxCore::OxObject* parent) : OxObject(parent), m_ptrImpl(std::make_unique<Impl>()) {
    Set_strType("OxAction");
    m_ptrImpl->ptrAction = std::make_unique<QAction>();
    QAction* action = m_ptrImpl->ptrAction.get();
    // The QAction is its own context object, so the connection that captures this ends when the
    // QAction is destroyed.
    QObject::connect(action, &QAction::triggered, action, [this] { sigClicked.Emit(); });
    if (auto* owner = dynamic_cast<OxWidget*>(parent)) {
        m_ptrOwner = owner;
        OxQtAccess::Adopt(owner, this);
    }
}

OxAction::~OxAction() {
    if (m_ptrOwner)
        OxQtAccess::Forget(m_ptrOwner, this);
}

void OxAction::Set_strText(const std::string& text) {
    m_strText = text;
    SetModified(true);
    m_ptrImpl->ptrAction->setText(OxToQtMnemonicText(text, m_chrMnemonic));
}

void OxAction::Set_blnEnabled(bool enabled) {
    m_blnEnabled = enabled;
    SetModified(true);
    m_ptrImpl->ptrAction->setEnabled(enabled);
}

void OxAction::Set_blnVisible(bool visible) {
    m_blnVisible = visible;
    SetModified(true);
    m_ptrImpl->ptrAction->setVisible(visible);
}

void OxAction::Set_blnCheckable(bool checkable) {
    m_blnCheckable = checkable;
    SetModified(true);
    m_ptrImpl->ptrAction->setCheckable(checkable);
}

void OxAction::Set_blnChecked(bool checked) {
    // Checkable has to be set first: a mark set before that is dropped, not remembered.
    if (!m_blnCheckable)
        return;
    SetModified(true);
    // setChecked raises Qt's toggled signal, not triggered, so sigClicked is not emitted.
    m_ptrImpl->ptrAction->setChecked(checked);
}

bool OxAction::Get_blnChecked() const { return m_ptrImpl->ptrAction->isChecked(); }

void OxAction::Set_chrMnemonic(char letter) {
    m_chrMnemonic = letter;
    SetModified(true);
    // Built from the stored plain text, so no mark of an earlier letter is carried over.
    m_ptrImpl->ptrAction->setText(OxToQtMnemonicText(m_strText, m_chrMnemonic));
}

void OxAction::Set_arrShortcuts(const std::vector<std::string>& keys) {
    m_arrShortcuts = keys;
    SetModified(true);
    ApplyShortcuts();
}

void OxAction::Set_ptrShortcutScope(OxWidget* scope) {
    m_ptrShortcutScope = scope;
    SetModified(true);
    ApplyShortcuts();
}

// Rebuilds the binding from scratch: new keys replace the old, the action leaves each non-menu
// widget that holds it, then joins one holder. Menus are skipped because removing the action there
// would remove the entry. associatedObjects returns its list by value, so removing inside the loop
// does not disturb the iteration.
void OxAction::ApplyShortcuts() {
    QAction* action = m_ptrImpl->ptrAction.get();
    QList<QKeySequence> sequences;
    for (const std::string& key : m_arrShortcuts)
        sequences.append(OxToQtKeys(key));
    action->setShortcuts(sequences);
    // The view's menus are popups of buttons, which Qt counts as context menus: show the keys there too.
    action->setShortcutVisibleInContextMenu(true);
    // A shortcut works where a widget that holds the action is: the menu's button lies in the window
    // (the popup does not), the scope is the widget whose focus it needs.
    for (QObject* holder : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(holder); widget && !qobject_cast<QMenu*>(widget))
            widget->removeAction(action);
    QWidget* holder = m_ptrShortcutScope ? OxQtWidget(m_ptrShortcutScope) : OxQtWidget(m_ptrOwner);
    if (!holder || sequences.isEmpty())
        return;
    // Qt judges the context relative to the widget holding the action, so it has to match the
    // holder chosen above.
    action->setShortcutContext(m_ptrShortcutScope ? Qt::WidgetWithChildrenShortcut : Qt::WindowShortcut);
    holder->addAction(action);
}

void OxAction::Set_objBackBrush(const OX::OxCore::OxBrush& brush) {
    m_objBackBrush = brush;
    SetModified(true);
}

void OxAction::Trigger() { m_ptrImpl->ptrAction->trigger(); }

// The Impl keeps ownership: the pointer is valid only while the OxAction lives.
QAction* OxQtAccess::Action(const OxAction* action) {
    return action ? action->m_ptrImpl->ptrAction.get() : nullptr;
}

} // namespace OX::OxGui
