#pragma once
// OxProjectView: the widget through which the user works on a project: the "Project" and "Task" menus at
// its top left, the task tree down its left side, the date ruler along its top, a horizontal scroll bar
// along its bottom and, in the remaining area, the Gantt chart that it paints itself. It carries out every
// menu command. The view owns its project model (one for its whole life); its menus, actions, ruler,
// scroll bar and tree are owned through the toolkit's widget tree and never deleted here.
//
// Every command that changes the plan is recorded in the view's history (OxHistory, owned) as one step,
// which the "Undo" and "Redo" entries after the "Task" menu's own take back and make again. The history's
// clean point marks the plan as last saved or opened.
//
// The plan can be edited in the chart with the mouse and the keys (OxChartEditor, owned: select, open,
// move, resize and link bars; the wheel and the arrows scroll and zoom) and in the tree, whose names and
// Start, End and Days columns are edited in place; each gesture is one undo step. The chart marks the
// selected task, today's date, constraints whose tasks' dates break them and, when "Show Critical Path" is
// checked (a view setting, not saved), the critical path (OxCriticalMarks, owned, computed once per change).

#include "OxDateTime.h"
#include "OxFrame.h"
#include "YonGUID128.h"
#include "YonSignal00.h"
#include "YonSignal01.h"
#include "YonSpinLock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OX::OxCore {
class OxTreeModelIndex;
}

namespace OX::OxGui {
class OxAction;
class OxHorizScrollBar;
class OxMenu;
class OxPainter;
class OxTreeView;
} // namespace OX::OxGui

namespace OX::OxProject {

class OxChartEditor;
class OxCriticalMarks;
class OxDateRuler;
class OxHistory;
class OxProjectModel;
class OxProjectTask;

class OxProjectView : public OX::OxGui::OxFrame {
public:
    /// parent: as for every widget. Builds the children, connects the menu entries and makes the model.
    explicit OxProjectView(OX::OxCore::OxObject* parent = nullptr);
    /// Deletes the model; the children go with the widget tree.
    ~OxProjectView() override;

    /// Construction steps, run once by the constructor in this order.
    void InitializeControls();
    void InitializeActions();
    void InitializeModels();

    /// Places the view, at least 500 by 500 pixels, and lays out its children; the chart area becomes
    /// (left + 250, right, top + 50, bottom - 25).
    using OX::OxGui::OxFrame::Set_objFrame;
    void Set_objFrame(OX::OxCore::OxRectI& frame) override;
    /// The chart's mouse, wheel and key events (OxChartEditor): 1 when taken; a key the chart does not act on
    /// gives 0, so that it goes on to the view's parent.
    int HandleEvent(OX::OxCore::OxEvent* event) override;

    /// Paints the chart: the chart area, one bar per shown tree row (blue with subtasks, red without, at
    /// least 2 pixels wide while its task lies in the window; a critical task's outline thicker when the
    /// critical path is shown), today's line, the selected task's outline, then the constraint lines
    /// between the bars, and what a drag under way shows. Every task of a row gets its bar (as drawn) and
    /// shown flag stored (a row not on screen: a zero rectangle and false). 1 when painted; 0 without tree
    /// or ruler.
    int OnPaint(OX::OxGui::OxPainter* painter) override;
    /// Draws the constraint lines of task from its stored bar to the stored bars of the other tasks (those
    /// shown), 3 pixels wide, with an arrowhead at the other task's end, cut at the chart's edges during a
    /// paint: black, magenta on the shown critical path, red and dashed when the tasks' dates break the
    /// constraint. Leaves a 1 pixel black pen set. 0 for a null painter or task.
    int DrawContraints(OX::OxGui::OxPainter* painter, OxProjectTask* task);

    /// The task of the selected tree row (also kept as the cached selected task), or null.
    OxProjectTask* GetSelectedTask();
    /// The model's start or end.
    OxDateTime GetProjectStart();
    OxDateTime GetProjectEnd();
    /// Sets the model's and the ruler's start or end.
    void SetProjectStart(const OxDateTime& start);
    void SetProjectEnd(const OxDateTime& end);
    /// Owned by the view; never null after construction (unless it could not be made).
    OxProjectModel* GetModelPtr() const { return m_ptrModel.get(); }
    /// The undo history of the plan, owned by the view; never null after construction (unless it could
    /// not be made). Whoever changes the plan outside the view's commands records the change here.
    OxHistory* GetHistoryPtr() const { return m_ptrHistory.get(); }
    /// After an undo or a redo, or any change recorded in the history from outside: the tree is rebuilt
    /// from the model, the chart repainted and the menu entries brought up to date.
    void RefreshAfterChange();
    /// Path of the plan file last opened or saved as; empty until then.
    std::string Get_strFilePath() const { return m_strFilePath; }
    void Set_strFilePath(const std::string& path);

