#pragma once
// OxFileDialog: what the open and save file dialogs share: the name filters, the chosen path and the
// modal run (Exec: 1 when a path was chosen, 0 when cancelled). The dialog is the toolkit's own (the same
// on every desktop). Made without a parent, usually on the stack; Set_ptrParent only names the logical
// parent, it never transfers ownership.

#include "OxDialog.h"

#include <string>
#include <vector>

namespace OX::OxGui {

class OxFileDialog : public OxDialog {
public:
    /// Adds a name filter after the ones added before; the first one is selected. pattern "*" stays
    /// "*", a pattern without '*' or '?' is an extension ("xml" becomes "*.xml"), any other is used as
    /// it is: "All" with "*" gives "All (*)", "OxProject" with "xml" gives "OxProject (*.xml)".
    /// Returns 1, or 0 (nothing added) for an empty pattern.
    int AddFilter(const std::string& name, const std::string& pattern);
    /// The filters as shown, in order.
    const std::vector<std::string>& GetFilters() const { return m_arrFilters; }
    /// The folder the dialog opens in (the working folder when not set).
    void Set_strDirectory(const std::string& directory);
    /// The absolute path chosen when the dialog was last accepted; empty before.
    std::string Get_strFilePath() const { return m_strFilePath; }
    /// Selects the filter at index (in the order added) as the user would; an index outside them is
    /// ignored.
    void SelectFilter(int index);
    /// The index of the filter selected when the dialog was last accepted (0 before, and when none was
    /// added).
    int Get_intFilter() const { return m_intFilter; }
    /// Chooses path as a user typing it and pressing the dialog's button would; the path is taken as
    /// typed (relative to the dialog's folder), without asking whether it exists or may be replaced.
    void ChooseFile(const std::string& path);

protected:
    /// save: a dialog that names a file to write (any name); otherwise one that picks an existing file.
    OxFileDialog(OX::OxCore::OxObject* parent, bool save);

private:
    std::vector<std::string> m_arrFilters;
    /// The selected filter's index, from the Qt dialog's selection.
    int SelectedFilter() const;

    std::string m_strFilePath;
    int m_intFilter = 0;
};

} // namespace OX::OxGui
