/*
 * Makes random changes to the XML text of a plan while keeping it well-formed, so that the mutated
 * text gets past an XML parser to the code that interprets it. Mutate applies one or more edits to
 * a text, and CrossOver copies a subtree from a second one. Both parse into a pugixml document,
 * edit the tree and write it back; a text that does not parse is left as it was and gives false.
 * Tasks and constraints are recognised by element names alone, and the random choices all come
 * from the one generator behind Pick.
 */
#include "OxPlanMutator.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace OxFuzz {

namespace {

using pugi::xml_document;
using pugi::xml_node;

// What a plan's elements are called (the names its readers look for).
constexpr const char* kTaskColl = "m_arrTaskColl";
// Together with kTaskColl this is a collection whose items count as tasks; see IsTask.
constexpr const char* kSubTasks = "m_arrSubTasks";
constexpr const char* kConstraints = "m_arrConstraints";
constexpr const char* kTaskA = "m_ptrTaskA";
constexpr const char* kTaskB = "m_ptrTaskB";
constexpr const char* kGuid = "m_objGUID";

// A task and a constraint as the planner writes them, for the mutations that add one (GUIDs filled in).
constexpr const char* kTaskTemplate =
    R"(<IT_0 T="OxObject" t="YON_BASE_PTR" G="" N="Added">)"
    R"(<m_strName T="YonString" t="YON_STRING" v="Added"/><m_blnDerived T="bool" t="CPP_BOOL" v="0"/>)"
    R"(<m_objStart T="OxObject" t="YON_BASE"><m_intYear T="int" t="CPP_INT" v="2016"/>)"
    R"(<m_intMonth T="int" t="CPP_INT" v="2"/><m_intDay T="int" t="CPP_INT" v="1"/>)"
    R"(<m_intHour T="int" t="CPP_INT" v="0"/><m_intMinute T="int" t="CPP_INT" v="0"/></m_objStart>)"
    R"(<m_objEnd T="OxObject" t="YON_BASE"><m_intYear T="int" t="CPP_INT" v="2016"/>)"
    R"(<m_intMonth T="int" t="CPP_INT" v="3"/><m_intDay T="int" t="CPP_INT" v="1"/>)"
    R"(<m_intHour T="int" t="CPP_INT" v="0"/><m_intMinute T="int" t="CPP_INT" v="0"/></m_objEnd>)"
    R"(<m_objColor T="OxColor" t="YON_BASE" v="80,160,80,255"/>)"
    R"(<m_arrSubTasks T="StlVector" t="STL_CONTAINER" TObj="YON_BASE_PTR" TObjD="1" D="1"/>)"
    R"(<m_arrConstraints T="StlVector" t="STL_CONTAINER" TObj="YON_BASE_PTR" TObjD="1" D="1"/></IT_0>)";
// The reference GUIDs are empty but their "v" attributes must exist: AppendConstraint fills them
// with set_value, which does nothing on a missing attribute.
constexpr const char* kConstraintTemplate =
    R"(<IT_0 T="OxObject" t="YON_BASE_PTR" G="" N="Link"><m_strName T="YonString" t="YON_STRING" v="Link"/>)"
    R"(<m_enmConstraintType T="YonString" t="YON_STRING" v="OxEndToBegin"/>)"
    R"(<m_ptrTaskA T="OxProjObjectAggPtr" t="YON_BASE"><m_objGUID T="YonGUID128" t="YON_GUID128" v=""/>)"
    R"(</m_ptrTaskA><m_ptrTaskB T="OxProjObjectAggPtr" t="YON_BASE">)"
    R"(<m_objGUID T="YonGUID128" t="YON_GUID128" v=""/></m_ptrTaskB></IT_0>)";
// For tasks that have no constraint collection yet; AppendConstraint adds it together with its
// type attributes.
constexpr const char* kCollectionTemplate =
    R"(<m_arrConstraints T="StlVector" t="STL_CONTAINER" TObj="YON_BASE_PTR" TObjD="1" D="1"/>)";

// Class names and basic types side by side, plus an empty name and one that no class has, so that
// an element can claim a type that does not fit its content.
constexpr std::array kTypeNames = {"OxObject",   "OxProjectTask", "OxProjectConstraint", "int",
                                   "bool",       "YonString",     "YonGUID128",          "OxColor",
                                   "StlVector",  "Yon1DList",     "OxProjObjectAggPtr",  "",
                                   "OxDateTime", "NoSuchClass"};
constexpr std::array kTypeTags = {"CPP_INT",     "CPP_BOOL",      "YON_STRING",    "YON_BASE", "YON_BASE_PTR",
                                  "YON_GUID128", "YON_CONTAINER", "STL_CONTAINER", "",         "?"};
// Both ends of the 32-bit int range and the numbers just outside them, with texts that are only
// partly plain decimal, such as " 5", "1e9", "0x10" and "+7".
constexpr std::array kInts = {"-2147483648", "2147483647", "0",   "-1",   "13",          "32",
                              "99999999999", "",           "1e9", " 5",   "0x10",        "2147483648",
                              "-2147483649", "12",         "31",  "1900", "-2147483647", "+7"};
constexpr std::array kBools = {"0", "1", "2", "-1", "true", ""};
// The task template writes a colour as four numbers. These vary the count (three, five, none) as
// well as the size, sign and kind of the parts.
constexpr std::array kColors = {"255,255,255,255", "256,0,0,0",          "-1,-1,-1,-1", "1,2,3", "",
                                "a,b,c,d",         "2147483647,0,0,255", "0,0,0,0,0"};
// The first four entries are the proper kinds, and AppendConstraint relies on that by choosing
// with Pick(4). Add further odd values behind them.
constexpr std::array kConstTypes = {
    "OxEndToBegin", "OxBeginToEnd", "OxBeginToBegin", "OxEndToEnd", "", "OxEndToEndX", "9"};
// Includes markup characters that have to be escaped on writing, and leading or trailing
// whitespace.
constexpr std::array kTexts = {"", "A", "<&\"'>", "\t \t", "\xc3\xa9t\xc3\xa9", "IT_", "NewTask", " x "};

// Matches "IT_" anywhere in the name, so "xIT_1", which RenameElement can give, counts as an item
// name while "IT" does not.
bool HasItemName(xml_node node) { return std::strstr(node.name(), "IT_") != nullptr; }

bool NameIs(xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// What counts as a task depends on the parent's name too: renaming a collection, or moving an item
// out of one, makes its items stop being tasks for later mutations.
bool IsTask(xml_node node) {
    return HasItemName(node) && (NameIs(node.parent(), kTaskColl) || NameIs(node.parent(), kSubTasks));
}

bool IsConstraint(xml_node node) { return HasItemName(node) && NameIs(node.parent(), kConstraints); }

/// Every element below the document (the root included), in document order, without recursion.
std::vector<xml_node> Elements(const xml_document& doc) {
    std::vector<xml_node> elements;
    std::vector<xml_node> pending;
    // Children are pushed last to first, so the stack hands them out first to last. With an
    // element's children pushed right after it is taken, this gives document order and puts the
    // document element at index 0, which the callers use to spare it.
    for (xml_node child = doc.last_child(); child; child = child.previous_sibling())
        pending.push_back(child);
    while (!pending.empty()) {
        xml_node node = pending.back();
        pending.pop_back();
        // Leaves out the XML declaration, text and other nodes that are not elements.
        if (node.type() != pugi::node_element)
            continue;
        elements.push_back(node);
        for (xml_node child = node.last_child(); child; child = child.previous_sibling())
            pending.push_back(child);
    }
    return elements;
}

// The result holds handles into doc, not copies, so edits made through them change the document.
// It is empty when nothing matches, which callers must check before calling Pick with its size.
template <typename Keep> std::vector<xml_node> Filter(const xml_document& doc, Keep&& keep) {
    std::vector<xml_node> kept;
    for (xml_node node : Elements(doc))
        if (keep(node))
            kept.push_back(node);
    return kept;
}

// A node counts as being within itself. The walk ends when parent() of the document gives a null
// node.
bool IsWithin(xml_node node, xml_node ancestor) {
    for (; node; node = node.parent())
        if (node == ancestor)
            return true;
    return false;
}

/// The GUID element of a constraint's reference (member is kTaskA or kTaskB), made when missing.
xml_node ReferenceGuid(xml_node constraint, const char* member) {
    xml_node reference = constraint.child(member);
    if (!reference)
        reference = constraint.append_child(member);
    // An element made here has no "v" yet, so callers that cannot rely on the template use
    // SetAttribute, which adds it.
    xml_node guid = reference.child(kGuid);
    if (!guid)
        guid = reference.append_child(kGuid);
    return guid;
}

void SetAttribute(xml_node node, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(value.c_str());
}

// The default options turn tabs and line breaks in attribute values into spaces. That is switched
// off so such characters survive parsing, and the declaration is kept as a node so that it is
// written again.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_declaration) & ~static_cast<unsigned>(pugi::parse_wconv_attribute);

// Demands a document element as well as a successful parse. Elements is therefore never empty for
// a parsed document, and RenameElement, SwapSiblings and CrossOver pick from it without a check.
bool Parse(const std::string& text, xml_document& doc) {
    return doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8) &&
           doc.document_element();
}

std::string Write(const xml_document& doc) {
    struct Out : pugi::xml_writer {
        std::string text;
        void write(const void* data, std::size_t size) override {
            text.append(static_cast<const char*>(data), size);
        }
    } out;
    // Raw format adds no indentation or line breaks, and the second flag keeps save from putting
    // in a declaration when the input had none.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // A declaration the input had is written by save itself (it is a node of the document).
    return std::move(out.text);
}

/// Appends a copy of proto to parent (after sibling when given). A copy into proto's own subtree is made
/// from a copy taken first.
void CopyInto(xml_node parent, xml_node proto, xml_node after) {
    // Declared outside the branch because proto may point into it until the copy has been made.
    xml_document spare;
    if (IsWithin(parent, proto)) {
        spare.append_copy(proto);
        proto = spare.first_child();
    }
    if (after)
        parent.insert_copy_after(proto, after);
    else
        parent.append_copy(proto);
}

} // namespace

