#include "OxComboBox.h"

#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtWidget.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

namespace OX::OxGui {

namespace {

/// The Qt combo box. Qt makes the list on its first request, which takes a while: the list's least width
/// waits here until the list is shown first (or is set on it at once when the list is there already).
class QtComboBox : public QComboBox {
public:
    void SetListWidth(int width) {
        m_intListWidth = width;
        if (m_blnListMade)
            view()->setMinimumWidth(width);
    }

    void showPopup() override {
        m_blnListMade = true;
        view()->setMinimumWidth(m_intListWidth);
        QComboBox::showPopup();
    }

private:
    int m_intListWidth = 0;
    bool m_blnListMade = false; ///< the list exists (it was shown once)
};

OxQtBacking ComboBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* { return new QtComboBox(); }, QPalette::Button};
}
QtComboBox* QtCombo(const OxComboBox* combo) {
    return static_cast<QtComboBox*>(OxQtWidget(const_cast<OxComboBox*>(combo)));
}

} // namespace

OxComboBox::OxComboBox(OX::OxCore::OxObject* parent) : OxWidget(parent, ComboBacking()) {
    Set_strType("OxComboBox");
    QComboBox* combo = QtCombo(this);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this, combo](int index) {
        m_intCurrIndex = index;
        if (index >= 0)
            AssignText(OxFromQt(combo->itemText(index)));
        sigIndexChanged.Emit(index);
    });
}

int OxComboBox::AddItem(const OxComboBoxItem& item) {
    QtCombo(this)->addItem(OxToQt(item.Get_strText()));
    SetModified(true);
    return 1;
}

int OxComboBox::CountItems() const { return QtCombo(this)->count(); }

void OxComboBox::Set_intCurrIndex(int index) {
    SetModified(true);
    QComboBox* combo = QtCombo(this);
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void OxComboBox::Set_strCurrIndex(const std::string& text) {
    const int index = QtCombo(this)->findText(OxToQt(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        Set_intCurrIndex(index);
}

void OxComboBox::Set_intWidth(int width) {
    m_intWidth = width;
    SetModified(true);
    QtCombo(this)->SetListWidth(width > 0 ? width : 0);
}

void OxComboBox::ChooseIndex(int index) {
    QComboBox* combo = QtCombo(this);
    if (index < 0 || index >= combo->count())
        return;
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    list->setCurrentIndex(combo->model()->index(index, combo->modelColumn()));
    // The open list reacts to Enter on its view as to a click: it closes and makes the entry current.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(list, &press);
    if (combo->view()->isVisible())
        combo->hidePopup();
}

} // namespace OX::OxGui