    // The children, for the owner and for whoever drives the view as a user would (null when creation
    // failed).
    OX::OxGui::OxTreeView* Get_ptrTreeView() const { return m_ptrTreeView; }
    OxDateRuler* Get_ptrDateRuler() const { return m_ptrDateRuler; }
    OX::OxGui::OxHorizScrollBar* Get_ptrHorizScroll() const { return m_ptrHorizScroll; }
    OX::OxGui::OxMenu* Get_ptrMenuProject() const { return m_ptrMenuProject; }
    OX::OxGui::OxMenu* Get_ptrMenuTask() const { return m_ptrMenuTask; }
    OX::OxGui::OxMenu* Get_ptrMenuConstraint() const { return m_ptrMenuConstraint; }
    OX::OxGui::OxAction* Get_ptrActFileNew() const { return m_ptrActFileNew; }
    OX::OxGui::OxAction* Get_ptrActFileOpen() const { return m_ptrActFileOpen; }
    OX::OxGui::OxAction* Get_ptrActFileSave() const { return m_ptrActFileSave; }
    OX::OxGui::OxAction* Get_ptrActFileSaveAs() const { return m_ptrActFileSaveAs; }
    OX::OxGui::OxAction* Get_ptrActFileClose() const { return m_ptrActFileClose; }
    OX::OxGui::OxAction* Get_ptrActFileProperties() const { return m_ptrActFileProperties; }
    OX::OxGui::OxAction* Get_ptrActFileExportImage() const { return m_ptrActFileExportImage; }
    OX::OxGui::OxAction* Get_ptrActFileExportPdf() const { return m_ptrActFileExportPdf; }
    OX::OxGui::OxAction* Get_ptrActFilePrint() const { return m_ptrActFilePrint; }
    OX::OxGui::OxAction* Get_ptrActFileImportMSPDI() const { return m_ptrActFileImportMSPDI; }
    OX::OxGui::OxAction* Get_ptrActFileExportMSPDI() const { return m_ptrActFileExportMSPDI; }
    OX::OxGui::OxAction* Get_ptrActFileExportCSV() const { return m_ptrActFileExportCSV; }
    OX::OxGui::OxAction* Get_ptrActFileFitProject() const { return m_ptrActFileFitProject; }
    OX::OxGui::OxAction* Get_ptrActTaskProperties() const { return m_ptrActTaskProperties; }
    OX::OxGui::OxAction* Get_ptrActTaskAdd() const { return m_ptrActTaskAdd; }
    OX::OxGui::OxAction* Get_ptrActTaskAddSubTask() const { return m_ptrActTaskAddSubTask; }
    OX::OxGui::OxAction* Get_ptrActTaskDelete() const { return m_ptrActTaskDelete; }
    OX::OxGui::OxAction* Get_ptrActTaskDeleteAll() const { return m_ptrActTaskDeleteAll; }
    OX::OxGui::OxAction* Get_ptrActTaskUndo() const { return m_ptrActTaskUndo; }
    OX::OxGui::OxAction* Get_ptrActTaskRedo() const { return m_ptrActTaskRedo; }
    OX::OxGui::OxAction* Get_ptrActTaskCheckPlan() const { return m_ptrActTaskCheckPlan; }
    OX::OxGui::OxAction* Get_ptrActTaskReschedule() const { return m_ptrActTaskReschedule; }
    OX::OxGui::OxAction* Get_ptrActTaskGoToSelected() const { return m_ptrActTaskGoToSelected; }
    OX::OxGui::OxAction* Get_ptrActTaskShowCriticalPath() const { return m_ptrActTaskShowCriticalPath; }
    OX::OxGui::OxAction* Get_ptrActConstProperties() const { return m_ptrActConstProperties; }
    OX::OxGui::OxAction* Get_ptrActConstAdd() const { return m_ptrActConstAdd; }
    OX::OxGui::OxAction* Get_ptrActConstDelete() const { return m_ptrActConstDelete; }
    OX::OxGui::OxAction* Get_ptrActConstDeleteAll() const { return m_ptrActConstDeleteAll; }

