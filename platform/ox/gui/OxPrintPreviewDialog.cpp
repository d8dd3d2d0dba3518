/*
 * Shows a document in a preview and prints it on request, with one render function and one
 * m_objPrinter serving both. Printing runs the print dialog, then Begin, the render function and
 * End, and accepts the preview dialog only when all succeed. Close rejects it.
 */
#include "OxPrintPreviewDialog.h"

#include "OxButton.h"
#include "OxMessageBox.h"
#include "OxPrintDialog.h"

#include <new>

namespace OX::OxGui {

using OX::OxCore::OxRectI;

namespace {

constexpr int c_intButtonRow = 40;
constexpr int c_intButtonWidth = 100;

} // namespace

OxPrintPreviewDialog::OxPrintPreviewDialog(OX::OxCore::OxObject* parent) : OxDialog(parent) {
    Set_strType("OxPrintPreviewDialog");
    Set_strText("Print");
    Set_blnDrawFrameText(false);
    OxRectI frame(0, 900, 0, 700);
    OxDialog::Set_objFrame(frame);
    InitializeDialog();
    OnResizeWindow();
}

// The preview points at m_objPrinter, so the sub-widgets go here, before the dialog's members are
// destroyed.
OxPrintPreviewDialog::~OxPrintPreviewDialog() { DeleteAllSubWidgets(); }

void OxPrintPreviewDialog::InitializeControls() {
    // A failed nothrow allocation leaves a null pointer, which is why the controls are tested
    // before each use.
    m_ptrPreview = new (std::nothrow) OxPrintPreview(m_objPrinter, this);
    if (m_ptrPreview)
        AddSubWidget(m_ptrPreview);
    m_ptrBtnPrint = new (std::nothrow) OxButton(this);
    if (m_ptrBtnPrint) {
        m_ptrBtnPrint->Set_strText("Print…");
        AddSubWidget(m_ptrBtnPrint);
    }
    m_ptrBtnClose = new (std::nothrow) OxButton(this);
    if (m_ptrBtnClose) {
        m_ptrBtnClose->Set_strText("Close");
        AddSubWidget(m_ptrBtnClose);
    }
}

void OxPrintPreviewDialog::InitializeActions() {
    if (m_ptrBtnPrint)
        m_ptrBtnPrint->sigClicked.Connect(this, &OxPrintPreviewDialog::OnPrint_Clicked);
    if (m_ptrBtnClose)
        m_ptrBtnClose->sigClicked.Connect(this, &OxPrintPreviewDialog::OnClose_Clicked);
}

// Puts the buttons in a row at the bottom, right-aligned, and gives the preview the rest. For 900
// x 700 the preview ends at 660, the buttons span 668 to 692, Close runs from 790 to 890 and Print
// from 680 to 780.
void OxPrintPreviewDialog::OnResizeWindow() {
    const OxRectI frame = Get_objFrame();
    const int width = frame.Width();
    const int height = frame.Height();
    if (m_ptrPreview)
        m_ptrPreview->Set_objFrame(OxRectI(0, width, 0, height - c_intButtonRow));
    const int top = height - c_intButtonRow + 8;
    const int bottom = height - 8;
    if (m_ptrBtnClose)
        m_ptrBtnClose->Set_objFrame(OxRectI(width - 10 - c_intButtonWidth, width - 10, top, bottom));
    if (m_ptrBtnPrint)
        m_ptrBtnPrint->Set_objFrame(
            OxRectI(width - 20 - 2 * c_intButtonWidth, width - 20 - c_intButtonWidth, top, bottom));
}

int OxPrintPreviewDialog::Exec() {
    if (m_ptrPreview)
        m_ptrPreview->UpdatePreview();
    return OxDialog::Exec();
}

void OxPrintPreviewDialog::Set_fnRender(OxPrintPreview::RenderFunction render) {
    // The dialog keeps its own copy because OnPrint_Clicked calls the function directly, without
    // the preview; the argument is moved only afterwards.
    m_fnRender = render;
    if (m_ptrPreview)
        m_ptrPreview->Set_fnRender(std::move(render));
    SetModified(true);
}

void OxPrintPreviewDialog::OnPrint_Clicked() {
    if (!m_fnRender)
        return;
    OxPrintDialog dialog(m_objPrinter);
    dialog.Set_ptrParent(this);
    // A cancelled print dialog leads back to the open preview.
    if (dialog.Exec() <= 0)
        return;
    std::string error;
    if (!m_objPrinter.Begin(error)) {
        OxMessageBox::Show(this, "Print…", error);
        return;
    }
    const int drawn = m_fnRender(m_objPrinter, error);
    // End runs even after failed drawing and gets its own string, so it cannot overwrite the
    // render function's reason, which is shown first.
    std::string endError;
    const int ended = m_objPrinter.End(endError);
    if (!drawn || !ended) {
        OxMessageBox::Show(this, "Print…", drawn ? endError : error);
        return;
    }
    Accept();
}

void OxPrintPreviewDialog::OnClose_Clicked() { Reject(); }

} // namespace OX::OxGui
