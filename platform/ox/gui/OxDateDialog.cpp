/*
 * Puts a calendar and an OK/Cancel box on the dialog's own Qt widget, and keeps a year, month and
 * day apart from what the calendar shows. OnUpdateData copies the stored parts to the calendar,
 * and Accept copies the picked date back. Cancel goes through Reject, which leaves the stored date
 * as it was.
 */
#include "OxDateDialog.h"

#include "OxQtWidget.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QVBoxLayout>
#include <QWidget>

namespace OX::OxGui {

namespace {
QCalendarWidget* Calendar(OxDateDialog* dialog) { return OxQtWidget(dialog)->findChild<QCalendarWidget*>(); }
} // namespace

OxDateDialog::OxDateDialog(OX::OxCore::OxObject* parent) : OxDialog(parent) {
    Set_strType("OxDateDialog");
    Set_blnDrawFrameText(false);
    QWidget* dialog = OxQtWidget(this);
    // Qt children of the dialog's own Qt widget, released with it.
    auto* layout = new QVBoxLayout(dialog);
    auto* calendar = new QCalendarWidget(dialog);
    calendar->setGridVisible(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [this] { Accept(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, [this] { Reject(); });
    // Qt emits activated for a double-click or Enter on a day, so either accepts without the OK
    // button.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, [this] { Accept(); });
    AssignFrame(OX::OxCore::OxRectI(0, 360, 0, 300));
    OxWidget::Set_strText("Date");
    SetModified(false);
}

void OxDateDialog::Set_intYear(int year) {
    m_intYear = year;
    SetModified(true);
}

// Leaves the calendar alone, since the parts arrive one at a time: going from 31 January to 28
// February month first passes through 31 February.
void OxDateDialog::Set_intMonth(int month) {
    m_intMonth = month;
    SetModified(true);
}

void OxDateDialog::Set_intDay(int day) {
    m_intDay = day;
    SetModified(true);
}

void OxDateDialog::OnUpdateData() {
    const QDate date(m_intYear, m_intMonth, m_intDay);
    if (date.isValid())
        Calendar(this)->setSelectedDate(date);
}

int OxDateDialog::ChooseDate(int year, int month, int day) {
    const QDate date(year, month, day);
    if (!date.isValid())
        return 0;
    Calendar(this)->setSelectedDate(date);
    return 1;
}

void OxDateDialog::Accept() {
    const QDate picked = Calendar(this)->selectedDate();
    m_intYear = picked.year();
    m_intMonth = picked.month();
    m_intDay = picked.day();
    // Runs last: ending the Qt dialog emits sigFinished, whose receivers can then read the new
    // date.
    OxDialog::Accept();
}

} // namespace OX::OxGui
