#pragma once
// YonMemberIO: the member routines that write one member of an object into an element sink and read
// it back from an element cursor, one overload per member kind, and the item routines on which the
// collections' Write and Read are built. Free functions only; nothing here owns anything, except that reading
// a pointer item into a null pointer creates the object and hands it to the caller.
//
// Writing, YonWriteMember(parent, name, member, contents), into a sink (YonElementSink: an element tree or
// text) or into an element tree (through a YonTreeSink on parent):
//   null parent: returns 0. Otherwise gets or makes the sub-element `name` of parent (an existing one is
//   reused), sets its type information (attribute "T" = type name, plus the type tag), then
//     string  "YonString"/"YON_STRING", int "int"/"CPP_INT", bool "bool"/"CPP_BOOL" (decimal, 1 or 0),
//     GUID    "YonGUID128"/"YON_GUID128" (text form):     the value becomes the element's value;
//     object held by value (YonBase&): the object's Get_strType()/"YON_BASE";
//     collection (YonContainer&): its Get_strType()/"STL_CONTAINER" for an StlVector, else "YON_CONTAINER";
//     pointer item (YonBase*): the item's Get_strType()/"YON_BASE_PTR"; a null pointer makes no element
//       and returns 0;
//   objects, collections and pointer items then Write themselves into the element when contents is true
//   (with the sink, the member name and contents); with contents false only the typed element is
//   made. The value kinds ignore contents. Result 1, or -1 when an exception was caught inside (or the
//   member's own Save returned a negative result).
//
// Reading, YonReadMember(cursor, member), with the cursor on the member's own element (the owner finds
// it with YonMemberNames: the first sub-element of that name), or YonReadMember(parent, name, member)
// from an element tree (the first sub-element `name` of parent, through a YonTreeCursor on parent; a null
// parent or no such sub-element returns 0 and leaves the member unchanged):
//   reads the value (string, int, bool, GUID) or calls the member's Read(cursor). Result 1; -1 when an
//   exception was caught inside, the member's own Read returned a negative result, or the text is not a
//   value of the member's kind or was refused by the cursor (the member is then unchanged).
//   A pointer member that is null is first created from the element's "T" type name (see
//   YonCreateItem); the caller owns the new object.
//
// Running out of memory (std::bad_alloc) is never caught here nor in the collections' Write and Read: it
// passes on, so that a save or a read that cannot complete fails as a whole instead of leaving a member
// out. Every other exception is caught as said above.

#include "YonBase.h"
#include "YonConstText.h"
#include "YonElement.h"
#include "YonElementCursor.h"
#include "YonElementSink.h"
#include "YonFactory.h"
#include "YonGUID128.h"
#include "YonMemberNames.h"
#include "YonNode.h"
#include "YonObjectType.h"
#include "YonSinkScope.h"
#include "YonTreeCursor.h"
#include "YonTreeSink.h"

#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace YON {

template <typename K, int kt, typename V, int vt> class YonContainer;

namespace YonMemberIODetail {

/// The type name the cursor's element carries in attribute "T"; empty when absent.
inline std::string TypeNameOf(const YonElementCursor& cursor) {
    bool found = false;
    return std::string(cursor.FindAttribute("T", found));
}

/// Runs read() under the reading contract: running out of memory passes, any other exception gives -1.
template <typename Read> int Guarded(Read&& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return -1;
    }
}

template <typename T>
inline constexpr bool IsValueKind = std::is_same_v<T, std::string> || std::is_same_v<T, int> ||
                                    std::is_same_v<T, bool> || std::is_same_v<T, YonGUID128>;

// Filling a member's element (already got or made): type information, then the value or the object.

