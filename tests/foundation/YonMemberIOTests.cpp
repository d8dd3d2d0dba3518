// The member routines: element names, type information and values of every member kind, the contents
// flag, the 0/1/-1 results and the unchanged member when nothing (or nothing valid) can be read.

#include "StlVector.h"
#include "Yon1DList.h"
#include "YonElement.h"
#include "YonGUID128.h"
#include "YonMemberIO.h"
#include "YonTestItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

using YON::YonElement;
using YON::YonReadMember;
using YON::YonWriteMember;

std::string Attribute(const YonElement* element, const std::string& name) {
    const YON::YonNode* attribute = element ? element->GetAttribute(name) : nullptr;
    return attribute ? attribute->Get_strValue() : std::string("<none>");
}

/// An object whose Write and Read throw, to show that the member routines catch exceptions.
class ThrowingItem : public YON::YonBase {
public:
    int Write(YON::YonElementSink&, const std::string&, bool) override { throw std::runtime_error("save"); }
    int Read(YON::YonElementCursor&) override { throw std::runtime_error("read"); }
};

// Writes one member of each value kind, checks the element each write made, then reads the members
// back into fresh variables. The tree stays in memory and is not turned into text, so the test
// covers the conversion of values alone.
TEST(YonMemberIO, ValueKindsWriteTypedValuesThatReadBack) {
    YonElement root("root");
    // Spaces at both ends, markup characters, both quotes, a newline and a tab all have to come
    // back unchanged.
    const std::string text = "  a <b> & \"c\"\n\t'd'  ";
    YON::YonGUID128 id;
    id.newID();
    EXPECT_EQ(YonWriteMember(&root, "m_strName", text, true), 1);
    EXPECT_EQ(YonWriteMember(&root, "m_intYear", -2016, true), 1);
    EXPECT_EQ(YonWriteMember(&root, "m_blnDerived", true, true), 1);
    EXPECT_EQ(YonWriteMember(&root, "m_objGUID", id, false), 1); // the flag does not matter for values
    // A literal is a const char*, which C++ converts to bool more readily than to std::string. The
    // table below expects YON_STRING with the text itself, so a literal that ended up as a flag
    // would show here.
    EXPECT_EQ(YonWriteMember(&root, "m_strLabel", "literal", true), 1);

    // One row per written member: typeName is compared with the attribute "T", typeTag with "t",
    // and value with the element's text. The number -2016 is held as "-2016" and true as "1".
    struct Expected {
        const char* name;
        const char* typeName;
        const char* typeTag;
        std::string value;
    };
    for (const Expected& e :
         {Expected{"m_strName", "YonString", "YON_STRING", text},
          Expected{"m_intYear", "int", "CPP_INT", "-2016"}, Expected{"m_blnDerived", "bool", "CPP_BOOL", "1"},
          Expected{"m_objGUID", "YonGUID128", "YON_GUID128", id.toStdString()},
          Expected{"m_strLabel", "YonString", "YON_STRING", "literal"}}) {
        const YonElement* element = root.GetSubElement(std::string(e.name));
        // Stops the test here, because the checks below call a method on the element.
        ASSERT_NE(element, nullptr) << e.name;
        EXPECT_EQ(Attribute(element, "T"), e.typeName) << e.name;
        EXPECT_EQ(Attribute(element, "t"), e.typeTag) << e.name;
        EXPECT_EQ(element->Get_strValue(), e.value) << e.name;
    }

    // The targets start with values other than those written, so a read that returned 1 without
    // storing anything would fail the comparisons.
    std::string name;
    int year = 0;
    bool derived = false;
    YON::YonGUID128 readId;
    EXPECT_EQ(YonReadMember(&root, "m_strName", name), 1);
    EXPECT_EQ(YonReadMember(&root, "m_intYear", year), 1);
    EXPECT_EQ(YonReadMember(&root, "m_blnDerived", derived), 1);
    EXPECT_EQ(YonReadMember(&root, "m_objGUID", readId), 1);
    EXPECT_EQ(name, text);
    EXPECT_EQ(year, -2016);
    EXPECT_TRUE(derived);
    EXPECT_EQ(readId, id);
}

