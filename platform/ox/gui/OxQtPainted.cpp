/*
 * Passes a window's new size to its owning widget, then lets a dialog owner respond in
 * OnResizeWindow.
 */
#include "OxQtPainted.h"

#include "OxDialog.h"
#include "OxQtWidget.h"

namespace OX::OxGui {

void OxQtPaintedLink::ReportWindowResize(OxWidget* owner, int width, int height) {
    OxQtAccess::SetWindowSize(owner, width, height);
    if (auto* dialog = dynamic_cast<OxDialog*>(owner))
        dialog->OnResizeWindow();
}

} // namespace OX::OxGui
