#pragma once
// YonListMapNode<K, V>: one entry of a YonListMap (a key and a value) with the links to its
// neighbours, or one of the map's two markers (head, tail). The map owns its entry nodes and changes
// the links and keys; a pointer value is never owned by the node.

namespace YON {

template <typename K, int kt, typename V, int vt> class YonListMap;

template <typename K, typename V> class YonListMapNode {
public:
    /// Default key and value, no links, no marker flag.
    YonListMapNode() = default;
    YonListMapNode(const K& key, const V& value) : m_objKey(key), m_objValue(value) {}
    YonListMapNode(const YonListMapNode&) = delete;
    YonListMapNode& operator=(const YonListMapNode&) = delete;

    /// A copy of the entry's key (the key type's default for a marker).
    K Get_objKey() const { return m_objKey; }
    /// The key itself, for look-ups that must not copy it.
    const K& IndexKey() const { return m_objKey; }
    /// The entry's value, readable and assignable in place (V's default for a marker).
    V& Get_objValue() { return m_objValue; }
    const V& Get_objValue() const { return m_objValue; }
    void Set_objValue(const V& value) { m_objValue = value; }

    /// The following node; null after the tail marker.
    YonListMapNode* Get_ptrNext() const { return m_ptrNext; }
    /// The preceding node; null before the head marker.
    YonListMapNode* Get_ptrPrev() const { return m_ptrPrev; }
    bool IsHeadMarker() const { return m_blnHeadMarker; }
    bool IsTailMarker() const { return m_blnTailMarker; }

private:
    template <typename, int, typename, int> friend class YonListMap;

    K m_objKey{};
    V m_objValue{};
    YonListMapNode* m_ptrNext = nullptr; ///< not owned (the map owns every entry node)
    YonListMapNode* m_ptrPrev = nullptr; ///< not owned
    bool m_blnHeadMarker = false;
    bool m_blnTailMarker = false;
};

} // namespace YON
