/*
 * Gives toolkit objects their identity, which is the GUID: comparisons look at nothing else, copy
 * construction carries it over and assignment leaves it alone. Write puts the GUID and name into
 * the element as attributes after the base part, and Read takes them back in whatever order they
 * appear. The setters raise the modified flag, even when the new value equals the old one.
 */
#include "OxObject.h"

#include "YonConstText.h"
#include "YonElementCursor.h"
#include "YonElementSink.h"

namespace OX::OxCore {

namespace {
const std::string kAttribGUID = "G";
const std::string kAttribName = "N";
} // namespace

OxObject::OxObject(OxObject* parent) : m_ptrParent(parent) {
    Set_strType("OxObject");
    Set_objType(YON::YON_BASE);
    m_objGUID.newID();
}

// The copy shares the GUID, so it compares equal to its source until one of them is given another.
OxObject::OxObject(const OxObject& other)
    : YON::YonHasSlots(other), YON::YonBase(other), m_blnModified(other.m_blnModified),
      m_ptrParent(other.m_ptrParent), m_objGUID(other.m_objGUID), m_strName(other.m_strName) {}

// A derived class's defaulted assignment calls this and still copies its own members, while the
// identity held here stays.
OxObject& OxObject::operator=(const OxObject&) { return *this; }

OxObject::~OxObject() = default;

bool OxObject::operator==(const OxObject& other) const { return m_objGUID == other.m_objGUID; }
bool OxObject::operator!=(const OxObject& other) const { return m_objGUID != other.m_objGUID; }
bool OxObject::operator<(const OxObject& other) const { return m_objGUID < other.m_objGUID; }
bool OxObject::operator>(const OxObject& other) const { return m_objGUID > other.m_objGUID; }
bool OxObject::operator<=(const OxObject& other) const { return m_objGUID <= other.m_objGUID; }
bool OxObject::operator>=(const OxObject& other) const { return m_objGUID >= other.m_objGUID; }

int OxObject::HandleEvent(OxEvent*) { return 0; }

int OxObject::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    YON::YonBase::Write(sink, name, contents);
    // Function-local statics, so the two names are looked up on the first call only.
    static const YON::YonConstText& guidName = YON::YonConstText::Of(kAttribGUID);
    static const YON::YonConstText& nameName = YON::YonConstText::Of(kAttribName);
    sink.SetAttribute(guidName, m_objGUID);
    sink.SetAttribute(nameName, m_strName);
    return 1;
}

int OxObject::Read(YON::YonElementCursor& cursor) {
    YON::YonBase::Read(cursor);
    int result = 1;
    bool guidRead = false;
    bool nameRead = false;
    const std::size_t count = cursor.CountAttributes();
    // Stops as soon as both attributes were seen; later duplicates are ignored in any case.
    for (std::size_t position = 0; position < count && !(guidRead && nameRead); ++position) {
        // Both names are one character long: the character alone tells them.
        const std::string_view attribute = cursor.AttributeName(position);
        if (attribute.size() != 1)
            continue;
        if (!guidRead && attribute[0] == kAttribGUID[0]) {
            // Set before parsing, so a malformed first GUID still counts as the one read and a
            // second is not tried.
            guidRead = true;
            if (!m_objGUID.fromStdString(cursor.AttributeValue(position)))
                result = 0;
        } else if (!nameRead && attribute[0] == kAttribName[0]) {
            nameRead = true;
            // Assigned directly because Set_strName would mark the object as modified by merely
            // loading it.
            m_strName = cursor.AttributeValue(position);
        }
    }
    return result;
}

void OxObject::Set_ptrParent(OxObject* parent) {
    m_ptrParent = parent;
    m_blnModified = true;
}

void OxObject::Set_strName(const std::string& name) {
    m_strName = name;
    m_blnModified = true;
}

void OxObject::Set_objGUID(const YON::YonGUID128& guid) {
    m_objGUID = guid;
    m_blnModified = true;
}

} // namespace OX::OxCore