// Gives an index from 0 to count - 1. The count must be at least 1: with 0 the subtraction wraps
// to the largest size_t, and the result would be far outside the list.
std::size_t OxPlanMutator::Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(m_objRandom);
}

std::string OxPlanMutator::FreshGuid() {
    static const char digits[] = "0123456789abcdef";
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        // Here i counts digits, not characters, so the hyphens come after 8, 12, 16 and 20 digits
        // and the groups are 8-4-4-4-12 long. The digits are drawn through Pick, so the same
        // generator state gives the same GUID.
        if (i == 8 || i == 12 || i == 16 || i == 20)
            guid += '-';
        guid += digits[Pick(16)];
    }
    return guid;
}

bool OxPlanMutator::Mutate(std::string& text) {
    xml_document doc;
    if (!Parse(text, doc))
        return false;
    // Between one and three mutations are intended.
    const std::size_t count = 1 + Pick(3);
    bool changed = false;
    // A mutation can find nothing to work on and return false, so this tries until one succeeds,
    // at most count * 4 times. With a count of 3 that is up to 12 attempts here and two more calls
    // below, whose results do not matter.
    for (std::size_t i = 0; i < count * 4 && !changed; ++i)
        changed = MutateOnce(doc);
    for (std::size_t i = 1; i < count; ++i)
        MutateOnce(doc);
    text = Write(doc);
    return true;
}

