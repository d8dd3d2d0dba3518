/*
 * Looks an attribute up by scanning positions in order, so the first match wins; found tells an
 * empty value from absence.
 */
#include "YonElementCursor.h"

namespace YON {

std::string_view YonElementCursor::FindAttribute(std::string_view name, bool& found) const {
    const std::size_t count = CountAttributes();
    for (std::size_t position = 0; position < count; ++position) {
        if (AttributeName(position) == name) {
            found = true;
            return AttributeValue(position);
        }
    }
    found = false;
    return {};
}

} // namespace YON
