// Constraints: their defaults, how they are tied to their tasks, copying, and the text form of their
// kind in both directions.
#include "OxProjectConstraint.h"
#include "OxProjTaskConstType.h"
#include "OxProjectTask.h"

#include <gtest/gtest.h>

using namespace OX::OxProject;
using OX::OxCore::OxColor;

// Unlike a task, a constraint is not entered in the registry, so its GUID cannot be resolved to
// it. Passing a task to the constructor ties it to nothing; AddConstraint does that.
TEST(OxProjectConstraintTest, NewConstraintHasDefaultsAndNoParent) {
    OxProjectTask task;
    OxProjectConstraint constraint(&task);
    EXPECT_EQ(constraint.Get_enmConstraintType(), OxEndToBegin);
    EXPECT_EQ(constraint.Get_objColor(), OxColor(255, 255, 255, 255));
    EXPECT_EQ(constraint.Get_ptrParent(), nullptr) << "the parent argument is not kept";
    EXPECT_EQ(constraint.GetTaskAPtr(), nullptr);
    EXPECT_EQ(constraint.GetTaskBPtr(), nullptr);
    EXPECT_EQ(OxProjectObject::Get_ProjRefPtr(constraint.Get_objGUID()), nullptr) << "never registered";
}

TEST(OxProjectConstraintTest, AddConstraintMakesTheTaskItsFirstEnd) {
    OxProjectTask task;
    OxProjectTask other;
    // Fills slot 0, so the constraint under test lands at index 1 and the index check means
    // something.
    task.AddConstraint(new OxProjectConstraint());
    auto* constraint = new OxProjectConstraint();
    // The first end set here is replaced by AddConstraint, which also records the owning task.
    constraint->SetTaskAPtr(&other);
    task.AddConstraint(constraint);
    EXPECT_EQ(constraint->GetTaskAPtr(), &task);
    ASSERT_EQ(task.CountConstraints(), 2);
    EXPECT_EQ(task.GetConstPtr(1), constraint);
    EXPECT_EQ(constraint->Get_ptrOwnerTask(), &task);
    // A null is ignored and takes up no slot, unlike a null appended directly to a task's
    // collection of subtasks.
    task.AddConstraint(nullptr);
    EXPECT_EQ(task.CountConstraints(), 2);
}

// The link runs one way only: the target's count of referring constraints stays 0. Changing an end
// does not mark the constraint as modified, while changing its kind or colour does.
TEST(OxProjectConstraintTest, SettingTaskBTellsTheTaskNothingAndLeavesTheFlag) {
    OxProjectTask target;
    OxProjectConstraint constraint;
    constraint.SetTaskBPtr(&target);
    EXPECT_EQ(constraint.GetTaskBPtr(), &target);
    EXPECT_EQ(target.CountRefConstraints(), 0);
    EXPECT_FALSE(constraint.IsModified());
    // A null empties the second end, although the reference's own SetObjPtr would ignore it.
    constraint.SetTaskBPtr(nullptr);
    EXPECT_EQ(constraint.GetTaskBPtr(), nullptr);
    EXPECT_TRUE(constraint.Get_ptrTaskB().IsNull());
    constraint.Set_enmConstraintType(OxEndToEnd);
    EXPECT_TRUE(constraint.IsModified());
    // Cleared so that the next check sees the effect of the colour alone.
    constraint.SetModified(false);
    constraint.Set_objColor(OxColor(1, 2, 3, 4));
    EXPECT_TRUE(constraint.IsModified());
    constraint.Set_enmConstraintType(static_cast<OxProjTaskConstType>(9));
    EXPECT_EQ(static_cast<int>(constraint.Get_enmConstraintType()), 9) << "stored unchecked";
}

// Copy construction and assignment treat identity differently: the constructed copy shares the
// original's GUID, while an assigned constraint keeps its own. Both take over the ends, and
// neither adds the result to a task.
TEST(OxProjectConstraintTest, CopiesCarryBothReferencesAndTheKind) {
    OxProjectTask a;
    OxProjectTask b;
    a.AddConstraint(new OxProjectConstraint());
    OxProjectConstraint* original = a.GetConstPtr(0);
    original->SetTaskBPtr(&b);
    original->Set_enmConstraintType(OxBeginToBegin);
    original->Set_objColor(OxColor(10, 20, 30, 40));

    OxProjectConstraint copy(*original);
    EXPECT_EQ(copy.Get_objGUID(), original->Get_objGUID());
    EXPECT_EQ(copy.GetTaskAPtr(), &a);
    EXPECT_EQ(copy.GetTaskBPtr(), &b);
    EXPECT_EQ(copy.Get_enmConstraintType(), OxBeginToBegin);
    EXPECT_EQ(copy.Get_objColor(), OxColor(10, 20, 30, 40));
    EXPECT_EQ(copy.Get_ptrOwnerTask(), nullptr) << "the copy is in no collection";
    EXPECT_EQ(a.CountConstraints(), 1);

    OxProjectConstraint assigned;
    // Taken before the assignment as a copy, so it still holds the old GUID if the assignment were
    // to replace it.
    const auto identity = assigned.Get_objGUID();
    assigned = *original;
    EXPECT_EQ(assigned.Get_objGUID(), identity);
    EXPECT_EQ(assigned.GetTaskBPtr(), &b);
    // The code 29 shows that the reference was assigned member by member through its own operator;
    // a copy-constructed reference would carry 20.
    EXPECT_EQ(assigned.Get_ptrTaskB().Get_objType(), 29);
    EXPECT_EQ(assigned.Get_enmConstraintType(), OxBeginToBegin);
}

// Writing maps every number outside 0 to 3 to "OxEndToBegin", below the range as well as above it.
// Reading is strict: a text must match a name exactly or be empty.
TEST(OxProjectConstraintTest, KindTextForms) {
    struct Case {
        const char* name;
        int value;
        const char* text;
    };
    const Case toText[] = {
        {"end to begin", 0, "OxEndToBegin"},
        {"begin to end", 1, "OxBeginToEnd"},
        {"begin to begin", 2, "OxBeginToBegin"},
        {"end to end", 3, "OxEndToEnd"},
        {"a value beyond the four", 9, "OxEndToBegin"},
        {"a negative value", -1, "OxEndToBegin"},
    };
    for (const Case& c : toText)
        EXPECT_EQ(OxConstTypeToText(static_cast<OxProjTaskConstType>(c.value)), c.text) << c.name;

    struct ReadCase {
        const char* name;
        const char* text;
        bool known;
        int value; // the value read into a type that held OxBeginToEnd
    };
    // The return value tells a known text from an unknown one. The empty text counts as known and
    // gives 0, so callers cannot tell it from "OxEndToBegin".
    const ReadCase fromText[] = {
        {"each name gives its value", "OxEndToEnd", true, 3},
        {"first name", "OxEndToBegin", true, 0},
        {"the empty text gives end to begin", "", true, 0},
        {"another text leaves the type", "EndToEnd", false, 1},
        {"names are matched exactly", "oxendtoend", false, 1},
        {"no blanks are trimmed", " OxBeginToBegin", false, 1},
    };
    for (const ReadCase& c : fromText) {
        // Set anew for each case to 1, which none of the known texts here produces, so a 1
        // afterwards means the text left the type alone.
        OxProjTaskConstType type = OxBeginToEnd;
        EXPECT_EQ(OxConstTypeFromText(c.text, type), c.known) << c.name;
        EXPECT_EQ(static_cast<int>(type), c.value) << c.name;
    }
}
