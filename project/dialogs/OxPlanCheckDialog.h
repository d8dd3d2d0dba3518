#pragma once
// OxPlanCheckDialog: the modal list of what is wrong with the plan's dates (broken constraints, tasks that
// end before they start, cycles of constraints), one line each; clicking a line selects its task in the
// project view behind the dialog. The dialog owns its controls through the toolkit and its list model; the
// view is not owned.

#include "OxDialog.h"
#include "OxFindingListModel.h"

#include <string>
#include <utility>
#include <vector>

namespace OX::OxGui {
class OxButton;
class OxLabel;
class OxListView;
} // namespace OX::OxGui

namespace OX::OxProject {

class OxProjectTask;
class OxProjectView;

class OxPlanCheckDialog : public OX::OxGui::OxDialog {
public:
    explicit OxPlanCheckDialog(OX::OxCore::OxObject* parent = nullptr);
    ~OxPlanCheckDialog() override;
    OxPlanCheckDialog(const OxPlanCheckDialog&) = delete;
    OxPlanCheckDialog& operator=(const OxPlanCheckDialog&) = delete;

    /// The view whose tree a click selects in (not owned; null selects nothing).
    void SetProjectView(OxProjectView* view) { m_ptrView = view; }
    /// The findings to list (text, task to select); the summary line above the list follows them.
    void SetFindings(std::vector<std::pair<std::string, OxProjectTask*>> lines);

    void InitializeControls() override;
    void InitializeActions() override;

    /// A line was chosen: its task is selected in the view.
    void OnLine_Clicked();
    void OnClose_Clicked();

    OX::OxGui::OxLabel* Get_ptrLblSummary() const { return m_ptrLblSummary; }
    OX::OxGui::OxListView* Get_ptrListView() const { return m_ptrListView; }
    OX::OxGui::OxButton* Get_ptrBtnClose() const { return m_ptrBtnClose; }
    OxFindingListModel& GetListModel() { return m_objLines; }

private:
    OxProjectView* m_ptrView = nullptr; ///< not owned
    OxFindingListModel m_objLines;
    OX::OxGui::OxLabel* m_ptrLblSummary = nullptr;
    OX::OxGui::OxListView* m_ptrListView = nullptr;
    OX::OxGui::OxButton* m_ptrBtnClose = nullptr;
};

} // namespace OX::OxProject