    /// SAVE: to the plan's file, or as SAVE AS without one. True when the plan is on disk (a failure has
    /// been reported to the user; a cancelled file dialog gives false without a word).
    bool SavePlan();
    /// SAVE AS: asks for the path, then saves there. True when the plan is on disk.
    bool SavePlanAs();
    /// True while the plan differs from its file as last saved or opened (from the empty plan the
    /// program starts with, for a plan never saved).
    bool HasUnsavedChanges() const;
    /// The file name of the plan's path without its folders; empty without a path.
    std::string GetPlanFileName() const;
    /// Before something discards the plan (NEW, CLOSE, ending the program): with unsaved changes, a
    /// question offers "Save", "Discard" and "Cancel". True to go on: no changes, "Discard", or "Save"
    /// that saved; false for "Cancel" (or closing the question) and for a save that failed or was
    /// cancelled, and the plan stays as it is.
    bool MayDiscardChanges();
    /// Emitted when what the window title shows may have changed: the file path, the project's name,
    /// whether there are unsaved changes.
    YON::YonSignal00 sigStateChanged;
    /// Emitted with the path after a plan was opened from a file or saved to one.
    YON::YonSignal01<std::string> sigPlanFileUsed;

    /// OPEN of the plan at path, as the "OPEN Project" entry does once its dialog has given the path
    /// (a file named on the command line comes this way): true when the plan was read; otherwise a
    /// message names the file and the reason, and nothing changes.
    bool OpenFile(const std::string& path);
    /// Reads the recovery file of a program that ended with unsaved changes into the plan, as OPEN reads
    /// a plan, but as unsaved changes of the plan whose file is planPath (empty for one never saved):
    /// the path becomes planPath and the plan stays unsaved. True when it was read.
    bool RestorePlan(const std::string& recoveryFile, const std::string& planPath);

    // "Project" menu.
    void OnFileNew_Clicked();
    /// Appends the plan of a chosen file; the ruler then takes the project dates read (as SetProjectStart
    /// and SetProjectEnd give them) and the view repaints. A file that is not a plan is reported and
    /// changes nothing.
    void OnFileOpen_Clicked();
    void OnFileSave_Clicked();
    void OnFileSaveAs_Clicked();
    void OnFileClose_Clicked();
    void OnFileProperties_Clicked();
    /// "Export Image…": the whole plan, every row, over the ruler's range at its scale, as a PNG or an SVG
    /// picture by the extension of the name chosen in a save dialog. A failure is said in a message naming
    /// the file and the reason; the file is then as it was.
    void OnFileExportImage_Clicked();
    /// "Export PDF…": the same chart on pages, of the paper and orientation of the filter chosen in the save
    /// dialog (A4 landscape first). A failure is said as for images.
    void OnFileExportPdf_Clicked();
    /// "Print…" (Ctrl+P): the print preview of the same pages as the PDF, whose print button asks with the
    /// system's print dialog and prints.
    void OnFilePrint_Clicked();
    /// "Import MS Project XML…": asks for a file and imports it (ImportFile).
    void OnFileImportMSPDI_Clicked();
    /// Adds the tasks and links of the MS Project XML file at path after the plan's own, as OPEN adds a plan,
    /// takes the project's name and dates from it where it names them (the ruler's range too), all as one
    /// step, and shows the import's summary. A file that is refused adds nothing; its reason is shown. The
    /// plan's file path stays. true when imported.
    bool ImportFile(const std::string& path);
    /// "Export MS Project XML…" and "Export CSV…": ask for a file and write the plan there; a failure, or
    /// what the format could not take, is shown.
    void OnFileExportMSPDI_Clicked();
    void OnFileExportCSV_Clicked();
    // "Task" menu.
    void OnTaskProperties_Clicked();
    void OnTaskAdd_Clicked();
    void OnTaskAddSubTask_Clicked();
    void OnTaskDelete_Clicked();
    void OnTaskDeleteAll_Clicked();
    /// "Undo" and "Redo": take back the newest step of the history, make the one undone last again.
    void OnTaskUndo_Clicked();
    void OnTaskRedo_Clicked();
    /// Lists what is wrong with the plan's dates in a dialog whose lines select their tasks.
    void OnTaskCheckPlan_Clicked();
    /// Moves the tasks whose constraints are broken forward and lets parents span their subtasks, as one
    /// undo step "Reschedule"; nothing (and no step) when nothing moves.
    void OnTaskReschedule_Clicked();
    /// Selects task's row in the tree (opening its parents and scrolling it into view): 1; 0 when the
    /// task has no row.
    int SelectTask(OxProjectTask* task);
    /// "Go to Selected": scrolls the time axis so that the selected task's start is in view (at the left
    /// edge, as far as the scroll range allows); nothing when it is in view already or nothing is selected.
    void OnTaskGoToSelected_Clicked();
    /// "Show Critical Path" (a check entry): shows or hides the critical path as the entry's mark says.
    void OnTaskShowCriticalPath_Clicked();
    /// "Fit Project to Tasks": the project's start and end become the earliest start and the latest end of
    /// all tasks (as SetProjectStart and SetProjectEnd set them, the ruler's range with them, scrolled back
    /// to its start), as one undo step; nothing without tasks or when they fit already.
    void OnFileFitProject_Clicked();
    /// A row double-clicked in the tree: "Task Properties" for its task.
    void OnTreeRow_DoubleClicked(int row);
    /// The tree's selection changed: the chart shows the new selected task's outline.
    void OnTreeSel_Changed();

