#pragma once
// OxTaskSelector: the small modal dialog in which the user picks one task of the project from its task
// tree; the task properties dialog uses it to choose a constraint's other task. The dialog owns its
// controls through the toolkit's parent/child relation; the model it shows and the picked task are not
// owned, and the model is not kept beyond handing it to the tree.

#include "OxDialog.h"

namespace OX::OxGui {
class OxButton;
class OxLabel;
class OxSimpleTextEdit;
class OxTreeView;
} // namespace OX::OxGui

namespace OX::OxProject {

class OxProjectModel;
class OxProjectTask;

class OxTaskSelector : public OX::OxGui::OxDialog {
public:
    explicit OxTaskSelector(OX::OxCore::OxObject* parent = nullptr);
    /// Releases every control (DeleteAllSubWidgets) before the dialog part goes.
    ~OxTaskSelector() override;
    // A copy would share the controls that both copies release: dialogs are never copied.
    OxTaskSelector(const OxTaskSelector&) = delete;
    OxTaskSelector& operator=(const OxTaskSelector&) = delete;

    /// Shows model's task tree; a null model (or a missing tree view) changes nothing.
    void SetModelPtr(OxProjectModel* model);
    /// The task of the last picked tree row; null at first and whenever the pick carries no task. Closing
    /// the dialog leaves it as it is, so callers look at Exec's result first.
    OxProjectTask* Get_ptrSelTask() const { return m_ptrSelTask; }
    void Set_ptrSelTask(OxProjectTask* task) { m_ptrSelTask = task; }

    /// Follows the tree's selection: remembers its task and shows its name, or "nil" without one.
    void OnUpdateData();

    void InitializeControls() override;
    void InitializeActions() override;

    void OnOK_Clicked();
    void OnCancel_Clicked();

    // The controls, for whoever drives the dialog as a user would (null when creation failed).
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtName() const { return m_ptrTxtName; }
    OX::OxGui::OxTreeView* Get_ptrTreeView() const { return m_ptrTreeView; }
    OX::OxGui::OxButton* Get_ptrBtnOK() const { return m_ptrBtnOK; }
    OX::OxGui::OxButton* Get_ptrBtnCancel() const { return m_ptrBtnCancel; }

private:
    OxProjectTask* m_ptrSelTask = nullptr; ///< not owned

    // Controls, created with the dialog as parent and released with it.
    OX::OxGui::OxLabel* m_ptrLblName = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtName = nullptr;
    OX::OxGui::OxButton* m_ptrBtnOK = nullptr;
    OX::OxGui::OxButton* m_ptrBtnCancel = nullptr;
    OX::OxGui::OxTreeView* m_ptrTreeView = nullptr;
};

} // namespace OX::OxProject
