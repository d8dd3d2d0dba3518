/*
 * Builds element trees and checks them through their public calls: sub-elements and attributes are
 * added, looked up by name and position, changed, cleared and compared. The pointers that
 * AddSubElement and GetAttribute return serve both as handles for further changes and as the
 * identities that later look-ups must yield. Values go in as text, int or bool and are read back
 * as text or converted, with a false result and an unchanged target when the text does not fit.
 * The last tests cover node copies, the helpers that store type information in attributes, and the
 * tags of the type codes. Each test makes its own trees, so none depends on another having run.
 */
#include "YonElement.h"

#include "YonObjectType.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

using YON::YonElement;
using YON::YonNode;

TEST(YonElement, SubElementsByPositionAndByName) {
    YonElement root("root");
    YonElement* a = root.AddSubElement("a");
    YonElement* b = root.AddSubElement("b");
    YonElement* a2 = root.AddSubElement("a");
    ASSERT_EQ(root.CountSubElements(), 3u);
    // The spelled-out std::size_t and std::string choose between the search by position and the
    // search by name.
    EXPECT_EQ(root.GetSubElement(std::size_t{0}), a);
    EXPECT_EQ(root.GetSubElement(std::size_t{2}), a2);
    // Three children hold positions 0 to 2, so 3 is the first position past the end and gives
    // null.
    EXPECT_EQ(root.GetSubElement(std::size_t{3}), nullptr);
    EXPECT_EQ(root.GetSubElement(std::string("a")), a) << "the first of two with one name";
    EXPECT_EQ(root.GetSubElement(std::string("b")), b);
    EXPECT_EQ(root.GetSubElement(std::string("c")), nullptr);
    EXPECT_EQ(b->Get_ptrParent(), &root);
    EXPECT_EQ(root.Get_ptrParent(), nullptr);
}

TEST(YonElement, ByNameLookupOfALargeElementFollowsAppendsAndRenames) {
    YonElement root("collection");
    // IT_0 to IT_999 sit at the position equal to their number, so the search by position supplies
    // the expected element for a name.
    for (int i = 0; i < 1000; ++i)
        root.AddSubElement("IT_" + std::to_string(i));
    EXPECT_EQ(root.GetSubElement(std::string("IT_999")), root.GetSubElement(std::size_t{999}));
    // Both children arrive after a search by name, so anything that search remembered has to take
    // them in. "late" is a new name, while the second "IT_5", at position 1001, must not displace
    // the one at position 5.
    YonElement* late = root.AddSubElement("late");
    YonElement* again = root.AddSubElement("IT_5");
    EXPECT_EQ(root.GetSubElement(std::string("late")), late) << "appended after the first look-up";
    EXPECT_EQ(root.GetSubElement(std::string("IT_5")), root.GetSubElement(std::size_t{5}));
    // The rename goes through the child and not through root, yet root's searches must follow it:
    // "IT_5" passes to the later child of that name and "renamed" leads to position 5.
    root.GetSubElement(std::size_t{5})->Set_strName("renamed");
    EXPECT_EQ(root.GetSubElement(std::string("IT_5")), again) << "the renamed one no longer answers";
    EXPECT_EQ(root.GetSubElement(std::string("renamed")), root.GetSubElement(std::size_t{5}));
    EXPECT_EQ(root.GetSubElement(std::string("IT_1000")), nullptr);
}

TEST(YonElement, GetOrMakeElementReusesTheFirstOfItsName) {
    YonElement root("root");
    EXPECT_EQ(YON::GetOrMakeElement(nullptr, "x"), nullptr);
    YonElement* made = YON::GetOrMakeElement(&root, "x");
    ASSERT_NE(made, nullptr);
    // AddSubElement makes a second "x" without looking for the first. GetOrMakeElement must then
    // return the earlier one and add nothing, which keeps the count at 2.
    root.AddSubElement("x");
    EXPECT_EQ(YON::GetOrMakeElement(&root, "x"), made);
    EXPECT_EQ(root.CountSubElements(), 2u);
    // Each name comes up twice: rounds 0 to 49 make IT_0 to IT_49 and rounds 50 to 99 find them
    // again. With the two "x" elements that gives 2 + 50 = 52.
    for (int i = 0; i < 100; ++i)
        YON::GetOrMakeElement(&root, "IT_" + std::to_string(i % 50));
    EXPECT_EQ(root.CountSubElements(), 52u);
}

