/*
 * Undoes and redoes a change of the project's own values by keeping one snapshot from construction
 * and one from Finish. Undo and Redo pass the two to Apply in opposite directions, so Finish must
 * run before either.
 */
#include "OxProjectValuesStep.h"

#include "OxProjectModel.h"

namespace OX::OxProject {

OxProjectValuesStep::OxProjectValuesStep(std::string name, OxProjectModel& model)
    : OxHistoryStep(std::move(name)), m_objModel(model), m_objBefore(Read()) {}

bool OxProjectValuesStep::Finish() {
    m_objAfter = Read();
    return !Same(m_objBefore, m_objAfter);
}

void OxProjectValuesStep::Undo() { Apply(m_objAfter, m_objBefore); }

void OxProjectValuesStep::Redo() { Apply(m_objBefore, m_objAfter); }

OxProjectValuesStep::Values OxProjectValuesStep::Read() const {
    Values values;
    values.objGUID = m_objModel.Get_objGUID();
    values.strName = m_objModel.Get_strName();
    values.objStart = m_objModel.Get_objStart();
    values.objEnd = m_objModel.Get_objEnd();
    return values;
}

bool OxProjectValuesStep::Same(const Values& a, const Values& b) {
    return a.objGUID == b.objGUID && a.strName == b.strName && a.objStart.IsSameValue(b.objStart) &&
           a.objEnd.IsSameValue(b.objEnd);
}

// Compares the snapshots with each other, not with the model, so the model must still hold the
// values of from. After a mere rename only Set_strName is called.
void OxProjectValuesStep::Apply(const Values& from, const Values& to) {
    if (from.objGUID != to.objGUID)
        m_objModel.Set_objGUID(to.objGUID);
    if (from.strName != to.strName)
        m_objModel.Set_strName(to.strName);
    if (!from.objStart.IsSameValue(to.objStart))
        m_objModel.Set_objStart(to.objStart);
    if (!from.objEnd.IsSameValue(to.objEnd))
        m_objModel.Set_objEnd(to.objEnd);
}

} // namespace OX::OxProject
