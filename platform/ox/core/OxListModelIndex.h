#pragma once
// OxListModelIndex: one entry key of a list item model: a display text, a row number and an untyped
// data pointer (not owned). A plain value; two indexes are equal when row, data pointer and text are.

#include <string>

namespace OX::OxCore {

class OxListModelIndex {
public:
    OxListModelIndex() = default;
    OxListModelIndex(const std::string& text, int row, void* data)
        : m_strText(text), m_intRow(row), m_ptrData(data) {}

    bool operator==(const OxListModelIndex& other) const {
        return m_intRow == other.m_intRow && m_ptrData == other.m_ptrData && m_strText == other.m_strText;
    }
    bool operator!=(const OxListModelIndex& other) const { return !(*this == other); }

    const std::string& Get_strText() const { return m_strText; }
    void Set_strText(const std::string& text) { m_strText = text; }
    /// Row number, as the model that made the index chose it (0 by default).
    int Get_intRow() const { return m_intRow; }
    void Set_intRow(int row) { m_intRow = row; }
    void* Get_ptrData() const { return m_ptrData; }
    void Set_ptrData(void* data) { m_ptrData = data; }

private:
    std::string m_strText;
    int m_intRow = 0;
    void* m_ptrData = nullptr; ///< not owned
};

} // namespace OX::OxCore
