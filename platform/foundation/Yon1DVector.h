#pragma once
// Yon1DVector<T, t>: a growable array of trivially copyable items of type T (item code t) in one memory
// block: a header {item count, allocated count} followed by the items. While nothing is allocated, a
// small block inside the object (a header only) serves. The array owns its block, never what pointer
// items point to. Blocks are managed with the base library's qMemReAlloc and qMemFree; Append grows
// the block by exactly one item. Changes (Append, Clear) hold the array's lock; queries take none.

#include "YonContainer.h"
#include "YonElementCursor.h"
#include "YonMemberIO.h"
#include "YonMemory.h"
#include "YonSpinLockGuard.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>

namespace YON {

template <typename T, int t> class Yon1DVector : public YonContainer<unsigned int, YON_UINT, T, t> {
    static_assert(std::is_trivially_copyable_v<T>, "Yon1DVector moves its items as raw bytes");
    static_assert(alignof(T) <= alignof(std::max_align_t), "items must fit the block's alignment");

public:
    Yon1DVector() { this->Set_strType("Yon1DVector"); }
    /// Releases a heap block.
    ~Yon1DVector() override { ReleaseBlock(); }

    /// Writes the container part and one element "IT_n" per item by position (a null pointer item
    /// makes no element). 1 done, -1 on an exception.
    int Write(YonElementSink& sink, const std::string& name, bool contents) override {
        return this->SaveItems(sink, name, contents, [this](auto&& write) {
            for (unsigned int position = 0; position < Size(); ++position)
                write(Items()[position]);
        });
    }
    /// Appends one item per "IT_" sub-element, in element order (generic item loader). 1 done, -1 when an
    /// item failed or an exception interrupted the items.
    int Read(YonElementCursor& cursor) override {
        return this->ReadItems(cursor, [this](const T& item) { Append(item); });
    }
    /// Item count of the block (0 while only the inner block serves).
    unsigned int Size() const override { return m_ptrBlock->m_intCount; }
    unsigned int Count() const override { return Size(); }
    /// Frees a heap block and falls back to the inner block.
    void Clear() override {
        YonSpinLockGuard guard(this->m_objLock);
        ReleaseBlock();
    }
    /// The item at position, by reference; the default item outside 0 .. count - 1.
    T& At(const unsigned int& position) override {
        return position < Size() ? Items()[position] : this->DefaultItem();
    }
    virtual bool IsEmpty() const { return m_ptrBlock == &m_objInner || Size() == 0; }
    /// Allocated item count of the block.
    virtual unsigned int Capacity() const { return m_ptrBlock->m_intAllocated; }
    /// Has no effect.
    virtual void Resize(unsigned int) {}
    /// Has no effect.
    virtual void Reserve(unsigned int) {}
    /// As At.
    virtual T& ItemAt(unsigned int position) { return At(position); }
    /// As At.
    virtual T& GetItemAt(unsigned int position) { return At(position); }

    /// Adds a copy of item at the end, growing the block by one item. When no memory can be had, the
    /// array stays as it was.
    void Append(const T& item) {
        YonSpinLockGuard guard(this->m_objLock);
        const unsigned int count = Size();
        void* previous = m_ptrBlock == &m_objInner ? nullptr : m_ptrBlock;
        void* grown = qMemReAlloc(previous, kItemsOffset + (std::size_t{count} + 1) * sizeof(T));
        if (!grown)
            return;
        m_ptrBlock = static_cast<BlockHeader*>(grown);
        m_ptrBlock->m_intCount = count + 1;
        m_ptrBlock->m_intAllocated = count + 1;
        std::memcpy(static_cast<void*>(Items() + count), &item, sizeof(T));
    }

private:
    struct BlockHeader {
        unsigned int m_intCount = 0;
        unsigned int m_intAllocated = 0;
    };
    static constexpr std::size_t kItemsOffset =
        (sizeof(BlockHeader) + alignof(T) - 1) / alignof(T) * alignof(T);

    T* Items() { return reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(m_ptrBlock) + kItemsOffset); }

    void ReleaseBlock() {
        if (m_ptrBlock != &m_objInner)
            qMemFree(m_ptrBlock);
        m_ptrBlock = &m_objInner;
    }

    BlockHeader m_objInner;                ///< the block while nothing is allocated (no items)
    BlockHeader* m_ptrBlock = &m_objInner; ///< owned when it is not m_objInner
};

} // namespace YON
