#pragma once
// OxEvent: an event handed to an object's HandleEvent. It carries only a type code; the GUI derives its
// own events from it. The receiver never owns the event it is given.

namespace OX::OxCore {

class OxEvent {
public:
    /// type: a code of the sender's choosing (0 by default, no meaning of its own).
    explicit OxEvent(int type = 0) : m_intType(type) {}
    OxEvent(const OxEvent&) = default;
    OxEvent& operator=(const OxEvent&) = default;
    virtual ~OxEvent();

    int Get_intType() const { return m_intType; }
    void Set_intType(int type) { m_intType = type; }

private:
    int m_intType;
};

} // namespace OX::OxCore
