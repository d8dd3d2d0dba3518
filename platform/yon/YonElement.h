#pragma once
// YonElement: a node of the in-memory element tree that plans are written into and read from. It adds
// attributes (nodes) and ordered sub-elements to a node. An element owns its attributes and sub-elements;
// the parent link is not owning. An element made by its user (a root) owns the tree's store, where every
// element below it lives; destroying or clearing any element frees its whole subtree without recursion.

#include "YonNode.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace YON {

class YonElementStore;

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
    YonElement* GetSubElement(std::size_t position) const {
        return position < m_intChildCount ? m_arrChildren[position] : nullptr;
    }
    /// The first sub-element with that name; null when there is none. Constant time on average.
    YonElement* GetSubElement(const std::string& name) const;
    /// The first sub-element with that name, appended when there is none (never null).
    YonElement* GetOrMakeSubElement(const std::string& name);
    std::size_t CountSubElements() const { return m_intChildCount; }

    /// Sets (adds or replaces) the attribute of that name. Linear in the number of attributes.
    void SetAttribute(const std::string& name, const std::string& value);
    /// The same with interned texts, which the tree refers to instead of copying.
    void SetAttribute(const YonConstText& name, std::string_view value);
    void SetAttribute(const YonConstText& name, const YonConstText& value);
    /// Appends an attribute of interned texts without looking for one of the same name (the caller
    /// knows there is none).
    void AppendConstAttribute(const YonConstText& name, const YonConstText& value);
    /// The attribute of that name; null when absent. The node stays valid as long as the element keeps
    /// its attributes (until Clear or destruction).
    YonNode* GetAttribute(const std::string& name) const;
    /// The attribute at position; null outside 0 .. count - 1.
    YonNode* GetAttribute(std::size_t position) const;
    std::size_t CountAttributes() const { return m_intAttribCount; }
    /// Name and value of the attribute at position (0 .. count - 1), without making a node for it.
    const std::string& AttributeName(std::size_t position) const {
        const Attrib& attrib = m_arrAttribs[position];
        return attrib.hValue == kMadeNode ? reinterpret_cast<const YonNode*>(attrib.hName)->Get_strName()
                                          : Text(attrib.hName);
    }
    const std::string& AttributeValue(std::size_t position) const {
        const Attrib& attrib = m_arrAttribs[position];
        return attrib.hValue == kMadeNode ? reinterpret_cast<const YonNode*>(attrib.hName)->Get_strValue()
                                          : Text(attrib.hValue);
    }

    YonElement* Get_ptrParent() const { return m_ptrParent; }

    /// Removes every attribute and sub-element and empties the value; the name stays. A root also gives
    /// back all the memory of its tree.
    void Clear();

    /// True when both trees have the same names, values, attributes (in order) and sub-elements (in
    /// order), all the way down. Compares without recursion.
    bool IsSameTree(const YonElement& other) const;

private:
    friend class YonXDLReader;
    friend class YonXDLRender;

    // An attribute is a pair of text handles, or, once a caller asked for its node, that node.
    struct Attrib {
        std::uintptr_t hName;
        std::uintptr_t hValue; ///< kMadeNode: hName holds the YonNode*
    };
    static constexpr std::uintptr_t kMadeNode = ~std::uintptr_t{0};

    /// A sub-element placed in the parent's store.
    YonElement(YonElementStore* store, YonElement* parent) : YonNode(store), m_ptrParent(parent) {}

    YonElementStore& Store() { return m_ptrStore ? *m_ptrStore : MakeStore(); }
    /// Makes the store of a root that has none yet.
    YonElementStore& MakeStore();
    YonElement* AppendChild(std::string_view name);
    /// The same with the name given as a shared text handle of this element's store.
    YonElement* AppendSharedChild(std::uintptr_t sharedName);
    /// The position of the attribute named name; -1 when absent.
    std::ptrdiff_t FindAttribute(const YonConstText& name) const;
    /// A new last attribute slot (texts empty), the array grown as needed.
    Attrib& AppendAttributeSlot();
    /// Appends an attribute without looking for one of the same name.
    void AppendAttribute(std::string_view name, std::string_view value);
    /// Takes over count attributes made with this element's store, on an element without attributes.
    void AdoptAttributes(const Attrib* attribs, std::size_t count);
    /// The value as a reader sets it: shared when short, since read plans repeat their short values.
    void SetValueText(std::string_view value) { Assign(m_ptrStore, m_hValue, value, Sharing::WhenShort); }
    YonNode* MakeNode(std::size_t position) const;
    void DestroySubElements();
    /// Of a root that owns the store: frees its own texts and the store with the whole tree in it.
    void DropStore();
    void ReleaseAttributes();
    void FreeChildArray();

    /// The length of a child or attribute array holding count entries (0, or a power of two from 2).
    static std::size_t Capacity(std::size_t count) {
        return count == 0 ? 0 : (count <= 2 ? 2 : std::bit_ceil(count));
    }

    YonElement* m_ptrParent = nullptr;    ///< not owned
    YonElement** m_arrChildren = nullptr; ///< in the store; owned
    Attrib* m_arrAttribs = nullptr;       ///< in the store; owned
    std::uint32_t m_intChildCount = 0;
    std::uint32_t m_intAttribCount = 0;
};

/// The sub-element of parent named name, appended when absent. Null for a null parent.
YonElement* GetOrMakeElement(YonElement* parent, const std::string& name);
/// Type name into attribute "T", type tag into attribute "t". Nothing for a null element.
void SetAttribTypeInfo(YonElement* element, const std::string& typeName, const std::string& typeTag);
void SetAttribTypeInfo(YonElement* element, const YonConstText& typeName, const YonConstText& typeTag);
/// Item type information of a collection element: the item tag into attribute attribName, the item
/// dimension into attribName followed by "D". Nothing for a null element.
void SetAttribSubTypeInfo(YonElement* element, const std::string& attribName, const std::string& itemTag,
                          const std::string& itemDim);
/// Number of dimensions of a collection element, into attribute "D". Nothing for a null element.
void SetAttribIntNumDim(YonElement* element, const std::string& numDim);
void SetAttribIntNumDim(YonElement* element, const YonConstText& numDim);

} // namespace YON
