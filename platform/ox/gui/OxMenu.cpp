/*
 * Builds a menu from a QToolButton and the QMenu attached to it. The button is what shows when the
 * menu stands alone; AddSubMenu uses only the popup, whose title then names the entry in the other
 * menu. Text and mnemonic therefore go to both the button and the popup.
 */
#include "OxMenu.h"

#include "OxAction.h"
#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtWidget.h"

#include <QMenu>
#include <QToolButton>

namespace OX::OxGui {

namespace {

OxQtBacking MenuBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* {
                           auto* button = new QToolButton();
                           button->setPopupMode(QToolButton::InstantPopup);
                           button->setToolButtonStyle(Qt::ToolButtonTextOnly);
                           button->setAutoRaise(false);
                           // The popup is a Qt child of the button and goes with it.
                           button->setMenu(new QMenu(button));
                           return button;
                       },
                       QPalette::Button};
}

// MenuBacking makes this button for every OxMenu and gives it a popup, so callers cast and use
// menu() without a null check.
QToolButton* QtButton(OxMenu* menu) { return static_cast<QToolButton*>(OxQtWidget(menu)); }

} // namespace

OxMenu::OxMenu(OX::OxCore::OxObject* parent) : OxWidget(parent, MenuBacking()) { Set_strType("OxMenu"); }

void OxMenu::Set_strText(const std::string& text) {
    OxWidget::Set_strText(text);
    QtButton(this)->setText(OxToQtMnemonicText(text, m_chrMnemonic));
    QtButton(this)->menu()->setTitle(OxToQtMnemonicText(text, m_chrMnemonic));
}

void OxMenu::Set_chrMnemonic(char letter) {
    m_chrMnemonic = letter;
    SetModified(true);
    // The stored text carries no mnemonic mark, so both labels are built again from it. Text and
    // letter can thus be set in either order.
    QtButton(this)->setText(OxToQtMnemonicText(Get_strText(), letter));
    QtButton(this)->menu()->setTitle(OxToQtMnemonicText(Get_strText(), letter));
}

int OxMenu::AddSubMenu(OxMenu* menu) {
    if (!menu || menu == this)
        return 0;
    // QMenu::addMenu does not take ownership: the popup still belongs to the button of menu, so
    // the entry lasts only as long as that menu does.
    QtButton(this)->menu()->addMenu(QtButton(menu)->menu());
    return 1;
}

int OxMenu::AddAction(OxAction* action) {
    if (!action)
        return 0;
    QMenu* popup = QtButton(this)->menu();
    popup->addAction(OxQtAction(action));
    const QBrush brush = OxToQt(action->Get_objBackBrush());
    // The brush colours the whole popup, not just this entry. An action without a brush leaves the
    // colour set by an earlier one in place.
    if (brush.style() != Qt::NoBrush) {
        QPalette palette = popup->palette();
        palette.setBrush(QPalette::Window, brush);
        palette.setBrush(QPalette::Base, brush);
        popup->setPalette(palette);
    }
    return 1;
}

void OxMenu::Set_intWidth(int width) {
    // The width is kept as given, so Get_intWidth can return a negative number while the popup's
    // minimum is 0. With 200 set, entries that need 260 pixels still get 260.
    m_intWidth = width;
    SetModified(true);
    QMenu* popup = QtButton(this)->menu();
    // Entries with their shortcuts are never cut: an entry that needs more room widens the popup.
    popup->setMinimumWidth(width > 0 ? width : 0);
    popup->setMaximumWidth(QWIDGETSIZE_MAX);
}

} // namespace OX::OxGui
