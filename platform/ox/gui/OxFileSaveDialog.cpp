/*
 * Sets up the shared file dialog to save files: true goes to OxFileDialog, and the modified flag
 * is cleared last so that the setup does not count as a change.
 */
#include "OxFileSaveDialog.h"

namespace OX::OxGui {

OxFileSaveDialog::OxFileSaveDialog(OX::OxCore::OxObject* parent) : OxFileDialog(parent, true) {
    Set_strType("OxFileSaveDialog");
    OxWidget::Set_strText("Save");
    SetModified(false);
}

} // namespace OX::OxGui
