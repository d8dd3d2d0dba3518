/*
 * Runs Qt's file dialog and keeps its outcome, a path and a filter index. Filters live in
 * m_arrFilters as display texts; the Qt dialog gets the same texts, and its selection becomes an
 * index again by comparing them. The outcome is stored by the fileSelected handler when the user
 * accepts, and by ChooseFile when the program does.
 */
#include "OxFileDialog.h"

#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtWidget.h"

#include <QDialog>
#include <QFileDialog>
#include <QStringList>

namespace OX::OxGui {

namespace {

OxQtBacking FileDialogBacking(bool save) {
    return OxQtBacking{[save](OxWidget*) -> QWidget* {
                           auto* dialog = new QFileDialog();
                           // The toolkit's own dialog: the same look and behaviour on every desktop, and
                           // scriptable in tests.
                           dialog->setOption(QFileDialog::DontUseNativeDialog, true);
                           dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
                           dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
                           return dialog;
                       },
                       QPalette::NoRole};
}

// The unchecked cast holds because the constructor passes no backing but FileDialogBacking, which
// makes a QFileDialog.
QFileDialog* QtDialog(OxFileDialog* dialog) { return static_cast<QFileDialog*>(OxQtWidget(dialog)); }

} // namespace

OxFileDialog::OxFileDialog(OX::OxCore::OxObject* parent, bool save)
    : OxDialog(parent, FileDialogBacking(save)) {
    Set_strType("OxFileDialog");
    QFileDialog* dialog = QtDialog(this);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [this](const QString& path) {
        m_strFilePath = OxFromQt(path);
        m_intFilter = SelectedFilter();
    });
}

int OxFileDialog::AddFilter(const std::string& name, const std::string& pattern) {
    if (pattern.empty())
        return 0;
    // Without a wildcard the whole pattern counts as one extension: "tar.gz" becomes "*.tar.gz".
    const bool isExtension = pattern.find_first_of("*?") == std::string::npos;
    m_arrFilters.push_back(name + " (" + (isExtension ? "*." + pattern : pattern) + ")");
    QStringList filters;
    for (const std::string& filter : m_arrFilters)
        filters << OxToQt(filter);
    // Qt replaces its whole list here and selects the first entry again, so call SelectFilter
    // after the last AddFilter.
    QtDialog(this)->setNameFilters(filters);
    SetModified(true);
    return 1;
}

void OxFileDialog::Set_strDirectory(const std::string& directory) {
    QtDialog(this)->setDirectory(OxToQt(directory));
    SetModified(true);
}

void OxFileDialog::SelectFilter(int index) {
    if (index < 0 || index >= static_cast<int>(m_arrFilters.size()))
        return;
    QtDialog(this)->selectNameFilter(OxToQt(m_arrFilters[static_cast<std::size_t>(index)]));
    SetModified(true);
}

int OxFileDialog::SelectedFilter() const {
    const std::string selected = OxFromQt(QtDialog(const_cast<OxFileDialog*>(this))->selectedNameFilter());
    for (std::size_t i = 0; i < m_arrFilters.size(); ++i)
        if (m_arrFilters[i] == selected)
            return static_cast<int>(i);
    // Zero also stands for no match, so it doesn't prove that a filter exists.
    return 0;
}

void OxFileDialog::ChooseFile(const std::string& path) {
    QFileDialog* dialog = QtDialog(this);
    dialog->selectFile(OxToQt(path));
    const QStringList chosen = dialog->selectedFiles();
    // Stored here because QDialog::accept below bypasses QFileDialog::accept, which emits
    // fileSelected, and stored before it so that sigFinished receivers see the new path and
    // filter.
    m_strFilePath = chosen.isEmpty() ? path : OxFromQt(chosen.front());
    m_intFilter = SelectedFilter();
    // QDialog's accept, not the file dialog's: no existence or overwrite question.
    dialog->QDialog::accept();
    AssignVisible(false);
}

} // namespace OX::OxGui
