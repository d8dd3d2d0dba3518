#pragma once
// OxTaskProperties: the modal dialog in which the user edits one task: its name and dates (written back on
// "OK" only) and the constraints the task holds (added, deleted, typed and pointed at their other task at
// once). The dialog owns its controls through the toolkit's parent/child relation and its constraint list
// model by value; the task, the project model and the constraints are not owned.

#include "OxConstraintListModel.h"
#include "OxDialog.h"
#include "OxNameDateControls.h"

namespace OX::OxGui {
class OxButton;
class OxComboBox;
class OxListView;
} // namespace OX::OxGui

namespace OX::OxProject {

class OxProjectConstraint;
class OxProjectModel;
class OxProjectTask;

class OxTaskProperties : public OX::OxGui::OxDialog {
public:
    explicit OxTaskProperties(OX::OxCore::OxObject* parent = nullptr);
    /// Releases every control (DeleteAllSubWidgets), then the list model and the dialog part.
    ~OxTaskProperties() override;
    // A copy would share the controls that both copies release: dialogs are never copied.
    OxTaskProperties(const OxTaskProperties&) = delete;
    OxTaskProperties& operator=(const OxTaskProperties&) = delete;

    /// The task edited (not owned); the setter leaves the modified flag alone.
    void Set_ptrTask(OxProjectTask* task) { m_ptrTask = task; }
    OxProjectTask* Get_ptrTask() const { return m_ptrTask; }
    /// The project model whose tree the target selector shows (not owned); the setter leaves the flag alone.
    void Set_ptrModel(OxProjectModel* model) { m_ptrModel = model; }
    OxProjectModel* Get_ptrModel() const { return m_ptrModel; }
    /// The constraint last picked in the list; null until a row is picked and after it is deleted.
    OxProjectConstraint* Get_ptrConstraint() const { return m_ptrConstraint; }

    /// Fills the controls from the task (name, dates, colour, constraint list); does nothing without a task.
    void OnUpdateData();

    void InitializeControls() override;
    void InitializeActions() override;

    void OnOK_Clicked();
    void OnCancel_Clicked();
    /// Does nothing: the colour button only shows the task's colour.
    void OnSelColor_Clicked();
    void OnSelStartDate_Clicked();
    void OnSelEndDate_Clicked();
    void OnConstraintAdd_Clicked();
    void OnConstraintDel_Clicked();
    void OnConstraintDelAll_Clicked();
    void OnConstraintSave_Clicked();
    void OnConstSelTarget_Clicked();
    void OnConstraint_SelChanged();

    // The controls, for whoever drives the dialog as a user would (null when creation failed).
    const OxNameDateControls& Get_objNameDate() const { return m_objNameDate; }
    OX::OxGui::OxComboBox* Get_ptrCmbConstType() const { return m_ptrCmbConstType; }
    OX::OxGui::OxButton* Get_ptrBtnSelColor() const { return m_ptrBtnSelColor; }
    OX::OxGui::OxButton* Get_ptrBtnConstAdd() const { return m_ptrBtnConstAdd; }
    OX::OxGui::OxButton* Get_ptrBtnConstDel() const { return m_ptrBtnConstDel; }
    OX::OxGui::OxButton* Get_ptrBtnConstDelAll() const { return m_ptrBtnConstDelAll; }
    OX::OxGui::OxButton* Get_ptrBtnConstSave() const { return m_ptrBtnConstSave; }
    OX::OxGui::OxButton* Get_ptrBtnConstTarget() const { return m_ptrBtnConstTarget; }
    OX::OxGui::OxButton* Get_ptrBtnOK() const { return m_ptrBtnOK; }
    OX::OxGui::OxButton* Get_ptrBtnCancel() const { return m_ptrBtnCancel; }
    OX::OxGui::OxListView* Get_ptrLstConstraints() const { return m_ptrLstConstraints; }

private:
    /// True when the task, the model, the name edit and the list view are all present.
    bool HasConstraintContext() const;
    /// Rebuilds the list entries from the task's constraints and resets the list view.
    void RefreshConstraintList();

    OxProjectTask* m_ptrTask = nullptr;             ///< not owned
    OxProjectModel* m_ptrModel = nullptr;           ///< not owned
    OxProjectConstraint* m_ptrConstraint = nullptr; ///< owned by the task

    // Controls, created with the dialog as parent and released with it.
    OxNameDateControls m_objNameDate; ///< the name row and the date block
    OX::OxGui::OxComboBox* m_ptrCmbConstType = nullptr;
    OX::OxGui::OxButton* m_ptrBtnSelColor = nullptr;
    OX::OxGui::OxButton* m_ptrBtnConstAdd = nullptr;
    OX::OxGui::OxButton* m_ptrBtnConstDel = nullptr;
    OX::OxGui::OxButton* m_ptrBtnConstDelAll = nullptr;
    OX::OxGui::OxButton* m_ptrBtnConstSave = nullptr;
    OX::OxGui::OxButton* m_ptrBtnConstTarget = nullptr;
    OX::OxGui::OxButton* m_ptrBtnOK = nullptr;
    OX::OxGui::OxButton* m_ptrBtnCancel = nullptr;
    OX::OxGui::OxListView* m_ptrLstConstraints = nullptr;

    OxConstraintListModel m_objConstModel; ///< feeds the constraint list; shows the task's collection
};

} // namespace OX::OxProject