// Copies one subtree of other into text, at the end of the chosen parent. Both documents stay
// alive until the copy is made, since the nodes in the lists are handles into them.
bool OxPlanMutator::CrossOver(std::string& text, const std::string& other) {
    xml_document doc;
    xml_document donor;
    if (!Parse(text, doc) || !Parse(other, donor))
        return false;
    std::vector<xml_node> from = Elements(donor);
    std::vector<xml_node> to = Elements(doc);
    // A task of the donor goes into a task collection when there are both, else anything anywhere.
    std::vector<xml_node> tasks;
    std::copy_if(from.begin(), from.end(), std::back_inserter(tasks), IsTask);
    std::vector<xml_node> collections;
    std::copy_if(to.begin(), to.end(), std::back_inserter(collections),
                 [](xml_node node) { return NameIs(node, kTaskColl) || NameIs(node, kSubTasks); });
    // When both lists have entries, three out of four runs copy a task into a task collection. The
    // rest copy any element into any other, which can be the donor's whole tree.
    if (!tasks.empty() && !collections.empty() && Pick(4) != 0)
        collections[Pick(collections.size())].append_copy(tasks[Pick(tasks.size())]);
    else
        to[Pick(to.size())].append_copy(from[Pick(from.size())]);
    text = Write(doc);
    return true;
}