TEST(YonMemberIO, NullParentOrMissingElementGivesZeroAndKeepsTheMember) {
    YonElement root("root");
    YonTestItem item("kept", 7);
    YonTestItem* pointer = nullptr;
    std::string name = "kept";
    int number = 7;
    bool flag = true;
    YON::YonGUID128 id;
    id.newID();
    // newID makes a value that the test cannot spell out, so a copy is kept to compare with after
    // the failed reads.
    const YON::YonGUID128 original = id;

    EXPECT_EQ(YonWriteMember(nullptr, "m_strName", name, true), 0);
    EXPECT_EQ(YonWriteMember(nullptr, "m_intValue", number, true), 0);
    EXPECT_EQ(YonWriteMember(nullptr, "m_objItem", item, true), 0);
    EXPECT_EQ(YonWriteMember(&root, "m_ptrItem", static_cast<YON::YonBase*>(nullptr), true), 0);
    // The root has to be empty here for a second reason: the loop below uses it as a parent in
    // which none of the names is found.
    EXPECT_EQ(root.CountSubElements(), 0u); // a null pointer item makes no element

    // The first pass reads from a null parent, the second from a root without the elements. Both
    // use the same variables, so the checks after the loop cover either case.
    for (YonElement* parent : {static_cast<YonElement*>(nullptr), &root}) {
        EXPECT_EQ(YonReadMember(parent, "m_strName", name), 0);
        EXPECT_EQ(YonReadMember(parent, "m_intValue", number), 0);
        EXPECT_EQ(YonReadMember(parent, "m_blnFlag", flag), 0);
        EXPECT_EQ(YonReadMember(parent, "m_objGUID", id), 0);
        EXPECT_EQ(YonReadMember(parent, "m_objItem", item), 0);
        EXPECT_EQ(YonReadMember(parent, "m_ptrItem", pointer), 0);
    }
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(flag);
    EXPECT_EQ(id, original);
    EXPECT_EQ(item, YonTestItem("kept", 7));
    EXPECT_EQ(pointer, nullptr);
}

TEST(YonMemberIO, WritingAgainReusesTheElementOfTheSameName) {
    YonElement root("root");
    YonWriteMember(&root, "m_strName", std::string("first"), true);
    YonWriteMember(&root, "m_strName", std::string("second"), true);
    // Guards the access by position on the next line, which needs an element at index 0.
    ASSERT_EQ(root.CountSubElements(), 1u);
    EXPECT_EQ(root.GetSubElement(std::size_t{0})->Get_strValue(), "second");
}

TEST(YonMemberIO, TextThatIsNotAValueOfTheKindIsReportedAndChangesNothing) {
    YonElement root("root");
    // The text starts with digits, so a conversion that stopped at the first letter would deliver
    // 12. The whole text has to be a number: the result is -1 and the variable keeps its 5.
    root.AddSubElement("m_intValue")->Set_strValue("12abc");
    root.AddSubElement("m_blnFlag")->Set_strValue("yes");
    root.AddSubElement("m_objGUID")->Set_strValue("not-a-guid");
    int number = 5;
    bool flag = false;
    YON::YonGUID128 id;
    EXPECT_EQ(YonReadMember(&root, "m_intValue", number), -1);
    EXPECT_EQ(YonReadMember(&root, "m_blnFlag", flag), -1);
    EXPECT_EQ(YonReadMember(&root, "m_objGUID", id), -1);
    EXPECT_EQ(number, 5);
    EXPECT_FALSE(flag);
    EXPECT_TRUE(id.isNull());
}

