#pragma once
// OxMouseEvent: a mouse button event that the toolkit hands to a painted widget's HandleEvent (the event
// is not owned by the receiver). The position is in the receiving widget's own coordinates.

#include "OxEvent.h"
#include "OxPoint3DI.h"

namespace OX::OxGui {

class OxMouseEvent : public OX::OxCore::OxEvent {
public:
    /// Event type codes (Get_intType).
    enum { OxMousePress = 1, OxMouseRelease = 2, OxMouseDoubleClick = 3 };
    /// Button codes (Get_intButton).
    enum { OxNoButton = 0, OxLeftButton = 1, OxRightButton = 2, OxMiddleButton = 4 };

    OxMouseEvent(int type, const OX::OxCore::OxPoint3DI& position, int button)
        : OxEvent(type), m_objPosition(position), m_intButton(button) {}

    OX::OxCore::OxPoint3DI Get_objPosition() const { return m_objPosition; }
    int Get_intButton() const { return m_intButton; }

private:
    OX::OxCore::OxPoint3DI m_objPosition;
    int m_intButton;
};

} // namespace OX::OxGui
