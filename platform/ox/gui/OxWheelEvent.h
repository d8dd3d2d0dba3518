#pragma once
// OxWheelEvent: a turn of the mouse wheel (or a swipe of a touch pad) over a painted widget, handed to its
// HandleEvent (not owned by the receiver). The turn is in eighths of a degree, 120 to a usual wheel notch,
// positive away from the user (up) and to the right; the position is in the widget's own coordinates.

#include "OxEvent.h"
#include "OxKeyModifier.h"
#include "OxPoint3DI.h"

namespace OX::OxGui {

class OxWheelEvent : public OX::OxCore::OxEvent {
public:
    /// Event type code (Get_intType).
    enum { OxWheel = 10 };
    /// One notch of a usual wheel.
    static constexpr int c_intNotch = 120;

    /// modifiers: OxKeyModifier bits.
    OxWheelEvent(const OX::OxCore::OxPoint3DI& position, int deltaX, int deltaY, int modifiers = OxNoModifier)
        : OxEvent(OxWheel), m_objPosition(position), m_intDeltaX(deltaX), m_intDeltaY(deltaY),
          m_intModifiers(modifiers) {}

    OX::OxCore::OxPoint3DI Get_objPosition() const { return m_objPosition; }
    int Get_intDeltaX() const { return m_intDeltaX; }
    int Get_intDeltaY() const { return m_intDeltaY; }
    int Get_intModifiers() const { return m_intModifiers; }

private:
    OX::OxCore::OxPoint3DI m_objPosition;
    int m_intDeltaX;
    int m_intDeltaY;
    int m_intModifiers;
};

} // namespace OX::OxGui
