#pragma once
// Yon1DList<T, t>: a doubly linked list of items of type T (item code t) between two sentinel nodes.
// The list owns its nodes, never the objects that pointer items point to. Changes (Append, RemoveAt,
// Clear) hold the list's lock; queries and the walk take none. Reading by position remembers the node
// it reached, so reading consecutive positions costs constant time per read; positional reads
// therefore change that memory, and a reader on another thread needs an outer lock.

#include "YonContainer.h"
#include "YonElementCursor.h"
#include "YonGUID128.h"
#include "YonListNode.h"
#include "YonMemberIO.h"
#include "YonSpinLockGuard.h"

#include <string>

namespace YON {

template <typename T, int t> class Yon1DList : public YonContainer<unsigned int, YON_UINT, T, t> {
    using Base = YonContainer<unsigned int, YON_UINT, T, t>;

public:
    using Node = YonListNode<T>;

    Yon1DList() {
        this->Set_strType("Yon1DList");
        this->Set_objType(YON_CONTAINER);
        LinkSentinels();
    }
    /// Deletes every node (as Clear); the sentinels go with the object.
    ~Yon1DList() override { Clear(); }

    /// Writes the container part and one element "IT_n" per slot (n counts every slot from 0; a null
    /// pointer slot makes no element). 1 done, -1 on an exception.
    int Write(YonElementSink& sink, const std::string& name, bool contents) override {
        return this->SaveItems(sink, name, contents, [this](auto&& write) {
            MoveFirst();
            for (Node* node = MoveNext(); node && node != &m_objTail; node = MoveNext())
                write(node->m_objData);
        });
    }
    /// Appends one item per "IT_" sub-element, in element order (generic item loader). 1 done, -1 when an
    /// item failed or an exception interrupted the items.
    int Read(YonElementCursor& cursor) override {
        return this->ReadItems(cursor, [this](const T& item) { Append(item); });
    }
    unsigned int Size() const override { return m_intCount; }
    unsigned int Count() const override { return m_intCount; }
    /// Recounts the nodes from head to tail (stopping at a null link), stores and returns the count.
    unsigned int SyncSize() override {
        unsigned int count = 0;
        for (Node* node = m_objHead.m_ptrNext; node && node != &m_objTail; node = node->m_ptrNext)
            ++count;
        m_intCount = count;
        return count;
    }
    /// Deletes every node between the sentinels, relinks them, count 0; ends a walk in progress.
    void Clear() override {
        YonSpinLockGuard guard(this->m_objLock);
        DeleteNodes();
    }
    /// The item at position (0 = first), by reference; the default item for a position >= count or
    /// beyond the last node.
    T& At(const unsigned int& position) override {
        if (position >= m_intCount)
            return this->DefaultItem();
        Node* node = NodeAt(position);
        return node ? node->m_objData : this->DefaultItem();
    }
    virtual bool IsEmpty() const { return m_intCount == 0; }

    /// Adds a copy of item at the end. A list whose count is 0 first goes back to bare sentinels (freeing
    /// any node that a wrong count left behind).
    void Append(const T& item) {
        YonSpinLockGuard guard(this->m_objLock);
        if (m_intCount == 0)
            DeleteNodes();
        Node* node = new Node(item);
        node->m_ptrPrev = m_objTail.m_ptrPrev;
        node->m_ptrNext = &m_objTail;
        m_objTail.m_ptrPrev->m_ptrNext = node;
        m_objTail.m_ptrPrev = node;
        ++m_intCount;
    }
    /// Puts a copy of item at position (0 = first; count = at the end); the items from there on move down
    /// by one. 1 inserted; -1 for a position > count (nothing inserted). A walk in progress ends.
    int InsertAt(unsigned int position, const T& item) {
        if (position > m_intCount)
            return -1;
        if (position == m_intCount) {
            Append(item);
            return 1;
        }
        YonSpinLockGuard guard(this->m_objLock);
        Node* next = NodeAt(position);
        if (!next)
            return -1;
        Node* node = new Node(item);
        node->m_ptrPrev = next->m_ptrPrev;
        node->m_ptrNext = next;
        next->m_ptrPrev->m_ptrNext = node;
        next->m_ptrPrev = node;
        ++m_intCount;
        m_ptrCursor = nullptr;
        // NodeAt remembered the node now one further on.
        m_ptrKnown = node;
        m_intKnown = position;
        return 1;
    }
    /// Removes the item at position; later items move up by one. 1 removed; -1 for a position >= count
    /// or beyond the last node (nothing removed). A walk standing on the removed node steps back to its
    /// predecessor, so the next MoveNext gives the item that followed it.
    int RemoveAt(unsigned int position) {
        YonSpinLockGuard guard(this->m_objLock);
        Node* node = position < m_intCount ? NodeAt(position) : nullptr;
        if (!node)
            return -1;
        Node* previous = node->m_ptrPrev;
        previous->m_ptrNext = node->m_ptrNext;
        node->m_ptrNext->m_ptrPrev = previous;
        if (m_ptrCursor == node)
            m_ptrCursor = previous;
        // NodeAt remembered the removed node: remember its predecessor instead.
        m_ptrKnown = position > 0 ? previous : nullptr;
        m_intKnown = position > 0 ? position - 1 : 0;
        delete node;
        --m_intCount;
        return 1;
    }

    /// Moves the items from position to the end over to the end of other, in their order, by relinking
    /// their nodes: nothing is allocated or copied. A position >= count moves nothing. Ends a walk in
    /// progress on both lists. other must be another list.
    void MoveItemsTo(unsigned int position, Yon1DList& other) {
        YonSpinLockGuard guard(this->m_objLock);
        YonSpinLockGuard otherGuard(other.m_objLock);
        Node* first = position < m_intCount ? NodeAt(position) : nullptr;
        if (!first)
            return;
        if (other.m_intCount == 0)
            other.DeleteNodes();
        Node* last = m_objTail.m_ptrPrev;
        first->m_ptrPrev->m_ptrNext = &m_objTail;
        m_objTail.m_ptrPrev = first->m_ptrPrev;
        first->m_ptrPrev = other.m_objTail.m_ptrPrev;
        last->m_ptrNext = &other.m_objTail;
        other.m_objTail.m_ptrPrev->m_ptrNext = first;
        other.m_objTail.m_ptrPrev = last;
        const unsigned int moved = m_intCount - position;
        m_intCount = position;
        other.m_intCount += moved;
        ForgetPositions();
        other.ForgetPositions();
    }

    /// Starts the walk: the cursor goes to the head sentinel, which is returned (it holds no item).
    Node* MoveFirst() {
        m_ptrCursor = &m_objHead;
        return m_ptrCursor;
    }
    /// The node after the cursor, which moves there; the walk is over at End() (the tail sentinel) or
    /// at null. Null when the cursor is null (no walk started, or ended by a change).
    Node* MoveNext() {
        if (!m_ptrCursor)
            return nullptr;
        m_ptrCursor = m_ptrCursor->m_ptrNext;
        return m_ptrCursor;
    }
    /// The tail sentinel, where a walk ends.
    const Node* End() const { return &m_objTail; }

protected:
    Node* m_ptrCursor = nullptr; ///< node last visited by the walk; not owned
    unsigned int m_intCount = 0;
    Node m_objTail;
    Node m_objHead;

private:
    void LinkSentinels() {
        m_objHead.m_ptrNext = &m_objTail;
        m_objTail.m_ptrPrev = &m_objHead;
    }

    /// Deletes the nodes between the sentinels and relinks them (lock held by the caller).
    void DeleteNodes() {
        Node* node = m_objHead.m_ptrNext;
        while (node && node != &m_objTail) {
            Node* next = node->m_ptrNext;
            delete node;
            node = next;
        }
        LinkSentinels();
        m_intCount = 0;
        ForgetPositions();
    }

    void ForgetPositions() {
        m_ptrCursor = nullptr;
        m_ptrKnown = nullptr;
        m_intKnown = 0;
    }

    /// The node at position counted from the first node, or null when the chain ends first. Starts
    /// from the node found last when that is nearer than the head.
    Node* NodeAt(unsigned int position) {
        Node* node = m_objHead.m_ptrNext;
        unsigned int index = 0;
        if (m_ptrKnown) {
            if (m_intKnown <= position) {
                node = m_ptrKnown;
                index = m_intKnown;
            } else if (m_intKnown - position < position) {
                node = m_ptrKnown;
                for (index = m_intKnown; index > position && node && node != &m_objHead; --index)
                    node = node->m_ptrPrev;
                if (!node || node == &m_objHead)
                    return nullptr;
            }
        }
        for (; index < position && node && node != &m_objTail; ++index)
            node = node->m_ptrNext;
        if (!node || node == &m_objTail)
            return nullptr;
        m_ptrKnown = node;
        m_intKnown = position;
        return node;
    }

    Node* m_ptrKnown = nullptr;  ///< node last reached by position; null when unknown; not owned
    unsigned int m_intKnown = 0; ///< its position
};

} // namespace YON
