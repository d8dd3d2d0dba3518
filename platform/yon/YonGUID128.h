#pragma once
// YonGUID128: a 128-bit identity (RFC 4122 version 4 when made with newID). A value type.
// Text form: lower-case 8-4-4-4-12 hex digits; fromStdString accepts exactly that form in either case.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace YON {

class YonGUID128 {
public:
    /// Constructs the null GUID (all 128 bits zero).
    YonGUID128() = default;
    YonGUID128(const YonGUID128&) = default;
    YonGUID128& operator=(const YonGUID128&) = default;

    bool operator==(const YonGUID128& other) const { return m_hi == other.m_hi && m_lo == other.m_lo; }
    bool operator!=(const YonGUID128& other) const { return !(*this == other); }
    bool operator<(const YonGUID128& other) const {
        return m_hi < other.m_hi || (m_hi == other.m_hi && m_lo < other.m_lo);
    }
    bool operator>(const YonGUID128& other) const { return other < *this; }
    bool operator<=(const YonGUID128& other) const { return !(other < *this); }
    bool operator>=(const YonGUID128& other) const { return !(*this < other); }

    void setNull() { m_hi = m_lo = 0; }
    bool isNull() const { return m_hi == 0 && m_lo == 0; }
    /// Replaces the value with 122 fresh random bits in RFC 4122 version 4 layout.
    void newID();

    std::string toStdString() const;
    /// Length of the text form.
    static constexpr std::size_t kTextSize = 36;
    /// Writes the text form (kTextSize characters, no terminator) at out.
    void ToChars(char* out) const;
    /// Parses the 36-character text form. On failure returns false and leaves the value unchanged.
    bool fromStdString(std::string_view text);

    /// A well-mixed hash of the 128 bits, for hashed containers.
    std::size_t Hash() const {
        std::uint64_t x = m_hi ^ (m_lo * 0x9E3779B97F4A7C15ull);
        x ^= x >> 33;
        x *= 0xFF51AFD7ED558CCDull;
        x ^= x >> 33;
        return static_cast<std::size_t>(x);
    }

    std::uint64_t High() const { return m_hi; }
    std::uint64_t Low() const { return m_lo; }

private:
    std::uint64_t m_hi = 0;
    std::uint64_t m_lo = 0;
};

struct YonGUID128Hash {
    std::size_t operator()(const YonGUID128& guid) const { return guid.Hash(); }
};

} // namespace YON
