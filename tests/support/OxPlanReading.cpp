/*
 * Loads a plan file in two ways and tells whether the results agree. Both ways count the
 * registry's entries before they make their model, give that model the same fixed GUID and, once
 * it is loaded, have it described while it is still alive. What comes back holds only text, counts
 * and flags, so it outlives the model. The comparison works on two such results and the file's
 * text alone, and stops at the first difference it finds.
 */
#include "OxPlanReading.h"
#include "OxTestTasks.h"

#include "OxPlanFile.h"
#include "OxProjectModel.h"
#include "OxProjectObject.h"
#include "OxProjectObjectMap.h"
#include "OxProjectTask.h"
#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonXDLReader.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace OX::OxProject;

namespace OxTest {

namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as stored. A file that cannot be opened yields an empty string,
    // not an error.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Describe(OxProjectModel& model, unsigned int entriesBefore, OxPlanReading& outcome) {
    std::string error;
    // If writing fails, the message takes the text's place and so enters the comparison; accepted
    // stays as it was.
    if (!OxPlanFile::ToText(model, outcome.text, error))
        outcome.text = "(not written: " + error + ")";
    OxProjectObjectMap* registry = OxProjectObject::GetProjObjRegistry();
    for (OxProjectTask* task : OxTest::TasksOf(model))
        if (registry->GetProjObjectPtr(task->Get_objGUID()) != task)
            outcome.problems.push_back(task->Get_objGUID().toStdString());
    // Both counts are unsigned, so this relies on the registry holding no fewer entries now than
    // before the model was made.
    outcome.newEntries = registry->CountProjObjects() - entriesBefore;
}

// The project keeps its GUID when a file names none: both reads start from the same one.
void GiveFixedGuid(OxProjectModel& model) {
    YON::YonGUID128 guid;
    guid.fromStdString("0a1b2c3d-0000-4000-8000-00000000abcd");
    model.Set_objGUID(guid);
}

