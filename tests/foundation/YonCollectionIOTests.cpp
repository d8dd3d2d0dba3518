// Saving and reading collections and keyed list maps: the container layout, "IT_" items with gaps
// for null slots, the contents flag, the generic item loader (element order, "IT_" anywhere in the
// name, objects made through the factory or as the item's own class) and the map's merge on read.

#include "StlVector.h"
#include "Yon1DList.h"
#include "Yon1DVector.h"
#include "YonElement.h"
#include "YonFactory.h"
#include "YonGUID128.h"
#include "YonListMap.h"
#include "YonMemberIO.h"
#include "YonTestItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using YON::StlVector;
using YON::Yon1DList;
using YON::YonElement;
using YON::YonGUID128;
using YON::YonListMap;

std::string Attribute(const YonElement* element, const std::string& name) {
    const YON::YonNode* attribute = element ? element->GetAttribute(name) : nullptr;
    return attribute ? attribute->Get_strValue() : std::string("<none>");
}

std::vector<std::string> SubElementNames(const YonElement* element) {
    std::vector<std::string> names;
    // The element must not be null, since it is used without a check. Names are collected in
    // element order, so one comparison covers both the names and their order.
    for (std::size_t i = 0; i < element->CountSubElements(); ++i)
        names.push_back(element->GetSubElement(i)->Get_strName());
    return names;
}

/// Every attribute of expected is on actual with the same value.
void ExpectAttributesOf(const YonElement& expected, const YonElement* actual) {
    // ASSERT leaves this helper only; the calling test carries on after the failure.
    ASSERT_NE(actual, nullptr);
    // The comparison goes one way: attributes that exist on actual but not on expected do not fail
    // the test.
    for (std::size_t i = 0; i < expected.CountAttributes(); ++i) {
        const YON::YonNode* attribute = expected.GetAttribute(i);
        EXPECT_EQ(Attribute(actual, attribute->Get_strName()), attribute->Get_strValue())
            << "attribute " << attribute->Get_strName();
    }
}

/// The attributes a collection element carries for items of the given tag.
void ExpectContainerPart(const YonElement* element, const std::string& itemTag) {
    // The expected attributes are produced by the library's own setters, so this helper does not
    // spell out attribute names. What it fixes is the item tag and the "1" handed to each setter.
    YonElement expected("expected");
    YON::SetAttribSubTypeInfo(&expected, "TObj", itemTag, "1");
    YON::SetAttribIntNumDim(&expected, "1");
    ExpectAttributesOf(expected, element);
}

/// A class the object factory knows by name; the generic loader must make it instead of the item's
/// own class when an item element names it.
class FactoryMadeItem : public YonTestItem {
public:
    // The type name set here has to equal the name registered with the factory, because the saved
    // "T" attribute is what the loader looks up.
    FactoryMadeItem() { Set_strType("FactoryMadeItem"); }
};

TEST(YonCollectionIO, NullPointerSlotsLeaveGapsInTheItemNumbers) {
    // With a null in the middle slot the numbers follow the slot, not the count of items written:
    // slots 0 and 2 give "IT_0" and "IT_2", and no "IT_1" appears.
    YonTestItem first("first", 1), third("third", 3);
    StlVector<YonTestItem*, 21> vector;
    Yon1DList<YonTestItem*, 21> list;
    // The cast gives the three entries one common type; a bare nullptr among YonTestItem pointers
    // would leave the list's type undeducible.
    for (YonTestItem* item : {&first, static_cast<YonTestItem*>(nullptr), &third}) {
        vector.Append(item);
        list.Append(item);
    }
    YonElement root("root");
    ASSERT_EQ(YON::YonWriteMember(&root, "m_arrSubTasks", vector, true), 1);
    ASSERT_EQ(YON::YonWriteMember(&root, "m_arrTaskColl", list, true), 1);

    // List and vector go through the same checks, so the two kinds must write the same layout for
    // the same slots.
    for (const char* name : {"m_arrSubTasks", "m_arrTaskColl"}) {
        const YonElement* element = root.GetSubElement(std::string(name));
        ASSERT_NE(element, nullptr);
        ExpectContainerPart(element, "YON_BASE_PTR");
        EXPECT_EQ(SubElementNames(element), (std::vector<std::string>{"IT_0", "IT_2"})) << name;
        const YonElement* item = element->GetSubElement(std::string("IT_2"));
        // "T" carries the class of the object, while "t" carries the tag of the collection's item
        // type.
        EXPECT_EQ(Attribute(item, "T"), "YonTestItem");
        EXPECT_EQ(Attribute(item, "t"), "YON_BASE_PTR");
        EXPECT_EQ(item->GetSubElement(std::string("m_strName"))->Get_strValue(), "third");
    }

    // Saving again into the same element reuses the item elements instead of adding more.
    YonElement* element = root.GetSubElement(std::string("m_arrSubTasks"));
    // The collection still has its gap, so the second save has to find both elements by name.
    // Adding without looking would leave four sub-elements.
    EXPECT_EQ(vector.Save(element, "m_arrSubTasks", true), 1);
    EXPECT_EQ(SubElementNames(element), (std::vector<std::string>{"IT_0", "IT_2"}));
}

