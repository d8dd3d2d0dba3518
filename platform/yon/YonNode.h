#pragma once
// YonNode: a name and a string value; the attributes of elements are nodes, and every element is one.
// A node made on its own owns its two strings on the heap. A node inside an element tree keeps its texts
// in the tree's store: names shared (each distinct text once per tree, immutable), values set through
// this class in a string of their own; a reader may share short values, and interned texts
// (YonConstText) are referred to in place. Reading gives a reference valid until the text is set again.

#include "YonConstText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace YON {

class YonElementStore;

class YonNode {
public:
    YonNode() = default;
    explicit YonNode(std::string name);
    /// A copy is a node of its own (it shares nothing with the tree the original lives in).
    YonNode(const YonNode& other);
    YonNode& operator=(const YonNode& other);
    virtual ~YonNode();

    const std::string& Get_strName() const { return Text(m_hName); }
    void Set_strName(const std::string& name);

    void Set_strValue(const std::string& value) { AssignValue(value); }
    void Set_strValue(std::string&& value);
    /// A null pointer sets the empty value.
    void Set_strValue(const char* value) {
        AssignValue(value ? std::string_view(value) : std::string_view());
    }
    void Set_strValue(std::string_view value) { AssignValue(value); }
    /// Refers to the interned text instead of copying it.
    void Set_strValue(const YonConstText& value);
    /// Decimal.
    void Set_strValue(int value);
    /// "1" or "0".
    void Set_strValue(bool value);

    const std::string& Get_strValue() const { return Text(m_hValue); }
    void Get_strValue(std::string& value) const { value = Get_strValue(); }
    /// Decimal with an optional sign; returns false (value unchanged) when the text is not an int.
    bool Get_strValue(int& value) const { return ParseValue(Get_strValue(), value); }
    /// "1" or "0" (also "true"/"false"); returns false (value unchanged) otherwise.
    bool Get_strValue(bool& value) const { return ParseValue(Get_strValue(), value); }
    /// The same rules for any text.
    static bool ParseValue(std::string_view text, int& value) {
        // Most values are a few plain digits: those are read at once (nine digits cannot overflow).
        if (!text.empty() && text.size() <= 9) {
            std::uint32_t parsed = 0;
            bool digits = true;
            for (const char c : text) {
                const std::uint32_t digit = static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - '0';
                digits &= digit <= 9;
                parsed = parsed * 10 + digit;
            }
            if (digits) {
                value = static_cast<int>(parsed);
                return true;
            }
        }
        return ParseGeneralValue(text, value);
    }
    static bool ParseValue(std::string_view text, bool& value);

private:
    friend class YonElement;
    friend class YonElementStore;
    friend class YonXDLReader;
    friend class YonXDLRender;

    /// ParseValue for the texts that are not a few plain digits.
    static bool ParseGeneralValue(std::string_view text, int& value);

    // A text handle is a std::string pointer with its kind in the two low bits; 0 is the empty text.
    enum HandleKind : std::uintptr_t {
        kShared = 0,   ///< immutable, held by the store, shared by every node that names it
        kHeap = 1,     ///< owned by this node, made with new
        kStoreOwn = 2, ///< owned by this node, placed in the store's memory
    };
    static constexpr std::uintptr_t kKindMask = 3;

    static const std::string& Text(std::uintptr_t handle) {
        return handle ? *reinterpret_cast<const std::string*>(handle & ~kKindMask) : s_strEmpty;
    }
    static std::string* Pointer(std::uintptr_t handle) {
        return reinterpret_cast<std::string*>(handle & ~kKindMask);
    }

    /// Makes the node a member of store (before any text is set).
    explicit YonNode(YonElementStore* store) : m_ptrStore(store) {}
    void AssignValue(std::string_view value) { Assign(m_ptrStore, m_hValue, value, Sharing::Never); }
    void AssignName(std::string_view name);
    /// Sets the text of handle: in place when the handle owns its string, else a new shared or own
    /// string in store as sharing asks, or a heap string when store is null.
    /// How a new text is kept in a store: shared always (names), shared when short (values a reader
    /// finds repeated), or in a string of its own (values set by a builder, which are written once and
    /// mostly differ: sharing them would only fill the store's table).
    enum class Sharing { Always, WhenShort, Never };
    static void Assign(YonElementStore* store, std::uintptr_t& handle, std::string_view text,
                       Sharing sharing);
    /// Frees what handle owns and makes it refer to the interned text.
    static void AssignConst(YonElementStore* store, std::uintptr_t& handle, const YonConstText& text);
    /// The handle of an interned text (shared, never freed by a tree).
    static std::uintptr_t ConstHandle(const YonConstText& text) {
        const std::string& chars = text.Get();
        return chars.empty() ? 0 : reinterpret_cast<std::uintptr_t>(&chars) | kShared;
    }
    /// Frees what handle owns and empties it.
    static void Release(YonElementStore* store, std::uintptr_t& handle) {
        if (handle & kKindMask)
            ReleaseOwned(store, handle);
        handle = 0;
    }
    /// Frees the string an owning handle holds.
    static void ReleaseOwned(YonElementStore* store, std::uintptr_t handle);
    /// Frees both texts (the node reads empty afterwards).
    void ReleaseTexts() {
        Release(m_ptrStore, m_hName);
        Release(m_ptrStore, m_hValue);
    }

    static const std::string s_strEmpty;

    YonElementStore* m_ptrStore = nullptr; ///< not owned; null for a node on its own
    std::uintptr_t m_hName = 0;
    std::uintptr_t m_hValue = 0;
};

} // namespace YON
