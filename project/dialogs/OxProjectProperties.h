#pragma once
// OxProjectProperties: the modal dialog in which the user edits the project's name and its start and end
// dates. The dialog owns its controls through the toolkit's parent/child relation (released in the
// destructor); the project view and model it edits are not owned. Name and dates reach the model only when
// "OK" is pressed: the name directly, the dates through the view, which also moves the ruler.

#include "OxDialog.h"

namespace OX::OxGui {
class OxButton;
class OxLabel;
class OxSimpleTextEdit;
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
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtName() const { return m_ptrTxtName; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtStartYear() const { return m_ptrTxtStartYear; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtStartMonth() const { return m_ptrTxtStartMonth; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtStartDay() const { return m_ptrTxtStartDay; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtEndYear() const { return m_ptrTxtEndYear; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtEndMonth() const { return m_ptrTxtEndMonth; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtEndDay() const { return m_ptrTxtEndDay; }
    OX::OxGui::OxButton* Get_ptrBtnSelStart() const { return m_ptrBtnSelStart; }
    OX::OxGui::OxButton* Get_ptrBtnSelEnd() const { return m_ptrBtnSelEnd; }
    OX::OxGui::OxButton* Get_ptrBtnOK() const { return m_ptrBtnOK; }
    OX::OxGui::OxButton* Get_ptrBtnCancel() const { return m_ptrBtnCancel; }

private:
    OxProjectView* m_ptrView = nullptr;   ///< not owned
    OxProjectModel* m_ptrModel = nullptr; ///< the view's model; not owned

    // Controls, created with the dialog as parent and released with it.
    OX::OxGui::OxLabel* m_ptrLblName = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtName = nullptr;
    OX::OxGui::OxLabel* m_ptrLblStart = nullptr;
    OX::OxGui::OxLabel* m_ptrLblStartYear = nullptr;
    OX::OxGui::OxLabel* m_ptrLblStartMonth = nullptr;
    OX::OxGui::OxLabel* m_ptrLblStartDay = nullptr;
    OX::OxGui::OxLabel* m_ptrLblEnd = nullptr;
    OX::OxGui::OxLabel* m_ptrLblEndYear = nullptr;
    OX::OxGui::OxLabel* m_ptrLblEndMonth = nullptr;
    OX::OxGui::OxLabel* m_ptrLblEndDay = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtStartYear = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtStartMonth = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtStartDay = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtEndYear = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtEndMonth = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtEndDay = nullptr;
    OX::OxGui::OxButton* m_ptrBtnSelStart = nullptr;
    OX::OxGui::OxButton* m_ptrBtnSelEnd = nullptr;
    OX::OxGui::OxButton* m_ptrBtnOK = nullptr;
    OX::OxGui::OxButton* m_ptrBtnCancel = nullptr;
};

} // namespace OX::OxProject
