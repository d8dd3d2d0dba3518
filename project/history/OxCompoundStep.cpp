#include "OxCompoundStep.h"

namespace OX::OxProject {

void OxCompoundStep::Add(std::unique_ptr<OxHistoryStep> part) {
    if (part)
        m_arrParts.push_back(std::move(part));
}

void OxCompoundStep::Undo() {
    for (auto part = m_arrParts.rbegin(); part != m_arrParts.rend(); ++part)
        (*part)->Undo();
}

void OxCompoundStep::Redo() {
    for (auto& part : m_arrParts)
        part->Redo();
}

} // namespace OX::OxProject
