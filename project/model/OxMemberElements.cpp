/*
 * Fills a fixed array with the sub-elements that match the wanted names, so that At and Read need
 * only a position in the name list and no further search. The pass ends early once no name is
 * missing.
 */
#include "OxMemberElements.h"

#include <cstring>

namespace OX::OxProject {

OxMemberElements::OxMemberElements(const YON::YonElement* element,
                                   std::initializer_list<std::string_view> names) {
    if (!element)
        return;
    const std::size_t wanted = names.size() < kMaxMembers ? names.size() : kMaxMembers;
    std::size_t missing = wanted;
    const std::size_t count = element->CountSubElements();
    for (std::size_t position = 0; position < count && missing > 0; ++position) {
        YON::YonElement* sub = element->GetSubElement(position);
        const std::string& subName = sub->Get_strName();
        const std::string_view* name = names.begin();
        for (std::size_t member = 0; member < wanted; ++member, ++name) {
            // Filled slots are passed over, so the first match stays; comparing sizes first keeps
            // memcmp within both texts.
            if (m_arrFound[member] || subName.size() != name->size() ||
                std::memcmp(subName.data(), name->data(), name->size()) != 0)
                continue;
            m_arrFound[member] = sub;
            --missing;
            break;
        }
    }
}

} // namespace OX::OxProject
