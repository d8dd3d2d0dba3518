/*
 * Runs a list of steps as one unit; when a part throws, the parts already moved are reversed and
 * the exception goes on to the caller.
 */
#include "OxCompoundStep.h"

namespace OX::OxProject {

void OxCompoundStep::Add(std::unique_ptr<OxHistoryStep> part) {
    if (part)
        m_arrParts.push_back(std::move(part));
}

void OxCompoundStep::Undo() {
    std::size_t undone = 0;
    try {
        for (; undone < m_arrParts.size(); ++undone)
            m_arrParts[m_arrParts.size() - 1 - undone]->Undo();
    } catch (...) {
        // With three parts, if index 0 throws, undone is 2 and indexes 1 and 2 are redone, in that
        // order.
        for (std::size_t i = undone; i-- > 0;)
            m_arrParts[m_arrParts.size() - 1 - i]->Redo();
        throw;
    }
}

void OxCompoundStep::Redo() {
    std::size_t redone = 0;
    try {
        for (; redone < m_arrParts.size(); ++redone)
            m_arrParts[redone]->Redo();
    } catch (...) {
        for (std::size_t i = redone; i-- > 0;)
            m_arrParts[i]->Undo();
        throw;
    }
}

} // namespace OX::OxProject
