// The element tree a plan is written into and read from: element names, order, type information and
// values, how reading treats item elements, and round trips of generated plans through the element
// tree and through XDL text.
#include "OxPlanGenerator.h"
#include "OxProjTaskConstType.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectTask.h"
#include "YonConstText.h"
#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonXDLReader.h"
#include "YonXDLWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace OX::OxProject;
using YON::YonElement;

namespace {

// Returns the names in stored order with repeats kept, so comparing the result with a literal list
// checks order, count and duplicates at once. The element is dereferenced unchecked; callers pass
// one known to exist.
std::vector<std::string> ChildNames(const YonElement* element) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < element->CountSubElements(); ++i)
        names.push_back(element->GetSubElement(i)->Get_strName());
    return names;
}

std::string Attribute(const YonElement* element, const char* name) {
    const YON::YonNode* attribute = element ? element->GetAttribute(name) : nullptr;
    return attribute ? attribute->Get_strValue() : std::string("<none>");
}

// The type name and the type tag of a member element.
std::string TypeOf(const YonElement* element) {
    return Attribute(element, "T") + " " + Attribute(element, "t");
}

// Saves into a fresh root, so two models give the same text only when everything they write is
// equal, GUIDs included. The writer is checked with EXPECT because the ASSERT macros return
// without a value and cannot be used in a function that returns a string; after a failure the text
// is still handed back.
std::string SaveToText(OxProjectModel& model) {
    YonElement root("m_objProject");
    model.Save(&root, "m_objProject", true);
    std::string text;
    YON::YonXDLWriter writer;
    EXPECT_EQ(writer.SaveXDLTree(&root, text, true), 1) << writer.Get_strError();
    return text;
}

// Copies source into target with the members of every object (its sub-elements other than items) in
// the reverse order, items in theirs, and after them a decoy of each member: an element of the same name
// whose values all differ (its own members in reverse order too). A decoy also follows each "G" and "N"
// attribute. Reading the copy gives the
// same plan only when members are taken in any order and only the first of each name counts.
void CopyReorderedWithDecoys(const YonElement& source, YonElement& target, bool decoy) {
    // The source's own type attribute decides which decoy value fits, so a decoy stays readable as
    // its type and would be taken over if a reader ever picked it. A leaf whose type is none of
    // those listed keeps its text.
    const std::string type = Attribute(&source, "T");
    std::string value = source.Get_strValue();
    // Only leaves are altered here, since an element with sub-elements gets its differences from
    // the recursion. A bool is flipped instead of set to a fixed value: "1" becomes "0" and
    // everything else becomes "1".
    if (decoy && source.CountSubElements() == 0) {
        if (type == "int")
            value = "4321";
        else if (type == "bool")
            value = value == "1" ? "0" : "1";
        else if (type == "YonString")
            value = "decoy";
        else if (type == "YonGUID128")
            value = "0badc0de-0000-4000-8000-000000000001";
        else if (type == "OxColor")
            value = "1,2,3,4";
    }
    // The value is set before any sub-element is added; for a genuine copy it is exactly the
    // source's.
    target.Set_strValue(value);
    for (std::size_t i = 0; i < source.CountAttributes(); ++i) {
        const std::string& name = source.AttributeName(i);
        const bool identity = name == "G" || name == "N";
        const std::string decoyText = name == "G" ? "0badc0de-0000-4000-8000-000000000002" : "decoy";
        // A genuine copy gets the true value first and the decoy text appended behind it under the
        // same name. Within a decoy element both carry the decoy text. The order matters: with the
        // appended attribute in front, a reader that takes the first one would get the wrong
        // identity.
        target.SetAttribute(name, decoy && identity ? decoyText : source.AttributeValue(i));
        if (identity)
            target.AppendConstAttribute(YON::YonConstText::Of(name), YON::YonConstText::Of(decoyText));
    }
    // Members and items are told apart by "IT_" anywhere in the name, the same rule that reading a
    // collection follows. They need different treatment because the position of an item carries
    // meaning, while that of a member must not.
    std::vector<const YonElement*> members;
    std::vector<const YonElement*> items;
    for (std::size_t i = 0; i < source.CountSubElements(); ++i) {
        const YonElement* sub = source.GetSubElement(i);
        (sub->Get_strName().find("IT_") == std::string::npos ? members : items).push_back(sub);
    }
    // With members A and B and items 0 and 1, a genuine copy comes out as B, A, 0, 1, A, B, where
    // the last two are decoys. Each recursive call finishes before the next sibling is added, so
    // the reference to the new element is used only while it is the latest one.
    for (auto member = members.rbegin(); member != members.rend(); ++member)
        CopyReorderedWithDecoys(**member, *target.AddSubElement((*member)->Get_strName()), decoy);
    // Items inherit the decoy flag, so a decoy collection is filled with decoy items that would
    // show up as wrong tasks if it were read.
    for (const YonElement* item : items)
        CopyReorderedWithDecoys(*item, *target.AddSubElement(item->Get_strName()), decoy);
    // Decoys must come last, because the first element of a name is the one that counts. A decoy
    // gets no decoys of its own, which limits the growth to two copies of a member per genuine
    // parent.
    if (!decoy)
        for (const YonElement* member : members)
            CopyReorderedWithDecoys(*member, *target.AddSubElement(member->Get_strName()), true);
}

} // namespace