/// Type name and tag of a member kind, interned once.
struct TypeInfo {
    const YonConstText& name;
    const YonConstText& tag;
};
inline const TypeInfo kStringType{YonConstText::Of("YonString"), YonConstText::Of("YON_STRING")};
inline const TypeInfo kIntType{YonConstText::Of("int"), YonConstText::Of("CPP_INT")};
inline const TypeInfo kBoolType{YonConstText::Of("bool"), YonConstText::Of("CPP_BOOL")};
inline const TypeInfo kGUIDType{YonConstText::Of("YonGUID128"), YonConstText::Of("YON_GUID128")};

// The element of a value member, made whole in one call.
inline void PutValueElement(YonElementSink& sink, const std::string& name, bool append,
                            const std::string& value) {
    sink.ValueElement(name, append, kStringType.name, kStringType.tag, std::string_view(value));
}
inline void PutValueElement(YonElementSink& sink, const std::string& name, bool append, int value) {
    sink.ValueElement(name, append, kIntType.name, kIntType.tag, value);
}
inline void PutValueElement(YonElementSink& sink, const std::string& name, bool append, bool value) {
    static const YonConstText& one = YonConstText::Of("1");
    static const YonConstText& zero = YonConstText::Of("0");
    sink.ValueElement(name, append, kBoolType.name, kBoolType.tag, value ? one : zero);
}
inline void PutValueElement(YonElementSink& sink, const std::string& name, bool append,
                            const YonGUID128& value) {
    sink.ValueElement(name, append, kGUIDType.name, kGUIDType.tag, value);
}
/// The interned type name of object. Type names are string literals, so the interned text is kept by the
/// literal's address and looked up by its text only when the address is new here.
inline const YonConstText& TypeTextOf(const YonBase& object) {
    struct Entry {
        const char* type;
        const YonConstText* text;
    };
    thread_local Entry cache[16] = {};
    const char* type = object.Get_ptrType();
    Entry& entry = cache[(reinterpret_cast<std::uintptr_t>(type) >> 3) & 15];
    if (entry.type != type) {
        entry.text = &YonConstText::Of(type);
        entry.type = type;
    }
    return *entry.text;
}
/// An object (by value, by pointer or a collection) with the given tag, in the element `name`; it writes
/// itself when contents.
inline int FillObjectElement(YonElementSink& sink, const std::string& name, YonBase& object,
                             const YonConstText& typeTag, bool contents) {
    SetAttribTypeInfo(sink, TypeTextOf(object), typeTag);
    if (contents && object.Write(sink, name, contents) < 0)
        return -1;
    return 1;
}
inline const YonConstText& kBaseTag = YonConstText::Of("YON_BASE");
inline const YonConstText& kBasePtrTag = YonConstText::Of("YON_BASE_PTR");
inline const YonConstText& kObjectPtrTag = YonConstText::Of("YON_OBJECT_PTR");
inline const YonConstText& kStlContainerTag = YonConstText::Of("STL_CONTAINER");
inline const YonConstText& kContainerTag = YonConstText::Of("YON_CONTAINER");
inline int FillElement(YonElementSink& sink, const std::string& name, YonBase& value, bool contents) {
    return FillObjectElement(sink, name, value, kBaseTag, contents);
}
template <typename K, int kt, typename V, int vt>
int FillElement(YonElementSink& sink, const std::string& name, YonContainer<K, kt, V, vt>& value,
                bool contents) {
    return FillObjectElement(
        sink, name, value, value.Get_objType() == STL_CONTAINER ? kStlContainerTag : kContainerTag, contents);
}

/// Writes the member `name` of the sink's open element with fill(), which fills the member's element
/// (got or made, and open while fill runs), following the writing contract. append as for
/// YonElementSink::Open.
template <typename Fill>
int WriteSub(YonElementSink& sink, const std::string& name, bool append, Fill&& fill) {
    try {
        YonSinkScope scope(sink, name, append);
        const int result = fill();
        scope.Close();
        return result;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return -1;
    }
}