// The case numbers serve as weights: duplicating, moving and changing a value have two of the
// sixteen each, the others one. A false result means that the document had nothing the chosen
// mutation could use.
bool OxPlanMutator::MutateOnce(xml_document& doc) {
    switch (Pick(16)) {
    case 0:
    case 1:
        return DuplicateSubtree(doc);
    case 2:
    case 3:
        return MoveSubtree(doc);
    case 4:
        return DeleteSubtree(doc);
    case 5:
        return StealGuid(doc);
    case 6:
        return ConstraintToOwnTask(doc);
    case 7:
        return ConstraintToMissingTask(doc);
    case 8:
        return ConstraintCycle(doc);
    case 9:
        return WrongType(doc);
    case 10:
        return RemoveAttribute(doc);
    case 11:
    case 12:
        return ChangeValue(doc);
    case 13:
        return RenameElement(doc);
    case 14:
        // One in four of these runs builds a nested chain instead of a single task.
        return Pick(4) == 0 ? AddChain(doc) : AddTask(doc);
    default:
        return SwapSiblings(doc);
    }
}

bool OxPlanMutator::DuplicateSubtree(xml_document& doc) {
    // Mostly a task, beside itself or into another task collection; sometimes any element anywhere.
    std::vector<xml_node> tasks = Filter(doc, IsTask);
    // With tasks present, three out of four runs duplicate one of them. The copy keeps its GUIDs,
    // so the plan then holds the same GUID more than once.
    if (!tasks.empty() && Pick(4) != 0) {
        xml_node task = tasks[Pick(tasks.size())];
        // Cannot be empty here, since a task is by definition the child of such a collection. The
        // collection picked may lie inside the task itself, a case CopyInto handles.
        std::vector<xml_node> collections =
            Filter(doc, [](xml_node node) { return NameIs(node, kTaskColl) || NameIs(node, kSubTasks); });
        if (Pick(2) == 0)
            CopyInto(task.parent(), task, task);
        else
            CopyInto(collections[Pick(collections.size())], task, xml_node());
        return true;
    }
    std::vector<xml_node> elements = Elements(doc);
    if (elements.size() < 2)
        return false;
    // The offset of 1 leaves out the document element as the source; the target on the next line
    // may be any element, the document element included.
    xml_node proto = elements[1 + Pick(elements.size() - 1)];
    CopyInto(elements[Pick(elements.size())], proto, xml_node());
    return true;
}

bool OxPlanMutator::MoveSubtree(xml_document& doc) {
    // A task into another task collection (also into its own subtasks' collections: those are refused),
    // a constraint to another task, or any element into any other.
    std::vector<xml_node> elements = Elements(doc);
    std::vector<xml_node> tasks = Filter(doc, IsTask);
    std::vector<xml_node> constraints = Filter(doc, IsConstraint);
    xml_node moved;
    std::vector<xml_node> targets;
    // Chooses between task, constraint and any element. When the chosen kind does not occur in the
    // document, the last branch takes over.
    const std::size_t kind = Pick(3);
    if (kind == 0 && !tasks.empty()) {
        moved = tasks[Pick(tasks.size())];
        targets =
            Filter(doc, [](xml_node node) { return NameIs(node, kTaskColl) || NameIs(node, kSubTasks); });
    } else if (kind == 1 && !constraints.empty()) {
        moved = constraints[Pick(constraints.size())];
        targets = Filter(doc, [](xml_node node) { return NameIs(node, kConstraints); });
    } else if (elements.size() > 1) {
        moved = elements[1 + Pick(elements.size() - 1)];
        targets = elements;
    }
    // No node was chosen if the document consists of its root element alone.
    if (!moved || targets.empty())
        return false;
    xml_node target = targets[Pick(targets.size())];
    // A node cannot be moved into itself or its own subtree, so this attempt counts as no change.
    if (IsWithin(target, moved))
        return false;
    // Half of the moves into a filled target go to the front and the others to the end, so the
    // order of items changes as well as their parent.
    if (target.first_child() && Pick(2) == 0)
        target.insert_move_before(moved, target.first_child());
    else
        target.append_move(moved);
    return true;
}

