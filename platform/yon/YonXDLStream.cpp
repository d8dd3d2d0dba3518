/*
 * Writes a growing tree in document order, driven by the completion calls of its store. Each call
 * closes open elements that lie off the path to the completed one, opens its missing ancestors,
 * writes the siblings before it and then the element itself. Written elements are emptied but keep
 * their place under the parent, so positions still count and later changes can be noticed.
 * Problems travel as exceptions up to Completed or Finish, which store a reason and stop the
 * output. Finish must be called to write the remainder.
 */
#include "YonXDLStream.h"

#include "YonElement.h"
#include "YonElementStore.h"

#include <cstring>
#include <new>

namespace YON {

namespace {

constexpr char kChangedReason[] = "an element was changed after it had been written";

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 29);
}

// A shared text never changes, so its handle stands for it; a text of its own may change in place.
std::uint64_t MixText(std::uint64_t hash, std::uintptr_t handle, bool shared, const std::string& text) {
    hash = Mix(hash, handle);
    if (shared)
        return hash;
    // The size tells apart texts whose padded last words agree: "ab" and "ab" plus a zero byte
    // fill the same word, but their sizes are 2 and 3.
    hash = Mix(hash, text.size());
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        hash = Mix(hash, word);
    }
    if (n) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, n);
        hash = Mix(hash, word);
    }
    return hash;
}

} // namespace

YonXDLStream::YonXDLStream(YonElement& root, const YonXDLWriter::Sink& sink, bool declaration)
    : m_ptrRoot(&root), m_objRender(sink), m_blnDeclaration(declaration) {
    root.Store().Set_ptrListener(this);
}

YonXDLStream::~YonXDLStream() { Detach(); }

void YonXDLStream::Detach() {
    if (!m_blnAttached)
        return;
    m_blnAttached = false;
    // The listener is taken out only if it is still this stream, so one that was set later stays
    // in place.
    if (m_ptrRoot->m_ptrStore && m_ptrRoot->m_ptrStore->Get_ptrListener() == this)
        m_ptrRoot->m_ptrStore->Set_ptrListener(nullptr);
}

void YonXDLStream::Fail(const char* reason) {
    m_blnFailed = true;
    m_strError = reason;
    Detach();
}

// Sub-elements are left out on purpose: an open element goes on receiving them, and that is no
// change to its written tag.
std::uint64_t YonXDLStream::Fingerprint(const YonElement& element) {
    std::uint64_t hash = MixText(0, element.m_hName, IsSharedText(element.m_hName), element.Get_strName());
    hash = MixText(hash, element.m_hValue, IsSharedText(element.m_hValue), element.Get_strValue());
    for (std::size_t i = 0; i < element.CountAttributes(); ++i) {
        const YonElement::Attrib& attrib = element.m_arrAttribs[i];
        if (attrib.hValue == YonElement::kMadeNode) {
            // Here hName is the address of a node. Its texts can change while the address stays
            // the same, so they are mixed in themselves.
            const auto* node = reinterpret_cast<const YonNode*>(attrib.hName);
            hash = MixText(hash, node->m_hName, IsSharedText(node->m_hName), node->Get_strName());
            hash = MixText(hash, node->m_hValue, IsSharedText(node->m_hValue), node->Get_strValue());
        } else {
            hash = MixText(hash, attrib.hName, IsSharedText(attrib.hName), element.AttributeName(i));
            hash = MixText(hash, attrib.hValue, IsSharedText(attrib.hValue), element.AttributeValue(i));
        }
    }
    return hash;
}

bool YonXDLStream::IsSharedText(std::uintptr_t handle) {
    return (handle & YonNode::kKindMask) == YonNode::kShared;
}

bool YonXDLStream::IsEmptied(const YonElement& element) {
    return element.CountSubElements() == 0 && element.CountAttributes() == 0 &&
           element.Get_strValue().empty();
}

// The root is passed over because only Finish may close it. Failures do not reach the builder; it
// learns of them from the result of Finish.
void YonXDLStream::Completed(YonElement& element) {
    if (m_blnFailed || &element == m_ptrRoot)
        return;
    try {
        Advance(element);
    } catch (const Changed&) {
        Fail(kChangedReason);
    } catch (const YonXDLRender::SinkRefused&) {
        Fail("the text could not be written");
    } catch (const std::bad_alloc&) {
        Fail("there is not enough memory to write the element tree");
    }
}

