/*
 * Turns an object-type code into its tag text; a value that matches no case leaves tag null and
 * ends as "YON_UNKNOWN" with false.
 */
#include "YonObjectType.h"

namespace YON {

template <> bool enumToString<YonObjectType>(YonObjectType value, std::string& text) {
    const char* tag = nullptr;
    // There is no default case, so compilers that check enum switches can point out a newly added
    // code without a tag.
    switch (value) {
    case YON_NOENCODE:
        tag = "YON_NOENCODE";
        break;
    case YON_UINT:
        tag = "YON_UINT";
        break;
    case YON_BASE:
        tag = "YON_BASE";
        break;
    case YON_BASE_PTR:
        tag = "YON_BASE_PTR";
        break;
    case YON_OBJECT_PTR:
        tag = "YON_OBJECT_PTR";
        break;
    case YON_CONTAINER:
        tag = "YON_CONTAINER";
        break;
    case YON_GUID128:
        tag = "YON_GUID128";
        break;
    case YON_STRING:
        tag = "YON_STRING";
        break;
    case STL_CONTAINER:
        tag = "STL_CONTAINER";
        break;
    }
    if (!tag) {
        text = "YON_UNKNOWN";
        return false;
    }
    text = tag;
    return true;
}

} // namespace YON
