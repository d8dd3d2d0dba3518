#pragma once
// OxPlanReading: what reading one plan file left behind, by the program's own open (the text read as it
// goes, straight into a model) or through an element tree read from the same text first, and how two
// readings differ. The tests and the fuzz target of the open path hold the two ways against each other.
// Each reading makes a model of its own and destroys it before it returns; the registry holds nothing of
// it afterwards.

#include <string>
#include <vector>

namespace OxTest {

class OxPlanReading {
public:
    /// By OxPlanFile::Open into a fresh model.
    static OxPlanReading ThroughOpen(const std::string& path);
    /// By the XDL reader into an element tree (line ends read as removed, as opening reads them), which a
    /// fresh model then reads.
    static OxPlanReading ThroughElementTree(const std::string& path);

    /// Empty when opened and fromTree read the file whose text is fileText alike: both accepted it or both
    /// refused it for the same reason (a file refused from its first bytes before any reading aside), and
    /// accepted, the same model (its saved text the same but for fresh GUIDs, each GUID the file holds where
    /// the other has it), every task found in the registry under its GUID, as many entries added. Else
    /// what differs.
    static std::string Difference(const OxPlanReading& opened, const OxPlanReading& fromTree,
                                  const std::string& fileText);

    bool accepted = false;
    std::string reason;                ///< of a refusal, as the reader gave it
    std::string text;                  ///< the model saved again
    std::vector<std::string> problems; ///< GUIDs of tasks the registry does not find, or finds elsewhere
    unsigned int newEntries = 0;       ///< registry entries the reading added
};

} // namespace OxTest
