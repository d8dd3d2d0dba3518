/*
 * Shows the project's tasks in a tree and remembers the one picked. A caller passes the model to
 * SetModelPtr, runs the dialog and, if it was accepted, reads Get_ptrSelTask. While it is open,
 * each selection change runs OnUpdateData, which stores the task and shows its name; the two
 * buttons only close the dialog with their result.
 */
#include "OxTaskSelector.h"

#include "OxBrush.h"
#include "OxButton.h"
#include "OxColor.h"
#include "OxDialogControls.h"
#include "OxLabel.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "OxShownText.h"
#include "OxSimpleTextEdit.h"
#include "OxTreeModelIndex.h"
#include "OxTreeSelection.h"
#include "OxTreeView.h"

namespace OX::OxProject {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxGui::OxButton;
using OX::OxGui::OxLabel;
using OX::OxGui::OxSimpleTextEdit;
using OX::OxGui::OxTreeView;

OxTaskSelector::OxTaskSelector(OX::OxCore::OxObject* parent) : OX::OxGui::OxDialog(parent) {
    Set_strType("OxTaskSelector");
    OX::OxCore::OxRectI frame(0, 350, 0, 600);
    OxDialog::Set_objFrame(frame);
    Set_blnDrawFrameText(false);
    Set_objBackBrush(OxBrush(OxColor(200, 200, 200, 255), OX::OxCore::OxSolidBrush));
    InitializeDialog();
    // Named after its purpose and centred on the main window; Return means OK wherever the focus is (not
    // a "sel" button), Escape CANCEL.
    Set_blnCentred(true);
    Set_strTitle("Select Task");
    Set_ptrDefaultButton(m_ptrBtnOK);
    Set_ptrEscapeButton(m_ptrBtnCancel);
    PostPaint();
}

OxTaskSelector::~OxTaskSelector() { DeleteAllSubWidgets(); }

void OxTaskSelector::InitializeControls() {
    m_ptrLblName = OxMakeControl<OxLabel>(this, 25, 100, 25, 50, "Task Name");
    // Starts with the same text that OnUpdateData shows when no task is picked.
    m_ptrTxtName = OxMakeControl<OxSimpleTextEdit>(this, 125, 300, 25, 50, "nil");
    m_ptrTreeView = OxMakeControl<OxTreeView>(this, 25, 300, 50, 500, nullptr);
    if (m_ptrTreeView) {
        m_ptrTreeView->Set_objBackBrush(OxBrush(OxColor(255, 255, 255, 255), OX::OxCore::OxSolidBrush));
    }
    m_ptrBtnOK = OxMakeControl<OxButton>(this, 25, 100, 525, 550, "OK");
    m_ptrBtnCancel = OxMakeControl<OxButton>(this, 125, 200, 525, 550, "CANCEL");
}

void OxTaskSelector::InitializeActions() {
    if (m_ptrBtnOK) {
        m_ptrBtnOK->sigClicked.Connect(this, &OxTaskSelector::OnOK_Clicked);
    }
    if (m_ptrBtnCancel) {
        m_ptrBtnCancel->sigClicked.Connect(this, &OxTaskSelector::OnCancel_Clicked);
    }
    if (m_ptrTreeView) {
        // The refresh method itself is the handler, so the stored task and the shown name change
        // together.
        m_ptrTreeView->sigSelChanged.Connect(this, &OxTaskSelector::OnUpdateData);
    }
}

void OxTaskSelector::SetModelPtr(OxProjectModel* model) {
    if (!m_ptrTreeView || !model) {
        return;
    }
    m_ptrTreeView->SetTreeModel(model);
    // Reset follows the change of model so that the view starts afresh on the new tree.
    m_ptrTreeView->Reset();
}

void OxTaskSelector::OnUpdateData() {
    // Stays null if the tree, its selection, the index or the data is missing, so losing the
    // selection also clears an earlier pick.
    OxProjectTask* task = nullptr;
    if (m_ptrTreeView) {
        OX::OxGui::OxTreeSelection* selection = m_ptrTreeView->GetSelection();
        OX::OxCore::OxTreeModelIndex* index = selection ? selection->Get_ptrTopLeft() : nullptr;
        if (index) {
            // The cast is unchecked: the tree model's data pointers must be OxProjectTask objects.
            task = static_cast<OxProjectTask*>(index->Get_ptrData());
        }
    }
    m_ptrSelTask = task;
    if (m_ptrTxtName) {
        // A task actually named nil looks the same as no task here, so callers should test the
        // pointer and not this text.
        m_ptrTxtName->SetTextString(task ? OX::OxGui::OxShownText::Of(task->Get_strName())
                                         : std::string("nil"));
    }
}

// Accepts even when nothing is picked, so a caller must still test the task for null, as
// OxTaskProperties does.
void OxTaskSelector::OnOK_Clicked() { Accept(); }

void OxTaskSelector::OnCancel_Clicked() { Reject(); }

} // namespace OX::OxProject
