#pragma once
// OxKeyEvent: a key pressed while a painted widget has the keyboard focus, handed to its HandleEvent (not
// owned by the receiver). Keys the planner acts on have codes of their own; every other key comes as
// OxKeyOther. A key the receiver does not take (HandleEvent gives 0) goes on to the widget's parent.

#include "OxEvent.h"
#include "OxKeyModifier.h"

namespace OX::OxGui {

class OxKeyEvent : public OX::OxCore::OxEvent {
public:
    /// Event type code (Get_intType).
    enum { OxKeyPress = 20 };
    /// Key codes (Get_intKey).
    enum {
        OxKeyOther = 0,
        OxKeyLeft,
        OxKeyRight,
        OxKeyUp,
        OxKeyDown,
        OxKeyEscape,
        OxKeyReturn,
        OxKeyF2,
        OxKeyHome,
        OxKeyEnd,
        OxKeyPageUp,
        OxKeyPageDown
    };

    /// modifiers: OxKeyModifier bits.
    explicit OxKeyEvent(int key, int modifiers = OxNoModifier)
        : OxEvent(OxKeyPress), m_intKey(key), m_intModifiers(modifiers) {}

    int Get_intKey() const { return m_intKey; }
    int Get_intModifiers() const { return m_intModifiers; }

private:
    int m_intKey;
    int m_intModifiers;
};

} // namespace OX::OxGui
