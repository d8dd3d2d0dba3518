#pragma once
// OxProjTaskConstType: the kind of a constraint between task A and task B (the first word names the end
// of task A, the second the end of task B), and its text form, which files and the task properties
// dialog use: the enumerator's name exactly.

#include <string>

namespace OX::OxProject {

enum OxProjTaskConstType : int {
    OxEndToBegin = 0,   ///< end of task A to beginning of task B
    OxBeginToEnd = 1,   ///< beginning of task A to end of task B
    OxBeginToBegin = 2, ///< beginning of task A to beginning of task B
    OxEndToEnd = 3,     ///< end of task A to end of task B
};

/// The text form of type: "OxEndToBegin", "OxBeginToEnd", "OxBeginToBegin" or "OxEndToEnd"; any value
/// outside the four gives "OxEndToBegin".
std::string OxConstTypeToText(OxProjTaskConstType type);

/// Reads a text form into type: each of the four names gives its value and the empty text gives
/// OxEndToBegin (result true); any other text leaves type as it was (result false).
bool OxConstTypeFromText(const std::string& text, OxProjTaskConstType& type);

} // namespace OX::OxProject