// Say root r holds a and b, b holds c, and c is completed first. The chain is b, r; r is opened, a
// at position 0 is written whole, b is opened at position 1, and c is written.
void YonXDLStream::Advance(YonElement& element) {
    // The ancestors of element that are not open yet, innermost first, up to the innermost open one.
    m_arrChain.clear();
    YonElement* ancestor = element.Get_ptrParent();
    while (ancestor && !m_setOpen.count(ancestor)) {
        m_arrChain.push_back(ancestor);
        ancestor = ancestor->Get_ptrParent();
    }
    if (!ancestor) {
        // Nothing is open yet: the chain ends at the root, whose open tag comes first.
        if (m_blnDeclaration)
            m_objRender.Declaration();
        // The root has no parent in which to look up a position, so it leaves the chain and is
        // opened directly.
        m_arrChain.pop_back();
        OpenElement(*m_ptrRoot);
    } else {
        // What lies open below that ancestor is complete: it comes before element in document order.
        while (m_arrOpen.back().element != ancestor)
            CloseInnermost();
    }
    for (std::size_t i = m_arrChain.size(); i-- > 0;) {
        const std::ptrdiff_t position = UnwrittenPosition(*m_arrChain[i]);
        if (position < 0)
            throw Changed{};
        if (position > 0)
            WriteThrough(static_cast<std::size_t>(position) - 1);
        // The element opened next is not counted as written until CloseInnermost closes it.
        m_arrOpen.back().written = static_cast<std::size_t>(position);
        OpenElement(*m_arrChain[i]);
    }
    const std::ptrdiff_t position = UnwrittenPosition(element);
    // An element that was itself open, because something inside it was completed earlier, has just
    // been closed and emptied by the loop above. It is no longer found here and passes as emptied.
    if (position >= 0) {
        WriteThrough(static_cast<std::size_t>(position));
    } else if (!IsEmptied(element)) {
        throw Changed{}; // marked again after it was written, with something new in it
    }
}

std::ptrdiff_t YonXDLStream::UnwrittenPosition(const YonElement& child) const {
    const Open& open = m_arrOpen.back();
    // Builders append: the element sought is nearly always the last one.
    for (std::size_t i = open.element->CountSubElements(); i-- > open.written;)
        if (open.element->GetSubElement(i) == &child)
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

void YonXDLStream::WriteThrough(std::size_t last) {
    Open& open = m_arrOpen.back();
    for (; open.written <= last; ++open.written) {
        YonElement* child = open.element->GetSubElement(open.written);
        m_objRender.Subtree(*child);
        child->Clear();
    }
}

// The element must already have a sub-element, or OpenTag would write a self-closing tag. That
// holds because elements are opened only as ancestors of a completed one.
void YonXDLStream::OpenElement(YonElement& element) {
    m_objRender.OpenTag(element);
    m_arrOpen.push_back(Open{&element, 0, Fingerprint(element)});
    m_setOpen.insert(&element);
}

void YonXDLStream::CloseInnermost() {
    Open& open = m_arrOpen.back();
    YonElement& element = *open.element;
    // Both checks run before any more of this element is written: what was emptied must still be
    // empty, and the open tag must still match.
    for (std::size_t i = 0; i < open.written; ++i)
        if (!IsEmptied(*element.GetSubElement(i)))
            throw Changed{};
    if (Fingerprint(element) != open.fingerprint)
        throw Changed{};
    const std::size_t count = element.CountSubElements();
    if (count > open.written)
        WriteThrough(count - 1);
    m_objRender.CloseTag(element);
    m_setOpen.erase(&element);
    m_arrOpen.pop_back();
    // The closed element is emptied as the parent's own check expects of every written
    // sub-element. The root has no open parent and keeps its name, value and attributes.
    if (!m_arrOpen.empty()) {
        // The parent's next unwritten sub-element is this one.
        ++m_arrOpen.back().written;
        element.Clear();
    }
}

int YonXDLStream::Finish() {
    if (!m_blnFailed) {
        try {
            // With nothing open, no completion call has written anything, so the declaration is
            // still due and the whole tree goes out at once.
            if (m_arrOpen.empty()) {
                if (m_blnDeclaration)
                    m_objRender.Declaration();
                m_objRender.Subtree(*m_ptrRoot);
            }
            while (!m_arrOpen.empty())
                CloseInnermost();
            m_objRender.Finish();
        } catch (const Changed&) {
            Fail(kChangedReason);
        } catch (const YonXDLRender::SinkRefused&) {
            Fail("the text could not be written");
        } catch (const std::bad_alloc&) {
            Fail("there is not enough memory to write the element tree");
        }
    }
    Detach();
    return m_blnFailed ? 0 : 1;
}

} // namespace YON