/// Writes the value member `name` of the sink's open element, following the writing contract.
template <typename T>
int WriteValueSub(YonElementSink& sink, const std::string& name, bool append, const T& value) {
    try {
        PutValueElement(sink, name, append, value);
        return 1;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        return -1;
    }
}

} // namespace YonMemberIODetail

// ---------------------------------------------------------------------------------------------------
// Writing members

inline int YonWriteMember(YonElementSink& parent, const std::string& name, const std::string& value, bool) {
    return YonMemberIODetail::WriteValueSub(parent, name, false, value);
}

/// A C string is written as a string (a null pointer as the empty string).
inline int YonWriteMember(YonElementSink& parent, const std::string& name, const char* value, bool) {
    return YonMemberIODetail::WriteValueSub(parent, name, false, std::string(value ? value : ""));
}

inline int YonWriteMember(YonElementSink& parent, const std::string& name, int value, bool) {
    return YonMemberIODetail::WriteValueSub(parent, name, false, value);
}

inline int YonWriteMember(YonElementSink& parent, const std::string& name, bool value, bool) {
    return YonMemberIODetail::WriteValueSub(parent, name, false, value);
}

inline int YonWriteMember(YonElementSink& parent, const std::string& name, const YonGUID128& value, bool) {
    return YonMemberIODetail::WriteValueSub(parent, name, false, value);
}

/// Object held by value: type name from the object, tag "YON_BASE".
inline int YonWriteMember(YonElementSink& parent, const std::string& name, YonBase& value, bool contents) {
    return YonMemberIODetail::WriteSub(
        parent, name, false, [&] { return YonMemberIODetail::FillElement(parent, name, value, contents); });
}

/// Collection: type name from the collection, tag from its object-type code ("STL_CONTAINER" for an
/// StlVector, "YON_CONTAINER" for the list kinds and the map).
template <typename K, int kt, typename V, int vt>
int YonWriteMember(YonElementSink& parent, const std::string& name, YonContainer<K, kt, V, vt>& value,
                   bool contents) {
    return YonMemberIODetail::WriteSub(
        parent, name, false, [&] { return YonMemberIODetail::FillElement(parent, name, value, contents); });
}

/// Item held by pointer: type name from the item, tag "YON_BASE_PTR". A null item makes no element and
/// returns 0.
inline int YonWriteMember(YonElementSink& parent, const std::string& name, YonBase* item, bool contents) {
    if (!item)
        return 0;
    return YonMemberIODetail::WriteSub(parent, name, false, [&] {
        return YonMemberIODetail::FillObjectElement(parent, name, *item, YonMemberIODetail::kBasePtrTag,
                                                    contents);
    });
}

/// Any of the above into an element tree: the member of element parent, through a sink on it.
template <typename T>
int YonWriteMember(YonElement* parent, const std::string& name, T&& value, bool contents) {
    if (!parent)
        return 0;
    YonTreeSink sink(*parent);
    return YonWriteMember(sink, name, std::forward<T>(value), contents);
}

// ---------------------------------------------------------------------------------------------------
// Creating pointer items while reading

/// A new object for a pointer item of class P whose element names typeName: the base library's factory
/// makes it when it knows typeName and the object is a P; otherwise P's own class is made without a
/// parent (default constructor, else a constructor from a null parent pointer). Null when P cannot be
/// made (an abstract class the factory does not know). The caller owns the object.
template <typename P> P* YonCreateItem(const std::string& typeName) {
    if constexpr (std::is_base_of_v<YonBase, P>) {
        YonFactory<YonBase>* factory = GetBaseFactoryPtr();
        if (factory && factory->DoesClassExist(typeName)) {
            YonBase* made = factory->Create(typeName);
            if (P* item = dynamic_cast<P*>(made))
                return item;
            delete made;
        }
    }
    if constexpr (std::is_default_constructible_v<P>)
        return new P();
    else if constexpr (std::is_constructible_v<P, std::nullptr_t>)
        return new P(nullptr);
    else
        return nullptr;
}

