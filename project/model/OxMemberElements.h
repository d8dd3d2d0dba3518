#pragma once
// OxMemberElements: the member elements of one object's element, found in a single pass. An object
// that reads several members would otherwise search its element once per member; this looks at each
// sub-element once and keeps, for each of up to kMaxMembers member names, the first sub-element of
// that name, which is what a search by name finds. Owns nothing: the pointers stay valid as long as
// the element keeps its sub-elements.

#include "YonElement.h"
#include "YonMemberIO.h"
#include "YonObjectType.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace OX::OxProject {

class OxMemberElements {
public:
    static constexpr std::size_t kMaxMembers = 8;

    /// Looks up names (at most kMaxMembers; further names are never found) among the sub-elements of
    /// element, which may be null (then nothing is found).
    OxMemberElements(const YON::YonElement* element, std::initializer_list<std::string_view> names);

    /// The first sub-element named by the member-th name; null when there is none.
    YON::YonElement* At(std::size_t member) const {
        return member < kMaxMembers ? m_arrFound[member] : nullptr;
    }

    /// Reads value from the member-th member element as the member routines do: 0 when there is no
    /// such element (value unchanged), else 1, or -1 on a text that is not a value of value's kind, a
    /// negative result of the object's Load, or an exception.
    template <typename T> int Read(std::size_t member, T& value) const {
        // Loading does not depend on the code beyond its being one that is read at all.
        return YON::YonLoadItem<YON::YON_BASE>(At(member), value);
    }

private:
    std::array<YON::YonElement*, kMaxMembers> m_arrFound{};
};

} // namespace OX::OxProject
