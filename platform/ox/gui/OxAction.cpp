#include "OxAction.h"

#include "OxQtConvert.h"
#include "OxQtWidget.h"
#include "OxWidget.h"

#include <QAction>
#include <QKeySequence>

namespace OX::OxGui {

struct OxAction::Impl {
    std::unique_ptr<QAction> ptrAction;
};

OxAction::OxAction(OX::OxCore::OxObject* parent) : OxObject(parent), m_ptrImpl(std::make_unique<Impl>()) {
    Set_strType("OxAction");
    m_ptrImpl->ptrAction = std::make_unique<QAction>();
    QAction* action = m_ptrImpl->ptrAction.get();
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
    m_ptrImpl->ptrAction->setText(OxToQt(text));
}

void OxAction::Set_strShortcut(const std::string& shortcut) {
    m_strShortcut = shortcut;
    SetModified(true);
    m_ptrImpl->ptrAction->setShortcut(QKeySequence::fromString(OxToQt(shortcut), QKeySequence::PortableText));
}

void OxAction::Set_objBackBrush(const OX::OxCore::OxBrush& brush) {
    m_objBackBrush = brush;
    SetModified(true);
}

void OxAction::Trigger() { m_ptrImpl->ptrAction->trigger(); }

QAction* OxQtAccess::Action(const OxAction* action) {
    return action ? action->m_ptrImpl->ptrAction.get() : nullptr;
}

} // namespace OX::OxGui
