#pragma once
// OxMouseEvent: a mouse event that the toolkit hands to a painted widget's HandleEvent (the event is not
// owned by the receiver): a button pressed, released or double-clicked, the pointer moved (with or without
// buttons held; without them only for a widget that tracks the mouse), or the pointer left the widget. The
// position is in the receiving widget's own coordinates (unset for a leave).

#include "OxEvent.h"
#include "OxKeyModifier.h"
#include "OxPoint3DI.h"

namespace OX::OxGui {

class OxMouseEvent : public OX::OxCore::OxEvent {
public:
    /// Event type codes (Get_intType).
    enum { OxMousePress = 1, OxMouseRelease = 2, OxMouseDoubleClick = 3, OxMouseMove = 4, OxMouseLeave = 5 };
    /// Button codes (Get_intButton), also combined as bits in Get_intButtons.
    enum { OxNoButton = 0, OxLeftButton = 1, OxRightButton = 2, OxMiddleButton = 4 };

    /// button: the button that caused the event (OxNoButton for moves and leaves); buttons: those held
    /// after it; modifiers: OxKeyModifier bits.
    OxMouseEvent(int type, const OX::OxCore::OxPoint3DI& position, int button, int buttons = OxNoButton,
                 int modifiers = OxNoModifier)
        : OxEvent(type), m_objPosition(position), m_intButton(button), m_intButtons(buttons),
          m_intModifiers(modifiers) {}

    OX::OxCore::OxPoint3DI Get_objPosition() const { return m_objPosition; }
    int Get_intButton() const { return m_intButton; }
    int Get_intButtons() const { return m_intButtons; }
    int Get_intModifiers() const { return m_intModifiers; }

private:
    OX::OxCore::OxPoint3DI m_objPosition;
    int m_intButton;
    int m_intButtons;
    int m_intModifiers;
};

} // namespace OX::OxGui