    /// Whether the chart shows the critical path and the tree's tooltips each task's slack; false at
    /// construction. A view setting: it is not saved with the plan. The check entry follows it.
    void Set_blnShowCriticalPath(bool show);
    bool Get_blnShowCriticalPath() const { return m_blnShowCriticalPath; }
    /// The critical path of the plan as it is now (computed when the plan changed since); null while it is
    /// not shown.
    const OxCriticalMarks* GetCriticalMarks();
    /// The date the chart marks as today: the system's date, unless one was set here.
    void Set_objToday(const OxDateTime& today);
    OxDateTime Get_objToday() const;
    /// The chart area in the view's own coordinates (those of its rows and bars).
    OX::OxCore::OxRectI GetChartArea() const;
    /// The editing in the chart, owned by the view; null when it could not be made.
    OxChartEditor* Get_ptrChartEditor() const { return m_ptrEditor.get(); }
    /// What the tree's tooltip says of the task of row: its name, dates and length, and its slack while the
    /// critical path is shown.
    std::string TreeToolTip(OX::OxCore::OxTreeModelIndex& row);
    /// The ruler's scale changed: the chart and the ruler are repainted.
    void OnSelMode_Changed(int index);

private:
    /// The menus' mnemonics and the entries' mnemonics and shortcuts.
    void AssignKeys();
    /// Runs change, a command of the history (which leaves the plan as it was when memory runs out):
    /// false when it ran out of memory.
    static bool Guarded(const std::function<void()>& change);
    /// Tells the user that command could not be done for want of memory.
    void ReportOutOfMemory(const std::string& command);
    /// NEW and CLOSE: empties the model and the registry under the view's lock, as one step named
    /// stepName.
    void ClearProject(const std::string& stepName);
    /// The history changed: the entries follow it and the state is reported.
    void OnHistory_Changed();
    /// Rebuilds the model's tree and resets the tree view.
    void RebuildTree();
    /// The ruler's range (the default date without a ruler), and setting it without touching the model.
    OxDateTime RulerStart() const;
    OxDateTime RulerEnd() const;
    void SetRulerRange(const OxDateTime& start, const OxDateTime& end);
    /// Reads file into the plan as one step named stepName; path becomes the plan's path. isTheFile: the
    /// plan is then that file's (clean when read into an empty plan, and reported as used).
    bool ReadPlan(const std::string& file, const std::string& path, const std::string& stepName,
                  bool isTheFile);
    /// Writes the model to path: true, and the plan is clean; a failure is reported in a message naming
    /// the file and the reason.
    bool SaveTo(const std::string& path);
    /// The "Undo" and "Redo" entries name their steps, or are disabled.
    void UpdateHistoryEntries();
    /// Resets the tree (if any) after the model's tree was rebuilt.
    void ResetTree();
    /// Stores an all-zero bar and the shown flag cleared in every task the last paint showed that is not in
    /// shownNow, and remembers shownNow for the next paint.
    void ClearBarsNoLongerShown(const std::vector<OxProjectTask*>& shownNow);
    /// The tree's Start, End and Days columns, edited in place.
    void InitializeTreeEditing();
    /// The names of the tree's columns over them, in the strip between the menus and the tree.
    void DrawColumnCaptions(OX::OxGui::OxPainter& painter);
    /// A row's name or one of its dates or its length, committed in the tree: true when taken (one step).
    bool OnTreeName_Committed(OX::OxCore::OxTreeModelIndex& row, const std::string& name);
    bool OnTreeDate_Committed(OX::OxCore::OxTreeModelIndex& row, const std::string& value, bool start);
    bool OnTreeDays_Committed(OX::OxCore::OxTreeModelIndex& row, const std::string& value);
    /// Sets task's start and end as one undo step named stepName, and repaints: true when either changed.
    bool ChangeDates(OxProjectTask& task, const OxDateTime& start, const OxDateTime& end,
                     const std::string& stepName);
    /// Where constraint lines meet task's bar: its stored bar, or, for an end the window cuts off, where
    /// that date lies beyond the window (found during a paint).
    OX::OxCore::OxRectI LinkEndOf(const OxProjectTask& task) const;