TEST(YonCollectionIO, ContentsFlagFalseWritesTypedItemElementsWithoutMembers) {
    YonTestItem item("only", 1);
    StlVector<YonTestItem*, 21> vector;
    vector.Append(&item);
    YonElement root("root");
    YON::YonWriteMember(&root, "m_arrConstraints", vector, false);
    const YonElement* element = root.GetSubElement(std::string("m_arrConstraints"));
    ASSERT_NE(element, nullptr);
    // The collection element itself is typed but not written into when the flag is false ...
    EXPECT_EQ(element->CountSubElements(), 0u);

    // ... and a collection saved with the flag false types its items without their members.
    YonElement direct("m_arrConstraints");
    // Save is called directly on an element here, because YonWriteMember with a false flag leaves
    // the collection element without items to look at.
    EXPECT_EQ(vector.Save(&direct, "m_arrConstraints", false), 1);
    ExpectContainerPart(&direct, "YON_BASE_PTR");
    const YonElement* saved = direct.GetSubElement(std::string("IT_0"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(Attribute(saved, "T"), "YonTestItem");
    EXPECT_EQ(Attribute(saved, "t"), "YON_BASE_PTR");
    EXPECT_EQ(saved->CountSubElements(), 0u);
}

TEST(YonCollectionIO, ItemsAreReadInElementOrderAndAnyNameHoldingItCounts) {
    YonElement element("m_arrTaskColl");
    // The numbers are out of order on purpose. Sorting by number would give a, c, x, while reading
    // in element order gives c, x, a. "Other" lacks "IT_" and must not yield an item.
    const std::vector<std::pair<std::string, std::string>> subs = {
        {"IT_2", "c"}, {"Other", "skipped"}, {"xIT_3", "x"}, {"IT_0", "a"}};
    for (const auto& [elementName, itemName] : subs) {
        YonTestItem item(itemName, 0);
        // Each item is written as a single member under a chosen name, since saving a collection
        // would number the elements itself.
        YON::YonWriteMember(&element, elementName, &item, true);
    }
    // Kind 0 is the list and kind 1 the vector. Both copy their pointers into read, so the same
    // checks and the same deletes serve the two.
    for (int kind = 0; kind < 2; ++kind) {
        std::vector<YonTestItem*> read;
        if (kind == 0) {
            Yon1DList<YonTestItem*, 21> list;
            EXPECT_EQ(list.Load(&element, "m_arrTaskColl"), 1);
            for (unsigned int i = 0; i < list.Size(); ++i)
                read.push_back(list.At(i));
        } else {
            StlVector<YonTestItem*, 21> vector;
            EXPECT_EQ(vector.Load(&element, "m_arrTaskColl"), 1);
            for (unsigned int i = 0; i < vector.Size(); ++i)
                read.push_back(vector.At(i));
        }
        std::vector<std::string> names;
        for (YonTestItem* item : read) {
            // The name is copied out before the object is deleted, and the comparison further down
            // works on the copies alone.
            names.push_back(item->m_strName);
            delete item; // collections never own what they point to
        }
        EXPECT_EQ(names, (std::vector<std::string>{"c", "x", "a"})) << "kind " << kind;
    }
}

TEST(YonCollectionIO, PointerItemsAreMadeByTheFactoryWhenItKnowsTheirTypeName) {
    // The registration is not undone here, so the factory goes on knowing this name in later tests
    // of the same process. The cast makes the lambda return the base pointer type.
    YON::GetBaseFactoryPtr()->Register("FactoryMadeItem",
                                       [] { return static_cast<YON::YonBase*>(new FactoryMadeItem); });
    FactoryMadeItem known;
    known.m_strName = "known";
    YonTestItem own("own", 2);
    StlVector<YonTestItem*, 21> source;
    source.Append(&known);
    source.Append(&own);
    YonElement element("m_arrItems");
    source.Save(&element, "m_arrItems", true);
    // The second item now names a class that was not registered here. Loading must then fall back
    // to YonTestItem, the list's own item class, and still read the members.
    element.GetSubElement(std::string("IT_1"))->SetAttribute("T", "NoSuchClass");

    Yon1DList<YonTestItem*, 21> list;
    // Whatever loading prints about the unknown class is kept out of the test output. The captured
    // text is dropped, not checked.
    testing::internal::CaptureStdout();
    EXPECT_EQ(list.Load(&element, "m_arrItems"), 1);
    testing::internal::GetCapturedStdout();
    // The size is asserted first because At answers a null pointer past the end, and both pointers
    // are dereferenced below.
    ASSERT_EQ(list.Size(), 2u);
    // Loading created these objects and the list does not free them, so the test takes ownership
    // here.
    std::unique_ptr<YonTestItem> first(list.At(0)), second(list.At(1));
    EXPECT_NE(dynamic_cast<FactoryMadeItem*>(first.get()), nullptr);
    EXPECT_EQ(first->m_strName, "known");
    EXPECT_EQ(dynamic_cast<FactoryMadeItem*>(second.get()), nullptr);
    EXPECT_EQ(*second, own);
}

TEST(YonCollectionIO, ValueItemsRoundTripInOrder) {
    StlVector<YonTestItem, 20> objects;
    objects.Append(YonTestItem("a", 1));
    objects.Append(YonTestItem("b", -2));
    Yon1DList<std::string, 31> strings;
    // An empty string must survive as an item of its own, and the outer spaces of the next one
    // must not be trimmed.
    strings.Append("");
    strings.Append(" two words ");
    YON::Yon1DVector<YonGUID128, 29> ids;
    YonGUID128 id;
    id.newID();
    ids.Append(id);
    // A null id is still a value: unlike a null pointer slot, it is written and must come back as
    // the second item.
    ids.Append(YonGUID128());

    YonElement root("root");
    YON::YonWriteMember(&root, "m_arrObjects", objects, true);
    YON::YonWriteMember(&root, "m_arrStrings", strings, true);
    YON::YonWriteMember(&root, "m_arrIds", ids, true);
    // Items held by value carry the tag "YON_BASE", where pointer items carry "YON_BASE_PTR".
    EXPECT_EQ(
        Attribute(root.GetSubElement(std::string("m_arrObjects"))->GetSubElement(std::string("IT_1")), "t"),
        "YON_BASE");
    ExpectContainerPart(root.GetSubElement(std::string("m_arrIds")), "YON_GUID128");

    StlVector<YonTestItem, 20> objectsRead;
    Yon1DList<std::string, 31> stringsRead;
    YON::Yon1DVector<YonGUID128, 29> idsRead;
    EXPECT_EQ(YON::YonReadMember(&root, "m_arrObjects", objectsRead), 1);
    EXPECT_EQ(YON::YonReadMember(&root, "m_arrStrings", stringsRead), 1);
    EXPECT_EQ(YON::YonReadMember(&root, "m_arrIds", idsRead), 1);
    ASSERT_EQ(objectsRead.Size(), 2u);
    EXPECT_EQ(objectsRead.At(1), YonTestItem("b", -2));
    ASSERT_EQ(stringsRead.Size(), 2u);
    EXPECT_EQ(stringsRead.At(0), "");
    EXPECT_EQ(stringsRead.At(1), " two words ");
    // At past the end answers a default id, which is null as well. Without this size check, a lost
    // second id would still pass the isNull test.
    ASSERT_EQ(idsRead.Size(), 2u);
    EXPECT_EQ(idsRead.At(0), id);
    EXPECT_TRUE(idsRead.At(1).isNull());
}

TEST(YonCollectionIO, EmptyMapWritesItsContainerPartAndReturnsZero) {
    YonListMap<YonGUID128, 29, YonTestItem*, 23> map;
    YonElement element("m_objMap");
    // A null element is accepted and answered with 0. The next call also returns 0 but does write
    // the container attributes, so 0 does not mean that the element was left untouched.
    EXPECT_EQ(map.Save(nullptr, "m_objMap", true), 0);
    EXPECT_EQ(map.Save(&element, "m_objMap", true), 0);
    ExpectContainerPart(&element, "YON_OBJECT_PTR");
    EXPECT_EQ(element.CountSubElements(), 0u);
}

TEST(YonCollectionIO, MapWritesOneItemPerEntryWithKeyAndValue) {
    YonListMap<YonGUID128, 29, YonTestItem*, 23> map;
    YonTestItem first("first", 1), second("second", 2);
    YonGUID128 a, b;
    a.newID();
    b.newID();
    map.insert(a, &first);
    map.insert(b, &second);
    YonElement element("m_objMap");
    EXPECT_EQ(map.Save(&element, "m_objMap", true), 1);
    ExpectContainerPart(&element, "YON_OBJECT_PTR");
    // Items are numbered in insertion order, so b, inserted second, is found under "IT_1".
    ASSERT_EQ(SubElementNames(&element), (std::vector<std::string>{"IT_0", "IT_1"}));
    const YonElement* item = element.GetSubElement(std::string("IT_1"));
    EXPECT_EQ(SubElementNames(item), (std::vector<std::string>{"m_objKey", "m_objValue"}));
    const YonElement* key = item->GetSubElement(std::string("m_objKey"));
    EXPECT_EQ(Attribute(key, "T"), "YonGUID128");
    EXPECT_EQ(key->Get_strValue(), b.toStdString());
    const YonElement* value = item->GetSubElement(std::string("m_objValue"));
    EXPECT_EQ(Attribute(value, "T"), "YonTestItem");
    // The value's tag is the one the container names for its items. It differs from the
    // "YON_BASE_PTR" of the collections above because this map is declared with value code 23
    // instead of 21.
    EXPECT_EQ(Attribute(value, "t"), "YON_OBJECT_PTR");
    EXPECT_EQ(value->GetSubElement(std::string("m_strName"))->Get_strValue(), "second");
}

TEST(YonCollectionIO, MapLoadMergesIntoTheEntriesItHolds) {
    YonGUID128 a, d;
    a.newID();
    d.newID();
    YonTestItem savedA("saved A", 1), savedD("saved D", 4);
    // The maps hold plain pointers to objects on the stack, so neither map may delete its values.
    YonListMap<YonGUID128, 29, YonTestItem*, 23> source;
    source.insert(a, &savedA);
    source.insert(d, &savedD);
    YonElement element("m_objMap");
    source.Save(&element, "m_objMap", true);

    YonTestItem held("held", 0);
    YonListMap<YonGUID128, 29, YonTestItem*, 23> map;
    // Key a is already present before loading, so the load has one key to replace and one, d, to
    // add.
    map.insert(a, &held);
    EXPECT_EQ(map.Load(&element, "m_objMap"), 1);

    // Merging gives two entries, not three: a keeps position 0 and receives the loaded value, and
    // d is appended behind it.
    ASSERT_EQ(map.Size(), 2u);
    EXPECT_EQ(map.KeyAt(0), a);
    EXPECT_EQ(map.KeyAt(1), d);
    std::unique_ptr<YonTestItem> readA(map.ItemAt(0)), readD(map.ItemAt(1));
    // The entry must point to a newly made object. Loading replaces the pointer and does not write
    // into the object that was held before, which the last check confirms.
    ASSERT_NE(readA.get(), &held);
    EXPECT_EQ(*readA, savedA);
    EXPECT_EQ(*readD, savedD);
    EXPECT_EQ(held, YonTestItem("held", 0));
}

} // namespace
