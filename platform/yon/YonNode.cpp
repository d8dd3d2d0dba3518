/*
 * Stores a node's name and value as tagged handles and decides, at each change, where the new text
 * lives. Most setters end in Assign, which overwrites a string the node owns and otherwise makes a
 * new one, on the heap without a store or in the store with one. Interned texts go through
 * AssignConst, which frees the old string and only points at the new one.
 */
#include "YonNode.h"

#include "YonConstText.h"
#include "YonElementStore.h"

#include <charconv>
#include <utility>

namespace YON {

const std::string YonNode::s_strEmpty;

YonNode::YonNode(std::string name) {
    if (!name.empty())
        m_hName = reinterpret_cast<std::uintptr_t>(new std::string(std::move(name))) | kHeap;
}

// The null store makes Assign put both texts on the heap, whatever sharing is asked for.
YonNode::YonNode(const YonNode& other) {
    Assign(nullptr, m_hName, other.Get_strName(), Sharing::Always);
    Assign(nullptr, m_hValue, other.Get_strValue(), Sharing::Never);
}

YonNode& YonNode::operator=(const YonNode& other) {
    if (this != &other) {
        AssignName(other.Get_strName());
        AssignValue(other.Get_strValue());
    }
    return *this;
}

YonNode::~YonNode() { ReleaseTexts(); }

void YonNode::Set_strName(const std::string& name) { AssignName(name); }

// The string is moved only into a node without a store; inside a tree its characters are copied
// into store memory.
void YonNode::Set_strValue(std::string&& value) {
    if (!m_ptrStore && (m_hValue & kKindMask) == kHeap) {
        *Pointer(m_hValue) = std::move(value);
        return;
    }
    if (!m_ptrStore && !m_hValue) {
        if (!value.empty())
            m_hValue = reinterpret_cast<std::uintptr_t>(new std::string(std::move(value))) | kHeap;
        return;
    }
    AssignValue(value);
}

void YonNode::Set_strValue(const YonConstText& value) { AssignConst(m_ptrStore, m_hValue, value); }

void YonNode::Set_strValue(int value) {
    if (const YonConstText* text = YonConstText::Decimal(value)) {
        AssignConst(m_ptrStore, m_hValue, *text);
        return;
    }
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room. It
    // writes no terminating zero, hence the length taken from result.ptr.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    AssignValue(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void YonNode::Set_strValue(bool value) {
    static const YonConstText& one = YonConstText::Of("1");
    static const YonConstText& zero = YonConstText::Of("0");
    AssignConst(m_ptrStore, m_hValue, value ? one : zero);
}

bool YonNode::ParseGeneralValue(std::string_view text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign but no plus, so a leading plus is skipped here.
    if (first != last && *first == '+')
        ++first;
    if (first == last || *first == '+')
        return false;
    int parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    // The whole text must be used up: "12x" stops at the x and "99999999999" overflows, and both
    // leave value unchanged.
    if (result.ec != std::errc() || result.ptr != last)
        return false;
    value = parsed;
    return true;
}

bool YonNode::ParseValue(std::string_view text, bool& value) {
    if (text == "1" || text == "true") {
        value = true;
        return true;
    }
    if (text == "0" || text == "false") {
        value = false;
        return true;
    }
    return false;
}

void YonNode::AssignName(std::string_view name) {
    Assign(m_ptrStore, m_hName, name, Sharing::Always);
    if (m_ptrStore)
        m_ptrStore->NoteRename();
}

void YonNode::Assign(YonElementStore* store, std::uintptr_t& handle, std::string_view text, Sharing sharing) {
    const std::uintptr_t kind = handle & kKindMask;
    // An owned string is reused whatever sharing says, and stays allocated even for an empty text.
    // A shared one is never written through, since other nodes may refer to it; its handle is
    // replaced below.
    if (handle && kind != kShared) {
        Pointer(handle)->assign(text.data(), text.size());
        return;
    }
    if (text.empty()) {
        handle = 0;
        return;
    }
    if (!store) {
        handle = reinterpret_cast<std::uintptr_t>(new std::string(text)) | kHeap;
    } else if (sharing == Sharing::Always ||
               (sharing == Sharing::WhenShort && text.size() <= YonElementStore::kShareLimit)) {
        handle = reinterpret_cast<std::uintptr_t>(store->Share(text)) | kShared;
    } else {
        handle = reinterpret_cast<std::uintptr_t>(store->MakeOwn(text)) | kStoreOwn;
    }
}

void YonNode::AssignConst(YonElementStore* store, std::uintptr_t& handle, const YonConstText& text) {
    // Releasing first matters, as the new handle counts as shared and nothing would free the old
    // string afterwards.
    Release(store, handle);
    handle = ConstHandle(text);
}

// Expects an owning handle: one that is not kHeap is taken for the store's, so Release filters out
// shared handles first.
void YonNode::ReleaseOwned(YonElementStore* store, std::uintptr_t handle) {
    if ((handle & kKindMask) == kHeap)
        delete Pointer(handle);
    else
        store->FreeOwn(Pointer(handle));
}

} // namespace YON