TEST(YonElement, IntAndBoolValuesReadBackWhatWasWritten) {
    YonElement element("e");
    // INT_MIN has no positive counterpart in an int, so a conversion that simply negates it would
    // overflow.
    for (int value : {0, 1, -1, 2016, INT_MAX, INT_MIN}) {
        element.Set_strValue(value);
        // 12345 is none of the written values, so a read that reports success without storing
        // anything is noticed.
        int back = 12345;
        ASSERT_TRUE(element.Get_strValue(back)) << value;
        EXPECT_EQ(back, value);
    }
    for (bool value : {true, false}) {
        element.Set_strValue(value);
        EXPECT_EQ(element.Get_strValue(), value ? "1" : "0");
        // Starting from the opposite value shows that the read really stores its result.
        bool back = !value;
        ASSERT_TRUE(element.Get_strValue(back));
        EXPECT_EQ(back, value);
    }
}

TEST(YonElement, TextsThatAreNoIntOrBoolLeaveTheTargetUnchanged) {
    // Besides blanks, lone signs and doubled signs, the list has the two numbers just outside the
    // int range, and '/' and ':', the neighbours of '0' and '9' in ASCII, which a digit test that
    // is off by one would let through.
    const char* notInts[] = {"",    "abc", "12x", " 12",        "+",           "-",   "++1",
                             "1.5", "1:2", "/12", "2147483648", "-2147483649", "12 ", "1/"};
    YonElement element("e");
    for (const char* text : notInts) {
        element.Set_strValue(text);
        int value = 77;
        EXPECT_FALSE(element.Get_strValue(value)) << '"' << text << '"';
        EXPECT_EQ(value, 77) << '"' << text << '"';
    }
    // Accepted forms include a plus sign, leading zeros and "-0". Nine digits fit an int whatever
    // they are, but ten need a range check: 2147483647 is the largest that passes, and
    // "0000000012" has ten digits and is still just 12.
    const struct {
        const char* text;
        int value;
    } ints[] = {{"+42", 42},
                {"007", 7},
                {"999999999", 999999999},
                {"1000000000", 1000000000},
                {"2147483647", INT_MAX},
                {"0000000012", 12},
                {"-0", 0},
                {"-999999999", -999999999}};
    for (const auto& sample : ints) {
        element.Set_strValue(sample.text);
        int value = 0;
        EXPECT_TRUE(element.Get_strValue(value)) << sample.text;
        EXPECT_EQ(value, sample.value) << sample.text;
    }
    for (const char* text : {"", "2", "yes", "TRUE", " 1"}) {
        element.Set_strValue(text);
        // The flag starts as true so that a refused text taken for false would show.
        bool flag = true;
        EXPECT_FALSE(element.Get_strValue(flag)) << '"' << text << '"';
        EXPECT_TRUE(flag);
    }
}

TEST(YonElement, ValuesLongAndShortCanBeReplacedAnyNumberOfTimes) {
    YonElement root("root");
    YonElement* child = root.AddSubElement("child");
    // The lengths run 5, 100, 0, 40, 1, 16, so long texts replace short ones and the other way
    // round, with an empty one between.
    const std::string values[] = {"short", std::string(100, 'x'), "", std::string(40, 'y'),
                                  "z",     std::string(16, 'q')};
    for (const std::string& value : values) {
        child->Set_strValue(value);
        EXPECT_EQ(child->Get_strValue(), value);
        root.Set_strValue(value);
        EXPECT_EQ(root.Get_strValue(), value);
    }
    std::string moved(50, 'm');
    // The string is given up to the element here and is not read again; the expected text is built
    // anew.
    child->Set_strValue(std::move(moved));
    EXPECT_EQ(child->Get_strValue(), std::string(50, 'm'));
}

TEST(YonElement, AttributesAreSetReplacedAndFoundByNameOrPosition) {
    YonElement root("root");
    YonElement* element = root.AddSubElement("e");
    element->SetAttribute("T", "int");
    element->SetAttribute("G", std::string(36, 'g'));
    // Setting "T" again replaces its value in place: the count stays 2 and "G" keeps position 1.
    element->SetAttribute("T", "bool");
    ASSERT_EQ(element->CountAttributes(), 2u);
    ASSERT_NE(element->GetAttribute("T"), nullptr);
    EXPECT_EQ(element->GetAttribute("T")->Get_strValue(), "bool");
    EXPECT_EQ(element->GetAttribute(std::size_t{1})->Get_strName(), "G");
    EXPECT_EQ(element->GetAttribute(std::size_t{2}), nullptr);
    EXPECT_EQ(element->GetAttribute("missing"), nullptr);
    EXPECT_EQ(element->AttributeValue(1), std::string(36, 'g'));
}

