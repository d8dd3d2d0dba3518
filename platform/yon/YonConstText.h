#pragma once
// YonConstText: a text interned for the whole life of the process, for the names and values that every
// saved object repeats (type names, type tags, small numbers). Element trees refer to it in place of a
// copy of their own, and it keeps its XDL text forms (YonXDLText), made once, which the text sink copies
// instead of encoding the text again. Made only through Of and Decimal; never freed.

#include <string>
#include <string_view>

namespace YON {

class YonConstText {
public:
    YonConstText(const YonConstText&) = delete;
    YonConstText& operator=(const YonConstText&) = delete;

    /// The interned text equal to text (made on first use). Thread-safe.
    static const YonConstText& Of(std::string_view text);
    /// The decimal text of value for 0 <= value < kDecimalLimit; null outside that range.
    static const YonConstText* Decimal(int value);
    static constexpr int kDecimalLimit = 10000;

    const std::string& Get() const { return m_strText; }
    /// The text as an attribute's name in XDL text, with what surrounds it there: " name=\"".
    const std::string& Get_strXDLAttribute() const { return m_strXDLAttribute; }
    /// The text as an encoded XDL value (the text between the quotes).
    const std::string& Get_strXDLValue() const { return m_strXDLValue; }

private:
    explicit YonConstText(std::string_view text);
    ~YonConstText() = default;

    std::string m_strText;
    std::string m_strXDLAttribute;
    std::string m_strXDLValue;
};

} // namespace YON
