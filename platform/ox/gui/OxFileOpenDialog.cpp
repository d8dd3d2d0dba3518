/*
 * Sets up the shared file dialog to open files: false goes to OxFileDialog, and the modified flag
 * is cleared last so that the setup does not count as a change.
 */
#include "OxFileOpenDialog.h"

namespace OX::OxGui {

OxFileOpenDialog::OxFileOpenDialog(OX::OxCore::OxObject* parent) : OxFileDialog(parent, false) {
    Set_strType("OxFileOpenDialog");
    OxWidget::Set_strText("Open");
    SetModified(false);
}

} // namespace OX::OxGui
