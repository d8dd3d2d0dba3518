#pragma once
// OxBrush: the fill of drawing calls: a colour and a style. Default: opaque black, no fill.
// A plain value.

#include "OxBrushStyle.h"
#include "OxColor.h"

namespace OX::OxCore {

class OxBrush {
public:
    OxBrush() = default;
    OxBrush(const OxColor& color, OxBrushStyle style) : m_objColor(color), m_enmStyle(style) {}

    const OxColor& Get_objColor() const { return m_objColor; }
    void Set_objColor(const OxColor& color) { m_objColor = color; }
    OxBrushStyle Get_enmStyle() const { return m_enmStyle; }
    void Set_enmStyle(OxBrushStyle style) { m_enmStyle = style; }

private:
    OxColor m_objColor;
    OxBrushStyle m_enmStyle = OxNoBrush;
};

} // namespace OX::OxCore
