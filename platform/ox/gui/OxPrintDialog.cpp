#include "OxPrintDialog.h"

#include "OxPrinter.h"
#include "OxQtBacking.h"
#include "OxQtWidget.h"

#include <QPrintDialog>

namespace OX::OxGui {

namespace {

OxQtBacking PrintDialogBacking(QPrinter* printer) {
    return OxQtBacking{[printer](OxWidget*) -> QWidget* { return new QPrintDialog(printer); },
                       QPalette::NoRole};
}

} // namespace

OxPrintDialog::OxPrintDialog(OxPrinter& printer, OX::OxCore::OxObject* parent)
    : OxDialog(parent, PrintDialogBacking(OxQtAccess::Printer(&printer))), m_ptrPrinter(&printer) {
    Set_strType("OxPrintDialog");
}

void OxPrintDialog::ChooseFile(const std::string& path) {
    m_ptrPrinter->Set_strOutputFile(path);
    // QDialog's accept, not the print dialog's, which would take its own fields over the choice.
    if (auto* dialog = qobject_cast<QDialog*>(OxQtWidget(this)))
        dialog->QDialog::accept();
    AssignVisible(false);
}

} // namespace OX::OxGui
