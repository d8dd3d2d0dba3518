// GUID references: their three states, assignment forms, type identity, resolution through the
// registry, and what Save and Load keep.
#include "OxProjObjectAggPtr.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "YonElement.h"

#include <gtest/gtest.h>

using OX::OxProject::OxProjectObject;
using OX::OxProject::OxProjectTask;
using OX::OxProject::OxProjObjectAggPtr;
using YON::YonGUID128;

// Empty means a null GUID and no pointer. IsValid is true here as well, so it does not tell
// whether there is a target; use IsNull or GetObjPtr for that.
TEST(OxProjObjectAggPtrTest, NewReferenceIsEmpty) {
    OxProjObjectAggPtr reference;
    EXPECT_TRUE(reference.IsNull());
    EXPECT_TRUE(reference.IsValid());
    EXPECT_EQ(reference.GetObjPtr(), nullptr);
    EXPECT_TRUE(reference.Get_objGUID().isNull());
    EXPECT_EQ(reference.Get_strType(), "OxProjObjectAggPtr");
    EXPECT_EQ(reference.Get_objType(), 20);
}

// The code depends on how the reference came by its content: copy construction from a source with
// 29 still gives 20, while assignment gives 29. The type name stays the same throughout.
TEST(OxProjObjectAggPtrTest, TypeCodeIs20AfterConstructionAnd29AfterAssignment) {
    OxProjectTask task;
    OxProjObjectAggPtr source;
    source = &task;
    EXPECT_EQ(source.Get_objType(), 29);
    OxProjObjectAggPtr copy(source);
    EXPECT_EQ(copy.Get_objType(), 20);
    EXPECT_EQ(copy.GetObjPtr(), &task);
    // Assigning through this alias is a true self-assignment. The code staying at 20 shows that
    // the assignment does nothing in that case, as it would otherwise have become 29.
    OxProjObjectAggPtr& self = copy;
    copy = self;
    EXPECT_EQ(copy.Get_objType(), 20) << "a self-assignment changes nothing";
    OxProjObjectAggPtr assigned;
    assigned = source;
    EXPECT_EQ(assigned.Get_objType(), 29);
    EXPECT_EQ(assigned.Get_strType(), "OxProjObjectAggPtr");
    EXPECT_EQ(assigned.GetObjPtr(), &task);
}

// A reference can be assigned an object or a GUID. Either way it ends up holding the GUID, and the
// pointer too if the target can be found.
TEST(OxProjObjectAggPtrTest, AssignmentForms) {
    OxProjectTask task;
    OxProjObjectAggPtr reference;
    reference = &task;
    EXPECT_EQ(reference.Get_ptrObject(), &task);
    EXPECT_EQ(reference.Get_objGUID(), task.Get_objGUID());
    // The cast selects the overload for object pointers. Assigning null empties the reference,
    // whereas SetObjPtr with null leaves it as it was.
    reference = static_cast<OxProjectObject*>(nullptr);
    EXPECT_TRUE(reference.IsNull());

    const YonGUID128 guid = task.Get_objGUID();
    reference = guid;
    EXPECT_EQ(reference.Get_ptrObject(), &task) << "a registered GUID resolves at once";

    // A freshly made GUID belongs to no registered object, which produces the third state: a GUID
    // without a pointer.
    YonGUID128 unknown;
    unknown.newID();
    reference = unknown;
    EXPECT_EQ(reference.Get_ptrObject(), nullptr);
    EXPECT_FALSE(reference.IsNull()) << "a GUID without a target is unresolved, not empty";
    EXPECT_EQ(reference.GetObjPtr(), nullptr);
}

TEST(OxProjObjectAggPtrTest, UnresolvedReferenceResolvesOnFirstUseAndThenKeepsItsPointer) {
    OxProjectTask task;
    const YonGUID128 guid = task.Get_objGUID();
    // A task is registered from its construction on, so it has to be taken out first for the
    // look-up by GUID to fail.
    OxProjectObject::GetProjObjRegistry()->UnRegisterProjObject(guid);
    OxProjObjectAggPtr reference;
    reference.SetObjPtr(guid);
    EXPECT_EQ(reference.GetObjPtr(), nullptr) << "not registered yet";
    OxProjectObject::GetProjObjRegistry()->RegisterProjObject(&task);
    EXPECT_EQ(reference.GetObjPtr(), &task) << "tried again on the next call";

    OxProjectObject::GetProjObjRegistry()->UnRegisterProjObject(guid);
    EXPECT_EQ(reference.GetObjPtr(), &task) << "the cached pointer needs no look-up";
    // SyncObjPtr drops the cached pointer and looks the GUID up again. Code that removes an object
    // from the registry needs this call, since GetObjPtr goes on returning a pointer it already
    // has.
    reference.SyncObjPtr();
    EXPECT_EQ(reference.GetObjPtr(), nullptr) << "re-synchronised with the registry";
    // Restores the registration the task had after construction before the task goes out of scope.
    OxProjectObject::GetProjObjRegistry()->RegisterProjObject(&task);
}

