/*
 * Lists findings about the plan in a list view and selects the task of a chosen line in the
 * project view. SetFindings fills the model member, resets the list view that reads it and
 * rewrites the summary label. A selection change then leads from the list's top-left index to the
 * task pointer stored there, and on to the view. The caller sets the view and the findings; until
 * then the list stays empty and a selection does nothing.
 */
#include "OxPlanCheckDialog.h"

#include "OxBrush.h"
#include "OxButton.h"
#include "OxColor.h"
#include "OxDialogControls.h"
#include "OxLabel.h"
#include "OxListModelIndex.h"
#include "OxListSelection.h"
#include "OxListView.h"
#include "OxProjectView.h"

namespace OX::OxProject {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxGui::OxButton;
using OX::OxGui::OxLabel;
using OX::OxGui::OxListView;

OxPlanCheckDialog::OxPlanCheckDialog(OX::OxCore::OxObject* parent) : OX::OxGui::OxDialog(parent) {
    Set_strType("OxPlanCheckDialog");
    OX::OxCore::OxRectI frame(0, 900, 0, 450);
    OxDialog::Set_objFrame(frame);
    Set_blnDrawFrameText(false);
    Set_objBackBrush(OxBrush(OxColor(200, 200, 200, 255), OX::OxCore::OxSolidBrush));
    InitializeDialog();
    PostPaint();
}

OxPlanCheckDialog::~OxPlanCheckDialog() {
    // The list view points at m_objLines, a member of this dialog, so it lets go of it here, while
    // both still exist; the widgets then go before the member does.
    if (m_ptrListView)
        m_ptrListView->SetListModel(nullptr);
    DeleteAllSubWidgets();
}

void OxPlanCheckDialog::InitializeControls() {
    m_ptrLblSummary =
        OxMakeControl<OxLabel>(this, 25, 875, 15, 40, "The plan's dates keep every constraint.");
    m_ptrListView = OxMakeControl<OxListView>(this, 25, 875, 45, 390, nullptr);
    if (m_ptrListView) {
        m_ptrListView->Set_objBackBrush(OxBrush(OxColor(255, 255, 255, 255), OX::OxCore::OxSolidBrush));
        m_ptrListView->SetListModel(&m_objLines);
    }
    m_ptrBtnClose = OxMakeControl<OxButton>(this, 775, 875, 405, 430, "Close");
}

void OxPlanCheckDialog::InitializeActions() {
    OxConnectClicked(m_ptrBtnClose, this, &OxPlanCheckDialog::OnClose_Clicked);
    if (m_ptrListView)
        m_ptrListView->sigSelChanged.Connect(this, &OxPlanCheckDialog::OnLine_Clicked);
}

void OxPlanCheckDialog::SetFindings(std::vector<std::pair<std::string, OxProjectTask*>> lines) {
    // Counted before the move below, after which the contents of lines can no longer be relied on.
    const size_t count = lines.size();
    m_objLines.SetLines(std::move(lines));
    if (m_ptrListView)
        m_ptrListView->Reset();
    if (m_ptrLblSummary)
        m_ptrLblSummary->Set_strText(count == 0   ? "The plan's dates keep every constraint."
                                     : count == 1 ? "1 problem; click a line to select its task."
                                                  : std::to_string(count) +
                                                        " problems; click a line to select its task.");
}

void OxPlanCheckDialog::OnLine_Clicked() {
    if (!m_ptrListView || !m_ptrView)
        return;
    OX::OxGui::OxListSelection* selection = m_ptrListView->GetSelection();
    // A missing selection or index ends the call and leaves the view's selection as it was.
    OX::OxCore::OxListModelIndex* line = selection ? selection->Get_ptrTopLeft() : nullptr;
    if (!line)
        return;
    // The cast is unchecked, so the list model must hand out OxProjectTask pointers; a line with a
    // null task selects nothing.
    if (auto* task = static_cast<OxProjectTask*>(line->Get_ptrData()))
        m_ptrView->SelectTask(task);
}

void OxPlanCheckDialog::OnClose_Clicked() { Accept(); }

} // namespace OX::OxProject
