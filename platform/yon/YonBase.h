#pragma once
// YonBase: the serialisable base of every object the base library can write into an element tree.
// It carries a type name (a string literal, never owned) and an object-type code.

#include "YonObjectType.h"

#include <string>
#include <string_view>

namespace YON {

class YonElement;
class YonElementCursor;
class YonElementSink;

class YonBase {
public:
    YonBase() = default;
    YonBase(const YonBase&) = default;
    YonBase& operator=(const YonBase&) = default;
    virtual ~YonBase() = default;

    /// Writes the object into element: Write through a YonTreeSink on element. Returns 0 for a null
    /// element, else what Write returns.
    int Save(YonElement* element, const std::string& name, bool contents);
    /// Writes the object into the open element of sink (named name), the one writing routine of each
    /// class, for an element tree and for text alike. Returns 1 (or a class's own result). The base part
    /// itself writes nothing: the type name of a member element is set by whoever makes that element.
    virtual int Write(YonElementSink& sink, const std::string& name, bool contents);
    /// Reads the object from element (the name is the element's): Read through a YonTreeCursor on
    /// element. Returns 0 for a null element, else what Read returns.
    int Load(YonElement* element, const std::string& name);
    /// Reads the object from the element the cursor stands on, the one reading routine of each class, for
    /// an element tree and for text alike. Members are the element's sub-elements, read in document order;
    /// the first of each name counts. The routine may leave the cursor anywhere within that element (its
    /// caller's Next passes over the rest) and returns at once when the cursor fails, with a result that then
    /// means nothing: the caller throws away what was read. Returns 1 (or a class's own result). The base
    /// part itself reads nothing, here in the header, so that the call each class's reading makes costs
    /// nothing.
    virtual int Read(YonElementCursor&) { return 1; }

    std::string_view Get_strType() const { return m_strType; }
    /// The type name as it was set (a string literal).
    const char* Get_ptrType() const { return m_strType; }
    /// typeName must outlive the object: pass a string literal.
    void Set_strType(const char* typeName) { m_strType = typeName; }
    int Get_objType() const { return m_objType; }
    void Set_objType(int objectType) { m_objType = objectType; }

private:
    const char* m_strType = "YonBase";
    int m_objType = YON_BASE;
};

} // namespace YON
