#pragma once
// OxProjectValuesStep: a change of the project's own values (its name, its GUID, its start and end), by
// "Proj. Properties" or by an OPEN, which reads them from the file. Made before the change (it notes
// the values then); Finish notes them after it. The model is not owned.

#include "OxDateTime.h"
#include "OxHistoryStep.h"
#include "YonGUID128.h"

#include <string>

namespace OX::OxProject {

class OxProjectModel;

class OxProjectValuesStep : public OxHistoryStep {
public:
    OxProjectValuesStep(std::string name, OxProjectModel& model);

    /// Notes the values after the change. True when any differs from before.
    bool Finish();

    void Undo() override;
    void Redo() override;

private:
    struct Values {
        YON::YonGUID128 objGUID;
        std::string strName;
        OxDateTime objStart;
        OxDateTime objEnd;
    };

    Values Read() const;
    static bool Same(const Values& a, const Values& b);
    /// Sets the values that differ between from and to.
    void Apply(const Values& from, const Values& to);

    OxProjectModel& m_objModel;
    Values m_objBefore;
    Values m_objAfter;
};

} // namespace OX::OxProject