bool OxPlanMutator::DeleteSubtree(xml_document& doc) {
    std::vector<xml_node> elements = Elements(doc);
    if (elements.size() < 2)
        return false;
    std::vector<xml_node> tasks = Filter(doc, IsTask);
    // Tasks get half of the deletions when there are any. Otherwise any element can go except the
    // document element, which later mutations need.
    xml_node gone =
        !tasks.empty() && Pick(2) == 0 ? tasks[Pick(tasks.size())] : elements[1 + Pick(elements.size() - 1)];
    // The lists above may hold handles to the removed nodes, so they must not be used after this.
    gone.parent().remove_child(gone);
    return true;
}

bool OxPlanMutator::StealGuid(xml_document& doc) {
    // A task takes the GUID of another task (or of the project, or of a constraint).
    std::vector<xml_node> tasks = Filter(doc, IsTask);
    std::vector<xml_node> owners = Filter(doc, [](xml_node node) { return bool(node.attribute("G")); });
    if (tasks.empty() || owners.empty())
        return false;
    xml_node thief = tasks[Pick(tasks.size())];
    // Three out of four runs take the GUID from a task, which gives two tasks with one GUID. The
    // others take it from any element that has a "G", so different kinds of object can share one.
    std::vector<xml_node>& from = Pick(4) != 0 ? tasks : owners;
    SetAttribute(thief, "G", from[Pick(from.size())].attribute("G").value());
    return true;
}

bool OxPlanMutator::ConstraintToOwnTask(xml_document& doc) {
    std::vector<xml_node> constraints = Filter(doc, IsConstraint);
    // Without a constraint to redirect, a new one is made from a task to itself.
    if (constraints.empty()) {
        std::vector<xml_node> tasks = Filter(doc, IsTask);
        if (tasks.empty())
            return false;
        xml_node task = tasks[Pick(tasks.size())];
        AppendConstraint(task, task.attribute("G").value());
        return true;
    }
    xml_node constraint = constraints[Pick(constraints.size())];
    // The constraint's parent is its collection, and that one's parent is the task that owns it.
    const std::string own = constraint.parent().parent().attribute("G").value();
    SetAttribute(ReferenceGuid(constraint, kTaskB), "v", own);
    // Pointing B at the owner is enough when A already names it. Setting A too in half the runs
    // makes both ends the owner whatever A held before.
    if (Pick(2) == 0)
        SetAttribute(ReferenceGuid(constraint, kTaskA), "v", own);
    return true;
}

bool OxPlanMutator::ConstraintToMissingTask(xml_document& doc) {
    std::vector<xml_node> constraints = Filter(doc, IsConstraint);
    if (constraints.empty())
        return false;
    xml_node constraint = constraints[Pick(constraints.size())];
    // A GUID no task holds, a text that is no GUID, none at all, or the GUID of something that is no task.
    std::string guid;
    switch (Pick(5)) {
    case 0:
        guid = FreshGuid();
        break;
    case 1:
        guid = "not-a-guid";
        break;
    case 2:
        // Returns at once, because the SetAttribute call at the end would go through ReferenceGuid
        // and make the removed element again.
        constraint.child(kTaskB).remove_child(kGuid);
        return true;
    case 3:
        guid = doc.document_element().attribute("G").value();
        break;
    default:
        guid = constraint.attribute("G").value();
        break;
    }
    // The B end is changed in three out of four runs, the A end in the others.
    SetAttribute(ReferenceGuid(constraint, Pick(4) == 0 ? kTaskA : kTaskB), "v", guid);
    return true;
}

