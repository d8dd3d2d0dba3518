/*
 * Builds, searches, compares and tears down a tree of elements whose parts are allocated from one
 * store that belongs to the root. Arrays keep no capacity of their own: Capacity works it out from
 * the count, so growing and freeing depend on the count being right. An attribute is a pair of
 * text handles until a caller asks for it as a node; MakeNode then moves both into a YonNode and
 * marks the slot with kMadeNode, which must be tested before the slot's handles are used as texts.
 * Destruction drops the whole store at the root, or walks a subtree without recursion.
 */
#include "YonElement.h"

#include "YonTreeSink.h"

#include "YonConstText.h"
#include "YonElementStore.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <new>
#include <stdexcept>

namespace YON {

namespace {

// Elements with more sub-elements than this are searched by name through a hashed index.
constexpr std::size_t kLinearSearchLimit = 16;

const std::string kAttribTypeName = "T";
const std::string kAttribTypeTag = "t";
const std::string kAttribNumDim = "D";

} // namespace

YonElement::YonElement() = default;

YonElement::YonElement(std::string name) : YonNode(std::move(name)) {}

YonElement::~YonElement() {
    // A sub-element must hand its pieces back one by one, since the store lives on for the rest of
    // the tree. A root that never got a store also takes the longer way, where the zero counts
    // leave nothing to do.
    if (!m_ptrParent && m_ptrStore) {
        DropStore();
        return;
    }
    DestroySubElements();
    ReleaseAttributes();
}

void YonElement::DropStore() {
    // Every sub-element, attribute, array and text of the tree lives in the store, which gives them all
    // back at once: the elements themselves need no walk. Only this element's own texts may live on the
    // heap, so they are freed first.
    ReleaseTexts();
    delete m_ptrStore;
    m_ptrStore = nullptr;
    // These arrays went with the store. Resetting them and the counts leaves a valid empty
    // element, which Clear goes on using.
    m_arrChildren = nullptr;
    m_arrAttribs = nullptr;
    m_intChildCount = 0;
    m_intAttribCount = 0;
}

// Overwrites m_ptrStore without looking, so it may be called only while the element has no store.
YonElementStore& YonElement::MakeStore() {
    m_ptrStore = new YonElementStore;
    return *m_ptrStore;
}

YonElement* YonElement::AppendChild(std::string_view name) {
    std::uintptr_t childName = 0;
    Assign(&Store(), childName, name,
           Sharing::Always); // shared: nothing to free should the element not be made
    return AppendSharedChild(childName);
}

// sharedName must be the handle of a shared text of this tree's store. It is taken as it is, and
// GetOrMakeSubElement relies on equal names having equal handles.
YonElement* YonElement::AppendSharedChild(std::uintptr_t sharedName) {
    YonElementStore& store = Store();
    const std::size_t count = m_intChildCount;
    if (count == std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many sub-elements");
    // A count equal to its own capacity means the array is full. The larger array is allocated
    // before anything changes, so a failure there leaves the element as it was.
    if (count == Capacity(count)) {
        const std::size_t capacity = Capacity(count + 1);
        auto grown = static_cast<YonElement**>(store.Allocate(capacity * sizeof(YonElement*)));
        for (std::size_t i = 0; i < count; ++i)
            grown[i] = m_arrChildren[i];
        store.Free(m_arrChildren, Capacity(count) * sizeof(YonElement*));
        m_arrChildren = grown;
    }
    void* memory = store.Allocate(sizeof(YonElement));
    YonElement* child = new (memory) YonElement(&store, this);
    child->m_hName = sharedName;
    m_arrChildren[count] = child;
    m_intChildCount = static_cast<std::uint32_t>(count + 1);
    return child;
}

YonElement* YonElement::AddSubElement(const std::string& name) { return AppendChild(name); }

YonElement* YonElement::GetSubElement(const std::string& name) const {
    // Up to 16 sub-elements are compared in order and the first match wins; from 17 on the store's
    // index answers, with a negative position for no match.
    if (m_intChildCount <= kLinearSearchLimit) {
        for (std::size_t i = 0; i < m_intChildCount; ++i)
            if (m_arrChildren[i]->Get_strName() == name)
                return m_arrChildren[i];
        return nullptr;
    }
    const std::ptrdiff_t position = m_ptrStore->IndexedFind(*this, name);
    return position < 0 ? nullptr : m_arrChildren[position];
}

// The reference returned holds until the next attribute is added, as growth moves the slots. Both
// handles start at 0 and the caller fills them in.
YonElement::Attrib& YonElement::AppendAttributeSlot() {
    YonElementStore& store = Store();
    const std::size_t count = m_intAttribCount;
    if (count == std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many attributes");
    if (count == Capacity(count)) {
        const std::size_t capacity = Capacity(count + 1);
        auto grown = static_cast<Attrib*>(store.Allocate(capacity * sizeof(Attrib)));
        for (std::size_t i = 0; i < count; ++i)
            grown[i] = m_arrAttribs[i];
        store.Free(m_arrAttribs, Capacity(count) * sizeof(Attrib));
        m_arrAttribs = grown;
    }
    m_arrAttribs[count] = Attrib{0, 0};
    m_intAttribCount = static_cast<std::uint32_t>(count + 1);
    return m_arrAttribs[count];
}

YonElement* YonElement::GetOrMakeSubElement(const std::string& name) {
    if (m_intChildCount > kLinearSearchLimit) {
        if (YonElement* existing = GetSubElement(name))
            return existing;
        return AppendChild(name);
    }
    // The names of sub-elements are shared texts of the store, one per distinct text, so that comparing
    // handles compares names.
    std::uintptr_t shared = 0;
    Assign(&Store(), shared, name, Sharing::Always);
    for (std::size_t i = 0; i < m_intChildCount; ++i)
        if (m_arrChildren[i]->m_hName == shared)
            return m_arrChildren[i];
    // Passes on the handle made for the search, so the name is not looked up in the store a second
    // time.
    return AppendSharedChild(shared);
}

// Does not check whether the name is taken; a caller that needs unique names looks first, as
// SetAttribute does.
void YonElement::AppendAttribute(std::string_view name, std::string_view value) {
    // Texts first, so that running out of memory leaves the attributes as they were (a shared name
    // needs no freeing).
    YonElementStore& store = Store();
    Attrib made{0, 0};
    Assign(&store, made.hName, name, Sharing::Always);
    Assign(&store, made.hValue, value, Sharing::Never);
    try {
        AppendAttributeSlot() = made;
    } catch (...) {
        Release(&store, made.hValue);
        throw;
    }
}

std::ptrdiff_t YonElement::FindAttribute(const YonConstText& name) const {
    const std::uintptr_t handle = ConstHandle(name);
    for (std::size_t i = 0; i < m_intAttribCount; ++i) {
        const Attrib& attrib = m_arrAttribs[i];
        // Equal handles settle a match without comparing characters. The text comparison covers
        // equal names held under another handle, and slots turned into nodes, whose hName is a
        // node's address.
        if ((attrib.hValue != kMadeNode && attrib.hName == handle) || AttributeName(i) == name.Get())
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

void YonElement::SetAttribute(const YonConstText& name, std::string_view value) {
    const std::ptrdiff_t position = FindAttribute(name);
    if (position < 0) {
        YonElementStore& store = Store();
        std::uintptr_t made = 0;
        // The value is made before the slot: the other way round, running out of memory here would
        // leave a half-filled attribute behind.
        Assign(&store, made, value, Sharing::Never);
        try {
            Attrib& slot = AppendAttributeSlot();
            slot.hName = ConstHandle(name);
            slot.hValue = made;
        } catch (...) {
            Release(&store, made);
            throw;
        }
        return;
    }
    Attrib& attrib = m_arrAttribs[position];
    // The node holds the value from now on. Writing to hValue instead would wipe the kMadeNode
    // mark and turn the node's address into a supposed text.
    if (attrib.hValue == kMadeNode)
        reinterpret_cast<YonNode*>(attrib.hName)->Set_strValue(value);
    else
        Assign(m_ptrStore, attrib.hValue, value, Sharing::Never);
}

// For names known to be new, as no search is made. Both handles refer to interned texts, so there
// is nothing to undo if adding the slot fails.
void YonElement::AppendConstAttribute(const YonConstText& name, const YonConstText& value) {
    Attrib& slot = AppendAttributeSlot();
    slot.hName = ConstHandle(name);
    slot.hValue = ConstHandle(value);
}

void YonElement::SetAttribute(const YonConstText& name, const YonConstText& value) {
    const std::ptrdiff_t position = FindAttribute(name);
    if (position < 0) {
        AppendConstAttribute(name, value);
        return;
    }
    Attrib& attrib = m_arrAttribs[position];
    if (attrib.hValue == kMadeNode)
        reinterpret_cast<YonNode*>(attrib.hName)->Set_strValue(value);
    else
        AssignConst(m_ptrStore, attrib.hValue, value);
}

// The element must have no attributes yet, because the current array is replaced without being
// freed. The handles are copied as they are, so this element releases their texts later and they
// must suit its store.
void YonElement::AdoptAttributes(const Attrib* attribs, std::size_t count) {
    if (!count)
        return;
    if (count > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("too many attributes");
    // Sized by Capacity(count) rather than count, to agree with what AppendAttributeSlot and
    // ReleaseAttributes work out from the count.
    m_arrAttribs = static_cast<Attrib*>(Store().Allocate(Capacity(count) * sizeof(Attrib)));
    std::copy(attribs, attribs + count, m_arrAttribs);
    m_intAttribCount = static_cast<std::uint32_t>(count);
}

// Makes the node on the first request and returns the same one afterwards. The node has its own
// memory, so a pointer handed out survives growth of the slot array. Although const, this rewrites
// the slot, so two threads must not look up attributes of one element at the same time.
YonNode* YonElement::MakeNode(std::size_t position) const {
    Attrib& attrib = m_arrAttribs[position];
    if (attrib.hValue == kMadeNode)
        return reinterpret_cast<YonNode*>(attrib.hName);
    // The texts move into the node unchanged: the node lives in the same store.
    YonNode* node = new (m_ptrStore->Allocate(sizeof(YonNode))) YonNode(m_ptrStore);
    node->m_hName = attrib.hName;
    node->m_hValue = attrib.hValue;
    // The node has taken over both texts by now, so the slot can be reused for its address and the
    // mark.
    attrib.hName = reinterpret_cast<std::uintptr_t>(node);
    attrib.hValue = kMadeNode;
    return node;
}

void YonElement::SetAttribute(const std::string& name, const std::string& value) {
    // The first attribute with this name is changed in place and keeps its position; the append
    // below runs only when there is none.
    for (std::size_t i = 0; i < m_intAttribCount; ++i) {
        if (AttributeName(i) != name)
            continue;
        Attrib& attrib = m_arrAttribs[i];
        if (attrib.hValue == kMadeNode) {
            reinterpret_cast<YonNode*>(attrib.hName)->Set_strValue(value);
        } else {
            Assign(m_ptrStore, attrib.hValue, value, Sharing::Never);
        }
        return;
    }
    AppendAttribute(name, value);
}

YonNode* YonElement::GetAttribute(const std::string& name) const {
    for (std::size_t i = 0; i < m_intAttribCount; ++i)
        if (AttributeName(i) == name)
            return MakeNode(i);
    return nullptr;
}

YonNode* YonElement::GetAttribute(std::size_t position) const {
    return position < m_intAttribCount ? MakeNode(position) : nullptr;
}

void YonElement::ReleaseAttributes() {
    for (std::size_t i = 0; i < m_intAttribCount; ++i) {
        Attrib& attrib = m_arrAttribs[i];
        if (attrib.hValue == kMadeNode) {
            auto node = reinterpret_cast<YonNode*>(attrib.hName);
            // The node was built by placement new in store memory, so it is destroyed by hand and
            // its memory returned with the same size.
            node->~YonNode();
            m_ptrStore->Free(node, sizeof(YonNode));
        } else if ((attrib.hName | attrib.hValue) & kKindMask) {
            Release(m_ptrStore, attrib.hName);
            Release(m_ptrStore, attrib.hValue);
        }
    }
    // The size to free comes from the count, so the count may be reset only after this.
    if (m_arrAttribs)
        m_ptrStore->Free(m_arrAttribs, Capacity(m_intAttribCount) * sizeof(Attrib));
    m_arrAttribs = nullptr;
    m_intAttribCount = 0;
}

// Frees the pointer array, not the sub-elements, which must be destroyed already. The count
// decides both whether an index is dropped and how much is freed, so it is cleared last.
void YonElement::FreeChildArray() {
    if (m_intChildCount > kLinearSearchLimit)
        m_ptrStore->DropIndex(*this);
    if (m_arrChildren)
        m_ptrStore->Free(m_arrChildren, Capacity(m_intChildCount) * sizeof(YonElement*));
    m_arrChildren = nullptr;
    m_intChildCount = 0;
}

void YonElement::DestroySubElements() {
    if (!m_intChildCount)
        return;
    // Post-order walk along the parent links, without recursion and without taking memory (this runs
    // in destructors). An element being walked has given back its attributes already, so its attribute
    // count serves as the position of its next sub-element to destroy; this element keeps its own.
    YonElementStore* store = m_ptrStore;
    std::uint32_t ownNext = 0;
    YonElement* element = this;
    // Take a root with children A and B, where A has a child C. The walk enters A after releasing
    // its attributes, destroys C, frees A's array and destroys A, then returns to the root with
    // ownNext at 1. There it destroys B, frees the root's array and ends.
    for (;;) {
        std::uint32_t& next = element == this ? ownNext : element->m_intAttribCount;
        if (next < element->m_intChildCount) {
            YonElement* child = element->m_arrChildren[next++];
            if (child->m_intChildCount) {
                // Leaves the attribute count at 0, which is the position the walk needs to start
                // this child with.
                child->ReleaseAttributes();
                element = child;
            } else {
                // A child without sub-elements cleans up in its own destructor, which releases the
                // attributes; its nested call of DestroySubElements returns at once.
                child->~YonElement();
                store->Free(child, sizeof(YonElement));
            }
            continue;
        }
        element->FreeChildArray();
        if (element == this)
            return;
        // Read before the element is destroyed, as this link is the only way back up.
        YonElement* parent = element->m_ptrParent;
        // The count still holds the walk's position; left so, the destructor would go through that
        // many slots of an array already released.
        element->m_intAttribCount = 0;
        element->~YonElement();
        store->Free(element, sizeof(YonElement));
        element = parent;
    }
}

void YonElement::Clear() {
    if (!m_ptrParent && m_ptrStore) {
        // A root gives back its whole store, shared texts included; only its name stays, on the heap.
        std::string name = Get_strName();
        // Frees this element's own texts as well, which is why the name was copied to a separate
        // string first.
        DropStore();
        Assign(nullptr, m_hName, name, Sharing::Always);
        return;
    }
    // A sub-element shares its store with the rest of the tree, so it returns its contents piece
    // by piece and keeps its name.
    DestroySubElements();
    ReleaseAttributes();
    AssignValue(std::string_view());
}

// Attributes and sub-elements are compared position by position, so the same ones in another order
// make the trees differ. The counts are compared first, which lets the loops index both sides with
// one counter.
bool YonElement::IsSameTree(const YonElement& other) const {
    // Walk both trees in step, pre-order, with an explicit stack of element pairs.
    std::vector<std::pair<const YonElement*, const YonElement*>> pending;
    pending.emplace_back(this, &other);
    while (!pending.empty()) {
        const auto [a, b] = pending.back();
        pending.pop_back();
        if (a->Get_strName() != b->Get_strName() || a->Get_strValue() != b->Get_strValue() ||
            a->m_intAttribCount != b->m_intAttribCount || a->m_intChildCount != b->m_intChildCount)
            return false;
        for (std::size_t i = 0; i < a->m_intAttribCount; ++i)
            if (a->AttributeName(i) != b->AttributeName(i) || a->AttributeValue(i) != b->AttributeValue(i))
                return false;
        // Pushed last to first, so that pairs come off the stack in document order.
        for (std::size_t i = a->m_intChildCount; i-- > 0;)
            pending.emplace_back(a->m_arrChildren[i], b->m_arrChildren[i]);
    }
    return true;
}

YonElement* GetOrMakeElement(YonElement* parent, const std::string& name) {
    return parent ? parent->GetOrMakeSubElement(name) : nullptr;
}

void SetAttribTypeInfo(YonElement* element, const std::string& typeName, const std::string& typeTag) {
    if (!element)
        return;
    element->SetAttribute(kAttribTypeName, typeName);
    element->SetAttribute(kAttribTypeTag, typeTag);
}

void SetAttribTypeInfo(YonElement* element, const YonConstText& typeName, const YonConstText& typeTag) {
    if (!element)
        return;
    YonTreeSink sink(*element);
    SetAttribTypeInfo(sink, typeName, typeTag);
}

void SetAttribIntNumDim(YonElement* element, const YonConstText& numDim) {
    if (!element)
        return;
    YonTreeSink sink(*element);
    SetAttribIntNumDim(sink, numDim);
}

void SetAttribSubTypeInfo(YonElement* element, const std::string& attribName, const std::string& itemTag,
                          const std::string& itemDim) {
    if (!element)
        return;
    element->SetAttribute(attribName, itemTag);
    // The dimension is stored under the same name with D appended: an attribName of "item" gives
    // "item" for the tag and "itemD" for the dimension.
    element->SetAttribute(attribName + "D", itemDim);
}

void SetAttribIntNumDim(YonElement* element, const std::string& numDim) {
    if (element)
        element->SetAttribute(kAttribNumDim, numDim);
}

} // namespace YON
