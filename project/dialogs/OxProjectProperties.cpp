#include "OxProjectProperties.h"

#include "OxBrush.h"
#include "OxButton.h"
#include "OxColor.h"
#include "OxDateEditText.h"
#include "OxDateTime.h"
#include "OxDialogControls.h"
#include "OxLabel.h"
#include "OxProjectModel.h"
#include "OxProjectView.h"
#include "OxSimpleTextEdit.h"

#include <string>

namespace OX::OxProject {

using OX::OxGui::OxButton;
using OX::OxGui::OxLabel;
using OX::OxGui::OxSimpleTextEdit;

OxProjectProperties::OxProjectProperties(OX::OxCore::OxObject* parent) : OX::OxGui::OxDialog(parent) {
    Set_strType("OxProjectProperties");
    OX::OxCore::OxRectI frame(0, 550, 0, 300);
    OxDialog::Set_objFrame(frame);
    Set_blnDrawFrameText(false);
    Set_objBackBrush(OX::OxCore::OxBrush(OX::OxCore::OxColor(200, 200, 200, 255), OX::OxCore::OxSolidBrush));
    InitializeDialog();
    PostPaint();
}

OxProjectProperties::~OxProjectProperties() { DeleteAllSubWidgets(); }

void OxProjectProperties::InitializeControls() {
    m_ptrLblName = OxMakeControl<OxLabel>(this, 25, 150, 25, 50, "Project Name");
    m_ptrTxtName = OxMakeControl<OxSimpleTextEdit>(this, 175, 350, 25, 50, "nil");
    m_ptrLblStart = OxMakeControl<OxLabel>(this, 25, 100, 50, 75, "Start Date");
    m_ptrBtnSelStart = OxMakeControl<OxButton>(this, 175, 275, 50, 75, "sel");
    m_ptrLblEnd = OxMakeControl<OxLabel>(this, 300, 375, 50, 75, "End Date");
    m_ptrBtnSelEnd = OxMakeControl<OxButton>(this, 400, 500, 50, 75, "sel");
    m_ptrLblStartYear = OxMakeControl<OxLabel>(this, 25, 150, 75, 100, "Year");
    m_ptrTxtStartYear = OxMakeControl<OxSimpleTextEdit>(this, 175, 275, 75, 100, "nil");
    m_ptrLblStartMonth = OxMakeControl<OxLabel>(this, 25, 150, 100, 125, "Month");
    m_ptrTxtStartMonth = OxMakeControl<OxSimpleTextEdit>(this, 175, 275, 100, 125, "nil");
    m_ptrLblStartDay = OxMakeControl<OxLabel>(this, 25, 150, 125, 150, "Day");
    m_ptrTxtStartDay = OxMakeControl<OxSimpleTextEdit>(this, 175, 275, 125, 150, "nil");
    m_ptrLblEndYear = OxMakeControl<OxLabel>(this, 300, 375, 75, 100, "Year");
    m_ptrTxtEndYear = OxMakeControl<OxSimpleTextEdit>(this, 400, 500, 75, 100, "nil");
    m_ptrLblEndMonth = OxMakeControl<OxLabel>(this, 300, 375, 100, 125, "Month");
    m_ptrTxtEndMonth = OxMakeControl<OxSimpleTextEdit>(this, 400, 500, 100, 125, "nil");
    m_ptrLblEndDay = OxMakeControl<OxLabel>(this, 300, 375, 125, 150, "Day");
    m_ptrTxtEndDay = OxMakeControl<OxSimpleTextEdit>(this, 400, 500, 125, 150, "nil");
    m_ptrBtnOK = OxMakeControl<OxButton>(this, 25, 100, 175, 225, "OK");
    m_ptrBtnCancel = OxMakeControl<OxButton>(this, 125, 200, 175, 225, "CANCEL");
}

void OxProjectProperties::InitializeActions() {
    if (m_ptrBtnOK) {
        m_ptrBtnOK->sigClicked.Connect(this, &OxProjectProperties::OnOK_Clicked);
    }
    if (m_ptrBtnCancel) {
        m_ptrBtnCancel->sigClicked.Connect(this, &OxProjectProperties::OnCancel_Clicked);
    }
    if (m_ptrBtnSelStart) {
        m_ptrBtnSelStart->sigClicked.Connect(this, &OxProjectProperties::OnSelStartDate_Clicked);
    }
    if (m_ptrBtnSelEnd) {
        m_ptrBtnSelEnd->sigClicked.Connect(this, &OxProjectProperties::OnSelEndDate_Clicked);
    }
}

void OxProjectProperties::SetProjectView(OxProjectView* view) {
    if (!view) {
        return;
    }
    m_ptrView = view;
    m_ptrModel = view->GetModelPtr();
    OnUpdateData();
}

void OxProjectProperties::OnUpdateData() {
    if (!m_ptrModel) {
        return;
    }
    if (m_ptrTxtName) {
        m_ptrTxtName->SetTextString(m_ptrModel->Get_strName());
    }
    OxWriteDateEdits(m_ptrModel->Get_objStart(), m_ptrTxtStartYear, m_ptrTxtStartMonth, m_ptrTxtStartDay);
    OxWriteDateEdits(m_ptrModel->Get_objEnd(), m_ptrTxtEndYear, m_ptrTxtEndMonth, m_ptrTxtEndDay);
}

void OxProjectProperties::OnOK_Clicked() {
    if (m_ptrModel && m_ptrTxtName) {
        m_ptrModel->Set_strName(m_ptrTxtName->GetTextString());
    }
    OxDateTime start;
    OxDateTime end;
    if (m_ptrModel) {
        OxReadDateEdits(start, m_ptrTxtStartYear, m_ptrTxtStartMonth, m_ptrTxtStartDay);
        OxReadDateEdits(end, m_ptrTxtEndYear, m_ptrTxtEndMonth, m_ptrTxtEndDay);
    }
    if (m_ptrView) {
        m_ptrView->SetProjectStart(start);
        m_ptrView->SetProjectEnd(end);
        // The chart's bars follow the ruler's new start: show them at once, not at the next paint.
        m_ptrView->PostPaint();
    }
    Accept();
}

void OxProjectProperties::OnCancel_Clicked() { Reject(); }

void OxProjectProperties::OnSelStartDate_Clicked() {
    if (!m_ptrModel) {
        return;
    }
    OxPickDateIntoEdits(m_ptrModel->Get_objStart(), m_ptrTxtStartYear, m_ptrTxtStartMonth, m_ptrTxtStartDay);
}

void OxProjectProperties::OnSelEndDate_Clicked() {
    if (!m_ptrModel) {
        return;
    }
    OxPickDateIntoEdits(m_ptrModel->Get_objEnd(), m_ptrTxtEndYear, m_ptrTxtEndMonth, m_ptrTxtEndDay);
}

} // namespace OX::OxProject
