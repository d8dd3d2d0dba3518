#pragma once
// OxCompoundStep: several steps taken back and made again as one (an OPEN that reads the project's
// dates and adds its tasks, a dialog that changes a task and its constraints). Undo takes the parts
// back newest first; Redo makes them again oldest first; a part that fails (running out of memory)
// has the parts already taken back made again first. Owns its parts.

#include "OxHistoryStep.h"

#include <memory>
#include <vector>

namespace OX::OxProject {

class OxCompoundStep : public OxHistoryStep {
public:
    explicit OxCompoundStep(std::string name) : OxHistoryStep(std::move(name)) {}

    /// Appends part, whose change is done; a null part is ignored. After Reserve, the next Add needs no
    /// memory.
    void Add(std::unique_ptr<OxHistoryStep> part);
    void Reserve() { m_arrParts.reserve(m_arrParts.size() + 1); }
    bool IsEmpty() const { return m_arrParts.empty(); }

    void Undo() override;
    void Redo() override;

private:
    std::vector<std::unique_ptr<OxHistoryStep>> m_arrParts; ///< in the order they were done
};

} // namespace OX::OxProject