/// The starting value of a new collection item before it reads itself. For every item type it leaves
/// the item unchanged and returns 0; specialise it to give items of one type another start.
template <typename T> int SetDefaultVal(T&) { return 0; }

namespace YonMemberIODetail {

// Reading the element the cursor stands on into a member of each kind.

inline int ReadElement(YonElementCursor& cursor, std::string& value) {
    const std::string_view text = cursor.Value();
    if (text.empty() && cursor.Failed())
        return -1;
    value.assign(text);
    return 1;
}
inline int ReadElement(YonElementCursor& cursor, int& value) {
    return YonNode::ParseValue(cursor.Value(), value) ? 1 : -1;
}
inline int ReadElement(YonElementCursor& cursor, bool& value) {
    return YonNode::ParseValue(cursor.Value(), value) ? 1 : -1;
}
inline int ReadElement(YonElementCursor& cursor, YonGUID128& value) {
    return value.fromStdString(cursor.Value()) ? 1 : -1;
}
inline int ReadElement(YonElementCursor& cursor, YonBase& value) { return value.Read(cursor) < 0 ? -1 : 1; }
template <typename P> int ReadElement(YonElementCursor& cursor, P*& item) {
    if (!item)
        item = YonCreateItem<P>(TypeNameOf(cursor));
    if (!item)
        return -1;
    return item->Read(cursor) < 0 ? -1 : 1;
}

} // namespace YonMemberIODetail

// ---------------------------------------------------------------------------------------------------
// Reading members

inline int YonReadMember(YonElementCursor& cursor, std::string& value) {
    return YonMemberIODetail::Guarded([&] { return YonMemberIODetail::ReadElement(cursor, value); });
}

inline int YonReadMember(YonElementCursor& cursor, int& value) {
    return YonMemberIODetail::Guarded([&] { return YonMemberIODetail::ReadElement(cursor, value); });
}

inline int YonReadMember(YonElementCursor& cursor, bool& value) {
    return YonMemberIODetail::Guarded([&] { return YonMemberIODetail::ReadElement(cursor, value); });
}

inline int YonReadMember(YonElementCursor& cursor, YonGUID128& value) {
    return YonMemberIODetail::Guarded([&] { return YonMemberIODetail::ReadElement(cursor, value); });
}

/// Object held by value, or a collection: calls value.Read(cursor).
inline int YonReadMember(YonElementCursor& cursor, YonBase& value) {
    return YonMemberIODetail::Guarded([&] { return YonMemberIODetail::ReadElement(cursor, value); });
}

/// Item held by pointer: a null item is first created (YonCreateItem with the element's "T" type name;
/// the caller owns it), then the item reads itself. -1 when no object could be created.
template <typename P>
requires std::is_base_of_v<YonBase, P>
int YonReadMember(YonElementCursor& cursor, P*& item) {
    return YonMemberIODetail::Guarded([&] { return YonMemberIODetail::ReadElement(cursor, item); });
}

