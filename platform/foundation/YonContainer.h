#pragma once
// YonContainer<K, kt, V, vt>: the common base of the collection templates (list, vector, growable
// array, keyed list map). It answers the key and item codes (YonObjectType, the template's kt and vt)
// that select how keys and items are written, and holds the lock that guards changes and a trace printer.
// The default key and item, which accesses to a position or key without an item answer, are kept per
// thread for all collections of a kind rather than in each collection (a plan holds millions of
// collections).
// The base stores no items: every query answers empty. Collections own their storage, never the
// objects that pointer items point to. Collections are not copied.
// Where Write and Read of the collections give -1 on an exception, running out of memory is the
// exception to that: std::bad_alloc passes on (see YonMemberIO).

#include "YonBase.h"
#include "YonConstText.h"
#include "YonDebugPrinter.h"
#include "YonElementCursor.h"
#include "YonMemberIO.h"
#include "YonObjectType.h"
#include "YonSpinLock.h"

#include <memory>
#include <new>
#include <string>

namespace YON {

template <typename K, int kt, typename V, int vt> class YonContainer : public YonBase {
public:
    YonContainer() { Set_objType(YON_CONTAINER); }
    YonContainer(const YonContainer&) = delete;
    YonContainer& operator=(const YonContainer&) = delete;
    ~YonContainer() override = default;

    /// Writes the container part: the YonBase part, the item type information (attribute "TObj" with
    /// the item code's tag) and the dimension "1". 1 done, -1 on an exception.
    int Write(YonElementSink& sink, const std::string& name, bool contents) override {
        try {
            SaveContainerPart(sink, name, contents);
            return 1;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            return -1;
        }
    }
    /// Reads the YonBase part: 1.
    int Read(YonElementCursor& cursor) override { return YonBase::Read(cursor); }
    virtual unsigned int Size() const { return 0; }
    virtual unsigned int Count() const { return 0; }
    /// Recounts the items where a kind can; the base has none and returns 0.
    virtual unsigned int SyncSize() { return 0; }
    virtual bool IsCollection() const { return true; }
    virtual bool IsSorted() const { return false; }
    virtual int GetStatus() const { return 0; }
    virtual void Clear() {}
    /// The item stored under key, by reference; the base holds none and answers the default item.
    virtual V& At(const K&) { return DefaultItem(); }
    virtual V& GetAt(const K& key) { return At(key); }

    /// YonBase part, item type information and dimension of a collection element (the sink's open one):
    /// what Save writes before the items. Public for an owner that writes the items itself (a task writes
    /// its subtasks so, without recursion).
    void SaveContainerPart(YonElementSink& sink, const std::string& name, bool contents) {
        YonBase::Write(sink, name, contents);
        static const YonConstText& itemTagName = YonConstText::Of("TObj");
        static const YonConstText& itemDimName = YonConstText::Of("TObjD");
        static const YonConstText& one = YonConstText::Of("1");
        // The item code is the class's own (vt), so its tag is looked up once per class.
        static const YonConstText& itemTag = []() -> const YonConstText& {
            std::string tag;
            enumToString<YonObjectType>(static_cast<YonObjectType>(vt), tag);
            return YonConstText::Of(tag);
        }();
        sink.SetAttribute(itemTagName, itemTag);
        sink.SetAttribute(itemDimName, one);
        SetAttribIntNumDim(sink, one);
    }

    /// The key and item codes of the class (kt, vt).
    YonObjectType Get_enmKeyType() const { return static_cast<YonObjectType>(kt); }
    YonObjectType Get_enmValueType() const { return static_cast<YonObjectType>(vt); }
    /// The collection's own trace printer (made on first use; the collections print nothing to it).
    YonDebugPrinter& Get_objPrinter() {
        if (!m_ptrPrinter)
            m_ptrPrinter = std::make_unique<YonDebugPrinter>();
        return *m_ptrPrinter;
    }

protected:
    /// The Save of the one-dimensional collections: the container part, then one member "IT_n" per slot that
    /// forEachSlot hands to the writer it is given (n counts every slot from 0; a null pointer slot makes no
    /// element). 1 done, -1 on an exception.
    template <typename ForEachSlot>
    int SaveItems(YonElementSink& sink, const std::string& name, bool contents, ForEachSlot forEachSlot) {
        try {
            SaveContainerPart(sink, name, contents);
            const bool appendItems = sink.CountSubElements() == 0;
            unsigned int position = 0;
            forEachSlot([&](V& item) {
                YonWriteItem<vt>(sink, "IT_" + std::to_string(position++), item, contents, appendItems);
            });
            return 1;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            return -1;
        }
    }
    /// The Read of the one-dimensional collections (generic item loader): the YonBase part, then append
    /// with one item per "IT_" sub-element, in element order. 1 done, -1 when an item failed or an
    /// exception interrupted the items.
    template <typename Append> int ReadItems(YonElementCursor& cursor, Append append) {
        try {
            YonBase::Read(cursor);
            return YonReadCollectionItems<vt, V>(cursor, append);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (...) {
            return -1;
        }
    }
    /// The default item, reset to V's default, for accesses to a position or key that holds no item.
    V& DefaultItem() {
        thread_local V item{};
        item = V{};
        return item;
    }
    /// The default key, reset to K's default.
    K& DefaultKey() {
        thread_local K key{};
        key = K{};
        return key;
    }

    YonSpinLock m_objLock;

private:
    std::unique_ptr<YonDebugPrinter> m_ptrPrinter; ///< owned; null until first asked for
};

} // namespace YON
