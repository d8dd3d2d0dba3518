/*
 * Checks the base object's identity, modified flag, copying, ordering and storage. An object gets
 * its own GUID when constructed, and comparisons go by that GUID rather than by name or address.
 * Setters raise the modified flag, while construction and Load leave it down. Copy construction
 * carries the identity over, but assignment leaves the target's identity untouched, so the two
 * must not be treated as interchangeable. Save and Load exchange the GUID and the name with the
 * attributes of a YonElement.
 */
#include "OxObject.h"

#include "OxEvent.h"
#include "YonElement.h"
#include "YonSignalBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using OX::OxCore::OxObject;

namespace {

// EXPECT_TRUE records a text that does not parse but lets the test go on, since an ASSERT macro
// cannot be used in a function that returns a value.
YON::YonGUID128 GuidFrom(const std::string& text) {
    YON::YonGUID128 guid;
    EXPECT_TRUE(guid.fromStdString(text));
    return guid;
}

TEST(OxObject, ConstructionGivesFreshDistinctGuidsAndNoModification) {
    OxObject parent;
    OxObject a(&parent);
    OxObject b;
    EXPECT_FALSE(a.Get_objGUID().isNull());
    EXPECT_NE(a.Get_objGUID(), b.Get_objGUID());
    EXPECT_NE(a.Get_objGUID(), parent.Get_objGUID());
    EXPECT_EQ(a.Get_ptrParent(), &parent);
    EXPECT_EQ(b.Get_ptrParent(), nullptr);
    // A parent handed to the constructor does not count as a change, unlike the same parent given
    // through Set_ptrParent.
    EXPECT_FALSE(a.IsModified());
    EXPECT_EQ(a.Get_strType(), "OxObject");
}

TEST(OxObject, EverySetterRaisesTheModifiedFlag) {
    OxObject other;
    // The flag reports that a setter was called, not that a value differs: setting a null parent
    // or an empty name on a new object changes nothing and still raises it.
    const struct {
        const char* name;
        std::function<void(OxObject&)> set;
    } cases[] = {
        {"Set_ptrParent", [&](OxObject& o) { o.Set_ptrParent(&other); }},
        {"Set_ptrParent to null", [](OxObject& o) { o.Set_ptrParent(nullptr); }},
        {"Set_strName", [](OxObject& o) { o.Set_strName("name"); }},
        {"Set_strName to the same empty name", [](OxObject& o) { o.Set_strName(""); }},
        {"Set_objGUID", [&](OxObject& o) { o.Set_objGUID(other.Get_objGUID()); }},
    };
    for (const auto& c : cases) {
        // A new object for each case keeps a flag raised by one setter from hiding another setter
        // that fails to raise it.
        OxObject object;
        c.set(object);
        EXPECT_TRUE(object.IsModified()) << c.name;
        object.SetModified(false);
        EXPECT_FALSE(object.IsModified()) << c.name;
    }
}

TEST(OxObject, CopyKeepsIdentityNameParentAndTypeButNoSignalRecords) {
    YON::YonSignalBase signal; // outlives the objects that record it
    OxObject parent;
    OxObject source(&parent);
    source.Set_strName("source");
    source.Set_strType("OxDerived");
    source.SignalConnect(&signal);

    OxObject copy(source);
    // Sharing the GUID means the copy and its source compare as equal objects.
    EXPECT_EQ(copy.Get_objGUID(), source.Get_objGUID());
    EXPECT_EQ(copy.Get_strName(), "source");
    EXPECT_EQ(copy.Get_ptrParent(), &parent);
    EXPECT_EQ(copy.Get_strType(), "OxDerived");
    EXPECT_TRUE(copy.IsModified());
    // Signal records belong to the object that connected. The copy starts with none, and the
    // source keeps its single one.
    EXPECT_EQ(copy.CountSignalRecords(), 0);
    EXPECT_EQ(source.CountSignalRecords(), 1);
}

TEST(OxObject, AssignmentCopiesNoneOfTheObjectState) {
    OxObject sourceParent;
    OxObject source(&sourceParent);
    source.Set_strName("source");
    source.Set_strType("OxDerived");

    OxObject target;
    // The GUID is generated at construction, so it has to be noted before the assignment to show
    // afterwards that it did not change.
    const YON::YonGUID128 targetGuid = target.Get_objGUID();
    OxObject& result = (target = source);

    EXPECT_EQ(&result, &target);
    EXPECT_EQ(target.Get_objGUID(), targetGuid);
    EXPECT_EQ(target.Get_strName(), "");
    EXPECT_EQ(target.Get_ptrParent(), nullptr);
    EXPECT_EQ(target.Get_strType(), "OxObject");
    EXPECT_FALSE(target.IsModified());
}

TEST(OxObject, ComparisonsFollowTheGuidOrder) {
    OxObject low;
    OxObject high;
    OxObject sameAsLow;
    // The two GUIDs differ in the first byte, 00 against ff, and the other way round in the last,
    // 01 against 00. The order must therefore be decided from the front and with unsigned bytes;
    // signed bytes would put ff below 00.
    low.Set_objGUID(GuidFrom("00000000-0000-4000-8000-000000000001"));
    high.Set_objGUID(GuidFrom("ffffffff-0000-4000-8000-000000000000"));
    sameAsLow.Set_objGUID(low.Get_objGUID());
    // Comparing through const references requires the operators to be callable on const objects.
    const OxObject& l = low;
    const OxObject& h = high;
    const OxObject& s = sameAsLow;
    EXPECT_TRUE(l == s);
    EXPECT_FALSE(l == h);
    EXPECT_TRUE(l != h);
    EXPECT_FALSE(l != s);
    EXPECT_TRUE(l < h);
    EXPECT_FALSE(h < l);
    EXPECT_FALSE(l < s);
    EXPECT_TRUE(h > l);
    EXPECT_FALSE(l > s);
    EXPECT_TRUE(l <= s);
    EXPECT_TRUE(l <= h);
    EXPECT_FALSE(h <= l);
    EXPECT_TRUE(l >= s);
    EXPECT_TRUE(h >= l);
    EXPECT_FALSE(l >= h);
}

TEST(OxObject, HandleEventHandlesNothing) {
    OxObject object;
    OX::OxCore::OxEvent event(7);
    EXPECT_EQ(object.HandleEvent(&event), 0);
    EXPECT_EQ(object.HandleEvent(nullptr), 0);
}

TEST(OxObject, SaveThenLoadRestoresGuidAndNameWithoutRaisingTheFlag) {
    // These names stress the stored text: empty, with outer blanks and control characters, with
    // characters that markup reserves, and with multi-byte characters. They must come back byte
    // for byte.
    const std::string names[] = {"Project", "", " padded\tname\n", "<&\"'>", "\xc3\xa4\xe2\x82\xac"};
    for (const std::string& name : names) {
        OxObject saved;
        saved.Set_strName(name);
        YON::YonElement element("m_objProject");
        ASSERT_EQ(saved.Save(&element, "m_objProject", true), 1);

        OxObject loaded;
        // With a name already in place, the empty case shows that a stored empty name replaces the
        // old one and is not taken for a missing one.
        loaded.Set_strName("placeholder");
        // Set_strName has just raised the flag, so it is lowered here; otherwise the last check
        // could not tell what Load did.
        loaded.SetModified(false);
        EXPECT_EQ(loaded.Load(&element, "m_objProject"), 1);
        EXPECT_EQ(loaded.Get_objGUID(), saved.Get_objGUID()) << name;
        EXPECT_EQ(loaded.Get_strName(), name);
        EXPECT_FALSE(loaded.IsModified());
    }
}

TEST(OxObject, SaveLeavesTheElementsOtherContentsAlone) {
    OxObject object;
    YON::YonElement element("task");
    // The element already carries type information and a sub-element before Save runs. Save must
    // add its own attributes without replacing the type or dropping the child.
    YON::SetAttribTypeInfo(&element, "OxProjectTask", "YON_BASE_PTR");
    element.AddSubElement("m_strName");
    ASSERT_EQ(object.Save(&element, "task", true), 1);
    ASSERT_NE(element.GetAttribute("T"), nullptr);
    EXPECT_EQ(element.GetAttribute("T")->Get_strValue(), "OxProjectTask");
    EXPECT_EQ(element.CountSubElements(), 1u);
}

TEST(OxObject, LoadKeepsWhatTheElementDoesNotCarry) {
    OxObject object;
    object.Set_strName("kept");
    const YON::YonGUID128 guid = object.Get_objGUID();

    // Missing attributes are not an error: Load answers 1 and keeps the current GUID and name.
    YON::YonElement bare("bare");
    EXPECT_EQ(object.Load(&bare, "bare"), 1);
    EXPECT_EQ(object.Get_objGUID(), guid);
    EXPECT_EQ(object.Get_strName(), "kept");

    YON::YonElement badGuid("bad");
    badGuid.SetAttribute("G", "not-a-guid");
    badGuid.SetAttribute("N", "renamed");
    // A result of 0 does not mean that nothing changed. The unreadable GUID is skipped and the old
    // one kept, but the name from the same element is still taken over.
    EXPECT_EQ(object.Load(&badGuid, "bad"), 0);
    EXPECT_EQ(object.Get_objGUID(), guid);
    EXPECT_EQ(object.Get_strName(), "renamed");
}

TEST(OxObject, SaveAndLoadRefuseANullElement) {
    OxObject object;
    const YON::YonGUID128 guid = object.Get_objGUID();
    EXPECT_EQ(object.Save(nullptr, "x", true), 0);
    EXPECT_EQ(object.Load(nullptr, "x"), 0);
    EXPECT_EQ(object.Get_objGUID(), guid);
}

} // namespace
