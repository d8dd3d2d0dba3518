/*
 * Translates Undo and Redo into moves of one fragment: for TookOut, Undo puts it back and Redo
 * takes it out; for PutIn, the reverse.
 */
#include "OxFragmentStep.h"

#include "OxPlanFragment.h"

namespace OX::OxProject {

OxFragmentStep::OxFragmentStep(std::string name, std::unique_ptr<OxPlanFragment> fragment, Change change)
    : OxHistoryStep(std::move(name)), m_ptrFragment(std::move(fragment)), m_enmChange(change) {}

OxFragmentStep::~OxFragmentStep() = default;

void OxFragmentStep::Undo() {
    if (m_enmChange == TookOut)
        m_ptrFragment->PutBack();
    else
        m_ptrFragment->TakeOut();
}

void OxFragmentStep::Redo() {
    if (m_enmChange == TookOut)
        m_ptrFragment->TakeOut();
    else
        m_ptrFragment->PutBack();
}

} // namespace OX::OxProject