// Whether the 36 bytes at text[at] are a GUID's text form.
bool IsGuidAt(const std::string& text, std::size_t at) {
    // Checked first, so the loop never reads past the end when a quote stands near the end of the
    // text.
    if (at + 36 > text.size())
        return false;
    for (std::size_t i = 0; i < 36; ++i) {
        const char c = text[at + i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters: isxdigit is undefined for negative values, which bytes of non-ASCII
        // text can be where char is signed.
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

// Calls found(position) for each quoted GUID of text (as the plan's attribute values hold them), in order.
template <typename Found> void ForEachGuid(const std::string& text, Found&& found) {
    for (std::size_t quote = text.find('"'); quote != std::string::npos; quote = text.find('"', quote + 1))
        if (IsGuidAt(text, quote + 1) && quote + 37 < text.size() && text[quote + 37] == '"') {
            found(quote + 1);
            // Moves on to the closing quote, so that it is not tried as an opening one. With the
            // opening quote at 10, the GUID fills 11 to 46, the closing quote is at 47 and the
            // search resumes at 48.
            quote += 37;
        }
}

std::vector<std::string> GuidsOf(const std::string& text) {
    std::vector<std::string> guids;
    ForEachGuid(text, [&](std::size_t at) { guids.push_back(text.substr(at, 36)); });
    return guids;
}

// text with each GUID replaced by its order of first appearance: tasks that take fresh GUIDs (none
// stored, or one that another task holds) take different ones on each read.
std::string WithGuidsNumbered(const std::string& text) {
    std::map<std::string, std::size_t> numbers;
    std::string out;
    std::size_t last = 0;
    ForEachGuid(text, [&](std::size_t at) {
        out.append(text, last, at - last);
        // emplace leaves a known GUID's number alone, and the size passed is the one before
        // insertion. GUIDs X, Y, X thus become #0, #1, #0.
        out += "#" + std::to_string(numbers.emplace(text.substr(at, 36), numbers.size()).first->second);
        last = at + 36;
    });
    out.append(text, last);
    return out;
}

} // namespace

OxPlanReading OxPlanReading::ThroughOpen(const std::string& path) {
    OxPlanReading outcome;
    // Taken before the model is constructed, so that anything the model itself registers is
    // counted as well.
    const unsigned int before = OxProjectObject::GetProjObjRegistry()->CountProjObjects();
    OxProjectModel model;
    GiveFixedGuid(model);
    std::string error;
    outcome.accepted = OxPlanFile::Open(model, path, error);
    if (outcome.accepted)
        Describe(model, before, outcome);
    else
        outcome.reason = error;
    return outcome;
}

OxPlanReading OxPlanReading::ThroughElementTree(const std::string& path) {
    OxPlanReading outcome;
    const unsigned int before = OxProjectObject::GetProjObjRegistry()->CountProjObjects();
    YON::YonElement root;
    YON::YonElementIndex index;
    YON::YonXDLReader reader;
    reader.Set_blnLineEndsRemoved(true);
    if (reader.LoadXDLTree(&root, ReadFile(path), index) != 1) {
        outcome.reason = reader.Get_strError();
        return outcome;
    }
    // The tree reader does not ask for a particular root, so another root is refused here.
    // Difference looks for this reason, in parentheses, within the one Open gives.
    if (root.Get_strName() != OxPlanFile::kRootName) {
        outcome.reason = "it has no project element";
        return outcome;
    }
    OxProjectModel model;
    GiveFixedGuid(model);
    model.Load(&root, OxPlanFile::kRootName);
    outcome.accepted = true;
    Describe(model, before, outcome);
    return outcome;
}

std::string OxPlanReading::Difference(const OxPlanReading& opened, const OxPlanReading& fromTree,
                                      const std::string& fileText) {
    if (opened.accepted != fromTree.accepted)
        return "one read the file, the other refused it: " + opened.reason + " | " + fromTree.reason;
    if (!opened.accepted) {
        // A file that does not even begin as a plan is refused before it is read.
        if (opened.reason.find("does not begin with a project element") == std::string::npos &&
            opened.reason.find("(" + fromTree.reason + ")") == std::string::npos)
            return "refused for other reasons: " + opened.reason + " | " + fromTree.reason;
        return {};
    }
    if (WithGuidsNumbered(opened.text) != WithGuidsNumbered(fromTree.text))
        return "the models differ:\n" + opened.text + "\n---\n" + fromTree.text;
    // The GUIDs the file holds (line ends may stand inside them).
    std::string file = fileText;
    // ForEachGuid needs 36 unbroken characters, so a GUID split over two lines would be missed
    // without this.
    std::erase(file, '\n');
    std::set<std::string> stored;
    for (std::string& guid : GuidsOf(file))
        stored.insert(std::move(guid));
    const std::vector<std::string> openedGuids = GuidsOf(opened.text);
    const std::vector<std::string> treeGuids = GuidsOf(fromTree.text);
    // Numbering hides which GUID stands where: a stored GUID on one side and a fresh one on the
    // other both become #0. Each pair is therefore compared again, and may differ only if neither
    // GUID is in the file.
    for (std::size_t i = 0; i < openedGuids.size() && i < treeGuids.size(); ++i)
        if ((stored.count(openedGuids[i]) || stored.count(treeGuids[i])) && openedGuids[i] != treeGuids[i])
            return "GUID " + std::to_string(i) + " differs: " + openedGuids[i] + " | " + treeGuids[i];
    // Problems on either side count as a difference, even when both sides have equally many.
    if (!opened.problems.empty() || !fromTree.problems.empty())
        return "the registry does not find " + std::to_string(opened.problems.size()) + " | " +
               std::to_string(fromTree.problems.size()) + " tasks under their GUIDs";
    if (opened.newEntries != fromTree.newEntries)
        return "registry entries added: " + std::to_string(opened.newEntries) + " | " +
               std::to_string(fromTree.newEntries);
    return {};
}

} // namespace OxTest
