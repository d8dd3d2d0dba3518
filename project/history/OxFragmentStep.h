#pragma once
// OxFragmentStep: a change that took tasks or constraints out of the plan (a deletion) or put them in
// (an addition, an OPEN), as one fragment (OxPlanFragment). Undo and Redo move the fragment the other
// way and back. Owns the fragment, and with it whatever is out of the plan.

#include "OxHistoryStep.h"

#include <memory>

namespace OX::OxProject {

class OxPlanFragment;

class OxFragmentStep : public OxHistoryStep {
public:
    /// How the change left the fragment: taken out (its TakeOut has run) or put in (it is in the plan).
    enum Change { TookOut, PutIn };

    OxFragmentStep(std::string name, std::unique_ptr<OxPlanFragment> fragment, Change change);
    ~OxFragmentStep() override;

    void Undo() override;
    void Redo() override;

private:
    std::unique_ptr<OxPlanFragment> m_ptrFragment;
    Change m_enmChange;
};

} // namespace OX::OxProject
