#pragma once
// OxProjectProperties: the modal dialog in which the user edits the project's name and its start and end
// dates. The dialog owns its controls through the toolkit's parent/child relation (released in the
// destructor); the project view and model it edits are not owned. Name and dates reach the model only when
// "OK" is pressed: the name directly, the dates through the view, which also moves the ruler.

#include "OxDialog.h"
#include "OxNameDateControls.h"

namespace OX::OxGui {
class OxButton;
} // namespace OX::OxGui

namespace OX::OxProject {

class OxProjectModel;
class OxProjectView;

class OxProjectProperties : public OX::OxGui::OxDialog {
public:
    explicit OxProjectProperties(OX::OxCore::OxObject* parent = nullptr);
    /// Releases every control (DeleteAllSubWidgets) before the dialog part goes.
    ~OxProjectProperties() override;
    // A copy would share the controls that both copies release: dialogs are never copied.
    OxProjectProperties(const OxProjectProperties&) = delete;
    OxProjectProperties& operator=(const OxProjectProperties&) = delete;

    /// Attaches the dialog to view and its model and fills the controls; a null view changes nothing.
    void SetProjectView(OxProjectView* view);
    /// Fills the edits from the model's name, start and end; does nothing without a model.
    void OnUpdateData();

    void InitializeControls() override;
    void InitializeActions() override;

    void OnOK_Clicked();
    void OnCancel_Clicked();
    void OnSelStartDate_Clicked();
    void OnSelEndDate_Clicked();

    // The controls, for whoever drives the dialog as a user would (null when creation failed).
    const OxNameDateControls& Get_objNameDate() const { return m_objNameDate; }
    OX::OxGui::OxButton* Get_ptrBtnOK() const { return m_ptrBtnOK; }
    OX::OxGui::OxButton* Get_ptrBtnCancel() const { return m_ptrBtnCancel; }

private:
    OxProjectView* m_ptrView = nullptr;   ///< not owned
    OxProjectModel* m_ptrModel = nullptr; ///< the view's model; not owned

    // Controls, created with the dialog as parent and released with it.
    OxNameDateControls m_objNameDate; ///< the name row and the date block
    OX::OxGui::OxButton* m_ptrBtnOK = nullptr;
    OX::OxGui::OxButton* m_ptrBtnCancel = nullptr;
};

} // namespace OX::OxProject
