#pragma once
// OxObject: the toolkit object. It has a logical parent (not owned, may be null), a name, a GUID that
// is fresh at construction, and a modified flag that every Set_ raises. It can own slots (YonHasSlots)
// and write its own part into an element (YonBase). An OxObject owns nothing but its name.
//
// Copy construction copies the parent link, the name, the GUID, the modified flag and the type
// information, never the signal records. Assignment copies none of this state: it leaves the target as
// it was and returns it, so an object keeps its identity when a value is assigned into it.
//
// Derived classes that declare comparison operators of their own hide these virtual ones; bring them
// back with `using OxObject::operator==;` (and the others) where both forms are wanted.

#include "YonBase.h"
#include "YonGUID128.h"
#include "YonHasSlots.h"

#include <string>

namespace YON {
class YonElementCursor;
class YonElementSink;
} // namespace YON

namespace OX::OxCore {

class OxEvent;

class OxObject : public YON::YonHasSlots, public YON::YonBase {
public:
    /// parent: the logical parent, not owned; may be null. The GUID is made fresh (newID), the name is
    /// empty and the object is not modified. Type name "OxObject", object type YON_BASE.
    explicit OxObject(OxObject* parent = nullptr);
    OxObject(const OxObject& other);
    /// Copies nothing (see the header comment) and returns *this.
    OxObject& operator=(const OxObject& other);
    ~OxObject() override;

    /// The comparisons order objects by GUID only.
    virtual bool operator==(const OxObject& other) const;
    virtual bool operator!=(const OxObject& other) const;
    virtual bool operator<(const OxObject& other) const;
    virtual bool operator>(const OxObject& other) const;
    virtual bool operator<=(const OxObject& other) const;
    virtual bool operator>=(const OxObject& other) const;
    /// Handles an event; returns 0 (not handled). The event is not owned and may be null.
    virtual int HandleEvent(OxEvent* event);

    /// Writes the object part into the open element: the GUID's text form as attribute "G" and the name
    /// as attribute "N". name is not used. Returns 1.
    int Write(YON::YonElementSink& sink, const std::string& name, bool contents) override;
    /// Reads the object part back from the cursor's element: its first attribute "G" replaces the GUID,
    /// its first attribute "N" the name; an absent attribute leaves its field unchanged. The modified flag
    /// is not touched. Returns 0 for a "G" that is not a GUID's text form (the GUID then stays as it was;
    /// the name is still read), else 1.
    int Read(YON::YonElementCursor& cursor) override;

    OxObject* Get_ptrParent() const { return m_ptrParent; }
    /// Changes the logical parent only; never transfers ownership.
    void Set_ptrParent(OxObject* parent);
    std::string Get_strName() const { return m_strName; }
    void Set_strName(const std::string& name);
    YON::YonGUID128 Get_objGUID() const { return m_objGUID; }
    void Set_objGUID(const YON::YonGUID128& guid);

    bool IsModified() const { return m_blnModified; }
    void SetModified(bool modified) { m_blnModified = modified; }

protected:
    // Order chosen for size: the flag fits in the tail padding of the YonBase part.
    bool m_blnModified = false;
    OxObject* m_ptrParent = nullptr; ///< not owned
    YON::YonGUID128 m_objGUID;
    std::string m_strName;
};

} // namespace OX::OxCore