TEST(YonElement, AnAttributeNodeStaysTheAttribute) {
    YonElement root("root");
    root.SetAttribute("a", "1");
    // This pointer is held while twenty more attributes are added. Storage that relocated its
    // nodes as it grew would leave it dangling.
    YonNode* node = root.GetAttribute("a");
    for (int i = 0; i < 20; ++i) {
        std::string name = "n"; // appended, not "n" + ...: g++ 12 -O3 warns falsely (-Wrestrict) on that
        name += std::to_string(i);
        root.SetAttribute(name, "v");
    }
    EXPECT_EQ(root.GetAttribute("a"), node) << "adding attributes moves no node";
    EXPECT_EQ(node->Get_strValue(), "1");
    // Node and element reach the same stored value, so a write through either must be read through
    // the other.
    node->Set_strValue("changed through the node");
    EXPECT_EQ(root.AttributeValue(0), "changed through the node");
    root.SetAttribute("a", "changed through the element");
    EXPECT_EQ(node->Get_strValue(), "changed through the element");
}

TEST(YonElement, ClearEmptiesEverythingButTheName) {
    YonElement root("root");
    root.Set_strValue("value");
    root.SetAttribute("T", "x");
    // The result is not needed. The search runs before Clear so that whatever it may leave behind
    // has to be emptied as well.
    root.GetAttribute("T");
    root.AddSubElement("a")->AddSubElement("b")->SetAttribute("c", std::string(30, 'c'));
    root.Clear();
    EXPECT_EQ(root.Get_strName(), "root");
    EXPECT_EQ(root.Get_strValue(), "");
    EXPECT_EQ(root.CountAttributes(), 0u);
    EXPECT_EQ(root.CountSubElements(), 0u);
    EXPECT_EQ(root.GetSubElement(std::string("a")), nullptr);
    // A cleared element can be filled again, and its new child starts at position 0.
    root.AddSubElement("again")->Set_strValue(3);
    EXPECT_EQ(root.GetSubElement(std::size_t{0})->Get_strValue(), "3");
}

TEST(YonElement, LongTextsOfAClearedSubtreeMakeRoomForNewOnes) {
    YonElement root("root");
    YonElement* branch = root.AddSubElement("branch");
    for (int i = 0; i < 300; ++i)
        branch->AddSubElement("leaf")->Set_strValue(std::string(40, 'a') + std::to_string(i));
    // Added after the 300 leaves and before the 400 later ones, so this text lives through the
    // clearing of its sibling and the refilling that follows.
    YonElement* kept = root.AddSubElement("kept");
    kept->Set_strValue(std::string(40, 'k'));
    branch->Clear();
    for (int i = 0; i < 400; ++i)
        branch->AddSubElement("leaf")->SetAttribute("v", std::string(50, 'b') + std::to_string(i));
    EXPECT_EQ(kept->Get_strValue(), std::string(40, 'k'));
    // The last of 400 new leaves is at position 399, which also shows that counting restarted from
    // 0 after Clear.
    EXPECT_EQ(branch->GetSubElement(std::size_t{399})->AttributeValue(0), std::string(50, 'b') + "399");
    kept->Set_strValue(std::string(60, 'n'));
    EXPECT_EQ(kept->Get_strValue(), std::string(60, 'n'));
}

TEST(YonElement, VeryDeepTreesAreComparedAndFreedWithoutRecursion) {
    auto a = std::make_unique<YonElement>("a");
    auto b = std::make_unique<YonElement>("a");
    YonElement* x = a.get();
    YonElement* y = b.get();
    // Each round goes one level deeper, so x and y end at the deepest elements of two equal
    // chains. At 200000 levels, one nested call per level could exhaust the stack.
    for (int i = 0; i < 200000; ++i) {
        x = x->AddSubElement("d");
        y = y->AddSubElement("d");
    }
    EXPECT_TRUE(a->IsSameTree(*b));
    // The only difference lies at the very bottom, so the comparison has to go all the way down to
    // see it.
    y->Set_strValue("1");
    EXPECT_FALSE(a->IsSameTree(*b));
    // The two chains are freed in different ways: one by destroying its root, the other by Clear
    // on a root that lives on.
    a.reset();
    b->Clear();
    EXPECT_EQ(b->CountSubElements(), 0u);
}

