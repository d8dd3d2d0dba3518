#pragma once
// YonObjectType: the base library's object-type codes. A collection's key and item codes select how
// its keys and items are written; an object's own code tells its kind.

#include <string>

namespace YON {

enum YonObjectType : int {
    YON_NOENCODE = -1,   ///< never written (internal pointer lists)
    YON_UINT = 5,        ///< unsigned position key of one-dimensional collections
    YON_BASE = 20,       ///< object held by value
    YON_BASE_PTR = 21,   ///< object held by pointer
    YON_OBJECT_PTR = 23, ///< registry object held by pointer
    YON_CONTAINER = 24,  ///< object-type code of a Yon1DList, a YonListMap and the container base
    YON_GUID128 = 29,    ///< GUID
    YON_STRING = 31,     ///< string
    STL_CONTAINER = 32,  ///< object-type code of an StlVector
};

/// Writes the type tag of a code into text ("YON_BASE_PTR" for 21, ...). Returns false and sets text to
/// "YON_UNKNOWN" for a value that is not a code.
template <typename E> bool enumToString(E value, std::string& text);

template <> bool enumToString<YonObjectType>(YonObjectType value, std::string& text);

} // namespace YON