// An empty plan still writes both collections, as typed elements without items. A null element
// makes Save and Load return 0, while a successful call returns 1.
TEST(OxPlanElementTreeTest, EmptyPlanWritesItsDatesAndBothCollections) {
    OxProjectModel model;
    model.Set_strName("Empty");
    YonElement root("m_objProject");
    EXPECT_EQ(model.Save(nullptr, "m_objProject", true), 0);
    EXPECT_EQ(model.Save(&root, "m_objProject", true), 1);
    // The whole list is compared, so a member that is added, dropped or moved fails here. The
    // project's name is not among the sub-elements, yet the read at the end of this test gets it
    // back, so it travels outside them.
    EXPECT_EQ(ChildNames(&root),
              (std::vector<std::string>{"m_objStart", "m_objEnd", "m_arrTaskColl", "m_arrConstraintColl"}));
    EXPECT_EQ(Attribute(&root, "T"), "<none>") << "the root carries no type information";
    const YonElement* start = root.GetSubElement("m_objStart");
    EXPECT_EQ(Attribute(start, "t"), "YON_BASE");
    EXPECT_EQ(ChildNames(start),
              (std::vector<std::string>{"m_intYear", "m_intMonth", "m_intDay", "m_intHour", "m_intMinute"}));
    EXPECT_EQ(start->GetSubElement("m_intYear")->Get_strValue(), "1900");
    EXPECT_EQ(TypeOf(start->GetSubElement("m_intMinute")), "int CPP_INT");
    for (const char* name : {"m_arrTaskColl", "m_arrConstraintColl"}) {
        const YonElement* collection = root.GetSubElement(name);
        EXPECT_EQ(TypeOf(collection), "Yon1DList YON_CONTAINER") << name;
        EXPECT_EQ(collection->CountSubElements(), 0u) << name;
    }

    // Read into a second model, whose name can only have come from the element tree.
    OxProjectModel read;
    EXPECT_EQ(read.Load(nullptr, "m_objProject"), 0);
    EXPECT_EQ(read.Load(&root, "m_objProject"), 1);
    EXPECT_EQ(read.Get_strName(), "Empty") << "the project's name survives";
    EXPECT_EQ(read.CountSubTasks(), 0);
}

