#pragma once
// OxComboBoxItem: one entry handed to OxComboBox::AddItem: its text and an optional data pointer (not
// owned; the combo box keeps only the text). A plain value.

#include <string>

namespace OX::OxGui {

class OxComboBoxItem {
public:
    explicit OxComboBoxItem(const std::string& text = std::string(), void* data = nullptr)
        : m_strText(text), m_ptrData(data) {}

    const std::string& Get_strText() const { return m_strText; }
    void Set_strText(const std::string& text) { m_strText = text; }
    void* Get_ptrData() const { return m_ptrData; }
    void Set_ptrData(void* data) { m_ptrData = data; }

private:
    std::string m_strText;
    void* m_ptrData; ///< not owned
};

} // namespace OX::OxGui