bool OxPlanMutator::ConstraintCycle(xml_document& doc) {
    // Two to four tasks linked in a ring, each to the next and the last to the first.
    std::vector<xml_node> tasks = Filter(doc, IsTask);
    if (tasks.empty())
        return false;
    // Gives 2, 3 or 4. The tasks are drawn with repetition, so one may appear twice in the ring;
    // in a plan with a single task each link leads back to that task.
    const std::size_t length = 2 + Pick(3);
    std::vector<xml_node> ring;
    for (std::size_t i = 0; i < length; ++i)
        ring.push_back(tasks[Pick(tasks.size())]);
    // The remainder closes the ring: with a length of 3 the links are 0 to 1, 1 to 2 and 2 to 0.
    for (std::size_t i = 0; i < length; ++i)
        AppendConstraint(ring[i], ring[(i + 1) % length].attribute("G").value());
    return true;
}

// Adds a constraint to task a that runs from a to the task with guidB. The GUID may be empty or
// belong to no task, as nothing here checks it.
void OxPlanMutator::AppendConstraint(xml_node a, const std::string& guidB) {
    xml_node collection = a.child(kConstraints);
    if (!collection) {
        xml_document spare;
        spare.load_string(kCollectionTemplate);
        // append_copy returns the copy inside the plan's document, so the collection stays usable
        // after spare is gone.
        collection = a.append_copy(spare.first_child());
    }
    xml_document spare;
    spare.load_string(kConstraintTemplate);
    xml_node constraint = collection.append_copy(spare.first_child());
    // With eight possible names, siblings can end up with the same one. Any of them still counts
    // as an item name.
    constraint.set_name(("IT_" + std::to_string(Pick(8))).c_str());
    SetAttribute(constraint, "G", FreshGuid());
    // Just the first four entries, the proper kinds; ChangeValue is where the odd ones come in.
    constraint.child("m_enmConstraintType").attribute("v").set_value(kConstTypes[Pick(4)]);
    ReferenceGuid(constraint, kTaskA).attribute("v").set_value(a.attribute("G").value());
    ReferenceGuid(constraint, kTaskB).attribute("v").set_value(guidB.c_str());
}

bool OxPlanMutator::WrongType(xml_document& doc) {
    // Filters on "T" alone; an element without a "t" gets one from SetAttribute when that
    // attribute is chosen.
    std::vector<xml_node> typed = Filter(doc, [](xml_node node) { return bool(node.attribute("T")); });
    if (typed.empty())
        return false;
    xml_node node = typed[Pick(typed.size())];
    // The tag is replaced in one run out of three, the type name in the others. The rest of the
    // element stays, so its declared type and its content can disagree.
    if (Pick(3) == 0)
        SetAttribute(node, "t", kTypeTags[Pick(kTypeTags.size())]);
    else
        SetAttribute(node, "T", kTypeNames[Pick(kTypeNames.size())]);
    return true;
}

bool OxPlanMutator::RemoveAttribute(xml_document& doc) {
    std::vector<xml_node> attributed =
        Filter(doc, [](xml_node node) { return bool(node.first_attribute()); });
    if (attributed.empty())
        return false;
    xml_node node = attributed[Pick(attributed.size())];
    // Collected into a list so that one can be chosen by index.
    std::vector<pugi::xml_attribute> attributes;
    for (pugi::xml_attribute attribute : node.attributes())
        attributes.push_back(attribute);
    node.remove_attribute(attributes[Pick(attributes.size())]);
    return true;
}