// Builds one parent with two subtasks and a constraint from the parent to the second of them,
// checks the elements written, then reads them back. The constraint's far end is a subtask of its
// own owner, so the reference has to be matched with a task created during the same read.
TEST(OxPlanElementTreeTest, TaskAndConstraintLayout) {
    OxProjectModel model;
    OxProjectTask* task = model.CreateSubTask("Parent");
    task->Set_blnDerived(true);
    OxProjectTask* first = task->CreateSubTask("First");
    OxProjectTask* second = task->CreateSubTask("Second");
    auto* constraint = new OxProjectConstraint(task);
    constraint->Set_strName("Parent_TO_Second");
    constraint->Set_enmConstraintType(OxEndToEnd);
    task->AddConstraint(constraint);
    // Adding the constraint has already made the parent its first end, so only the second end is
    // set by hand.
    constraint->SetTaskBPtr(second);
    YonElement root("m_objProject");
    model.Save(&root, "m_objProject", true);

    const YonElement* item = root.GetSubElement("m_arrTaskColl")->GetSubElement("IT_0");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Attribute(item, "t"), "YON_BASE_PTR");
    EXPECT_EQ(ChildNames(item),
              (std::vector<std::string>{"m_strName", "m_blnDerived", "m_objStart", "m_objEnd", "m_objColor",
                                        "m_arrSubTasks", "m_arrConstraints"}));
    EXPECT_EQ(item->GetSubElement("m_strName")->Get_strValue(), "Parent");
    EXPECT_EQ(TypeOf(item->GetSubElement("m_strName")), "YonString YON_STRING");
    EXPECT_EQ(TypeOf(item->GetSubElement("m_blnDerived")), "bool CPP_BOOL");
    EXPECT_EQ(item->GetSubElement("m_blnDerived")->Get_strValue(), "1");
    EXPECT_EQ(Attribute(item->GetSubElement("m_objColor"), "T"), "OxColor");
    const YonElement* subTasks = item->GetSubElement("m_arrSubTasks");
    EXPECT_EQ(TypeOf(subTasks), "StlVector STL_CONTAINER");
    EXPECT_EQ(ChildNames(subTasks), (std::vector<std::string>{"IT_0", "IT_1"}));
    EXPECT_EQ(subTasks->GetSubElement("IT_1")->GetSubElement("m_strName")->Get_strValue(), "Second");

    const YonElement* stored = item->GetSubElement("m_arrConstraints")->GetSubElement("IT_0");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(ChildNames(stored),
              (std::vector<std::string>{"m_strName", "m_enmConstraintType", "m_ptrTaskA", "m_ptrTaskB"}));
    // The kind is stored by its enumerator's name, not by its number, so renaming an enumerator's
    // text would change what stored plans mean.
    EXPECT_EQ(stored->GetSubElement("m_enmConstraintType")->Get_strValue(), "OxEndToEnd");
    EXPECT_EQ(TypeOf(stored->GetSubElement("m_ptrTaskB")), "OxProjObjectAggPtr YON_BASE");
    // A reference is stored as the GUID of its target and not as a copy of the task, which is why
    // GUIDs have to survive the read for constraints to work.
    EXPECT_EQ(stored->GetSubElement("m_ptrTaskB")->GetSubElement("m_objGUID")->Get_strValue(),
              second->Get_objGUID().toStdString());
    EXPECT_EQ(stored->GetSubElement("m_ptrTaskA")->GetSubElement("m_objGUID")->Get_strValue(),
              task->Get_objGUID().toStdString());

    // Read alone (the tasks saved are gone), the plan keeps its GUIDs.
    const YON::YonGUID128 firstGuid = first->Get_objGUID();
    model.DeleteAllSubTasks();
    OxProjectModel read;
    read.Load(&root, "m_objProject");
    ASSERT_EQ(read.CountSubTasks(), 1);
    OxProjectTask* parent = read.GetSubTaskPtr(0);
    EXPECT_EQ(parent->Get_strName(), "Parent");
    EXPECT_TRUE(parent->Get_blnDerived());
    ASSERT_EQ(parent->CountSubTasks(), 2);
    EXPECT_EQ(parent->GetSubTaskPtr(0)->Get_strName(), "First");
    EXPECT_EQ(parent->GetSubTaskPtr(1)->Get_strName(), "Second");
    EXPECT_EQ(parent->GetSubTaskPtr(0)->Get_objGUID(), firstGuid);
    ASSERT_EQ(parent->CountConstraints(), 1);
    EXPECT_EQ(parent->GetConstPtr(0)->Get_enmConstraintType(), OxEndToEnd);
    EXPECT_EQ(parent->GetConstPtr(0)->Get_strName(), "Parent_TO_Second");
    // Compares addresses, not names: the reference must lead to the very task object this read
    // created.
    EXPECT_EQ(parent->GetConstPtr(0)->GetTaskBPtr(), parent->GetSubTaskPtr(1)) << "resolved to the task read";
}

