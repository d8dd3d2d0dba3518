#pragma once
// YonNode and YonElement: the in-memory element tree that plans are written into and read from.
// A node has a name and a string value; an element adds attributes (nodes) and ordered sub-elements.
// An element owns its attributes and sub-elements; the parent link is not owning.
// (Public interface fixed here; the private layout belongs to the base library.)

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace YON {

class YonNode {
public:
    YonNode() = default;
    explicit YonNode(std::string name) : m_strName(std::move(name)) {}
    virtual ~YonNode() = default;

    const std::string& Get_strName() const { return m_strName; }
    void Set_strName(const std::string& name) { m_strName = name; }

    void Set_strValue(const std::string& value) { m_strValue = value; }
    void Set_strValue(std::string&& value) { m_strValue = std::move(value); }
    void Set_strValue(const char* value) { m_strValue = value; }
    /// Decimal.
    void Set_strValue(int value);
    /// "1" or "0".
    void Set_strValue(bool value);

    const std::string& Get_strValue() const { return m_strValue; }
    void Get_strValue(std::string& value) const { value = m_strValue; }
    /// Decimal with an optional sign; returns false (value unchanged) when the text is not an int.
    bool Get_strValue(int& value) const;
    /// "1" or "0" (also "true"/"false"); returns false (value unchanged) otherwise.
    bool Get_strValue(bool& value) const;

private:
    std::string m_strName;
    std::string m_strValue;
};

class YonElement : public YonNode {
public:
    YonElement();
    explicit YonElement(std::string name);
    ~YonElement() override;
    YonElement(const YonElement&) = delete;
    YonElement& operator=(const YonElement&) = delete;

    /// Appends a new, empty sub-element with that name and returns it (never null).
    YonElement* AddSubElement(const std::string& name);
    /// The sub-element at position; null outside 0 .. count - 1.
    YonElement* GetSubElement(std::size_t position) const;
    /// The first sub-element with that name; null when there is none. Constant time on average.
    YonElement* GetSubElement(const std::string& name) const;
    std::size_t CountSubElements() const;

    /// Sets (adds or replaces) the attribute of that name.
    void SetAttribute(const std::string& name, const std::string& value);
    /// The attribute of that name; null when absent.
    YonNode* GetAttribute(const std::string& name) const;
    /// The attribute at position; null outside 0 .. count - 1.
    YonNode* GetAttribute(std::size_t position) const;
    std::size_t CountAttributes() const;

    YonElement* Get_ptrParent() const { return m_ptrParent; }
    /// Removes every attribute and sub-element and empties the value; the name stays.
    void Clear();

private:
    struct Impl;
    YonElement* m_ptrParent = nullptr; ///< not owned
    std::unique_ptr<Impl> m_ptrImpl;
};

/// The sub-element of parent named name, appended when absent. Null for a null parent.
YonElement* GetOrMakeElement(YonElement* parent, const std::string& name);
/// Type name into attribute "T", type tag into attribute "t".
void SetAttribTypeInfo(YonElement* element, const std::string& typeName, const std::string& typeTag);
/// Item type information of a collection element (attribute name, item tag, dimension of items).
void SetAttribSubTypeInfo(YonElement* element, const std::string& attribName, const std::string& itemTag,
                          const std::string& itemDim);
/// Number of dimensions of a collection element.
void SetAttribIntNumDim(YonElement* element, const std::string& numDim);

} // namespace YON