TEST(YonElement, SameTreeSeesEveryDifference) {
    auto make = [](YonElement& root) {
        root.SetAttribute("T", "x");
        YonElement* child = root.AddSubElement("c");
        child->Set_strValue("v");
        child->SetAttribute("k", "w");
    };
    YonElement base("r");
    make(base);
    const struct {
        const char* fault;
        // Lambdas without captures convert to plain function pointers, which lets the table hold
        // one change per row.
        void (*change)(YonElement&);
    } cases[] = {
        {"root name", [](YonElement& r) { r.Set_strName("other"); }},
        {"root value", [](YonElement& r) { r.Set_strValue("v"); }},
        {"attribute value", [](YonElement& r) { r.SetAttribute("T", "y"); }},
        {"extra attribute", [](YonElement& r) { r.SetAttribute("U", "x"); }},
        {"child value", [](YonElement& r) { r.GetSubElement(std::size_t{0})->Set_strValue("w"); }},
        {"child attribute name",
         [](YonElement& r) { r.GetSubElement(std::size_t{0})->GetAttribute("k")->Set_strName("K"); }},
        {"extra child", [](YonElement& r) { r.AddSubElement("c"); }},
    };
    for (const auto& c : cases) {
        YonElement other("r");
        make(other);
        // Equality is checked before the change, so the inequality afterwards can come only from
        // that one change.
        EXPECT_TRUE(base.IsSameTree(other)) << c.fault;
        c.change(other);
        EXPECT_FALSE(base.IsSameTree(other)) << c.fault;
    }
}

TEST(YonNode, ACopyOutlivesTheTreeOfItsOriginal) {
    YonNode copy;
    {
        // This tree is destroyed at the end of the block, before the copy is read, so the copy
        // must hold its name and value independently of it.
        YonElement root("root");
        root.SetAttribute("name", std::string(20, 'n'));
        copy = *root.GetAttribute("name");
        YonNode constructed(*root.GetAttribute(std::size_t{0}));
        EXPECT_EQ(constructed.Get_strValue(), std::string(20, 'n'));
    }
    EXPECT_EQ(copy.Get_strName(), "name");
    EXPECT_EQ(copy.Get_strValue(), std::string(20, 'n'));
    YonNode own("own");
    own.Set_strValue(5);
    EXPECT_EQ(own.Get_strValue(), "5");
}

TEST(YonElement, TypeInformationGoesIntoItsAttributes) {
    YonElement element("m_arrTaskColl");
    // The names "T" and "t" are separate attributes, so names differ by case. The sub-type call
    // stores its third argument under its second, and its fourth under that name with "D" added:
    // "TObj" and "TObjD".
    YON::SetAttribTypeInfo(&element, "Yon1DList", "YON_CONTAINER");
    YON::SetAttribSubTypeInfo(&element, "TObj", "YON_BASE_PTR", "1");
    YON::SetAttribIntNumDim(&element, "1");
    // A null element is accepted by all three helpers.
    YON::SetAttribTypeInfo(nullptr, "a", "b");
    YON::SetAttribSubTypeInfo(nullptr, "a", "b", "c");
    YON::SetAttribIntNumDim(nullptr, "1");
    ASSERT_NE(element.GetAttribute("T"), nullptr);
    EXPECT_EQ(element.GetAttribute("T")->Get_strValue(), "Yon1DList");
    EXPECT_EQ(element.GetAttribute("t")->Get_strValue(), "YON_CONTAINER");
    EXPECT_EQ(element.GetAttribute("TObj")->Get_strValue(), "YON_BASE_PTR");
    EXPECT_EQ(element.GetAttribute("TObjD")->Get_strValue(), "1");
    EXPECT_EQ(element.GetAttribute("D")->Get_strValue(), "1");
}

TEST(YonObjectType, TagsOfTheCodes) {
    const struct {
        YON::YonObjectType code;
        const char* tag;
    } cases[] = {
        {YON::YON_NOENCODE, "YON_NOENCODE"},
        {YON::YON_UINT, "YON_UINT"},
        {YON::YON_BASE, "YON_BASE"},
        {YON::YON_BASE_PTR, "YON_BASE_PTR"},
        {YON::YON_OBJECT_PTR, "YON_OBJECT_PTR"},
        {YON::YON_CONTAINER, "YON_CONTAINER"},
        {YON::YON_GUID128, "YON_GUID128"},
        {YON::YON_STRING, "YON_STRING"},
        {YON::STL_CONTAINER, "STL_CONTAINER"},
    };
    for (const auto& c : cases) {
        std::string text;
        EXPECT_TRUE(YON::enumToString<YON::YonObjectType>(c.code, text));
        EXPECT_EQ(text, c.tag);
    }
    std::string text;
    // A code without a tag returns false but still sets the text, here to the fallback.
    EXPECT_FALSE(YON::enumToString<YON::YonObjectType>(static_cast<YON::YonObjectType>(7), text));
    EXPECT_EQ(text, "YON_UNKNOWN");
}
