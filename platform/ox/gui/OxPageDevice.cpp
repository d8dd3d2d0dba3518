/*
 * Gives page devices the default answer that a page is wanted.
 */
#include "OxPageDevice.h"

namespace OX::OxGui {

bool OxPageDevice::WantsPage(int) const { return true; }

} // namespace OX::OxGui
