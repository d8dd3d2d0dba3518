#pragma once
// OxDateDialog: a modal date picker (a month calendar with OK and Cancel). The caller stores a date,
// shows it with OnUpdateData and runs Exec; accepting stores the picked date, which the getters then
// return. Ownership as for every OxWidget; usually made without a parent, on the stack.

#include "OxDialog.h"

namespace OX::OxGui {

class OxDateDialog : public OxDialog {
public:
    /// Stores 1 January 1900; frame (0, 360, 0, 300).
    explicit OxDateDialog(OX::OxCore::OxObject* parent = nullptr);

    void Set_intYear(int year);
    void Set_intMonth(int month);
    void Set_intDay(int day);
    int Get_intYear() const { return m_intYear; }
    int Get_intMonth() const { return m_intMonth; }
    int Get_intDay() const { return m_intDay; }

    /// Shows the stored date in the calendar. A stored date that is not a calendar date (month 13, day
    /// 0, ...) leaves the calendar as it is.
    void OnUpdateData();
    /// Picks a date in the calendar as the user would (not stored until accepted). Returns 1, or 0 when
    /// the date is not a calendar date (nothing changes).
    int ChooseDate(int year, int month, int day);
    /// Stores the date picked in the calendar, then closes the dialog as accepted.
    void Accept() override;

private:
    int m_intYear = 1900;
    int m_intMonth = 1;
    int m_intDay = 1;
};

} // namespace OX::OxGui
