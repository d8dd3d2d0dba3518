#pragma once
// OxTreeColumn: a column that a tree view shows right of its model's own columns: its width, the text each
// row shows in it, and, for a column the user may edit in place, the kind of editor and the function that
// takes an edited value. A plain value; its functions must reach only what outlives the view's use of it.

#include <functional>
#include <string>

namespace OX::OxCore {
class OxTreeModelIndex;
}

namespace OX::OxGui {

class OxTreeColumn {
public:
    /// The editor of a cell: none (read only), a line of text, a date (text form "YYYY-MM-DD"), or a whole
    /// number (decimal text).
    enum Editor { OxNoEditor, OxTextEditor, OxDateEditor, OxNumberEditor };

    /// Pixels.
    int intWidth = 100;
    Editor enmEditor = OxNoEditor;
    /// The text of the row's cell; the column shows nothing without it.
    std::function<std::string(OX::OxCore::OxTreeModelIndex& row)> fnText;
    /// Takes the value the user committed for the row's cell (in the editor's text form): true when
    /// taken. Not called when the value was left as the editor showed it.
    std::function<bool(OX::OxCore::OxTreeModelIndex& row, const std::string& value)> fnCommit;
};

} // namespace OX::OxGui