// The number in an item's name has no effect on reading: IT_7 comes before IT_0 because its
// element does. What counts is that the name contains "IT_", which lets xIT_3 in and keeps "other"
// out.
TEST(OxPlanElementTreeTest, ItemsAreReadInElementOrderWhereverTheirNameHoldsIT) {
    YonElement root("m_objProject");
    YonElement* tasks = root.AddSubElement("m_arrTaskColl");
    // Each pair is the element's name and the name of the task saved into it.
    const char* names[][2] = {{"IT_7", "seventh first"},
                              {"IT_0", "zeroth second"},
                              {"other", "skipped"},
                              {"xIT_3", "prefixed third"}};
    for (const auto& entry : names) {
        // Lives for one turn of the loop only, so none of these tasks exists any more when the
        // model is read.
        OxProjectTask task;
        task.Set_strName(entry[1]);
        task.Save(tasks->AddSubElement(entry[0]), entry[0], true);
    }
    YonElement* sparse = tasks->AddSubElement("IT_9"); // only a name: every other member keeps its default
    YON::GetOrMakeElement(sparse, "m_strName")->Set_strValue("sparse");

    OxProjectModel model;
    model.CreateSubTask("already there");
    model.Load(&root, "m_objProject");
    // One task was there before, and four of the five elements qualify as items: 1 + 4 = 5.
    ASSERT_EQ(model.CountSubTasks(), 5);
    EXPECT_EQ(model.GetSubTaskPtr(0)->Get_strName(), "already there") << "read tasks are appended";
    EXPECT_EQ(model.GetSubTaskPtr(1)->Get_strName(), "seventh first");
    EXPECT_EQ(model.GetSubTaskPtr(2)->Get_strName(), "zeroth second");
    EXPECT_EQ(model.GetSubTaskPtr(3)->Get_strName(), "prefixed third");
    OxProjectTask* defaults = model.GetSubTaskPtr(4);
    EXPECT_EQ(defaults->Get_strName(), "sparse");
    // This is the end date a task starts with, not the 1900 default of a plain date, so a missing
    // m_objEnd element leaves the task's own value alone.
    EXPECT_EQ(defaults->Get_objEnd().GetYYYYMMDD(), "2016/5/25");
    EXPECT_EQ(defaults->CountSubTasks(), 0);
}

// Each kind goes through Save and Load, then single texts go through Load alone. The value 9
// matches no enumerator: it is written as "OxEndToBegin" and so comes back as 0, which means the
// round trip does not preserve it.
TEST(OxPlanElementTreeTest, KindTextsBothWays) {
    struct Case {
        const char* name;
        int stored;
        const char* written;
    };
    const Case cases[] = {{"end to end", 3, "OxEndToEnd"},
                          {"begin to end", 1, "OxBeginToEnd"},
                          {"a value beyond the four", 9, "OxEndToBegin"}};
    for (const Case& c : cases) {
        OxProjectConstraint constraint;
        constraint.Set_enmConstraintType(static_cast<OxProjTaskConstType>(c.stored));
        YonElement element("IT_0");
        constraint.Save(&element, "IT_0", true);
        EXPECT_EQ(element.GetSubElement("m_enmConstraintType")->Get_strValue(), c.written) << c.name;
        OxProjectConstraint read;
        // Preset to 2, a value that none of the cases expects back, so a Load that left the kind
        // untouched would fail in each of them.
        read.Set_enmConstraintType(OxBeginToBegin);
        read.Load(&element, "IT_0");
        EXPECT_EQ(static_cast<int>(read.Get_enmConstraintType()), c.stored == 9 ? 0 : c.stored) << c.name;
    }
    struct ReadCase {
        const char* name;
        const char* text;
        int read; // into a constraint holding OxBeginToBegin
    };
    // The two cases separate an empty text, which sets the kind to 0, from an unknown one, which
    // keeps the 2 held before.
    const ReadCase reads[] = {{"the empty text reads as end to begin", "", 0},
                              {"an unknown text leaves the type", "Sideways", 2}};
    for (const ReadCase& c : reads) {
        YonElement element("IT_0");
        YON::GetOrMakeElement(&element, "m_enmConstraintType")->Set_strValue(c.text);
        OxProjectConstraint read;
        read.Set_enmConstraintType(OxBeginToBegin);
        read.Load(&element, "IT_0");
        EXPECT_EQ(static_cast<int>(read.Get_enmConstraintType()), c.read) << c.name;
    }
}

