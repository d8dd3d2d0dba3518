#pragma once
// OxPlanMutator: the structure-aware mutations of the plan-open fuzz target. It reads a plan's text as an
// XML element tree (with pugixml), applies a few mutations of the kinds a damaged or hostile plan shows
// (subtrees duplicated, moved or deleted, a task taking another's GUID, constraints to their own task, to
// missing GUIDs and in cycles, wrong "T" types, missing attributes, values at the ends of their range, long
// chains of subtasks) and writes the tree back as text. Every choice comes from the seed it is made with, so
// a mutation is repeatable. It holds nothing between calls.

#include <cstdint>
#include <random>
#include <string>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace OxFuzz {

class OxPlanMutator {
public:
    explicit OxPlanMutator(std::uint32_t seed) : m_objRandom(seed) {}

    /// Applies one to three mutations to the plan in text and writes it back there. Returns false, with text
    /// unchanged, when text is not an XML document (the caller mutates its bytes instead).
    bool Mutate(std::string& text);
    /// Copies a random element subtree of other into a random element of text (the crossing of two
    /// inputs). Returns false, with text unchanged, when either is not an XML document.
    bool CrossOver(std::string& text, const std::string& other);

private:
    /// One mutation of doc; false when the kind chosen found nothing to act on.
    bool MutateOnce(pugi::xml_document& doc);

    bool DuplicateSubtree(pugi::xml_document& doc);
    bool MoveSubtree(pugi::xml_document& doc);
    bool DeleteSubtree(pugi::xml_document& doc);
    bool StealGuid(pugi::xml_document& doc);
    bool ConstraintToOwnTask(pugi::xml_document& doc);
    bool ConstraintToMissingTask(pugi::xml_document& doc);
    bool ConstraintCycle(pugi::xml_document& doc);
    bool WrongType(pugi::xml_document& doc);
    bool RemoveAttribute(pugi::xml_document& doc);
    bool ChangeValue(pugi::xml_document& doc);
    bool RenameElement(pugi::xml_document& doc);
    bool AddTask(pugi::xml_document& doc);
    bool AddChain(pugi::xml_document& doc);
    bool SwapSiblings(pugi::xml_document& doc);

    /// A constraint item from task a to the task whose GUID is guidB, appended to a's constraint
    /// collection (made when a has none).
    void AppendConstraint(pugi::xml_node a, const std::string& guidB);
    /// A GUID text that no task of a plan holds.
    std::string FreshGuid();
    /// A number from 0 to count - 1 (count > 0).
    std::size_t Pick(std::size_t count);

    std::minstd_rand m_objRandom;
};

} // namespace OxFuzz
