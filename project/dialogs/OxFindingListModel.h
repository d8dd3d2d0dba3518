#pragma once
// OxFindingListModel: the rows of the plan check's list: one line of text per finding, each carrying the
// task that a click on it selects. It owns its lines; the tasks are the model's and are not owned.

#include "OxListItemModel.h"

#include <string>
#include <utility>
#include <vector>

namespace OX::OxProject {

class OxProjectTask;

class OxFindingListModel : public OX::OxCore::OxListItemModel {
public:
    /// Lines shown at most; the rest is summed up in one last line without a task.
    static constexpr size_t c_intMaxLines = 1000;

    explicit OxFindingListModel(OX::OxCore::OxObject* parent = nullptr);
    ~OxFindingListModel() override;

    /// Takes the lines (text, task to select) and rebuilds the entries.
    void SetLines(std::vector<std::pair<std::string, OxProjectTask*>> lines);
    unsigned CountRows() override;
    void UpdateSyncModel() override;

private:
    std::vector<std::pair<std::string, OxProjectTask*>> m_arrLines;
};

} // namespace OX::OxProject
