#pragma once
// OxStrongComponents: the strongly connected components of a directed graph (Tarjan's algorithm with an
// explicit stack, so any depth costs memory, never call stack). Components are numbered in the order they
// complete, which is a reverse topological order of the graph of components: every edge leads from a
// component to one with the same or a lower number. Owns only its result arrays.

#include <cstddef>
#include <vector>

namespace OX::OxProject {

class OxStrongComponents {
public:
    /// The graph of count nodes whose edges from node v lead to targets[start[v]] .. targets[start[v+1]-1].
    OxStrongComponents(int count, const std::vector<int>& start, const std::vector<int>& targets);

    int Count() const { return static_cast<int>(m_arrSize.size()); }
    int ComponentOf(int node) const { return m_arrComponent[static_cast<std::size_t>(node)]; }
    /// True for a component of two nodes or more, or of one node with an edge to itself.
    bool IsCyclic(int component) const { return m_arrCyclic[static_cast<std::size_t>(component)] != 0; }
    /// The nodes of each component, component by component in their numbering.
    const std::vector<int>& Order() const { return m_arrOrder; }
    /// Where component c's nodes begin in Order(); they end where c + 1's begin.
    int OrderStart(int component) const { return m_arrOrderStart[static_cast<std::size_t>(component)]; }

private:
    std::vector<int> m_arrComponent;
    std::vector<int> m_arrSize;
    std::vector<char> m_arrCyclic;
    std::vector<int> m_arrOrder;
    std::vector<int> m_arrOrderStart;
};

} // namespace OX::OxProject