/// Any of the above from an element tree: the member `name` of element parent, through a cursor on it.
template <typename T> int YonReadMember(YonElement* parent, const std::string& name, T& member) {
    if (!parent)
        return 0;
    YonTreeCursor cursor(*parent);
    const std::string_view names[] = {name};
    YonMemberNames members(names);
    for (bool on = cursor.Down(); on; on = cursor.Next(1))
        if (members.Match(cursor.Name()) == 0)
            return YonReadMember(cursor, member);
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// Items of collections, chosen by the item's object-type code and its C++ type

/// Whether items of type T with code `code` are written and read at all: code -1 never is; otherwise
/// strings, ints, bools, GUIDs, YonBase objects held by value and pointers to YonBase objects are.
template <int code, typename T>
inline constexpr bool YonIsEncodedItem = code != YON_NOENCODE &&
                                         (YonMemberIODetail::IsValueKind<T> ||
                                          std::is_convertible_v<T&, YonBase&> ||
                                          (std::is_pointer_v<T> && std::is_convertible_v<T, YonBase*>));

/// Writes item as the member `name` of parent by the routine of its kind. Pointer items get the tag
/// "YON_OBJECT_PTR" for code 23 and "YON_BASE_PTR" otherwise. An item that is not encoded (see
/// YonIsEncodedItem) writes nothing and returns 0. appendElement: the caller knows that parent has no
/// sub-element of that name (it had none when the collection began writing its items), so the
/// element is appended without looking for one; the result is the same.
template <int code, typename T>
int YonWriteItem(YonElementSink& parent, const std::string& name, T& item, bool contents,
                 bool appendElement = false) {
    if constexpr (!YonIsEncodedItem<code, T>) {
        return 0;
    } else {
        if constexpr (std::is_pointer_v<T>) {
            if (!item)
                return 0;
        }
        if constexpr (YonMemberIODetail::IsValueKind<T>) {
            return YonMemberIODetail::WriteValueSub(parent, name, appendElement, item);
        } else {
            return YonMemberIODetail::WriteSub(parent, name, appendElement, [&] {
                if constexpr (std::is_pointer_v<T>)
                    return YonMemberIODetail::FillObjectElement(parent, name, *item,
                                                                code == YON_OBJECT_PTR
                                                                    ? YonMemberIODetail::kObjectPtrTag
                                                                    : YonMemberIODetail::kBasePtrTag,
                                                                contents);
                else
                    return YonMemberIODetail::FillElement(parent, name, item, contents);
            });
        }
    }
}

/// The same into an element tree: the item of element parent (0 for a null parent).
template <int code, typename T>
int YonWriteItem(YonElement* parent, const std::string& name, T& item, bool contents,
                 bool appendElement = false) {
    if (!parent)
        return 0;
    YonTreeSink sink(*parent);
    return YonWriteItem<code>(sink, name, item, contents, appendElement);
}

/// Reads item from the element the cursor stands on, by the member routine of its kind (a null pointer
/// item is created first). An item that is not encoded reads nothing and returns 0.
template <int code, typename T> int YonReadItem(YonElementCursor& cursor, T& item) {
    if constexpr (!YonIsEncodedItem<code, T>)
        return 0;
    else
        return YonReadMember(cursor, item);
}

/// The generic item loader of the collections: for each sub-element of the element the cursor stands on,
/// in element order, whose name contains "IT_" anywhere, makes a new item (a pointer item through
/// YonCreateItem with the sub-element's "T" type name, a value item default-constructed), applies
/// SetDefaultVal, lets it read itself from the sub-element and hands it to append. Result 1, or -1 when
/// an item read returned a negative result or a pointer item could not be created (that item is skipped).
/// Items that are not encoded are not read. When an exception passes (running out of memory), a pointer
/// item made for it that append did not take is deleted.
template <int code, typename T, typename Append>
int YonReadCollectionItems(YonElementCursor& cursor, Append&& append) {
    if constexpr (!YonIsEncodedItem<code, T>) {
        return 1;
    } else {
        int result = 1;
        const std::size_t depth = cursor.Depth();
        for (bool on = cursor.Down(); on; on = cursor.Next(depth + 1)) {
            if (!YonMemberNames::IsItemName(cursor.Name()))
                continue;
            T item{};
            if constexpr (std::is_pointer_v<T>) {
                item = YonCreateItem<std::remove_pointer_t<T>>(YonMemberIODetail::TypeNameOf(cursor));
                if (!item) {
                    result = -1;
                    continue;
                }
            }
            try {
                SetDefaultVal(item);
                if (YonReadItem<code>(cursor, item) < 0)
                    result = -1;
                append(item);
            } catch (...) {
                // The new item reached no collection: it is still this loader's to delete.
                if constexpr (std::is_pointer_v<T>)
                    delete item;
                throw;
            }
        }
        return result;
    }
}

} // namespace YON
