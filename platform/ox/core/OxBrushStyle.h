#pragma once
// OxBrushStyle: how a brush fills: not at all, or with its solid colour.

namespace OX::OxCore {

enum OxBrushStyle : int { OxNoBrush = 0, OxSolidBrush = 1 };

} // namespace OX::OxCore
