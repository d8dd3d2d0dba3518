#pragma once
// OxVariant: a cell value of the item models: empty (the default), an int, a double or a string.
// A plain value that owns its string.

#include <string>
#include <variant>

namespace OX::OxCore {

enum OxVariantType { OxVariantEmpty = 0, OxVariantInt = 1, OxVariantDouble = 2, OxVariantString = 3 };

class OxVariant {
public:
    OxVariant() = default;
    OxVariant(int value) : m_objValue(value) {}
    OxVariant(double value) : m_objValue(value) {}
    OxVariant(const std::string& value) : m_objValue(value) {}
    OxVariant(const char* value) : m_objValue(std::string(value ? value : "")) {}

    bool operator==(const OxVariant& other) const = default;

    bool IsEmpty() const { return Get_enmType() == OxVariantEmpty; }
    OxVariantType Get_enmType() const { return static_cast<OxVariantType>(m_objValue.index()); }

    /// The int; a double rounded half away from zero (gRound); 0 when empty or a string.
    int ToInt() const;
    /// The double; an int converted; 0.0 when empty or a string.
    double ToDouble() const;
    /// The string; an int or double in its shortest decimal form; "" when empty.
    std::string ToString() const;

private:
    std::variant<std::monostate, int, double, std::string> m_objValue;
};

} // namespace OX::OxCore