// The stored GUID of the first end is that of a foreign task, and reading must still tie the
// constraint to the task that holds it.
TEST(OxPlanElementTreeTest, TaskAIsTheOwningTaskWhateverWasStored) {
    OxProjectTask owner;
    OxProjectTask stranger;
    auto* constraint = new OxProjectConstraint(&owner);
    owner.AddConstraint(constraint);
    // Has to follow AddConstraint, which makes the owner the first end and would overwrite the
    // stranger.
    constraint->SetTaskAPtr(&stranger);
    YonElement element("IT_0");
    owner.Save(&element, "IT_0", true);
    // Makes sure the stranger's GUID really was written; otherwise the last check would pass
    // without proving that reading disregards it.
    ASSERT_EQ(element.GetSubElement("m_arrConstraints")
                  ->GetSubElement("IT_0")
                  ->GetSubElement("m_ptrTaskA")
                  ->GetSubElement("m_objGUID")
                  ->Get_strValue(),
              stranger.Get_objGUID().toStdString());
    OxProjectModel model;
    OxProjectTask* read = model.CreateSubTask("NewTask");
    read->Load(&element, "IT_0");
    ASSERT_EQ(read->CountConstraints(), 1);
    EXPECT_EQ(read->GetConstPtr(0)->GetTaskAPtr(), read);
}

// A constraint held by the model itself is lost in a round trip, while one held by a task is kept.
// One constraint with a second end and one without are saved, and both are written as items.
TEST(OxPlanElementTreeTest, ProjectLevelConstraintsAreWrittenButNotRead) {
    OxProjectModel model;
    OxProjectTask* task = model.CreateSubTask("A");
    model.CreateConstraint()->SetTaskBPtr(task);
    model.CreateConstraint();
    YonElement root("m_objProject");
    model.Save(&root, "m_objProject", true);
    EXPECT_EQ(ChildNames(root.GetSubElement("m_arrConstraintColl")),
              (std::vector<std::string>{"IT_0", "IT_1"}));
    OxProjectModel read;
    read.Load(&root, "m_objProject");
    EXPECT_EQ(read.CountSubTasks(), 1);
    EXPECT_EQ(read.CountConstraints(), 0);
}

// An item's number is its slot in the collection, so the null in slot 1 writes nothing and the
// third slot stays IT_2 instead of moving up to IT_1.
TEST(OxPlanElementTreeTest, NullSlotsLeaveGapsInTheItemNumbers) {
    OxProjectTask task;
    task.CreateSubTask("first");
    task.GetSubTaskCollPtr()->Append(nullptr);
    task.CreateSubTask("third");
    YonElement element("IT_0");
    task.Save(&element, "IT_0", true);
    EXPECT_EQ(ChildNames(element.GetSubElement("m_arrSubTasks")), (std::vector<std::string>{"IT_0", "IT_2"}));
}