TEST(OxProjObjectAggPtrTest, ArrowResolvesLikeGetObjPtr) {
    OxProjectTask task;
    OxProjObjectAggPtr reference;
    reference.SetObjPtr(task.Get_objGUID());
    reference.SyncObjPtr();
    // The operator is called by name to get at the bare pointer. Written as an ordinary arrow, the
    // empty case below would go on to access a member through null.
    EXPECT_EQ(reference.operator->(), &task);
    OxProjObjectAggPtr empty;
    EXPECT_EQ(empty.operator->(), nullptr);
}

// A null passed to SetObjPtr is ignored, whether the reference holds something or not; SetNull is
// the call that empties it.
TEST(OxProjObjectAggPtrTest, SetObjPtrWithNullKeepsWhatWasHeld) {
    OxProjectTask task;
    OxProjObjectAggPtr reference;
    reference.SetObjPtr(&task);
    reference.SetObjPtr(static_cast<OxProjectObject*>(nullptr));
    EXPECT_EQ(reference.GetObjPtr(), &task);
    reference.SetNull();
    reference.SetObjPtr(static_cast<OxProjectObject*>(nullptr));
    EXPECT_TRUE(reference.IsNull());
}

// One reference holds the pointer and the other only the GUID, yet they must compare as equal, so
// resolving a reference never changes its place in an ordering.
TEST(OxProjObjectAggPtrTest, ComparisonUsesTheGuidsOnly) {
    OxProjectTask task;
    OxProjectTask other;
    OxProjObjectAggPtr resolved;
    resolved.SetObjPtr(&task);
    OxProjObjectAggPtr unresolved;
    YON::YonElement element("m_ptrTaskB");
    resolved.Save(&element, "m_ptrTaskB", true);
    unresolved.Load(&element, "m_ptrTaskB");
    // Get_ptrObject reports the cached pointer without looking anything up. GetObjPtr would
    // resolve the reference here and spoil the comparison.
    ASSERT_EQ(unresolved.Get_ptrObject(), nullptr);
    EXPECT_TRUE(resolved == unresolved);
    EXPECT_FALSE(resolved != unresolved);
    EXPECT_TRUE(resolved <= unresolved);
    EXPECT_TRUE(resolved >= unresolved);

    OxProjObjectAggPtr third;
    third.SetObjPtr(&other);
    EXPECT_TRUE(resolved != third);
    // For different GUIDs exactly one of the two directions is less. GUIDs differ from run to run,
    // so the next line compares with the order of the GUIDs instead of expecting a fixed result.
    EXPECT_NE(resolved < third, third < resolved);
    EXPECT_EQ(resolved < third, task.Get_objGUID() < other.Get_objGUID());
}

TEST(OxProjObjectAggPtrTest, SaveWritesOnlyTheGuidAndLoadLeavesThePointerEmpty) {
    OxProjectTask task;
    OxProjObjectAggPtr reference;
    reference.SetObjPtr(&task);
    YON::YonElement element("m_ptrTaskA");
    EXPECT_EQ(reference.Save(nullptr, "m_ptrTaskA", true), 0);
    EXPECT_EQ(reference.Save(&element, "m_ptrTaskA", true), 1);
    ASSERT_EQ(element.CountSubElements(), 1u);
    YON::YonElement* guid = element.GetSubElement("m_objGUID");
    ASSERT_NE(guid, nullptr);
    EXPECT_EQ(guid->Get_strValue(), task.Get_objGUID().toStdString());
    ASSERT_NE(guid->GetAttribute("T"), nullptr);
    EXPECT_EQ(guid->GetAttribute("T")->Get_strValue(), "YonGUID128");

    OxProjObjectAggPtr read;
    // Filled beforehand so that the null pointer after Load shows that loading clears the old one;
    // the first GetObjPtr then finds the task again through its GUID.
    read.SetObjPtr(&task);
    EXPECT_EQ(read.Load(nullptr, "m_ptrTaskA"), 0);
    EXPECT_EQ(read.Load(&element, "m_ptrTaskA"), 1);
    EXPECT_EQ(read.Get_ptrObject(), nullptr);
    EXPECT_EQ(read.Get_objGUID(), task.Get_objGUID());
    EXPECT_EQ(read.GetObjPtr(), &task);

    OxProjObjectAggPtr empty;
    YON::YonElement emptyElement("m_ptrTaskB");
    empty.Save(&emptyElement, "m_ptrTaskB", true);
    OxProjObjectAggPtr readEmpty;
    readEmpty.Load(&emptyElement, "m_ptrTaskB");
    EXPECT_TRUE(readEmpty.IsNull()) << "an empty reference is stored as the null GUID";
}
