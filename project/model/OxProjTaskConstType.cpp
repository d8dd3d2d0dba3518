/*
 * Converts constraint kinds to text and back through one shared table, so that each of the four
 * names reads back as the kind that gave it.
 */
#include "OxProjTaskConstType.h"

namespace OX::OxProject {

namespace {

// Indexed by enumerator value: the order must follow 0 to 3.
const char* const kTexts[4] = {"OxEndToBegin", "OxBeginToEnd", "OxBeginToBegin", "OxEndToEnd"};

} // namespace

std::string OxConstTypeToText(OxProjTaskConstType type) {
    const int value = static_cast<int>(type);
    return kTexts[value >= 0 && value <= 3 ? value : 0];
}

bool OxConstTypeFromText(const std::string& text, OxProjTaskConstType& type) {
    if (text.empty()) {
        type = OxEndToBegin;
        return true;
    }
    for (int value = 0; value <= 3; ++value)
        if (text == kTexts[value]) {
            type = static_cast<OxProjTaskConstType>(value);
            return true;
        }
    return false;
}

} // namespace OX::OxProject
