#pragma once
// YonListMap<K, kt, V, vt>: the associative container: a doubly linked list of (key, value) entries
// with unique keys, kept in insertion order between a head and a tail marker. Keys that can be hashed
// (GUIDs, pointers, types with std::hash) are also held in a side index, so look-ups by key take
// constant time on average; other keys are searched linearly. Reading by position remembers the
// entry it reached, so consecutive positions cost constant time each. The map owns its entry nodes,
// never what pointer values point to. insert, erase and Clear hold the map's lock (owner key: the null
// GUID); find, the walk and positional access take none. Insertion and look-up trace to the map's own
// printer, which is set up to write to the file "YonListMap.txt" only and is disabled.

#include "YonContainer.h"
#include "YonDebugPrinter.h"
#include "YonElementCursor.h"
#include "YonKeyHash.h"
#include "YonListMapIndex.h"
#include "YonListMapNode.h"
#include "YonMemberIO.h"
#include "YonSpinLockGuard.h"

#include <new>
#include <string>
#include <type_traits>
#include <variant>

namespace YON {

template <typename K, int kt, typename V, int vt> class YonListMap : public YonContainer<K, kt, V, vt> {
public:
    using Node = YonListMapNode<K, V>;
    /// Hashed keys are read-only through KeyAt, since the index finds entries by them.
    using KeyRef = std::conditional_t<YonKeyHash<K>::IsHashable, const K&, K&>;

    YonListMap() {
        this->Set_strType("YonListMap");
        this->Set_objType(YON_CONTAINER);
        m_objHead.m_blnHeadMarker = true;
        m_objTail.m_blnTailMarker = true;
        LinkMarkers();
        m_objTracePrinter.Set_blnPrintToFile(true);
        m_objTracePrinter.Set_blnPrintToStream(false);
        m_objTracePrinter.Set_blnPrintToTextEdit(false);
        m_objTracePrinter.Set_strFileName("YonListMap.txt");
        m_objTracePrinter.Disable();
    }
    YonListMap(const YonListMap&) = delete;
    YonListMap& operator=(const YonListMap&) = delete;
    /// Frees every entry node; values are never deleted.
    ~YonListMap() override { Clear(); }

    /// Writes the container part and the dimension; then, for a map with entries, one sub-element
    /// "IT_n" per entry (n from 0 in entry order) holding the key as member "m_objKey" and the value as
    /// member "m_objValue". 0 for an empty map, 1 done, -1 on an exception.
    int Write(YonElementSink& sink, const std::string& name, bool contents) override {
        try {
            this->SaveContainerPart(sink, name, contents);
            if (m_intSize == 0)
                return 0;
            unsigned int position = 0;
            for (Node* node = m_objHead.m_ptrNext; node && node != &m_objTail;
                 node = node->m_ptrNext, ++position) {
                YonSinkScope item(sink, "IT_" + std::to_string(position), true);
                YonWriteItem<kt>(sink, "m_objKey", node->m_objKey, contents);
                YonWriteItem<vt>(sink, "m_objValue", node->m_objValue, contents);
                item.Close();
            }
            return 1;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            return -1;
        }
    }
    /// Inserts the "m_objKey"/"m_objValue" pair of every "IT_" sub-element, in element order, into the
    /// entries already held (an equal key gets the new value). 1 done, -1 on an exception.
    int Read(YonElementCursor& cursor) override {
        static constexpr std::string_view kEntryMembers[] = {"m_objKey", "m_objValue"};
        try {
            YonBase::Read(cursor);
            const std::size_t depth = cursor.Depth();
            for (bool on = cursor.Down(); on; on = cursor.Next(depth + 1)) {
                if (!YonMemberNames::IsItemName(cursor.Name()))
                    continue;
                K key{};
                V value{};
                YonMemberNames members(kEntryMembers);
                for (bool member = cursor.Down(); member; member = cursor.Next(depth + 2)) {
                    const std::size_t found = members.Match(cursor.Name());
                    if (found == 0)
                        YonReadItem<kt>(cursor, key);
                    else if (found == 1)
                        YonReadItem<vt>(cursor, value);
                }
                insert(key, value);
            }
            return 1;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            return -1;
        }
    }
    unsigned int Size() const override { return m_intSize; }
    unsigned int Count() const override { return m_intSize; }
    /// Recounts the entries from head to tail marker (stopping at a null link), stores and returns it.
    unsigned int SyncSize() override {
        unsigned int count = 0;
        for (Node* node = m_objHead.m_ptrNext; node && node != &m_objTail; node = node->m_ptrNext)
            ++count;
        m_intSize = count;
        return count;
    }
    /// Frees every entry node; head linked to tail, size 0; ends a walk in progress. Values untouched.
    void Clear() override {
        YonSpinLockGuard guard(this->m_objLock);
        if (m_intSize != 0) {
            Node* node = m_objHead.m_ptrNext;
            while (node && node != &m_objTail) {
                Node* next = node->m_ptrNext;
                delete node;
                node = next;
            }
        }
        LinkMarkers();
        m_intSize = 0;
        if constexpr (kHashed)
            m_objIndex.Clear();
        ForgetPositions();
    }
    virtual bool IsEmpty() const { return m_intSize == 0; }
    /// The key of the entry at position (0 = first); for a position >= size, the default key, reset to
    /// K's default (the null GUID for GUID keys).
    virtual KeyRef KeyAt(unsigned int position) {
        Node* node = NodeAt(position);
        return node ? node->m_objKey : this->DefaultKey();
    }
    /// The value of the entry at position, by reference; the default item (reset to V's default, null
    /// for pointer values) for a position >= size.
    virtual V& ItemAt(unsigned int position) {
        Node* node = NodeAt(position);
        return node ? node->m_objValue : this->DefaultItem();
    }
    /// As ItemAt.
    virtual V& GetItemAt(unsigned int position) { return ItemAt(position); }

    /// 2 when an entry with an equal key existed (only its value is replaced); 1 when (key, value) was
    /// appended as a new entry. Running out of memory throws std::bad_alloc and changes nothing.
    int insert(const K& key, const V& value) {
        if (Tracing())
            m_objTracePrinter.DebugPrint(1, "\nYonListMap::insert()\n");
        YonSpinLockGuard guard(this->m_objLock);
        if (Tracing())
            m_objTracePrinter.DebugPrint(1, "Check to see if already in map.\n");
        if (Node* existing = find(key)) {
            existing->m_objValue = value;
            return 2;
        }
        Node* node = new Node(key, value);
        if constexpr (kHashed) {
            // Indexed before it is linked: an index that cannot grow leaves the map as it was.
            try {
                m_objIndex.Add(node);
            } catch (...) {
                delete node;
                throw;
            }
        }
        node->m_ptrPrev = m_objTail.m_ptrPrev;
        node->m_ptrNext = &m_objTail;
        m_objTail.m_ptrPrev->m_ptrNext = node;
        m_objTail.m_ptrPrev = node;
        ++m_intSize;
        if (Tracing())
            m_objTracePrinter.DebugPrint(1, "Map size %02d\n", static_cast<int>(m_intSize));
        return 1;
    }
    /// The entry whose key equals key (operator== of K); null when there is none or the map is empty.
    Node* find(const K& key) {
        if (Tracing())
            m_objTracePrinter.DebugPrint(1, "YonListMap::find()\n");
        if (m_objHead.m_ptrNext == &m_objTail || m_intSize == 0)
            return nullptr;
        if (Tracing())
            m_objTracePrinter.DebugPrint(1, "ListMap Contents\n");
        Node* match = nullptr;
        if constexpr (kHashed) {
            match = m_objIndex.Find(key);
        } else {
            for (Node* node = m_objHead.m_ptrNext; node && node != &m_objTail; node = node->m_ptrNext)
                if (node->m_objKey == key) {
                    match = node;
                    break;
                }
        }
        if (match) {
            if (Tracing())
                m_objTracePrinter.DebugPrint(1, "MATCH FOUND!!!\n");
            return match;
        }
        if (Tracing())
            m_objTracePrinter.DebugPrint(1, "YonListMap::end find()\n");
        return nullptr;
    }
    /// For hashed keys, asks the processor to fetch where find(key) begins (see YonListMapIndex::Prefetch);
    /// otherwise nothing. Changes nothing.
    void Prefetch(const K& key) const {
        if constexpr (kHashed)
            m_objIndex.Prefetch(key);
    }
    /// 1 when the entry with key was unlinked and freed; 0 when no entry has that key. Ends a walk in
    /// progress.
    int erase(const K& key) {
        Node* node = find(key);
        if (!node)
            return 0;
        YonSpinLockGuard guard(this->m_objLock);
        node->m_ptrPrev->m_ptrNext = node->m_ptrNext;
        node->m_ptrNext->m_ptrPrev = node->m_ptrPrev;
        if constexpr (kHashed)
            m_objIndex.Remove(node);
        delete node;
        --m_intSize;
        ForgetPositions();
        return 1;
    }

    /// Starts the walk: the cursor goes to the head marker, which is returned (it holds no entry).
    Node* MoveFirst() {
        m_ptrCursor = &m_objHead;
        return m_ptrCursor;
    }
    /// The node after the cursor, which moves there; End() when the cursor is null (no walk started, or
    /// ended by erase or Clear) or has no following node. The walk is over when this returns End().
    Node* MoveNext() {
        if (!m_ptrCursor || !m_ptrCursor->m_ptrNext)
            return End();
        m_ptrCursor = m_ptrCursor->m_ptrNext;
        return m_ptrCursor;
    }
    /// The tail marker.
    Node* End() { return &m_objTail; }

    /// The trace printer of insertion and look-up (disabled unless a caller enables it).
    YonDebugPrinter& Get_objTracePrinter() { return m_objTracePrinter; }

private:
    /// Whether the trace printer is on: while it is off (as it is set up), insert and find skip the calls
    /// that would print nothing, which registering every task of a plan would otherwise pay for.
    bool Tracing() const { return m_objTracePrinter.IsEnabled(); }

    static constexpr bool kHashed = YonKeyHash<K>::IsHashable;
    using Index = std::conditional_t<kHashed, YonListMapIndex<K, Node>, std::monostate>;

    void LinkMarkers() {
        m_objHead.m_ptrNext = &m_objTail;
        m_objTail.m_ptrPrev = &m_objHead;
    }

    void ForgetPositions() {
        m_ptrCursor = nullptr;
        m_ptrKnown = nullptr;
        m_intKnown = 0;
    }

    /// The entry at position, or null for a position >= size. Walks from the nearest of the first
    /// entry, the last entry and the entry reached last.
    Node* NodeAt(unsigned int position) {
        if (position >= m_intSize)
            return nullptr;
        Node* node = m_objHead.m_ptrNext;
        unsigned int index = 0;
        unsigned int distance = position;
        if (m_ptrKnown) {
            const unsigned int fromKnown =
                position >= m_intKnown ? position - m_intKnown : m_intKnown - position;
            if (fromKnown < distance) {
                node = m_ptrKnown;
                index = m_intKnown;
                distance = fromKnown;
            }
        }
        if (m_intSize - 1 - position < distance) {
            node = m_objTail.m_ptrPrev;
            index = m_intSize - 1;
        }
        for (; index < position; ++index)
            node = node->m_ptrNext;
        for (; index > position; --index)
            node = node->m_ptrPrev;
        m_ptrKnown = node;
        m_intKnown = position;
        return node;
    }

    YonDebugPrinter m_objTracePrinter;
    Node* m_ptrCursor = nullptr; ///< node of the walk; not owned
    unsigned int m_intSize = 0;
    Node m_objTail;
    Node m_objHead;
    [[no_unique_address]] Index m_objIndex;
    Node* m_ptrKnown = nullptr;  ///< entry last reached by position; null when unknown; not owned
    unsigned int m_intKnown = 0; ///< its position
};

} // namespace YON
