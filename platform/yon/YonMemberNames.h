#pragma once
// YonMemberNames: which sub-elements an object's reading routine reads while it walks them with an element
// cursor, in document order: of each of its member names, the first sub-element that has it (later ones of
// that name, and other names, are passed over); in a collection, every sub-element whose name holds "IT_".
// It refers to the names, which must outlive it, and owns nothing.
//
//     YonMemberNames members(kNames);
//     const std::size_t depth = cursor.Depth();
//     for (bool on = cursor.Down(); on; on = cursor.Next(depth + 1))
//         switch (members.Match(cursor.Name())) { ... read the member from the cursor ... }

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace YON {

class YonMemberNames {
public:
    /// Up to this many names are looked for; further names are never found.
    static constexpr std::size_t kMaxNames = 32;
    /// What Match returns for a sub-element that is not to be read.
    static constexpr std::size_t kOther = kMaxNames;

    explicit YonMemberNames(std::span<const std::string_view> names)
        : m_ptrNames(names.data()), m_intCount(names.size() < kMaxNames ? names.size() : kMaxNames) {}

    /// The position among the names of name when no sub-element had it before (it is found from now on);
    /// kOther otherwise.
    std::size_t Match(std::string_view name) {
        // Members mostly come in the order of the names: the one after the last found is tried first.
        std::size_t position = m_intExpected;
        for (std::size_t tried = 0; tried < m_intCount; ++tried) {
            const std::uint32_t bit = std::uint32_t{1} << position;
            if ((m_intFound & bit) == 0 && SameText(m_ptrNames[position], name)) {
                m_intFound |= bit;
                m_intExpected = position + 1 == m_intCount ? 0 : position + 1;
                return position;
            }
            position = position + 1 == m_intCount ? 0 : position + 1;
        }
        return kOther;
    }

    /// Whether the name at position was found.
    bool Found(std::size_t position) const {
        return position < m_intCount && (m_intFound & (std::uint32_t{1} << position)) != 0;
    }
    /// Whether every name was found.
    bool FoundAll() const {
        return m_intFound == (m_intCount == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << m_intCount) - 1);
    }

    /// Whether a sub-element of that name is an item of a collection: the name holds "IT_".
    static bool IsItemName(std::string_view name) {
        // Item names mostly begin with it.
        return name.starts_with("IT_") || name.find("IT_") != std::string_view::npos;
    }

private:
    /// a == b, comparing eight bytes at a time (member names are mostly 8 to 20 characters long).
    static bool SameText(std::string_view a, std::string_view b) {
        const std::size_t size = a.size();
        if (size != b.size())
            return false;
        if (size < 8)
            return a == b;
        for (std::size_t at = 0;; at += 8) {
            if (at + 8 >= size) // the last eight bytes, overlapping those compared before
                return Chunk(a, size - 8) == Chunk(b, size - 8);
            if (Chunk(a, at) != Chunk(b, at))
                return false;
        }
    }
    static std::uint64_t Chunk(std::string_view text, std::size_t at) {
        std::uint64_t chunk;
        std::memcpy(&chunk, text.data() + at, sizeof chunk);
        return chunk;
    }

    const std::string_view* m_ptrNames; ///< not owned
    std::size_t m_intCount;
    std::size_t m_intExpected = 0; ///< the position of the name tried first
    std::uint32_t m_intFound = 0;  ///< one bit per name found
};

} // namespace YON
