#pragma once
// OxComboBoxItem: one entry handed to OxComboBox::AddItem, by its text. A plain value.

#include <string>

namespace OX::OxGui {

class OxComboBoxItem {
public:
    explicit OxComboBoxItem(const std::string& text = std::string()) : m_strText(text) {}

    const std::string& Get_strText() const { return m_strText; }
    void Set_strText(const std::string& text) { m_strText = text; }

private:
    std::string m_strText;
};

} // namespace OX::OxGui
