#pragma once
// OxPen: the outline of drawing calls: a colour, a width in pixels and a line style (solid or dashed).
// Default: opaque black, width 1, solid. A plain value.

#include "OxColor.h"

namespace OX::OxCore {

class OxPen {
public:
    /// How lines are stroked: unbroken, or in dashes three widths long with gaps of as much.
    enum Style : int { OxSolidLine = 0, OxDashLine = 1 };

    OxPen() = default;
    OxPen(const OxColor& color, float width) : m_objColor(color), m_sngWidth(width) {}

    const OxColor& Get_objColor() const { return m_objColor; }
    void Set_objColor(const OxColor& color) { m_objColor = color; }
    /// Width in pixels.
    float Get_sngWidth() const { return m_sngWidth; }
    void Set_sngWidth(float width) { m_sngWidth = width; }
    Style Get_enmStyle() const { return m_enmStyle; }
    void Set_enmStyle(Style style) { m_enmStyle = style; }

private:
    OxColor m_objColor;
    float m_sngWidth = 1.0f;
    Style m_enmStyle = OxSolidLine;
};

} // namespace OX::OxCore
