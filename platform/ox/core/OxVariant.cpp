/*
 * Converts a cell value by testing which alternative the variant holds; strings are not parsed, so
 * "12" gives 0 from ToInt.
 */
#include "OxVariant.h"

#include "gRound.h"

#include <charconv>

namespace OX::OxCore {

int OxVariant::ToInt() const {
    if (const int* value = std::get_if<int>(&m_objValue))
        return *value;
    if (const double* value = std::get_if<double>(&m_objValue))
        return gRound(*value);
    return 0;
}

double OxVariant::ToDouble() const {
    if (const int* value = std::get_if<int>(&m_objValue))
        return *value;
    if (const double* value = std::get_if<double>(&m_objValue))
        return *value;
    return 0.0;
}

std::string OxVariant::ToString() const {
    if (const std::string* value = std::get_if<std::string>(&m_objValue))
        return *value;
    if (const int* value = std::get_if<int>(&m_objValue))
        return std::to_string(*value);
    if (const double* value = std::get_if<double>(&m_objValue)) {
        // The shortest text that reads back as the same double needs at most 24 characters, as in
        // -2.2250738585072014e-308. to_chars writes no terminator, so end bounds the string.
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, *value);
        return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    return std::string();
}

} // namespace OX::OxCore
