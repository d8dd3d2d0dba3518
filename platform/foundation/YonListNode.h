#pragma once
// YonListNode<T>: one node of a Yon1DList, holding one item by value and the links to its neighbours.
// The list owns its nodes and changes the links; a node never owns what a pointer item points to.

namespace YON {

template <typename T, int t> class Yon1DList;

template <typename T> class YonListNode {
public:
    /// Links null, item zero-filled (value-initialised).
    YonListNode() = default;
    explicit YonListNode(const T& item) : m_objData(item) {}
    YonListNode(const YonListNode&) = delete;
    YonListNode& operator=(const YonListNode&) = delete;
    /// Clears the links and the item; never deletes what a pointer item points to.
    virtual ~YonListNode() {
        m_ptrNext = nullptr;
        m_ptrPrev = nullptr;
        m_objData = T{};
    }

    /// The following node; null after the tail sentinel.
    YonListNode* Get_ptrNext() const { return m_ptrNext; }
    /// The preceding node; null before the head sentinel.
    YonListNode* Get_ptrPrev() const { return m_ptrPrev; }
    /// The item held, readable and writable in place.
    T& Get_objData() { return m_objData; }
    const T& Get_objData() const { return m_objData; }
    void Set_objData(const T& item) { m_objData = item; }

private:
    template <typename, int> friend class Yon1DList;

    YonListNode* m_ptrNext = nullptr; ///< not owned (the list owns every node)
    YonListNode* m_ptrPrev = nullptr; ///< not owned
    T m_objData{};
};

} // namespace YON
