#pragma once
// StlVector<T, t>: a collection of items of type T (item code t) in a standard vector. The vector owns
// its storage, never the objects that pointer items point to. Changes (Append, RemoveAt, Clear) hold
// the collection's lock; queries take none.

#include "YonContainer.h"
#include "YonElementCursor.h"
#include "YonGUID128.h"
#include "YonMemberIO.h"
#include "YonSpinLockGuard.h"

#include <string>
#include <vector>

namespace YON {

template <typename T, int t> class StlVector : public YonContainer<unsigned int, YON_UINT, T, t> {
public:
    StlVector() {
        this->Set_strType("StlVector");
        this->Set_objType(STL_CONTAINER);
    }
    /// Empties the vector (without taking the lock).
    ~StlVector() override { m_arrItems.clear(); }

    /// Writes the container part and one element "IT_n" per slot (n counts every slot from 0; a null
    /// pointer slot makes no element). 1 done, -1 on an exception.
    int Write(YonElementSink& sink, const std::string& name, bool contents) override {
        return this->SaveItems(sink, name, contents, [this](auto&& write) {
            for (T& item : m_arrItems)
                write(item);
        });
    }
    /// Appends one item per "IT_" sub-element, in element order (generic item loader). 1 done, -1 when an
    /// item failed or an exception interrupted the items.
    int Read(YonElementCursor& cursor) override {
        return this->ReadItems(cursor, [this](const T& item) { Append(item); });
    }
    unsigned int Size() const override { return static_cast<unsigned int>(m_arrItems.size()); }
    unsigned int Count() const override { return Size(); }
    /// Returns the number of items.
    unsigned int SyncSize() override { return Size(); }
    void Clear() override {
        YonSpinLockGuard guard(this->m_objLock);
        m_arrItems.clear();
    }
    /// The item at position (0 = first), by reference; the default item for a position >= count.
    T& At(const unsigned int& position) override {
        return position < m_arrItems.size() ? m_arrItems[position] : this->DefaultItem();
    }
    virtual bool IsEmpty() const { return m_arrItems.empty(); }
    /// The number of items.
    virtual unsigned int Capacity() const { return Size(); }
    /// Has no effect.
    virtual void Resize(unsigned int) {}
    /// Reserves room for count items.
    virtual void Reserve(unsigned int count) { m_arrItems.reserve(count); }

    /// Adds a copy of item at the end.
    void Append(const T& item) {
        YonSpinLockGuard guard(this->m_objLock);
        m_arrItems.push_back(item);
    }
    /// Puts a copy of item at position (0 = first; count = at the end); the items from there on move down
    /// by one. 1 inserted; -1 for a position > count (nothing inserted).
    int InsertAt(unsigned int position, const T& item) {
        YonSpinLockGuard guard(this->m_objLock);
        if (position > m_arrItems.size()) {
            return -1;
        }
        m_arrItems.insert(m_arrItems.begin() + position, item);
        return 1;
    }
    /// Removes the item at position; later items move up by one. 1 removed; -1 for a position >= count
    /// (nothing removed).
    int RemoveAt(unsigned int position) {
        YonSpinLockGuard guard(this->m_objLock);
        if (position >= m_arrItems.size()) {
            return -1;
        }
        m_arrItems.erase(m_arrItems.begin() + position);
        return 1;
    }

private:
    std::vector<T> m_arrItems;
};

} // namespace YON
