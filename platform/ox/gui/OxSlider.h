#pragma once
// OxSlider: a horizontal slider over the whole numbers 0 .. max. The value always stays within that
// range, and within 0 .. 0 while max is set below 0. Every change of the value (by the user, the program
// or a smaller range) emits sigValueChanged. Ownership as for every OxWidget.

#include "OxWidget.h"
#include "YonSignal01.h"
#include "YonSignal02.h"

namespace OX::OxGui {

class OxSlider : public OxWidget {
public:
    explicit OxSlider(OX::OxCore::OxObject* parent = nullptr);

    /// Moves to value, clamped into 0 .. max (0 when max is below 0).
    void Set_intValue(int value);
    int Get_intValue() const { return m_intValue; }
    /// Stores max as given; the range becomes 0 .. max (0 .. 0 when max is below 0) and the value moves
    /// into it. The start value is 0.
    void Set_intMax(int max);
    int Get_intMax() const { return m_intMax; }

    /// The new value, after each change.
    YON::YonSignal01<int> sigValueChanged;
    /// The new range (0, effective max), after each change.
    YON::YonSignal02<int, int> sigRangeChanged;

protected:
    /// For subclasses backed by another Qt slider class (the scroll bar).
    OxSlider(OX::OxCore::OxObject* parent, const OxQtBacking& backing);
    /// Runs after every change of the value; the base emits sigValueChanged.
    virtual void OnValueChanged(int value);

private:
    void ConnectQt();

    int m_intValue = 0;
    int m_intMax = 0;
};

} // namespace OX::OxGui