TEST(OxPlanElementTreeTest, ContentsFlag) {
    // Tasks and the model write their members whatever they are given; constraints and references
    // pass the flag on, so without contents their references are typed but empty elements.
    OxProjectTask task;
    auto* constraint = new OxProjectConstraint(&task);
    task.AddConstraint(constraint);
    YonElement taskElement("IT_0");
    task.Save(&taskElement, "IT_0", false);
    EXPECT_EQ(ChildNames(taskElement.GetSubElement("m_objStart")).size(), 5u);
    const YonElement* stored = taskElement.GetSubElement("m_arrConstraints")->GetSubElement("IT_0");
    ASSERT_NE(stored, nullptr);
    // The single sub-element is the GUID. The task was saved without contents but still handed
    // true to its constraints, in contrast to the direct Save of the same constraint below.
    EXPECT_EQ(ChildNames(stored->GetSubElement("m_ptrTaskA")).size(), 1u) << "the task passed true on";

    YonElement constraintElement("IT_0");
    constraint->Save(&constraintElement, "IT_0", false);
    const YonElement* taskA = constraintElement.GetSubElement("m_ptrTaskA");
    ASSERT_NE(taskA, nullptr);
    EXPECT_EQ(TypeOf(taskA), "OxProjObjectAggPtr YON_BASE");
    EXPECT_EQ(taskA->CountSubElements(), 0u);
    EXPECT_EQ(constraintElement.GetSubElement("m_strName")->Get_strValue(), "")
        << "values are written anyway";
}

// Covers a full round trip and then an element that holds only part of a date.
TEST(OxPlanElementTreeTest, DateReadsItsFieldsWithoutSetters) {
    OxDateTime date;
    date.Set_intYear(2024);
    date.Set_intMonth(2);
    date.Set_intDay(29);
    date.Set_intHour(13);
    date.Set_intMinute(45);
    YonElement element("m_objStart");
    EXPECT_EQ(date.Save(nullptr, "m_objStart", true), 0);
    EXPECT_EQ(date.Save(&element, "m_objStart", false), 1)
        << "the ints are values: written without contents too";
    std::vector<std::string> values;
    for (std::size_t i = 0; i < element.CountSubElements(); ++i)
        values.push_back(element.GetSubElement(i)->Get_strValue());
    EXPECT_EQ(values, (std::vector<std::string>{"2024", "2", "29", "13", "45"}));

    OxDateTime read;
    EXPECT_EQ(read.Load(nullptr, "m_objStart"), 0);
    EXPECT_EQ(read.Load(&element, "m_objStart"), 1);
    EXPECT_EQ(read.GetYYYYMMDD(), "2024/2/29");
    EXPECT_EQ(read.Get_intHour(), 13);
    EXPECT_EQ(read.Get_intMinute(), 45);
    // Loading leaves the modified flag off, so a date just read does not look like one the user
    // has changed.
    EXPECT_FALSE(read.IsModified());

    YonElement partial("m_objEnd");
    // The month is taken without a range check, the unreadable day keeps its 1 and the absent year
    // its 1900, which gives 1900/13/1.
    YON::GetOrMakeElement(&partial, "m_intMonth")->Set_strValue(13);
    YON::GetOrMakeElement(&partial, "m_intDay")->Set_strValue("not a number");
    OxDateTime kept;
    kept.Load(&partial, "m_objEnd");
    EXPECT_EQ(kept.GetYYYYMMDD(), "1900/13/1") << "only what is there and readable is taken";
}