// Crosses two ways of passing an object (by reference and by pointer) with the contents flag on
// and off. The names encode the combination, and the loop derives what it expects from them.
TEST(YonMemberIO, ObjectsWriteThemselvesOnlyWithTheContentsFlag) {
    YonElement root("root");
    YonTestItem item("task", 3);
    EXPECT_EQ(YonWriteMember(&root, "m_objFull", item, true), 1);
    EXPECT_EQ(YonWriteMember(&root, "m_objTyped", item, false), 1);
    EXPECT_EQ(YonWriteMember(&root, "m_ptrFull", &item, true), 1);
    EXPECT_EQ(YonWriteMember(&root, "m_ptrTyped", &item, false), 1);

    for (const char* name : {"m_objFull", "m_objTyped", "m_ptrFull", "m_ptrTyped"}) {
        const YonElement* element = root.GetSubElement(std::string(name));
        ASSERT_NE(element, nullptr) << name;
        EXPECT_EQ(Attribute(element, "T"), "YonTestItem") << name;
        const bool pointer = std::string(name).find("m_ptr") == 0;
        EXPECT_EQ(Attribute(element, "t"), pointer ? "YON_BASE_PTR" : "YON_BASE") << name;
        const bool full = std::string(name).find("Full") != std::string::npos;
        // The two sub-elements are m_strName and m_intValue, written by YonTestItem::Write.
        // Without the flag the element carries its type attributes but no members.
        EXPECT_EQ(element->CountSubElements(), full ? 2u : 0u) << name;
    }

    YonTestItem byValue;
    EXPECT_EQ(YonReadMember(&root, "m_objFull", byValue), 1);
    EXPECT_EQ(byValue, item);
    // The null start makes the read create the object. The test owns it afterwards and deletes it
    // below.
    YonTestItem* made = nullptr;
    EXPECT_EQ(YonReadMember(&root, "m_ptrFull", made), 1); // a null pointer member is created first
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(*made, item);
    delete made;
}

// Both collections are empty, so the attributes checked describe the container itself. "T" holds
// the class name without template arguments, and "t" tells the two container families apart.
TEST(YonMemberIO, CollectionsCarryTheirKindsTypeInformation) {
    YonElement root("root");
    YON::StlVector<YonTestItem*, 21> vector;
    YON::Yon1DList<YonTestItem*, 21> list;
    EXPECT_EQ(YonWriteMember(&root, "m_arrSubTasks", vector, true), 1);
    EXPECT_EQ(YonWriteMember(&root, "m_arrTaskColl", list, true), 1);
    EXPECT_EQ(Attribute(root.GetSubElement(std::string("m_arrSubTasks")), "T"), "StlVector");
    EXPECT_EQ(Attribute(root.GetSubElement(std::string("m_arrSubTasks")), "t"), "STL_CONTAINER");
    EXPECT_EQ(Attribute(root.GetSubElement(std::string("m_arrTaskColl")), "T"), "Yon1DList");
    EXPECT_EQ(Attribute(root.GetSubElement(std::string("m_arrTaskColl")), "t"), "YON_CONTAINER");
}

TEST(YonMemberIO, ExceptionsInsideAMemberAreCaughtAsMinusOne) {
    YonElement root("root");
    ThrowingItem item;
    EXPECT_EQ(YonWriteMember(&root, "m_objItem", item, true), -1);
    EXPECT_EQ(YonWriteMember(&root, "m_ptrItem", &item, true), -1);
    // A missing element would give 0, as an earlier test shows. The -1 therefore also means that
    // the failed write left an element of this name, and that the exception came from
    // ThrowingItem::Read.
    EXPECT_EQ(YonReadMember(&root, "m_objItem", item), -1);
    // The pointer is not null, so the read has to use the object it points to. That object is on
    // the stack: the failure must neither replace the pointer nor delete its target.
    ThrowingItem* pointer = &item;
    EXPECT_EQ(YonReadMember(&root, "m_ptrItem", pointer), -1);
    EXPECT_EQ(pointer, &item);
}

} // namespace
