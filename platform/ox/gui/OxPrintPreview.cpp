/*
 * Connects Qt's preview widget to a render function. When the widget asks for its pages, Render
 * opens the printer with Begin, lets the function draw onto it and closes it with End. Setting a
 * function does not redraw by itself; UpdatePreview makes the widget ask again.
 */
#include "OxPrintPreview.h"

#include "OxPrinter.h"
#include "OxQtBacking.h"
#include "OxQtWidget.h"

#include <QPrintPreviewWidget>

namespace OX::OxGui {

namespace {

OxQtBacking PreviewBacking(QPrinter* printer) {
    return OxQtBacking{[printer](OxWidget*) -> QWidget* {
                           auto* preview = new QPrintPreviewWidget(printer);
                           preview->setViewMode(QPrintPreviewWidget::SinglePageView);
                           preview->fitToWidth();
                           return preview;
                       },
                       QPalette::NoRole};
}

QPrintPreviewWidget* QtPreview(const OxPrintPreview* preview) {
    // The static cast holds because PreviewBacking creates exactly this widget type; change both
    // together.
    return static_cast<QPrintPreviewWidget*>(OxQtWidget(const_cast<OxPrintPreview*>(preview)));
}

} // namespace

OxPrintPreview::OxPrintPreview(OxPrinter& printer, OX::OxCore::OxObject* parent)
    : OxWidget(parent, PreviewBacking(OxQtAccess::Printer(&printer))), m_ptrPrinter(&printer) {
    Set_strType("OxPrintPreview");
    QPrintPreviewWidget* preview = QtPreview(this);
    // With the preview as context object, Qt drops the connection when that widget is destroyed.
    QObject::connect(preview, &QPrintPreviewWidget::paintRequested, preview, [this](QPrinter*) { Render(); });
}

void OxPrintPreview::Set_fnRender(RenderFunction render) {
    m_fnRender = std::move(render);
    SetModified(true);
}

void OxPrintPreview::UpdatePreview() { QtPreview(this)->updatePreview(); }

int OxPrintPreview::CountPages() const { return QtPreview(this)->pageCount(); }

void OxPrintPreview::Render() {
    if (!m_fnRender)
        return;
    std::string error;
    if (!m_ptrPrinter->Begin(error))
        return;
    // End follows even when the render function returns 0, so that each successful Begin is
    // matched.
    m_fnRender(*m_ptrPrinter, error);
    m_ptrPrinter->End(error);
}

} // namespace OX::OxGui