TEST(OxPlanElementTreeTest, GeneratedPlansRoundTripToTheSameText) {
    // What a row shows of its task, and the name of the task its constraint reaches.
    const auto rows = [](OxProjectModel& model) {
        // The rows are only as current as the last sync, so this comes before Size and GetDataPtr
        // are used.
        model.UpdateSyncModel();
        std::vector<std::string> shown;
        // Every seventh row is enough of a sample: for 250 rows these are rows 0, 7 and so on up
        // to 245, 36 in all.
        for (unsigned row = 0; row < model.Size(); row += 7) {
            auto* task = static_cast<OxProjectTask*>(model.GetDataPtr(row));
            std::string line = task->Get_strName() + " " + task->Get_objEnd().GetYYYYMMDD() + " " +
                               std::to_string(task->Get_objColor().Get_intRed()) + "," +
                               std::to_string(task->Get_objColor().Get_intGreen()) + "," +
                               std::to_string(task->Get_objColor().Get_intBlue()) + " " +
                               std::to_string(task->CountConstraints());
            // Going through the pointer to the target's name forces the reference to resolve,
            // which comparing stored GUIDs alone would not show.
            if (task->CountConstraints() == 1)
                line += " -> " + task->GetConstPtr(0)->GetTaskBPtr()->Get_strName();
            shown.push_back(line);
        }
        return shown;
    };
    for (const auto shape : {OxPlanGenerator::Tree, OxPlanGenerator::Flat}) {
        SCOPED_TRACE(shape == OxPlanGenerator::Tree ? "tree" : "flat");
        // The plan is read back once its tasks are gone, as into a program just started: beside them its
        // tasks would take fresh GUIDs.
        auto original = std::make_unique<OxProjectModel>();
        original->Set_strName("Generated");
        OxPlanGenerator(250, shape).BuildInto(*original);
        const std::string text = SaveToText(*original);
        YonElement root("m_objProject");
        original->Save(&root, "m_objProject", true);
        // The text, the tree and these strings are all taken before the model is destroyed; they
        // are copies and stay valid after it is gone.
        const std::vector<std::string> originalRows = rows(*original);
        // Relies on the sync done inside rows just before, and confirms that the generator made as
        // many tasks as asked for.
        ASSERT_EQ(original->Size(), 250u);
        original.reset();

        // Through the element tree.
        {
            // The enclosing block matters: this model and its tasks must be gone before the text
            // is read below, or the second read would meet the same GUIDs still in use and hand
            // out fresh ones.
            OxProjectModel fromTree;
            fromTree.Load(&root, "m_objProject");
            YonElement again("m_objProject");
            fromTree.Save(&again, "m_objProject", true);
            EXPECT_TRUE(again.IsSameTree(root));
        }

        // Through the text, read back with every line end removed.
        std::string flattened;
        // Shows that the reader does not depend on the writer's line breaks.
        for (char c : text)
            if (c != '\n' && c != '\r')
                flattened += c;
        YonElement parsed("m_objProject");
        YON::YonElementIndex index;
        YON::YonXDLReader reader;
        ASSERT_EQ(reader.LoadXDLTree(&parsed, flattened, index), 1) << reader.Get_strError();
        OxProjectModel fromText;
        fromText.Load(&parsed, "m_objProject");
        EXPECT_EQ(SaveToText(fromText), text);
        EXPECT_EQ(fromText.Get_strName(), "Generated");
        // Equal text shows that the same GUIDs were written; equal rows show in addition that the
        // sampled references lead to tasks with the right names in the new model.
        EXPECT_EQ(rows(fromText), originalRows);
    }
}

// The plan is read twice, once as written and once from the scrambled copy, and both reads must
// save to the original text.
TEST(OxPlanElementTreeTest, MembersAreReadInAnyOrderAndOnlyTheFirstOfEachNameCounts) {
    auto original = std::make_unique<OxProjectModel>();
    OxPlanGenerator(60, OxPlanGenerator::Tree).BuildInto(*original);
    const std::string text = SaveToText(*original);
    // Without a constraint in the plan, the decoys of references and kinds would never be
    // exercised.
    ASSERT_NE(text.find("m_ptrTaskB"), std::string::npos) << "the plan has constraints";
    YonElement root("m_objProject");
    original->Save(&root, "m_objProject", true);
    original.reset();
    YonElement reordered("m_objProject");
    CopyReorderedWithDecoys(root, reordered, false);
    // Guards the helper itself: the four members reversed, then their decoys in the original
    // order. The root has no items to stand between them.
    ASSERT_EQ(ChildNames(&reordered),
              (std::vector<std::string>{"m_arrConstraintColl", "m_arrTaskColl", "m_objEnd", "m_objStart",
                                        "m_objStart", "m_objEnd", "m_arrTaskColl", "m_arrConstraintColl"}));

    int results[2] = {};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as written" : "reordered with decoys");
        // Declared inside the loop so that the first pass's tasks are gone before the second pass
        // reads the same GUIDs; otherwise the second text would differ.
        OxProjectModel read;
        results[pass] = read.Load(pass == 0 ? &root : &reordered, "m_objProject");
        EXPECT_EQ(SaveToText(read), text);
    }
    // Load's return value is compared between the passes instead of with a fixed number, so decoys
    // must not alter it either.
    EXPECT_EQ(results[1], results[0]);
}
