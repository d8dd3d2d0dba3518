#pragma once
// OxKeyModifier: the modifier keys held during a mouse, wheel or key event, as bits that combine.

namespace OX::OxGui {

enum OxKeyModifier : int { OxNoModifier = 0, OxShiftModifier = 1, OxControlModifier = 2, OxAltModifier = 4 };

} // namespace OX::OxGui
