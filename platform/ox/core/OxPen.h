#pragma once
// OxPen: the outline of drawing calls: a colour and a width in pixels. Default: opaque black, width 1.
// A plain value.

#include "OxColor.h"

namespace OX::OxCore {

class OxPen {
public:
    OxPen() = default;
    OxPen(const OxColor& color, float width) : m_objColor(color), m_sngWidth(width) {}

    const OxColor& Get_objColor() const { return m_objColor; }
    void Set_objColor(const OxColor& color) { m_objColor = color; }
    /// Width in pixels.
    float Get_sngWidth() const { return m_sngWidth; }
    void Set_sngWidth(float width) { m_sngWidth = width; }

private:
    OxColor m_objColor;
    float m_sngWidth = 1.0f;
};

} // namespace OX::OxCore
