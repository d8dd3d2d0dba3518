#pragma once
// YonElementSink: where an object's Write puts its elements, attributes and values, in document order. One
// sink builds an element tree (YonTreeSink), another writes the XDL text of that tree straight away
// (YonXDLTextSink), so that each object has one writing routine for both. A sink has an open element at all
// times (the one it was made for, or the innermost one opened since); the caller owns the sink.

#include <cstddef>
#include <string>
#include <string_view>

namespace YON {

class YonConstText;
class YonGUID128;

class YonElementSink {
public:
    virtual ~YonElementSink() = default;

    /// Opens the sub-element name of the open element, which then is the open one: the first
    /// sub-element of that name when there is one already, else a new last one. append: the caller knows
    /// there is none, and it is appended without looking.
    virtual void Open(const std::string& name, bool append) = 0;
    /// Closes the open element (its parent is open again).
    virtual void Close() = 0;
    /// Closes the open element while an exception passes; never throws.
    virtual void Abandon() noexcept = 0;
    /// Sets (adds or replaces) an attribute of the open element.
    virtual void SetAttribute(const YonConstText& name, std::string_view value) = 0;
    virtual void SetAttribute(const YonConstText& name, const YonConstText& value) = 0;
    /// The text form of value: that text, unless a sink writes it faster at once.
    virtual void SetAttribute(const YonConstText& name, const YonGUID128& value);
    /// Sets the type information of the open element: attribute "T" to typeName, then "t" to typeTag (see
    /// SetAttribTypeInfo). Those two calls, unless a sink sets both faster at once.
    virtual void SetTypeInfo(const YonConstText& typeName, const YonConstText& typeTag);
    /// Sets the value of the open element.
    virtual void SetValue(std::string_view value) = 0;
    virtual void SetValue(const YonConstText& value) = 0;
    /// The decimal text of value.
    virtual void SetValue(int value) = 0;
    /// The number of sub-elements of the open element so far.
    virtual std::size_t CountSubElements() const = 0;

    /// A sub-element of the open element without sub-elements of its own, in one call: what Open(name,
    /// append), SetAttribTypeInfo(typeName, typeTag), SetValue(value) and Close() make (a string, number,
    /// truth value or GUID member). Those calls one by one, unless a sink makes the element faster at once.
    virtual void ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                              const YonConstText& typeTag, std::string_view value);
    virtual void ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                              const YonConstText& typeTag, const YonConstText& value);
    virtual void ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                              const YonConstText& typeTag, int value);
    /// The text form of value.
    virtual void ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                              const YonConstText& typeTag, const YonGUID128& value);
};

/// Type name into attribute "T", type tag into attribute "t" of the sink's open element.
void SetAttribTypeInfo(YonElementSink& sink, const YonConstText& typeName, const YonConstText& typeTag);
/// Number of dimensions of a collection, into attribute "D" of the sink's open element.
void SetAttribIntNumDim(YonElementSink& sink, const YonConstText& numDim);

} // namespace YON
