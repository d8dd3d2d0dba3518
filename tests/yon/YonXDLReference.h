#pragma once
// YonXDLReference: the reference reading of XDL text that the tests hold the reader against. It lets
// pugixml parse the whole text into its own document (with the options the first reader used) and then
// applies that reader's own rules: no character data, one root element, names and values decoded (and
// refused) as the XDL text rules say, no repeated attribute; any depth of nesting.
// Slow and simple on purpose; for tests only. Stateless: all operations are static.

#include <string>

namespace YON {
class YonElement;
}

class YonXDLReference {
public:
    /// Empties root, then reads text into it through the public element interface. Returns true when
    /// the text is accepted; false (root emptied, reason set) when it is refused.
    static bool Load(YON::YonElement& root, const std::string& text, std::string& reason);
};