    std::string m_strFilePath;
    std::unique_ptr<OxProjectModel> m_ptrModel;
    /// Destroyed before the model: the steps hold tasks taken out of it.
    std::unique_ptr<OxHistory> m_ptrHistory;
    OX::OxGui::OxTreeView* m_ptrTreeView = nullptr;
    OX::OxGui::OxMenu* m_ptrMenuProject = nullptr;
    OX::OxGui::OxAction* m_ptrActFileNew = nullptr;
    OX::OxGui::OxAction* m_ptrActFileOpen = nullptr;
    OX::OxGui::OxAction* m_ptrActFileSave = nullptr;
    OX::OxGui::OxAction* m_ptrActFileSaveAs = nullptr;
    OX::OxGui::OxAction* m_ptrActFileClose = nullptr;
    OX::OxGui::OxAction* m_ptrActFileProperties = nullptr;
    OX::OxGui::OxAction* m_ptrActFileExportImage = nullptr;
    OX::OxGui::OxAction* m_ptrActFileExportPdf = nullptr;
    OX::OxGui::OxAction* m_ptrActFilePrint = nullptr;
    OX::OxGui::OxAction* m_ptrActFileImportMSPDI = nullptr;
    OX::OxGui::OxAction* m_ptrActFileExportMSPDI = nullptr;
    OX::OxGui::OxAction* m_ptrActFileExportCSV = nullptr;
    OX::OxGui::OxAction* m_ptrActFileFitProject = nullptr;
    OX::OxGui::OxMenu* m_ptrMenuTask = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskProperties = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskAdd = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskAddSubTask = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskDelete = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskDeleteAll = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskUndo = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskRedo = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskCheckPlan = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskReschedule = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskGoToSelected = nullptr;
    OX::OxGui::OxAction* m_ptrActTaskShowCriticalPath = nullptr;
    /// Built but never shown: its entries are connected to nothing.
    OX::OxGui::OxMenu* m_ptrMenuConstraint = nullptr;
    OX::OxGui::OxAction* m_ptrActConstProperties = nullptr;
    OX::OxGui::OxAction* m_ptrActConstAdd = nullptr;
    OX::OxGui::OxAction* m_ptrActConstDelete = nullptr;
    OX::OxGui::OxAction* m_ptrActConstDeleteAll = nullptr;
    OX::OxGui::OxHorizScrollBar* m_ptrHorizScroll = nullptr;
    OxDateRuler* m_ptrDateRuler = nullptr;
    /// The task last found selected or last created by a task command; not owned, read only right after
    /// GetSelectedTask has refreshed it.
    OxProjectTask* m_ptrSelTask = nullptr;
    /// Held while the model is emptied (NEW, CLOSE) and while the chart is painted.
    YON::YonSpinLock m_objLock;
    /// The tasks whose bars the last paint drew, by GUID (so that a task deleted since is never reached):
    /// the only tasks besides those on screen now whose stored bar a paint may have to clear.
    std::vector<YON::YonGUID128> m_arrShownTasks;
    std::unique_ptr<OxChartEditor> m_ptrEditor;
    std::unique_ptr<OxCriticalMarks> m_ptrCritical;
    bool m_blnShowCriticalPath = false;
    OxDateTime m_objToday;
    bool m_blnTodaySet = false;
    /// During a paint: the chart area that cuts constraint lines (null otherwise), and the line ends of the
    /// bars shown, by task.
    const OX::OxCore::OxRectI* m_ptrLinkClip = nullptr;
    std::vector<std::pair<const OxProjectTask*, OX::OxCore::OxRectI>> m_arrLinkEnds;
};

} // namespace OX::OxProject