bool OxPlanMutator::ChangeValue(xml_document& doc) {
    // A value chosen for what the element holds: ints, flags, colours, constraint kinds, GUIDs, names.
    std::vector<xml_node> valued =
        Filter(doc, [](xml_node node) { return node.attribute("v") || node.attribute("G"); });
    if (valued.empty())
        return false;
    xml_node node = valued[Pick(valued.size())];
    // An element without "v" always gets a new name or GUID here, and one with "v" does so in a
    // quarter of the runs. The attribute is added if the element had none.
    if (!node.attribute("v") || Pick(4) == 0) {
        if (Pick(2) == 0)
            SetAttribute(node, "N", kTexts[Pick(kTexts.size())]);
        else
            SetAttribute(node, "G",
                         Pick(2) == 0 ? FreshGuid() : std::string("00000000-0000-0000-0000-000000000000"));
        return true;
    }
    // The current "T" decides first, so after WrongType the value follows the claimed type: "int"
    // draws from kInts whatever the element is called. Constraint kinds and GUIDs are then told by
    // element name, since the template types a constraint kind as a plain YonString.
    const std::string type = node.attribute("T").value();
    std::string value;
    if (type == "int")
        value = kInts[Pick(kInts.size())];
    else if (type == "bool")
        value = kBools[Pick(kBools.size())];
    else if (type == "OxColor")
        value = kColors[Pick(kColors.size())];
    else if (NameIs(node, "m_enmConstraintType"))
        value = kConstTypes[Pick(kConstTypes.size())];
    else if (NameIs(node, kGuid))
        value = Pick(2) == 0 ? FreshGuid() : std::string("1234");
    else
        value = kTexts[Pick(kTexts.size())];
    SetAttribute(node, "v", value);
    return true;
}

// Any element can be renamed, the document element included. Renaming a collection hides its items
// from IsTask or IsConstraint, and giving another element a collection's name does the opposite.
bool OxPlanMutator::RenameElement(xml_document& doc) {
    std::vector<xml_node> elements = Elements(doc);
    xml_node node = elements[Pick(elements.size())];
    // Names that occur in plans mixed with near misses such as "IT" and "xIT_1".
    static constexpr std::array names = {
        kTaskColl,   kSubTasks, kConstraints, "m_objStart", "m_objEnd",           "IT_9", "xIT_1", "IT",
        "m_strName", kTaskB,    kGuid,        "m_objColor", "m_arrConstraintColl"};
    node.set_name(names[Pick(names.size())]);
    return true;
}

bool OxPlanMutator::AddTask(xml_document& doc) {
    std::vector<xml_node> collections =
        Filter(doc, [](xml_node node) { return NameIs(node, kTaskColl) || NameIs(node, kSubTasks); });
    if (collections.empty())
        return false;
    xml_document spare;
    spare.load_string(kTaskTemplate);
    // The returned handle is the copy inside doc, so the GUID set below goes into the plan and not
    // into spare.
    xml_node task = collections[Pick(collections.size())].append_copy(spare.first_child());
    // A fresh GUID, or one another task already has.
    std::vector<xml_node> tasks = Filter(doc, IsTask);
    // The list was taken after the insertion and includes the new task, so a size above 1 means
    // that there is another one.
    if (Pick(3) == 0 && tasks.size() > 1)
        SetAttribute(task, "G", tasks[Pick(tasks.size())].attribute("G").value());
    else
        SetAttribute(task, "G", FreshGuid());
    return true;
}

bool OxPlanMutator::AddChain(xml_document& doc) {
    // Tasks with nothing but a GUID and their subtasks, each the only subtask of the one before.
    const std::vector<xml_node> collections =
        Filter(doc, [](xml_node node) { return NameIs(node, kTaskColl) || NameIs(node, kSubTasks); });
    if (collections.empty())
        return false;
    xml_node collection = collections[Pick(collections.size())];
    // Half of the chains are 1 to 16 levels deep, the others 1 to 400, so that both ordinary and
    // very deep nesting occur.
    const std::size_t depth = 1 + Pick(Pick(2) == 0 ? 16 : 400);
    for (std::size_t level = 0; level < depth; ++level) {
        xml_node task = collection.append_child("IT_0");
        SetAttribute(task, "G", FreshGuid());
        // Steps down, so the next task goes inside this one. The last task is left with an empty
        // collection.
        collection = task.append_child(kSubTasks);
    }
    return true;
}

bool OxPlanMutator::SwapSiblings(xml_document& doc) {
    std::vector<xml_node> elements = Elements(doc);
    xml_node node = elements[Pick(elements.size())];
    xml_node next = node.next_sibling();
    // The last sibling has nothing to change places with, and the document element keeps its
    // place.
    if (!next || node == doc.document_element())
        return false;
    // Moving the node behind its next sibling is the same as exchanging the two.
    node.parent().insert_move_after(node, next);
    return true;
}

} // namespace OxFuzz
