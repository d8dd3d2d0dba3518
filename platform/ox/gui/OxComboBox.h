#pragma once
// OxComboBox: a drop-down list of text entries. Every change of the current entry, chosen by the user or
// set by the program (the first entry added becomes current at once), emits sigIndexChanged with the
// new index, and the widget text becomes that entry's text (a text set with Set_strText holds until the
// next change). Ownership as for every OxWidget.

#include "OxComboBoxItem.h"
#include "OxWidget.h"
#include "YonSignal01.h"

#include <string>

namespace OX::OxGui {

class OxComboBox : public OxWidget {
public:
    explicit OxComboBox(OX::OxCore::OxObject* parent = nullptr);

    /// Appends an entry with item's text. Returns 1.
    int AddItem(const OxComboBoxItem& item);
    int CountItems() const;
    /// Makes entry index current. An index outside 0 .. count - 1 leaves no entry current (index -1)
    /// and the widget text as it was.
    void Set_intCurrIndex(int index);
    /// The current entry, -1 for none.
    int Get_intCurrIndex() const { return m_intCurrIndex; }
    /// Makes the first entry whose text equals text exactly current; with no such entry nothing changes.
    void Set_strCurrIndex(const std::string& text);
    /// The width of the open list in pixels; 0 or less: as wide as the box (the start value).
    void Set_intWidth(int width);
    int Get_intWidth() const { return m_intWidth; }
    /// Chooses entry index as the user would: opens the list, highlights the entry and presses Enter.
    /// Nothing happens for an index outside 0 .. count - 1.
    void ChooseIndex(int index);

    /// Emitted with the new index after each change of the current entry (-1: none).
    YON::YonSignal01<int> sigIndexChanged;

private:
    int m_intCurrIndex = -1;
    int m_intWidth = 0;
};

} // namespace OX::OxGui
