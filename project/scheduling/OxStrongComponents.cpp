/*
 * Finds groups of nodes that can reach each other, in a single depth-first walk. The call stack
 * holds the path being explored, while the other stack holds visited nodes whose component is
 * still open. A component closes when the walk leaves its first visited node. For edges 0 to 1, 1
 * to 0 and 1 to 2, node 2 closes first as component 0, then nodes 1 and 0 as component 1.
 */
#include "OxStrongComponents.h"

#include <algorithm>

namespace OX::OxProject {

OxStrongComponents::OxStrongComponents(int count, const std::vector<int>& start,
                                       const std::vector<int>& targets)
    : m_arrComponent(static_cast<size_t>(count), -1) {
    const size_t n = static_cast<size_t>(count);
    // An index of -1 marks an unvisited node; nextEdge remembers where to resume a node after a
    // descent.
    std::vector<int> index(n, -1), low(n, 0), nextEdge(n, 0);
    std::vector<char> onStack(n, 0);
    std::vector<int> stack, call;
    int counter = 0;
    for (int root = 0; root < count; ++root) {
        if (index[static_cast<size_t>(root)] >= 0)
            continue;
        call.push_back(root);
        while (!call.empty()) {
            const int v = call.back();
            const size_t sv = static_cast<size_t>(v);
            if (index[sv] < 0) {
                index[sv] = low[sv] = counter++;
                nextEdge[sv] = start[sv];
                stack.push_back(v);
                onStack[sv] = 1;
            }
            bool descended = false;
            while (nextEdge[sv] < start[sv + 1]) {
                const int w = targets[static_cast<size_t>(nextEdge[sv]++)];
                const size_t sw = static_cast<size_t>(w);
                if (index[sw] < 0) {
                    // The edge cursor has already moved past w, so v resumes at its following
                    // edge.
                    call.push_back(w);
                    descended = true;
                    break;
                }
                // A node off the stack belongs to a closed component that cannot reach v, so it
                // must not lower v's value.
                if (onStack[sw])
                    low[sv] = std::min(low[sv], index[sw]);
            }
            if (descended)
                continue;
            // All edges of v are done: close its component if it is a root, then return to the caller.
            if (low[sv] == index[sv]) {
                const int component = static_cast<int>(m_arrSize.size());
                m_arrOrderStart.push_back(static_cast<int>(m_arrOrder.size()));
                int size = 0;
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack[static_cast<size_t>(w)] = 0;
                    m_arrComponent[static_cast<size_t>(w)] = component;
                    m_arrOrder.push_back(w);
                    ++size;
                } while (w != v);
                m_arrSize.push_back(size);
                // Size alone would miss a single node that leads to itself.
                bool selfEdge = false;
                for (int e = start[sv]; e < start[sv + 1] && !selfEdge; ++e)
                    selfEdge = targets[static_cast<size_t>(e)] == v;
                m_arrCyclic.push_back(size > 1 || selfEdge ? 1 : 0);
            }
            call.pop_back();
            // This is the step a recursive version would do after its call returns.
            if (!call.empty()) {
                const size_t caller = static_cast<size_t>(call.back());
                low[caller] = std::min(low[caller], low[sv]);
            }
        }
    }
    // The closing entry gives the last component an end, as OrderStart(c + 1).
    m_arrOrderStart.push_back(static_cast<int>(m_arrOrder.size()));
}

} // namespace OX::OxProject
