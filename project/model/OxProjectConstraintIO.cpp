// Writing and reading a constraint: the toolkit part, the name, the type's text form and the two
// references (GUIDs only). The colour is not stored.
#include "OxProjectConstraint.h"

#include "YonElementCursor.h"
#include "YonMemberIO.h"
#include "YonMemberNames.h"

#include <string_view>

namespace OX::OxProject {

namespace {

// Member element names, made once rather than on every call.
const std::string kStrName = "m_strName";
const std::string kEnmConstraintType = "m_enmConstraintType";
const std::string kPtrTaskA = "m_ptrTaskA";
const std::string kPtrTaskB = "m_ptrTaskB";
// The enumerators are positions in kMembers, because the switch in ReadMembers compares them with
// what Match returns: kTaskA is 2, the slot of kPtrTaskA. Reorder or extend both together.
enum Member { kName, kType, kTaskA, kTaskB };
const std::string_view kMembers[] = {kStrName, kEnmConstraintType, kPtrTaskA, kPtrTaskB};

} // namespace

int OxProjectConstraint::Write(YON::YonElementSink& sink, const std::string& name, bool contents) {
    OxObject::Write(sink, name, contents);
    // Results are joined with &=, so a member that gives 0 turns the total to 0 for good, yet the
    // members after it are still written.
    int result = 1;
    result &= YON::YonWriteMember(sink, kStrName, m_strName, contents);
    result &= YON::YonWriteMember(sink, kEnmConstraintType, OxConstTypeToText(m_enmConstraintType), contents);
    result &= YON::YonWriteMember(sink, kPtrTaskA, m_ptrTaskA, contents);
    result &= YON::YonWriteMember(sink, kPtrTaskB, m_ptrTaskB, contents);
    return result;
}

int OxProjectConstraint::Read(YON::YonElementCursor& cursor) {
    const int result = ReadMembers(cursor);
    // Runs even when ReadMembers gave 0, since m_ptrTaskB is filled in directly there and may have
    // changed before another member failed.
    ReindexTaskB();
    return result;
}

int OxProjectConstraint::ReadMembers(YON::YonElementCursor& cursor) {
    OxObject::Read(cursor);
    int result = 1;
    YON::YonMemberNames members(kMembers);
    const std::size_t depth = cursor.Depth();
    for (bool on = cursor.Down(); on; on = cursor.Next(depth + 1)) {
        switch (members.Match(cursor.Name())) {
        case kName:
            result &= YON::YonReadMember(cursor, m_strName);
            break;
        case kType: {
            std::string typeText;
            const int typeResult = YON::YonReadMember(cursor, typeText);
            // The type goes through a local text, so a read that does not give 1 leaves
            // m_enmConstraintType at its earlier value.
            if (typeResult == 1)
                OxConstTypeFromText(typeText, m_enmConstraintType);
            result &= typeResult;
            break;
        }
        case kTaskA:
            result &= YON::YonReadMember(cursor, m_ptrTaskA);
            break;
        case kTaskB:
            result &= YON::YonReadMember(cursor, m_ptrTaskB);
            break;
        default:
            break;
        }
    }
    // An absent member makes the result 0 but undoes nothing: members that were read keep their
    // new values.
    if (!members.FoundAll())
        result &= 0;
    return result;
}

} // namespace OX::OxProject
