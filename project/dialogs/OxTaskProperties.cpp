/*
 * Edits one task along two paths. Name and dates wait in the controls until OnOK_Clicked writes
 * them to the task, while the constraint buttons change the task's constraints at once, so CANCEL
 * does not take those changes back. The caller sets task and model and then calls OnUpdateData to
 * fill the controls. m_ptrConstraint links the constraint handlers: picking a row sets it, SEL
 * Target and SAVE work on it, and the delete handlers clear it when its constraint goes.
 */
#include "OxTaskProperties.h"

#include "OxBrush.h"
#include "OxButton.h"
#include "OxColor.h"
#include "OxComboBox.h"
#include "OxDateTime.h"
#include "OxDialogControls.h"
#include "OxListModelIndex.h"
#include "OxListSelection.h"
#include "OxListView.h"
#include "OxProjTaskConstType.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxTaskSelector.h"

#include <new>
#include <string>

namespace OX::OxProject {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxGui::OxButton;
using OX::OxGui::OxComboBox;
using OX::OxGui::OxListView;

namespace {

// Names constraint after its two tasks: A's name, "_TO_", B's name.
void NameAfterTasks(OxProjectConstraint* constraint, const std::string& taskAName,
                    OX::OxCore::OxObject* taskB) {
    // For tasks Dig and Pour the name becomes Dig_TO_Pour. It is plain text that does not follow a
    // later renaming, so callers build it again. Both pointers are used unchecked and must not be
    // null.
    constraint->Set_strName(taskAName + "_TO_" + taskB->Get_strName());
}

} // namespace

OxTaskProperties::OxTaskProperties(OX::OxCore::OxObject* parent)
    : OX::OxGui::OxDialog(parent), m_objConstModel(nullptr) {
    Set_strType("OxTaskProperties");
    OX::OxCore::OxRectI frame(0, 550, 0, 600);
    OxDialog::Set_objFrame(frame);
    Set_blnDrawFrameText(false);
    Set_objBackBrush(OxBrush(OxColor(200, 200, 200, 255), OX::OxCore::OxSolidBrush));
    InitializeDialog();
    // Named after its purpose and centred on the main window; Return means OK wherever the focus is (not
    // a "sel" button), Escape CANCEL.
    Set_blnCentred(true);
    Set_strTitle("Task Properties");
    Set_ptrDefaultButton(m_ptrBtnOK);
    Set_ptrEscapeButton(m_ptrBtnCancel);
    PostPaint();
}

OxTaskProperties::~OxTaskProperties() { DeleteAllSubWidgets(); }

void OxTaskProperties::InitializeControls() {
    m_objNameDate.Create(this, "Task Name");
    m_ptrBtnSelColor = OxMakeControl<OxButton>(this, 25, 200, 175, 200, "Sel. Color");
    m_ptrBtnConstAdd = OxMakeControl<OxButton>(this, 25, 100, 225, 275, "ADD");
    m_ptrBtnConstDel = OxMakeControl<OxButton>(this, 100, 175, 225, 275, "DEL");
    m_ptrBtnConstDelAll = OxMakeControl<OxButton>(this, 175, 275, 225, 275, "DEL ALL");
    m_ptrBtnConstSave = OxMakeControl<OxButton>(this, 275, 325, 225, 275, "SAVE");
    m_ptrBtnConstTarget = OxMakeControl<OxButton>(this, 325, 450, 225, 275, "SEL Target");
    m_ptrLstConstraints = OxMakeControl<OxListView>(this, 25, 450, 300, 500, nullptr);
    if (m_ptrLstConstraints) {
        OxColor yellow(255, 255, 0, 255);
        m_ptrLstConstraints->Set_objSelColor(yellow);
        m_ptrLstConstraints->Set_objBackBrush(OxBrush(OxColor(255, 255, 255, 255), OX::OxCore::OxSolidBrush));
        // The view reads the model member through this pointer. The destructor deletes the widgets
        // in its body, before members are destroyed, so the model outlives the view.
        m_ptrLstConstraints->SetListModel(&m_objConstModel);
    }
    m_ptrBtnOK = OxMakeControl<OxButton>(this, 25, 100, 525, 550, "OK");
    m_ptrBtnCancel = OxMakeControl<OxButton>(this, 125, 200, 525, 550, "CANCEL");
    m_ptrCmbConstType = OxMakeControl<OxComboBox>(this, 200, 450, 275, 300, "OxEndToBegin");
    if (m_ptrCmbConstType) {
        m_ptrCmbConstType->Set_objBackBrush(OxBrush(OxColor(255, 255, 255, 255), OX::OxCore::OxSolidBrush));
        // The four text forms of the constraint type, in the order of their values.
        for (int type = OxEndToBegin; type <= OxEndToEnd; ++type) {
            // OnConstraintSave_Clicked turns the combo's text back into a type with
            // OxConstTypeFromText, so each text offered here has to be one that function
            // understands.
            m_ptrCmbConstType->AddItem(
                OX::OxGui::OxComboBoxItem(OxConstTypeToText(static_cast<OxProjTaskConstType>(type))));
        }
        m_ptrCmbConstType->Set_intWidth(200);
        m_ptrCmbConstType->SetVisible(true);
    }
}

void OxTaskProperties::InitializeActions() {
    OxConnectClicked(m_ptrBtnOK, this, &OxTaskProperties::OnOK_Clicked);
    OxConnectClicked(m_ptrBtnCancel, this, &OxTaskProperties::OnCancel_Clicked);
    OxConnectClicked(m_ptrBtnSelColor, this, &OxTaskProperties::OnSelColor_Clicked);
    OxConnectClicked(m_objNameDate.Get_ptrBtnSelStart(), this, &OxTaskProperties::OnSelStartDate_Clicked);
    OxConnectClicked(m_objNameDate.Get_ptrBtnSelEnd(), this, &OxTaskProperties::OnSelEndDate_Clicked);
    OxConnectClicked(m_ptrBtnConstAdd, this, &OxTaskProperties::OnConstraintAdd_Clicked);
    OxConnectClicked(m_ptrBtnConstDel, this, &OxTaskProperties::OnConstraintDel_Clicked);
    OxConnectClicked(m_ptrBtnConstDelAll, this, &OxTaskProperties::OnConstraintDelAll_Clicked);
    OxConnectClicked(m_ptrBtnConstTarget, this, &OxTaskProperties::OnConstSelTarget_Clicked);
    OxConnectClicked(m_ptrBtnConstSave, this, &OxTaskProperties::OnConstraintSave_Clicked);
    if (m_ptrLstConstraints) {
        m_ptrLstConstraints->sigSelChanged.Connect(this, &OxTaskProperties::OnConstraint_SelChanged);
    }
}

void OxTaskProperties::OnUpdateData() {
    if (!m_ptrTask) {
        return;
    }
    m_objNameDate.Show(m_ptrTask->Get_strName(), m_ptrTask->Get_objStart(), m_ptrTask->Get_objEnd());
    if (m_ptrBtnSelColor) {
        m_ptrBtnSelColor->Set_objBackBrush(OxBrush(m_ptrTask->Get_objColor(), OX::OxCore::OxSolidBrush));
    }
    if (m_ptrLstConstraints) {
        // The order counts: the model is pointed at this task's collection, then rebuilt from it,
        // and only then is the view reset, so that it starts from the new entries.
        m_objConstModel.SetCollectionPtr(m_ptrTask->GetConstCollPtr());
        m_objConstModel.UpdateSyncModel();
        m_ptrLstConstraints->Reset();
    }
}

// Most constraint handlers ask this first and then use the four pointers without further tests.
// The type combo is not included, so code that needs it checks it separately.
bool OxTaskProperties::HasConstraintContext() const {
    return m_ptrModel && m_ptrTask && m_objNameDate.Get_ptrTxtName() && m_ptrLstConstraints;
}

void OxTaskProperties::RefreshConstraintList() {
    m_objConstModel.UpdateSyncModel();
    if (m_ptrLstConstraints) {
        m_ptrLstConstraints->Reset();
    }
}

void OxTaskProperties::OnOK_Clicked() {
    if (m_ptrTask && m_objNameDate.Get_ptrTxtName()) {
        m_ptrTask->Set_strName(m_objNameDate.ReadName(m_ptrTask->Get_strName()));
    }
    OxDateTime start;
    OxDateTime end;
    m_objNameDate.ReadDates(start, end);
    if (m_ptrTask) {
        m_ptrTask->Set_objStart(start);
        m_ptrTask->Set_objEnd(end);
        // Read after Set_strName above, so the constraint names built in the loop carry the task's
        // new name.
        const std::string taskName = m_ptrTask->Get_strName();
        for (int i = 0; i < m_ptrTask->CountConstraints(); ++i) {
            OxProjectConstraint* constraint = m_ptrTask->GetConstPtr(i);
            // A constraint that has no other task yet is passed over and keeps the name it has,
            // since there is no second name to build from.
            OxProjectObject* other = constraint ? constraint->GetTaskBPtr() : nullptr;
            if (other) {
                constraint->SetTaskBPtr(other);
                NameAfterTasks(constraint, taskName, other);
            }
        }
    }
    Accept();
}

// Drops the typed name and dates only; constraints added, deleted or saved meanwhile stay as they
// are.
void OxTaskProperties::OnCancel_Clicked() { Reject(); }

void OxTaskProperties::OnSelColor_Clicked() {}

void OxTaskProperties::OnSelStartDate_Clicked() {
    if (!m_ptrTask) {
        return;
    }
    m_objNameDate.PickStart(m_ptrTask->Get_objStart());
}

void OxTaskProperties::OnSelEndDate_Clicked() {
    if (!m_ptrTask) {
        return;
    }
    m_objNameDate.PickEnd(m_ptrTask->Get_objEnd());
}

void OxTaskProperties::OnConstraintAdd_Clicked() {
    if (!HasConstraintContext()) {
        return;
    }
    // The nothrow form gives null when memory runs out; the task then gets no new constraint and
    // the list is merely refreshed.
    OxProjectConstraint* constraint = new (std::nothrow) OxProjectConstraint(m_ptrTask);
    if (constraint) {
        // The name comes through the edit, as in OnOK_Clicked, so a name typed but not yet
        // accepted can appear here. It ends in _TO_ until SEL Target supplies the other task. The
        // new constraint does not become the current one: its row must be picked first.
        constraint->Set_strName(m_objNameDate.ReadName(m_ptrTask->Get_strName()) + "_TO_");
        m_ptrTask->AddConstraint(constraint);
    }
    RefreshConstraintList();
}

void OxTaskProperties::OnConstraintDel_Clicked() {
    if (!HasConstraintContext()) {
        return;
    }
    OX::OxGui::OxListSelection* selection = m_ptrLstConstraints->GetSelection();
    OX::OxCore::OxListModelIndex* entry = selection ? selection->Get_ptrTopLeft() : nullptr;
    if (entry) {
        // The list row serves directly as the index into the task's constraints, so the list model
        // must keep the collection's order.
        const int row = entry->Get_intRow();
        // Compared before the deletion: afterwards m_ptrConstraint would point at a constraint
        // that is gone, and SEL Target or SAVE would write through it. Deleting a different row
        // leaves the current constraint picked.
        if (m_ptrTask->GetConstPtr(row) == m_ptrConstraint) {
            m_ptrConstraint = nullptr;
        }
        m_ptrTask->DeleteConstraint(row);
    }
    RefreshConstraintList();
}

void OxTaskProperties::OnConstraintDelAll_Clicked() {
    if (!HasConstraintContext()) {
        return;
    }
    m_ptrTask->DeleteAllConstraints();
    // No comparison is needed as in DEL, because whichever constraint was current has gone with
    // the rest.
    m_ptrConstraint = nullptr;
    RefreshConstraintList();
}

void OxTaskProperties::OnConstraint_SelChanged() {
    if (!HasConstraintContext()) {
        return;
    }
    OX::OxGui::OxListSelection* selection = m_ptrLstConstraints->GetSelection();
    OX::OxCore::OxListModelIndex* entry = selection ? selection->Get_ptrTopLeft() : nullptr;
    // With nothing selected the last picked constraint stays current, so SAVE can still follow SEL
    // Target if the list reset between them leaves no row selected.
    if (!entry) {
        return;
    }
    // An unchecked cast: the entries of m_objConstModel must carry OxProjectConstraint pointers. A
    // null one leaves no current constraint.
    m_ptrConstraint = static_cast<OxProjectConstraint*>(entry->Get_ptrData());
    if (m_ptrConstraint && m_ptrCmbConstType) {
        m_ptrCmbConstType->Set_strCurrIndex(OxConstTypeToText(m_ptrConstraint->Get_enmConstraintType()));
    }
}

void OxTaskProperties::OnConstSelTarget_Clicked() {
    if (!m_ptrModel || !m_ptrTask) {
        return;
    }
    OxTaskSelector selector(nullptr);
    selector.SetModelPtr(m_ptrModel);
    // Exec runs first and shows the dialog; a result of 0 means no choice was confirmed, and the
    // constraint stays unchanged. The control tests only follow after that.
    if (selector.Exec() == 0 || !m_objNameDate.Get_ptrTxtName() || !m_ptrLstConstraints) {
        return;
    }
    // The selector lives on the stack, so the pointer is taken before it is destroyed; the task
    // itself is not owned by the selector and stays valid.
    OxProjectTask* target = selector.Get_ptrSelTask();
    // OK without a picked task, or with no current constraint, changes nothing but still refreshes
    // the list.
    if (m_ptrConstraint && target) {
        m_ptrConstraint->SetTaskBPtr(target);
        NameAfterTasks(m_ptrConstraint, m_ptrTask->Get_strName(), target);
    }
    RefreshConstraintList();
}

void OxTaskProperties::OnConstraintSave_Clicked() {
    if (!HasConstraintContext()) {
        return;
    }
    if (m_ptrConstraint) {
        OxProjectObject* other = m_ptrConstraint->GetTaskBPtr();
        if (other) {
            m_ptrConstraint->SetTaskBPtr(other);
            NameAfterTasks(m_ptrConstraint, m_ptrTask->Get_strName(), other);
        }
        if (m_ptrCmbConstType) {
            // Starts as the present type, and is written back only if the combo's text converts;
            // any other text leaves the constraint's type alone.
            OxProjTaskConstType type = m_ptrConstraint->Get_enmConstraintType();
            if (OxConstTypeFromText(m_ptrCmbConstType->Get_strText(), type)) {
                m_ptrConstraint->Set_enmConstraintType(type);
            }
        }
    }
    RefreshConstraintList();
}

} // namespace OX::OxProject
