/*
 * Lets the user change a project's name and dates in controls that work as a buffer.
 * SetProjectView comes first: it stores the view and its model, and OnUpdateData copies the
 * model's values into the controls. OnOK_Clicked carries them back, and both date pickers start
 * from the model. Before a view is attached, the handlers change nothing beyond closing the
 * dialog.
 */
#include "OxProjectProperties.h"

#include "OxBrush.h"
#include "OxButton.h"
#include "OxColor.h"
#include "OxDateTime.h"
#include "OxDialogControls.h"
#include "OxProjectModel.h"
#include "OxProjectView.h"

namespace OX::OxProject {

using OX::OxGui::OxButton;

OxProjectProperties::OxProjectProperties(OX::OxCore::OxObject* parent) : OX::OxGui::OxDialog(parent) {
    Set_strType("OxProjectProperties");
    OX::OxCore::OxRectI frame(0, 550, 0, 300);
    OxDialog::Set_objFrame(frame);
    Set_blnDrawFrameText(false);
    Set_objBackBrush(OX::OxCore::OxBrush(OX::OxCore::OxColor(200, 200, 200, 255), OX::OxCore::OxSolidBrush));
    InitializeDialog();
    // Named after its purpose and centred on the main window; Return means OK wherever the focus is (not
    // a "sel" button), Escape CANCEL.
    Set_blnCentred(true);
    Set_strTitle("Project Properties");
    // Both button pointers are null until InitializeControls has run, so they are handed over only
    // after InitializeDialog.
    Set_ptrDefaultButton(m_ptrBtnOK);
    Set_ptrEscapeButton(m_ptrBtnCancel);
    PostPaint();
}

OxProjectProperties::~OxProjectProperties() { DeleteAllSubWidgets(); }

void OxProjectProperties::InitializeControls() {
    m_objNameDate.Create(this, "Project Name");
    m_ptrBtnOK = OxMakeControl<OxButton>(this, 25, 100, 175, 225, "OK");
    m_ptrBtnCancel = OxMakeControl<OxButton>(this, 125, 200, 175, 225, "CANCEL");
}

void OxProjectProperties::InitializeActions() {
    OxConnectClicked(m_ptrBtnOK, this, &OxProjectProperties::OnOK_Clicked);
    OxConnectClicked(m_ptrBtnCancel, this, &OxProjectProperties::OnCancel_Clicked);
    // The two date buttons belong to m_objNameDate and exist only after its Create, so the
    // controls must be made before the actions are connected.
    OxConnectClicked(m_objNameDate.Get_ptrBtnSelStart(), this, &OxProjectProperties::OnSelStartDate_Clicked);
    OxConnectClicked(m_objNameDate.Get_ptrBtnSelEnd(), this, &OxProjectProperties::OnSelEndDate_Clicked);
}

void OxProjectProperties::SetProjectView(OxProjectView* view) {
    if (!view) {
        return;
    }
    m_ptrView = view;
    // Fetched once: if the view later gets another model, the dialog stays with this one until
    // SetProjectView is called again.
    m_ptrModel = view->GetModelPtr();
    OnUpdateData();
}

void OxProjectProperties::OnUpdateData() {
    if (!m_ptrModel) {
        return;
    }
    m_objNameDate.Show(m_ptrModel->Get_strName(), m_ptrModel->Get_objStart(), m_ptrModel->Get_objEnd());
}

void OxProjectProperties::OnOK_Clicked() {
    if (m_ptrModel && m_objNameDate.Get_ptrTxtName()) {
        m_ptrModel->Set_strName(m_objNameDate.ReadName(m_ptrModel->Get_strName()));
    }
    OxDateTime start;
    OxDateTime end;
    if (m_ptrModel) {
        m_objNameDate.ReadDates(start, end);
    }
    if (m_ptrView) {
        m_ptrView->SetProjectStart(start);
        m_ptrView->SetProjectEnd(end);
        // The chart's bars follow the ruler's new start: show them at once, not at the next paint.
        m_ptrView->PostPaint();
    }
    // Reached without a view too; OK then closes the dialog and writes nothing.
    Accept();
}

// Nothing has to be undone, because edits stay in the controls until OK.
void OxProjectProperties::OnCancel_Clicked() { Reject(); }

void OxProjectProperties::OnSelStartDate_Clicked() {
    if (!m_ptrModel) {
        return;
    }
    // The model's start is passed, not the text in the edit; this dialog changes it only on OK, so
    // a second pick is given the same date as the first.
    m_objNameDate.PickStart(m_ptrModel->Get_objStart());
}

void OxProjectProperties::OnSelEndDate_Clicked() {
    if (!m_ptrModel) {
        return;
    }
    m_objNameDate.PickEnd(m_ptrModel->Get_objEnd());
}

} // namespace OX::OxProject
