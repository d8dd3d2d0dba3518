/*
 * Ties the menus, the task tree, the date ruler, the scroll bar and the chart editor to one plan
 * and its undo history. A command usually takes a snapshot, changes the plan and pushes the
 * finished step; the history's signal then brings the Undo and Redo entries up to date. Painting
 * takes two passes: the first places the bars of the rows on screen and stores them, the second
 * draws constraint lines between the stored bars. Controls must be built before actions are wired
 * and the model attached. Widgets that could not be made stay null, so the methods test for them.
 */
#include "OxProjectView.h"

#include "OxAction.h"
#include "OxBrush.h"
#include "OxCSVExporter.h"
#include "OxCallbackStep.h"
#include "OxChartEditor.h"
#include "OxChartExport.h"
#include "OxChartRenderer.h"
#include "OxColor.h"
#include "OxComboBox.h"
#include "OxConstraintSetStep.h"
#include "OxCriticalMarks.h"
#include "OxDateRuler.h"
#include "OxDayNumber.h"
#include "OxFileOpenDialog.h"
#include "OxFileSaveDialog.h"
#include "OxHistory.h"
#include "OxHorizScrollBar.h"
#include "OxImportReport.h"
#include "OxMSPDIExporter.h"
#include "OxMSPDIImporter.h"
#include "OxMenu.h"
#include "OxMessageBox.h"
#include "OxPageDevice.h"
#include "OxPainter.h"
#include "OxPen.h"
#include "OxPlanCheck.h"
#include "OxPlanCheckDialog.h"
#include "OxPlanEditor.h"
#include "OxPlanFile.h"
#include "OxPrintPreviewDialog.h"
#include "OxProjectConstraint.h"
#include "OxProjectModel.h"
#include "OxProjectObjectMap.h"
#include "OxProjectProperties.h"
#include "OxProjectTask.h"
#include "OxProjectValuesStep.h"
#include "OxQuestionBox.h"
#include "OxRectI.h"
#include "OxRescheduler.h"
#include "OxScheduleGraph.h"
#include "OxTaskProperties.h"
#include "OxTaskValuesStep.h"
#include "OxTreeColumn.h"
#include "OxTreeModelIndex.h"
#include "OxTreeSelection.h"
#include "OxTreeView.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <iterator>
#include <new>

namespace OX::OxProject {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;
using OX::OxCore::OxSolidBrush;
using OX::OxCore::OxTreeModelIndex;
using OX::OxGui::OxAction;
using OX::OxGui::OxFileOpenDialog;
using OX::OxGui::OxFileSaveDialog;
using OX::OxGui::OxHorizScrollBar;
using OX::OxGui::OxMenu;
using OX::OxGui::OxMessageBox;
using OX::OxGui::OxPainter;
using OX::OxGui::OxQuestionBox;
using OX::OxGui::OxTreeSelection;
using OX::OxGui::OxTreeView;

namespace {

/// Width and height of the tree column and the ruler, the scroll bar's height, and the least extent of
/// the view, in pixels.
constexpr int c_intTreeWidth = OxChartRenderer::c_intTreeWidth;
constexpr int c_intRulerHeight = OxChartRenderer::c_intRulerHeight;
constexpr int c_intScrollHeight = 25;
/// Height of the menus at the top left, above the strip that names the tree's columns.
constexpr int c_intMenuHeight = 25;
constexpr int c_intMinExtent = 500;

const OxColor c_objWhite(255, 255, 255, 255);

/// A menu of the view: frame, grey back brush, text, visible, popup width 200; added to the view's
/// sub-widgets when add is set. Null when it could not be made.
OxMenu* MakeMenu(OxProjectView* view, const OxRectI& frame, const char* text, bool add) {
    auto* menu = new (std::nothrow) OxMenu(view);
    if (!menu)
        return nullptr;
    menu->Set_objFrame(frame);
    menu->Set_objBackBrush(OxBrush(OxColor(180, 180, 180, 255), OxSolidBrush));
    menu->Set_strText(text);
    menu->SetVisible(true);
    menu->Set_intWidth(200);
    if (add)
        view->AddSubWidget(menu);
    return menu;
}

/// An entry of menu (which becomes its parent), appended to it. Null without a menu or when it could not
/// be made.
OxAction* MakeAction(OxMenu* menu, const char* text) {
    // A menu that could not be made gives null entries instead of a crash; AssignKeys and
    // InitializeActions skip such entries in their tables.
    if (!menu)
        return nullptr;
    auto* action = new (std::nothrow) OxAction(menu);
    if (!action)
        return nullptr;
    action->Set_objBackBrush(OxBrush(OxColor(200, 200, 200, 255), OxSolidBrush));
    action->Set_strText(text);
    menu->AddAction(action);
    return action;
}

/// A date filled by month, year and day, in that order.
OxDateTime MakeDate(int year, int month, int day) {
    OxDateTime date;
    date.Set_intMonth(month);
    date.Set_intYear(year);
    date.Set_intDay(day);
    return date;
}

/// What the window shows, for the exports: every row, over the ruler's range at its scale, under the plan's
/// name (or its file's).
OxExportOptions ExportOptions(const OxProjectView& view) {
    OxExportOptions options;
    // Without a ruler the range flag and the dates keep the defaults of the options, so only the
    // title is filled in here.
    if (OxDateRuler* ruler = view.Get_ptrDateRuler()) {
        options.enmScale = ruler->Get_enmViewMode();
        options.blnRange = true;
        options.objFrom = ruler->Get_dtStart();
        options.objTo = ruler->Get_dtEnd();
    }
    if (OxProjectModel* model = view.GetModelPtr())
        options.strTitle = model->Get_strName();
    // The file's name stands in without its folder and extension: a path "/plans/house.xml" gives
    // the title "house".
    if (options.strTitle.empty())
        options.strTitle = std::filesystem::path(view.Get_strFilePath()).stem().string();
    return options;
}

// The cast is not checked at run time, so the data pointer of a row has to be a task or null.
// Callers test the result, which is null for a null cell too.
OxProjectTask* TaskOf(const OxTreeModelIndex* cell) {
    return cell ? static_cast<OxProjectTask*>(cell->Get_ptrData()) : nullptr;
}

/// "YYYY-MM-DD", the text form of the tree's date columns.
std::string DateText(const OxDateTime& date) {
    // Large enough for any three int values: 11 characters each, two dashes and the closing zero
    // make 36.
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Get_intYear(), date.Get_intMonth(),
                  date.Get_intDay());
    return text;
}

/// A date of the calendar in the form "YYYY-MM-DD" into date (its hour and minute kept): true; false for any
/// other text.
bool ParseDate(const std::string& text, OxDateTime& date) {
    // The fourth conversion is there to catch trailing text: "2016-05-01x" converts four items and
    // is refused, as is a trailing blank. Leading zeros are not required, so "2016-5-1" passes.
    // The month is tested before it is handed to NumDaysInMonth, and date is written only after
    // all tests, so a refused text leaves it alone.
    int year = 0, month = 0, day = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &year, &month, &day, &rest) != 3 || month < 1 || month > 12 ||
        day < 1 || day > OxDateTime::NumDaysInMonth(month, year))
        return false;
    date.Set_intYear(year);
    date.Set_intMonth(month);
    date.Set_intDay(day);
    return true;
}

/// The days from start to end, both included.
std::int64_t LengthOf(const OxDateTime& start, const OxDateTime& end) {
    // The added 1 counts the first day itself. From 2016-02-28 to 2016-03-01 the day numbers
    // differ by 2, because that year has a 29 February, and the length is 3. A task that starts
    // and ends on the same day has length 1.
    return OxDayNumber::FromDate(end) - OxDayNumber::FromDate(start) + 1;
}

/// date moved by days.
OxDateTime AddDays(const OxDateTime& date, std::int64_t days) {
    OxDateTime moved = date;
    OxDayNumber::ToDate(OxDayNumber::FromDate(date) + days, moved);
    return moved;
}

/// For measuring from outside (bench/real_open.sh): with OX_REPORT_PAINTS set in the environment, every paint
/// of the chart writes "chart painted BARS bars at NS" to the standard error, NS the wall clock in
/// nanoseconds since the epoch, the time a script can take too.
void ReportPaint(std::size_t bars) {
    // The environment is read once, at the first paint; setting or removing the variable later in
    // the same process changes nothing.
    static const bool report = std::getenv("OX_REPORT_PAINTS") != nullptr;
    if (!report)
        return;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    std::fprintf(stderr, "chart painted %zu bars at %lld\n", bars, static_cast<long long>(now.count()));
    std::fflush(stderr);
}

} // namespace

// The order matters. InitializeActions connects entries and widgets that InitializeControls made,
// and InitializeModels hands the model to the tree and sets the text of the Undo and Redo entries.
// An editor or marks object that could not be allocated stays null and its feature is left out.
OxProjectView::OxProjectView(OX::OxCore::OxObject* parent) : OxFrame(parent) {
    Set_strType("OxProjectView");
    m_ptrEditor.reset(new (std::nothrow) OxChartEditor(*this));
    m_ptrCritical.reset(new (std::nothrow) OxCriticalMarks());
    InitializeControls();
    InitializeActions();
    InitializeModels();
}

OxProjectView::~OxProjectView() {
    // The tree must not show the model after it is gone, nor reach the view from its cells.
    if (m_ptrTreeView) {
        // The columns, the name commit and the tool tip source hold lambdas that capture this
        // view, so they are replaced by empty ones before its members go.
        m_ptrTreeView->SetTreeModel(nullptr);
        m_ptrTreeView->SetExtraColumns({});
        m_ptrTreeView->SetNameCommit({});
        m_ptrTreeView->SetToolTipSource({});
    }
    // The steps in the history refer to the model and its tasks, so they are destroyed while the
    // model still exists.
    m_ptrHistory.reset();
    m_ptrModel.reset();
}

void OxProjectView::InitializeControls() {
    Set_strText("OxProjectView");

    // OxRectI takes left, right, top, bottom: the entry spans x from 0 to 75 and y from 0 to 25,
    // and the Task menu continues at 75.
    m_ptrMenuProject = MakeMenu(this, OxRectI(0, 75, 0, 25), "Project", true);
    m_ptrActFileNew = MakeAction(m_ptrMenuProject, "NEW Project");
    m_ptrActFileOpen = MakeAction(m_ptrMenuProject, "OPEN Project");
    m_ptrActFileSave = MakeAction(m_ptrMenuProject, "SAVE Project");
    m_ptrActFileSaveAs = MakeAction(m_ptrMenuProject, "SAVE AS Project");
    m_ptrActFileClose = MakeAction(m_ptrMenuProject, "CLOSE Project");
    m_ptrActFileProperties = MakeAction(m_ptrMenuProject, "Proj. Properties");
    m_ptrActFileExportImage = MakeAction(m_ptrMenuProject, "Export Image…");
    m_ptrActFileExportPdf = MakeAction(m_ptrMenuProject, "Export PDF…");
    m_ptrActFilePrint = MakeAction(m_ptrMenuProject, "Print…");
    m_ptrActFileImportMSPDI = MakeAction(m_ptrMenuProject, "Import MS Project XML…");
    m_ptrActFileExportMSPDI = MakeAction(m_ptrMenuProject, "Export MS Project XML…");
    m_ptrActFileExportCSV = MakeAction(m_ptrMenuProject, "Export CSV…");
    if (m_ptrActFilePrint)
        m_ptrActFilePrint->Set_arrShortcuts({"Ctrl+P"});
    m_ptrActFileFitProject = MakeAction(m_ptrMenuProject, "Fit Project to Tasks");

    m_ptrMenuTask = MakeMenu(this, OxRectI(75, 125, 0, 25), "Task", true);
    m_ptrActTaskProperties = MakeAction(m_ptrMenuTask, "Task Properties");
    m_ptrActTaskAdd = MakeAction(m_ptrMenuTask, "Add Task");
    m_ptrActTaskAddSubTask = MakeAction(m_ptrMenuTask, "Add SubTask");
    m_ptrActTaskDelete = MakeAction(m_ptrMenuTask, "Delete Task");
    m_ptrActTaskDeleteAll = MakeAction(m_ptrMenuTask, "Delete ALL Tasks");
    m_ptrActTaskUndo = MakeAction(m_ptrMenuTask, "Undo");
    m_ptrActTaskRedo = MakeAction(m_ptrMenuTask, "Redo");
    m_ptrActTaskCheckPlan = MakeAction(m_ptrMenuTask, "Check Plan");
    m_ptrActTaskReschedule = MakeAction(m_ptrMenuTask, "Reschedule");
    m_ptrActTaskGoToSelected = MakeAction(m_ptrMenuTask, "Go to Selected");
    m_ptrActTaskShowCriticalPath = MakeAction(m_ptrMenuTask, "Show Critical Path");
    // The entry keeps the on or off state itself; OnTaskShowCriticalPath_Clicked reads it from
    // there, and Set_blnShowCriticalPath writes it back when the state is changed by another
    // route.
    if (m_ptrActTaskShowCriticalPath)
        m_ptrActTaskShowCriticalPath->Set_blnCheckable(true);

    m_ptrMenuConstraint = MakeMenu(this, OxRectI(125, 225, 0, 25), "Constraint", false);
    m_ptrActConstProperties = MakeAction(m_ptrMenuConstraint, "Constraint Props.");
    m_ptrActConstAdd = MakeAction(m_ptrMenuConstraint, "Add Constraint");
    m_ptrActConstDelete = MakeAction(m_ptrMenuConstraint, "Delete Constraint");
    m_ptrActConstDeleteAll = MakeAction(m_ptrMenuConstraint, "Delete ALL Constraint");

    m_ptrDateRuler = new (std::nothrow) OxDateRuler(this);
    if (m_ptrDateRuler) {
        // The right edge of 500 holds only until Set_objFrame lays out the children by the real
        // size of the view; the same goes for the tree's bottom edge of 250.
        m_ptrDateRuler->Set_objFrame(OxRectI(c_intTreeWidth, 500, 0, c_intRulerHeight));
        AddSubWidget(m_ptrDateRuler);
    }

    m_ptrHorizScroll = new (std::nothrow) OxHorizScrollBar(this);
    if (m_ptrHorizScroll) {
        // The ruler only borrows the scroll bar. It has to get it before OnUpdateRange is called
        // further down, since that call does nothing without one.
        if (m_ptrDateRuler)
            m_ptrDateRuler->Set_ptrHorizScroll(m_ptrHorizScroll);
        AddSubWidget(m_ptrHorizScroll);
    }

    m_ptrTreeView = new (std::nothrow) OxTreeView(this);
    if (m_ptrTreeView) {
        m_ptrTreeView->Set_objFrame(OxRectI(0, c_intTreeWidth, c_intRulerHeight, 250));
        m_ptrTreeView->Set_objBackBrush(OxBrush(c_objWhite, OxSolidBrush));
        AddSubWidget(m_ptrTreeView);
    }

    if (m_ptrDateRuler) {
        // A range to show until a plan is read or the project's dates are set. These dates go to
        // the ruler alone, not to the model, which does not exist yet at this point.
        m_ptrDateRuler->Set_dtStart(MakeDate(2016, 1, 1));
        m_ptrDateRuler->Set_dtEnd(MakeDate(2017, 5, 25));
        // Setting the dates does not touch the scroll bar; this call gives it the maximum that
        // belongs to them. The argument is ignored, as the ruler takes the scale from its
        // selector.
        m_ptrDateRuler->OnUpdateRange(2);
    }

    // The chart follows the pointer (hovering, dragging) and takes the keys once clicked.
    Set_blnMouseTracking(true);
    Set_blnFocusable(true);

    // Comes last because it reads the pointers to the menus, the entries and the tree made above.
    AssignKeys();
}

void OxProjectView::AssignKeys() {
    if (m_ptrMenuProject)
        m_ptrMenuProject->Set_chrMnemonic('P');
    if (m_ptrMenuTask)
        m_ptrMenuTask->Set_chrMnemonic('T');
    struct Keys {
        OxAction* action;
        char mnemonic;
        std::vector<std::string> shortcuts;
    };
    // Mnemonics need to differ only within one menu: 'S' and 'A' occur once for the Project menu
    // and once for the Task menu. The shortcuts hold for the whole table and are all different.
    // Ctrl+P is not listed because the Print entry gets it where it is made. An empty list, as for
    // deleting all tasks, leaves a command to the menu alone.
    const Keys keys[] = {
        {m_ptrActFileNew, 'N', {"Ctrl+N"}},
        {m_ptrActFileOpen, 'O', {"Ctrl+O"}},
        {m_ptrActFileSave, 'S', {"Ctrl+S"}},
        {m_ptrActFileSaveAs, 'A', {"Ctrl+Shift+S"}},
        {m_ptrActFileClose, 'C', {"Ctrl+W"}},
        {m_ptrActFileProperties, 'r', {"Ctrl+Shift+P"}},
        {m_ptrActTaskProperties, 'P', {"Alt+Return"}},
        {m_ptrActTaskAdd, 'A', {"Insert"}},
        {m_ptrActTaskAddSubTask, 'S', {"Ctrl+Insert"}},
        {m_ptrActTaskDelete, 'D', {"Delete"}},
        {m_ptrActTaskDeleteAll, 'L', {}},
        {m_ptrActTaskUndo, 'U', {"Ctrl+Z"}},
        {m_ptrActTaskRedo, 'R', {"Ctrl+Shift+Z", "Ctrl+Y"}},
    };
    for (const Keys& entry : keys) {
        if (!entry.action)
            continue;
        entry.action->Set_chrMnemonic(entry.mnemonic);
        entry.action->Set_arrShortcuts(entry.shortcuts);
    }
    // Delete deletes a task only while the tree has the focus (elsewhere it may mean something else).
    if (m_ptrActTaskDelete && m_ptrTreeView)
        m_ptrActTaskDelete->Set_ptrShortcutScope(m_ptrTreeView);
}

void OxProjectView::InitializeActions() {
    struct Wiring {
        OxAction* action;
        void (OxProjectView::*slot)();
    };
    // Pairs each entry with its handler. A new menu entry needs a line here besides its creation
    // in InitializeControls, otherwise a click on it reaches no method of the view. Entries that
    // are null are passed over by the loop below.
    const Wiring wirings[] = {
        {m_ptrActFileNew, &OxProjectView::OnFileNew_Clicked},
        {m_ptrActFileOpen, &OxProjectView::OnFileOpen_Clicked},
        {m_ptrActFileSave, &OxProjectView::OnFileSave_Clicked},
        {m_ptrActFileSaveAs, &OxProjectView::OnFileSaveAs_Clicked},
        {m_ptrActFileClose, &OxProjectView::OnFileClose_Clicked},
        {m_ptrActFileProperties, &OxProjectView::OnFileProperties_Clicked},
        {m_ptrActFileExportImage, &OxProjectView::OnFileExportImage_Clicked},
        {m_ptrActFileExportPdf, &OxProjectView::OnFileExportPdf_Clicked},
        {m_ptrActFilePrint, &OxProjectView::OnFilePrint_Clicked},
        {m_ptrActFileImportMSPDI, &OxProjectView::OnFileImportMSPDI_Clicked},
        {m_ptrActFileExportMSPDI, &OxProjectView::OnFileExportMSPDI_Clicked},
        {m_ptrActFileExportCSV, &OxProjectView::OnFileExportCSV_Clicked},
        {m_ptrActTaskProperties, &OxProjectView::OnTaskProperties_Clicked},
        {m_ptrActTaskAdd, &OxProjectView::OnTaskAdd_Clicked},
        {m_ptrActTaskAddSubTask, &OxProjectView::OnTaskAddSubTask_Clicked},
        {m_ptrActTaskDelete, &OxProjectView::OnTaskDelete_Clicked},
        {m_ptrActTaskDeleteAll, &OxProjectView::OnTaskDeleteAll_Clicked},
        {m_ptrActTaskUndo, &OxProjectView::OnTaskUndo_Clicked},
        {m_ptrActTaskRedo, &OxProjectView::OnTaskRedo_Clicked},
        {m_ptrActTaskCheckPlan, &OxProjectView::OnTaskCheckPlan_Clicked},
        {m_ptrActTaskReschedule, &OxProjectView::OnTaskReschedule_Clicked},
        {m_ptrActTaskGoToSelected, &OxProjectView::OnTaskGoToSelected_Clicked},
        {m_ptrActTaskShowCriticalPath, &OxProjectView::OnTaskShowCriticalPath_Clicked},
        {m_ptrActFileFitProject, &OxProjectView::OnFileFitProject_Clicked},
    };
    for (const Wiring& wiring : wirings)
        if (wiring.action)
            wiring.action->sigClicked.Connect(this, wiring.slot);
    // The ruler takes its new range first (its own connection is older), then the view repaints.
    if (m_ptrDateRuler && m_ptrDateRuler->Get_ptrSelMode())
        m_ptrDateRuler->Get_ptrSelMode()->sigIndexChanged.Connect(this, &OxProjectView::OnSelMode_Changed);
    // The tree's callbacks go in before InitializeModels attaches the model, so the first rows
    // already find their columns.
    InitializeTreeEditing();
}

void OxProjectView::InitializeTreeEditing() {
    if (!m_ptrTreeView)
        return;
    using OX::OxGui::OxTreeColumn;
    OxTreeColumn start;
    // The text callbacks read the task each time they are called and capture nothing, so a column
    // holds no copy of a date that could grow stale. The commit callbacks capture the view,
    // through which the change reaches the history.
    start.intWidth = 90;
    start.enmEditor = OxTreeColumn::OxDateEditor;
    start.fnText = [](OxTreeModelIndex& row) {
        const OxProjectTask* task = TaskOf(&row);
        return task ? DateText(task->StartRef()) : std::string();
    };
    start.fnCommit = [this](OxTreeModelIndex& row, const std::string& value) {
        return OnTreeDate_Committed(row, value, true);
    };
    // The copy takes over the width and the date editor; only the two callbacks differ, with false
    // telling the commit that the end is meant.
    OxTreeColumn end = start;
    end.fnText = [](OxTreeModelIndex& row) {
        const OxProjectTask* task = TaskOf(&row);
        return task ? DateText(task->EndRef()) : std::string();
    };
    end.fnCommit = [this](OxTreeModelIndex& row, const std::string& value) {
        return OnTreeDate_Committed(row, value, false);
    };
    OxTreeColumn days;
    days.intWidth = 50;
    days.enmEditor = OxTreeColumn::OxNumberEditor;
    // The number of days is derived from the two dates and not stored. Editing it therefore means
    // moving the end date, which OnTreeDays_Committed does as the inverse of LengthOf.
    days.fnText = [](OxTreeModelIndex& row) {
        const OxProjectTask* task = TaskOf(&row);
        return task ? std::to_string(LengthOf(task->StartRef(), task->EndRef())) : std::string();
    };
    days.fnCommit = [this](OxTreeModelIndex& row, const std::string& value) {
        return OnTreeDays_Committed(row, value);
    };
    // Column 0 is the name, so these become columns 1 to 3. DrawColumnCaptions writes its captions
    // by the same order, and both have to be changed together.
    m_ptrTreeView->SetExtraColumns({start, end, days});
    m_ptrTreeView->SetColumnWidth(0, 200);
    m_ptrTreeView->SetNameCommit(
        [this](OxTreeModelIndex& row, const std::string& name) { return OnTreeName_Committed(row, name); });
    m_ptrTreeView->SetToolTipSource([this](OxTreeModelIndex& row) { return TreeToolTip(row); });
    m_ptrTreeView->sigRowDoubleClicked.Connect(this, &OxProjectView::OnTreeRow_DoubleClicked);
    m_ptrTreeView->sigSelChanged.Connect(this, &OxProjectView::OnTreeSel_Changed);
}

// The view owns the model and the history; the tree gets only a plain pointer, which the
// destructor takes back. The last call is made by hand because an empty history has not signalled
// anything yet, and the Undo and Redo entries have to start out disabled.
void OxProjectView::InitializeModels() {
    m_ptrModel.reset(new (std::nothrow) OxProjectModel(this));
    if (m_ptrModel && m_ptrTreeView) {
        m_ptrTreeView->SetTreeModel(m_ptrModel.get());
        m_ptrTreeView->Reset();
    }
    m_ptrHistory.reset(new (std::nothrow) OxHistory());
    if (m_ptrHistory)
        m_ptrHistory->sigChanged.Connect(this, &OxProjectView::OnHistory_Changed);
    OnHistory_Changed();
}

// Reached by the history's signal after a change to it. The menu entries are updated before the
// view's own signal goes out, so a listener that looks at them finds the new state.
void OxProjectView::OnHistory_Changed() {
    UpdateHistoryEntries();
    sigStateChanged.Emit();
}

// Both flags already imply that a history exists, so its names are asked for only when there is
// one. With a renamed task on top of the history the entry reads "Undo Rename Task"; with nothing
// to undo it reads "Undo" and is disabled.
void OxProjectView::UpdateHistoryEntries() {
    const bool canUndo = m_ptrHistory && m_ptrHistory->CanUndo();
    const bool canRedo = m_ptrHistory && m_ptrHistory->CanRedo();
    if (m_ptrActTaskUndo) {
        m_ptrActTaskUndo->Set_strText(canUndo ? "Undo " + m_ptrHistory->GetUndoName() : "Undo");
        m_ptrActTaskUndo->Set_blnEnabled(canUndo);
    }
    if (m_ptrActTaskRedo) {
        m_ptrActTaskRedo->Set_strText(canRedo ? "Redo " + m_ptrHistory->GetRedoName() : "Redo");
        m_ptrActTaskRedo->Set_blnEnabled(canRedo);
    }
}

// Enlarges a small frame on a copy, then lays out the children. A frame from x 10 to 210 is
// narrower than 500 and becomes 10 to 510. The layout below uses the enlarged size, so the tree,
// the ruler and the scroll bar have room even when the caller gave less.
void OxProjectView::Set_objFrame(OxRectI& frame) {
    OxRectI placed = frame;
    if (placed.Width() <= c_intMinExtent)
        placed.Set_intRight(placed.Get_intLeft() + c_intMinExtent);
    if (placed.Height() <= c_intMinExtent)
        placed.Set_intBottom(placed.Get_intTop() + c_intMinExtent);
    AssignFrame(placed);
    SetModified(true);
    // The chart is what remains to the right of the tree, below the ruler and above the scroll
    // bar. It is stored in the coordinates of the view's parent, whereas the children below are
    // placed relative to the view's own corner; GetChartArea converts between the two.
    Set_objViewFrame(OxRectI(placed.Get_intLeft() + c_intTreeWidth, placed.Get_intRight(),
                             placed.Get_intTop() + c_intRulerHeight,
                             placed.Get_intBottom() - c_intScrollHeight));

    const int width = placed.Width();
    const int height = placed.Height();
    if (m_ptrTreeView)
        m_ptrTreeView->Set_objFrame(OxRectI(0, c_intTreeWidth, c_intRulerHeight, height - c_intScrollHeight));
    if (m_ptrMenuProject)
        m_ptrMenuProject->Set_objFrame(OxRectI(0, 75, 0, 25));
    if (m_ptrDateRuler)
        m_ptrDateRuler->Set_objFrame(OxRectI(c_intTreeWidth, width, 0, c_intRulerHeight));
    if (m_ptrHorizScroll)
        m_ptrHorizScroll->Set_objFrame(OxRectI(c_intTreeWidth, width, height - c_intScrollHeight, height));
}

// Mouse and key events belong to the chart editor; without one the event is answered with 1 and
// nothing happens.
int OxProjectView::HandleEvent(OX::OxCore::OxEvent* event) {
    return m_ptrEditor ? m_ptrEditor->HandleEvent(event) : 1;
}

// Subtracts the view's corner from the stored chart frame. With the view at x 10 and the chart's
// left edge stored as 310, the result begins at 300, which is the system the rows, the ruler
// positions and the hit map use.
OxRectI OxProjectView::GetChartArea() const {
    const OxRectI frame = Get_objFrame();
    const OxRectI area = Get_objViewFrame();
    return OxRectI(area.Get_intLeft() - frame.Get_intLeft(), area.Get_intRight() - frame.Get_intLeft(),
                   area.Get_intTop() - frame.Get_intTop(), area.Get_intBottom() - frame.Get_intTop());
}

// Fixes the date of the today line; from then on Get_objToday returns it and no longer reads the
// clock.
void OxProjectView::Set_objToday(const OxDateTime& today) {
    m_objToday = today;
    m_blnTodaySet = true;
    PostPaint();
}

OxDateTime OxProjectView::Get_objToday() const {
    if (m_blnTodaySet)
        return m_objToday;
    // The clock is read at each call, so the today line moves on with the first paint after
    // midnight.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    OxDateTime today;
    // The C library counts years from 1900 and months from 0, so 116 and 4 mean May 2016. If the
    // conversion fails, the date keeps its default value.
    if (localtime_r(&now, &local)) {
        today.Set_intYear(local.tm_year + 1900);
        today.Set_intMonth(local.tm_mon + 1);
        today.Set_intDay(local.tm_mday);
    }
    return today;
}

void OxProjectView::Set_blnShowCriticalPath(bool show) {
    m_blnShowCriticalPath = show;
    // The comparison keeps a check mark that already agrees, as after a click on the entry, from
    // being set a second time.
    if (m_ptrActTaskShowCriticalPath && m_ptrActTaskShowCriticalPath->Get_blnChecked() != show)
        m_ptrActTaskShowCriticalPath->Set_blnChecked(show);
    // Clear also marks the arrays as not valid, so switching the path on again computes it anew
    // from the plan as it is then.
    if (!show && m_ptrCritical)
        m_ptrCritical->Clear();
    PostPaint();
    if (m_ptrTreeView)
        m_ptrTreeView->PostPaint();
}

// Null means that nothing critical is to be shown, and callers treat it so. The calculation
// happens here on demand, and only when the history's version has moved on since the last one.
// Without a history the version stays 0, so the marks would be renewed only after Invalidate or
// Clear.
const OxCriticalMarks* OxProjectView::GetCriticalMarks() {
    if (!m_blnShowCriticalPath || !m_ptrCritical || !m_ptrModel)
        return nullptr;
    m_ptrCritical->Update(*m_ptrModel, m_ptrHistory ? m_ptrHistory->Get_intVersion() : 0);
    return m_ptrCritical.get();
}

int OxProjectView::OnPaint(OxPainter* painter) {
    if (!painter)
        return 0;
    painter->Set_objPen(OxChartRenderer::BlackPen(1.0f));
    OxFrame::OnPaint(painter);
    OxChartRenderer::DrawChartArea(*painter, Get_objViewFrame());

    // The id names this one paint as the holder of the lock. ClearProject takes the same lock
    // while it empties the plan, so a paint cannot walk rows that are being removed. Each way out
    // from here has to give the lock back, the early return below included.
    YON::YonGUID128 owner;
    owner.newID();
    m_objLock.lock(owner);
    if (!m_ptrTreeView || !m_ptrDateRuler) {
        m_objLock.unlock(owner);
        return 0;
    }
    // Rows and ruler positions are in the view's own coordinates; the painter draws in its parent's.
    const OxRectI frame = Get_objFrame();
    const bool shifted = frame.Get_intLeft() != 0 || frame.Get_intTop() != 0;
    if (shifted)
        painter->OxTranslate(frame.Get_intLeft(), frame.Get_intTop());
    DrawColumnCaptions(*painter);
    const OxRectI area = GetChartArea();
    // The axis is taken once for the whole paint and does not cut off positions, which the link
    // ends need. GetDatePos, used for the bars, keeps within the ruler's edges instead.
    const OxChartAxis axis = m_ptrDateRuler->GetAxis();
    const OxCriticalMarks* critical = GetCriticalMarks();
    // The hit map is emptied and refilled by each paint, so that what the pointer finds agrees
    // with what is on screen. Without an editor nothing is recorded.
    OxChartHitMap* hits = m_ptrEditor ? &m_ptrEditor->HitMap() : nullptr;
    if (hits)
        hits->Reset(area);

    // First pass: the bars of the rows on screen, which the tree finds without visiting the others. A row
    // off screen stores a zero bar and a cleared flag in its task; since only a paint sets them otherwise,
    // that is already so for every task but those the last paint showed, which ClearBarsNoLongerShown clears.
    std::vector<OxProjectTask*> shown;
    m_arrLinkEnds.clear();
    const unsigned rows = m_ptrTreeView->CountShownRows();
    for (unsigned i = 0; i < rows; ++i) {
        const unsigned row = m_ptrTreeView->GetShownRow(i);
        OxTreeModelIndex* cell = m_ptrTreeView->GetCellPtr(row);
        if (!cell || !cell->Get_blnVisible())
            continue;
        OxProjectTask* task = TaskOf(cell);
        if (!task)
            continue;
        OxRectI bar =
            OxChartRenderer::BarRect(cell->Get_objFrame(), m_ptrDateRuler->GetDatePos(task->Get_objStart()),
                                     m_ptrDateRuler->GetDatePos(task->Get_objEnd()));
        // No task in the window vanishes, however short it is at the scale.
        if (axis.Shows(task->StartRef(), task->EndRef()))
            bar = OxChartRenderer::WidenThinBar(bar, axis.Get_intRight());
        // The bar is kept in the task because later steps of this paint read it back: the
        // selection frame below, and LinkEndOf for a task without an entry of its own. The flag
        // set next to it tells the second pass that the task can be the end of a line.
        task->Set_objDrawFrame(bar);
        task->Set_blnVisible(true);
        OxChartRenderer::DrawBar(*painter, bar, cell->HasChildren());
        if (critical && critical->IsCritical(task))
            OxChartRenderer::DrawCriticalOutline(*painter, bar);
        if (hits)
            hits->AddBar(task, bar, cell->Get_objFrame(), static_cast<int>(row));
        // Lines leave a bar whose end the window cuts off the way they go, towards where that date lies.
        OxRectI linkEnd = bar;
        // Unlike the bar's edges these positions are not limited to the window. In a window from x
        // 300 to 900, a task that starts at 100 has a bar beginning at 300, but its link end gets
        // the left edge that FarX makes of 100, so the line runs out of the window instead of
        // stopping at its edge.
        const double startX = axis.FreePos(task->StartRef());
        const double endX = axis.FreePos(task->EndRef());
        if (startX < axis.Get_intLeft() || startX > axis.Get_intRight())
            linkEnd.Set_intLeft(OxChartRenderer::FarX(startX));
        if (endX < axis.Get_intLeft() || endX > axis.Get_intRight())
            linkEnd.Set_intRight(OxChartRenderer::FarX(endX));
        m_arrLinkEnds.emplace_back(task, linkEnd);
        shown.push_back(task);
    }
    // Has to come before the second pass. DrawContraints asks each linked task whether it is
    // visible, and a flag left from the last paint would draw a line to a bar that is no longer on
    // screen.
    ClearBarsNoLongerShown(shown);
    // LinkEndOf searches this array by binary search on the task pointer, so it must be sorted
    // before the first line is drawn.
    std::sort(m_arrLinkEnds.begin(), m_arrLinkEnds.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    const OxDateTime today = Get_objToday();
    // A span of one day, from today to today, asks whether the date lies in the window. The test
    // is needed because GetDatePos would place a date outside the window on its edge, and the line
    // would appear there.
    if (axis.Shows(today, today))
        OxChartRenderer::DrawTodayLine(*painter, static_cast<int>(m_ptrDateRuler->GetDatePos(today)),
                                       area.Get_intTop() + 1, area.Get_intBottom() - 1);
    if (OxTreeSelection* selection = m_ptrTreeView->GetSelection()) {
        // The tree's selection is asked directly and not the cached m_ptrSelTask. A selected task
        // whose row is scrolled away has its flag cleared above and gets no frame.
        const OxProjectTask* selected = TaskOf(selection->Get_ptrTopLeft());
        if (selected && selected->Get_blnVisible())
            OxChartRenderer::DrawSelection(*painter, selected->Get_objDrawFrame());
    }

    // Second pass: the constraint lines, over the bars of the first, cut at the chart's edges.
    painter->OxSetClipRect(area);
    // Points to a local rectangle, so it has to be null again before the method returns. While it
    // is set, DrawContraints cuts lines at the chart's edges and records them in the hit map.
    m_ptrLinkClip = &area;
    for (OxProjectTask* task : shown)
        DrawContraints(painter, task);
    m_ptrLinkClip = nullptr;
    // What a drag under way shows lies over everything.
    if (m_ptrEditor) {
        // At most one of the two is drawn: the ghost of a moved bar comes first, and the rubber
        // band is asked for only when there is no ghost.
        OxRectI ghost;
        OX::OxCore::OxPoint3DI from, to;
        if (m_ptrEditor->GhostBar(ghost))
            OxChartRenderer::DrawDragGhost(*painter, ghost);
        else if (m_ptrEditor->RubberBand(from, to))
            OxChartRenderer::DrawRubberBand(*painter, from, to);
    }
    painter->OxClearClip();
    painter->Set_objPen(OxChartRenderer::BlackPen(1.0f));

    if (shifted)
        painter->OxTranslate(-frame.Get_intLeft(), -frame.Get_intTop());
    m_objLock.unlock(owner);
    ReportPaint(shown.size());
    return 1;
}

// Uses the tree without a test; OnPaint has already returned when there is none. The clip keeps a
// caption of a half scrolled column from running out over the chart.
void OxProjectView::DrawColumnCaptions(OxPainter& painter) {
    static const char* const captions[] = {"Name", "Start", "End", "Days"};
    // The strip between the menus and the tree, over the tree's columns as they are scrolled.
    const OxRectI strip(0, c_intTreeWidth, c_intMenuHeight, c_intRulerHeight);
    painter.OxSetClipRect(strip);
    // Centres the text in the strip. With a strip 25 high that starts at 25 and text 15 high this
    // gives 25 + 10 / 2 = 30.
    const int top = strip.Get_intTop() + (strip.Height() - painter.OxTextHeight()) / 2;
    for (int column = 0; column < static_cast<int>(std::size(captions)); ++column) {
        OxRectI span;
        // A column that the tree does not know, or that is scrolled entirely out of the strip,
        // gets no caption. The caption moves with the column because its x comes from the span.
        if (m_ptrTreeView->GetColumnSpan(column, span) && span.Get_intRight() > strip.Get_intLeft() &&
            span.Get_intLeft() < strip.Get_intRight())
            painter.OxDrawStaticText(captions[column], OX::OxCore::OxPoint3DI(span.Get_intLeft() + 4, top),
                                     false);
    }
    painter.OxClearClip();
}

void OxProjectView::ClearBarsNoLongerShown(const std::vector<OxProjectTask*>& shownNow) {
    // A sorted copy serves the search below, while the list handed in keeps the order of the rows,
    // in which the lines are drawn afterwards.
    std::vector<OxProjectTask*> sorted(shownNow);
    std::sort(sorted.begin(), sorted.end());
    // The last paint's tasks are remembered by id and not by pointer, because a task can be gone
    // by the time of the next paint. An id that no longer leads to a task gives null and is
    // skipped.
    for (const YON::YonGUID128& guid : m_arrShownTasks) {
        auto* task = dynamic_cast<OxProjectTask*>(OxProjectObject::Get_ProjRefPtr(guid));
        if (!task || std::binary_search(sorted.begin(), sorted.end(), task))
            continue;
        OxRectI none;
        task->Set_objDrawFrame(none.Zero());
        task->Set_blnVisible(false);
    }
    // The list is replaced only after the old one has been worked through; the next paint compares
    // against the tasks shown now.
    m_arrShownTasks.clear();
    for (OxProjectTask* task : shownNow)
        m_arrShownTasks.push_back(task->Get_objGUID());
}

// Finds the rectangle from which a task's lines start, in the array that the first pass filled and
// sorted. A task without an entry falls back to the bar stored in it.
OxRectI OxProjectView::LinkEndOf(const OxProjectTask& task) const {
    const auto found =
        std::lower_bound(m_arrLinkEnds.begin(), m_arrLinkEnds.end(), &task,
                         [](const auto& entry, const OxProjectTask* t) { return entry.first < t; });
    return found != m_arrLinkEnds.end() && found->first == &task ? found->second : task.Get_objDrawFrame();
}

int OxProjectView::DrawContraints(OxPainter* painter, OxProjectTask* task) {
    if (!painter || !task)
        return 0;
    // Lines run between the bars the first pass stored, to the tasks it showed.
    const OxRectI bar = LinkEndOf(*task);
    // Reads the marks directly instead of through GetCriticalMarks: the paint that leads here has
    // already brought them up to date, and one version check for the whole picture is enough.
    const OxCriticalMarks* critical = m_blnShowCriticalPath ? m_ptrCritical.get() : nullptr;
    // Lines are recorded only while OnPaint has set the clip, since only then does the hit map
    // belong to the picture being drawn.
    OxChartHitMap* hits = m_ptrLinkClip && m_ptrEditor ? &m_ptrEditor->HitMap() : nullptr;
    // The renderer walks the task's constraints and asks back through three callbacks: where the
    // other bar is, in which style the line is drawn, and where to record it. Answering false to
    // the first means that the other task is not on screen. In the second a broken constraint wins
    // over a critical one, so a violated link shows as broken even on the critical path.
    OxChartRenderer::DrawLinks(
        *painter, *task, task->Get_blnVisible() ? &bar : nullptr, m_ptrLinkClip,
        [this](OxProjectTask& other, OxRectI& otherBar) {
            if (!other.Get_blnVisible())
                return false;
            otherBar = LinkEndOf(other);
            return true;
        },
        [critical](const OxProjectConstraint& constraint, const OxProjectTask& a, const OxProjectTask& b) {
            const auto kind = static_cast<OxProjTaskConstType>(constraint.Get_enmConstraintType());
            if (!OxScheduleGraph::Holds(
                    kind, OxDayNumber::FromDate(a.StartRef()), OxDayNumber::FromDate(a.EndRef()),
                    OxDayNumber::FromDate(b.StartRef()), OxDayNumber::FromDate(b.EndRef())))
                return OxChartRenderer::OxBrokenLink;
            if (critical && critical->IsCritical(&constraint))
                return OxChartRenderer::OxCriticalLink;
            return OxChartRenderer::OxPlainLink;
        },
        [hits, task](OxProjectConstraint& constraint, OxProjectTask& other,
                     const OX::OxCore::OxPoint3DI& from, const OX::OxCore::OxPoint3DI& to) {
            if (hits)
                hits->AddLine(&constraint, task, &other, from, to);
        });
    return 1;
}

// Asks the tree at each call and keeps the answer in m_ptrSelTask for other methods. With no tree
// or no selection it returns null but leaves the cache as it was, so callers should use the
// returned pointer.
OxProjectTask* OxProjectView::GetSelectedTask() {
    if (!m_ptrTreeView)
        return nullptr;
    OxTreeSelection* selection = m_ptrTreeView->GetSelection();
    if (!selection)
        return nullptr;
    OxTreeModelIndex* topLeft = selection->Get_ptrTopLeft();
    if (!topLeft)
        return nullptr;
    m_ptrSelTask = TaskOf(topLeft);
    return m_ptrSelTask;
}

OxDateTime OxProjectView::GetProjectStart() { return m_ptrModel ? m_ptrModel->Get_objStart() : OxDateTime(); }

OxDateTime OxProjectView::GetProjectEnd() { return m_ptrModel ? m_ptrModel->Get_objEnd() : OxDateTime(); }

// Keeps the model and the ruler in step. It records nothing in the history and does not adjust the
// scroll range; callers that want an undo take their snapshots before calling it.
void OxProjectView::SetProjectStart(const OxDateTime& start) {
    if (m_ptrModel)
        m_ptrModel->Set_objStart(start);
    if (m_ptrDateRuler)
        m_ptrDateRuler->Set_dtStart(start);
}

void OxProjectView::SetProjectEnd(const OxDateTime& end) {
    if (m_ptrModel)
        m_ptrModel->Set_objEnd(end);
    if (m_ptrDateRuler)
        m_ptrDateRuler->Set_dtEnd(end);
}

// Also runs from undo and redo steps, so the signal tells listeners about a path that changes back
// as well.
void OxProjectView::Set_strFilePath(const std::string& path) {
    m_strFilePath = path;
    SetModified(true);
    sigStateChanged.Emit();
}

void OxProjectView::ResetTree() {
    if (m_ptrTreeView)
        m_ptrTreeView->Reset();
}

// The model has to renew its rows before the tree reads them again. ResetTree alone is used where
// the rows are already up to date, as after reading a file.
void OxProjectView::RebuildTree() {
    if (m_ptrModel)
        m_ptrModel->UpdateSyncModel();
    ResetTree();
}

void OxProjectView::RefreshAfterChange() {
    // A task the cache named, or a drag under way, may be out of the plan now.
    m_ptrSelTask = nullptr;
    if (m_ptrEditor)
        m_ptrEditor->Cancel();
    // The version check alone would do for ordinary changes; this makes sure that the marks are
    // computed again after an undo or redo that broke off.
    if (m_ptrCritical)
        m_ptrCritical->Invalidate();
    RebuildTree();
    UpdateHistoryEntries();
    PostPaint();
}

// Empties the plan as one step that can be undone and leaves the file path as it is. Without a
// model or a history nothing happens, as the deletion needs both.
void OxProjectView::ClearProject(const std::string& stepName) {
    if (!m_ptrModel || !m_ptrHistory)
        return;
    YON::YonGUID128 owner;
    owner.newID();
    m_objLock.lock(owner);
    // A drag under way may hold a task that is about to leave the plan, so it ends first.
    if (m_ptrEditor)
        m_ptrEditor->Cancel();
    const bool cleared = Guarded([&] { OxPlanEditor(*m_ptrModel, *m_ptrHistory).ClearPlan(stepName); });
    // An empty plan without a file is where the program starts: nothing to save. With a file, the file
    // still holds the plan, so the empty one differs from it.
    if (cleared && m_strFilePath.empty())
        m_ptrHistory->MarkClean();
    m_ptrSelTask = nullptr;
    m_ptrModel->UpdateSyncModel();
    ResetTree();
    m_objLock.unlock(owner);
    // Only once the lock is given back: the message's loop paints the chart, which takes it.
    if (!cleared)
        ReportOutOfMemory(stepName);
}

// Does the same as closing the project; only the name of the step in the history differs.
void OxProjectView::OnFileNew_Clicked() {
    if (MayDiscardChanges())
        ClearProject("NEW Project");
}

void OxProjectView::OnFileClose_Clicked() {
    if (MayDiscardChanges())
        ClearProject("CLOSE Project");
}

void OxProjectView::OnTaskUndo_Clicked() {
    if (!m_ptrHistory || !m_ptrHistory->CanUndo())
        return;
    // The name is taken before the call, because afterwards the history would name the step below.
    // The refresh runs after a failure too, since the rows may have been touched before the memory
    // ran out.
    const std::string name = "Undo " + m_ptrHistory->GetUndoName();
    const bool undone = Guarded([this] { m_ptrHistory->Undo(); });
    RefreshAfterChange();
    if (!undone)
        ReportOutOfMemory(name);
}

void OxProjectView::OnTaskRedo_Clicked() {
    if (!m_ptrHistory || !m_ptrHistory->CanRedo())
        return;
    const std::string name = "Redo " + m_ptrHistory->GetRedoName();
    const bool redone = Guarded([this] { m_ptrHistory->Redo(); });
    RefreshAfterChange();
    if (!redone)
        ReportOutOfMemory(name);
}

// Turns running out of memory into false and lets any other exception pass. It rolls nothing back
// itself: the message that the plan is as it was depends on the change undoing its own part before
// the exception leaves it.
bool OxProjectView::Guarded(const std::function<void()>& change) {
    try {
        change();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void OxProjectView::ReportOutOfMemory(const std::string& command) {
    OxMessageBox::Show(this, command,
                       "There was not enough memory for " + command + "; the plan is as it was.");
}

void OxProjectView::OnFileOpen_Clicked() {
    if (!m_ptrModel || !m_ptrTreeView)
        return;
    OxFileOpenDialog dialog(nullptr);
    dialog.Set_blnCentred(true);
    dialog.AddFilter("All", "*");
    dialog.AddFilter("OxProject", "xml");
    dialog.Set_ptrParent(this);
    // A result of 0 or less means that no file was chosen.
    if (dialog.Exec() <= 0)
        return;
    OpenFile(dialog.Get_strFilePath());
}

bool OxProjectView::OpenFile(const std::string& path) { return ReadPlan(path, path, "OPEN Project", true); }

// Reads the contents from the recovery file but sets the path of the plan itself, so the next SAVE
// writes to the plan's own file. Since the file read is not the plan file, the history is not
// marked clean and sigPlanFileUsed is not sent: the restored changes still count as unsaved.
bool OxProjectView::RestorePlan(const std::string& recoveryFile, const std::string& planPath) {
    return ReadPlan(recoveryFile, planPath, "Restore Unsaved Changes", false);
}

// Appends the contents of a file to the current plan, takes over the path and the dates, and
// records it all for one undo. The file is read before anything in the view changes, so a failure
// only needs the tree to be reset. The caller gives the file to read and the path to remember
// separately, as they differ for a recovery.
bool OxProjectView::ReadPlan(const std::string& file, const std::string& path, const std::string& stepName,
                             bool isTheFile) {
    if (!m_ptrModel || !m_ptrTreeView)
        return false;
    std::string error;
    // The project's values, the appended tasks and the path change together: one step.
    const int first = m_ptrModel->CountSubTasks();
    // Read into an empty plan, the plan is the file's: clean afterwards.
    const bool intoEmpty = first == 0 && m_ptrModel->CountConstraints() == 0;
    // Made before the file is opened because it has to remember the model's old values; Finish
    // later compares them with the new ones. It is null exactly when there is no history, so the
    // use further down needs no test of its own.
    auto values = m_ptrHistory ? std::make_unique<OxProjectValuesStep>(stepName, *m_ptrModel) : nullptr;
    // A file that cannot be read or is not a plan adds nothing and keeps the current path, so that the next
    // SAVE never overwrites a file that was never a plan.
    if (!OxPlanFile::Open(*m_ptrModel, file, error)) {
        ResetTree(); // the tasks are as they were, but running out of memory may have renewed their rows
        OxMessageBox::Show(this, "OPEN Project", error);
        return false;
    }
    // The old path and, below, the old ruler range are kept for the undo callback, which has to
    // bring back all three.
    const std::string pathBefore = m_strFilePath;
    Set_strFilePath(path);
    // The ruler shows the dates of the plan just read, as the project properties would set them.
    const OxDateTime rulerStart = RulerStart();
    const OxDateTime rulerEnd = RulerEnd();
    // The model already holds these dates; the calls are made for the ruler, which has its own
    // copy.
    SetProjectStart(m_ptrModel->Get_objStart());
    SetProjectEnd(m_ptrModel->Get_objEnd());
    // The plan file opened into an untouched window starts the window's history: there is nothing to go
    // back to, and an Undo must not empty the plan just opened.
    const bool startsHistory = intoEmpty && isTheFile && m_ptrHistory && m_ptrHistory->CountDone() == 0 &&
                               m_ptrHistory->CountUndone() == 0;
    if (startsHistory) {
        m_ptrHistory->Clear();
    } else if (m_ptrHistory) {
        // The group joins the project's values, the added tasks and the path with the ruler's
        // range, so a single Undo takes back the whole reading.
        m_ptrHistory->BeginGroup(stepName);
        if (values->Finish())
            m_ptrHistory->Push(std::move(values));
        // The count taken before the reading marks where the new tasks begin: with 3 tasks in the
        // plan before, recording starts behind those 3.
        OxPlanEditor(*m_ptrModel, *m_ptrHistory).RecordAppendedTasks(first, stepName);
        const OxDateTime newStart = RulerStart();
        const OxDateTime newEnd = RulerEnd();
        // The path and the range are already set when the step is pushed. The lambdas capture them
        // by value, so a later change of the ruler does not alter what undo and redo restore.
        m_ptrHistory->Push(std::make_unique<OxCallbackStep>(
            stepName,
            [this, pathBefore, rulerStart, rulerEnd] {
                Set_strFilePath(pathBefore);
                SetRulerRange(rulerStart, rulerEnd);
            },
            [this, path, newStart, newEnd] {
                Set_strFilePath(path);
                SetRulerRange(newStart, newEnd);
            }));
        m_ptrHistory->EndGroup();
        if (intoEmpty && isTheFile)
            m_ptrHistory->MarkClean();
    }
    ResetTree();
    // The plan read shows at once, before what follows and before the caller goes on (a file dialog
    // taking down its window, its watch on the folder and the settings it keeps takes longer than a paint).
    Update();
    if (isTheFile)
        sigPlanFileUsed.Emit(path);
    return true;
}

void OxProjectView::OnFileSave_Clicked() { SavePlan(); }

void OxProjectView::OnFileSaveAs_Clicked() { SavePlanAs(); }

// A plan without a path goes through the file dialog. The result tells MayDiscardChanges whether
// the plan really reached a file, so a cancelled dialog counts as not saved.
bool OxProjectView::SavePlan() {
    if (!m_ptrModel)
        return false;
    if (m_strFilePath.empty())
        return SavePlanAs();
    return SaveTo(m_strFilePath);
}

bool OxProjectView::SavePlanAs() {
    if (!m_ptrModel)
        return false;
    OxFileSaveDialog dialog(nullptr);
    dialog.Set_blnCentred(true);
    dialog.AddFilter("All", "*");
    dialog.AddFilter("OxProject", "xml");
    // The name under which the desktop knows plan files (any name still opens).
    dialog.AddFilter("OxProject plan", "oxproject");
    dialog.Set_ptrParent(this);
    if (dialog.Exec() <= 0)
        return false;
    Set_strFilePath(dialog.Get_strFilePath());
    return SaveTo(m_strFilePath);
}

// Both callers have tested the model. The history is marked clean and the signal sent only after
// the file was written, so a failed save leaves the plan counted as changed.
bool OxProjectView::SaveTo(const std::string& path) {
    std::string error;
    // The previous file stays whole until the new text is on disk; a failure is said, never silent.
    if (!OxPlanFile::Save(*m_ptrModel, path, error)) {
        OxMessageBox::Show(this, "SAVE Project", error);
        return false;
    }
    if (m_ptrHistory)
        m_ptrHistory->MarkClean();
    sigPlanFileUsed.Emit(path);
    return true;
}

// The answer comes from the history's mark and not from a comparison with the file. Without a
// history nothing ever counts as unsaved.
bool OxProjectView::HasUnsavedChanges() const { return m_ptrHistory && !m_ptrHistory->IsClean(); }

std::string OxProjectView::GetPlanFileName() const {
    if (m_strFilePath.empty())
        return "";
    // For "/plans/house.xml" this gives "house.xml"; a path without a slash is returned whole.
    const std::size_t slash = m_strFilePath.find_last_of('/');
    return slash == std::string::npos ? m_strFilePath : m_strFilePath.substr(slash + 1);
}

// Stands before commands that replace the plan, and true lets them go on. Choosing Save gives true
// only when the file was written: a cancelled file dialog or a failed write keeps the plan open.
// Escape counts as Cancel.
bool OxProjectView::MayDiscardChanges() {
    if (!HasUnsavedChanges())
        return true;
    const std::string name = GetPlanFileName();
    OxQuestionBox box(nullptr);
    box.Set_ptrParent(this);
    box.Set_strTitle("Unsaved Changes");
    box.Set_strText(name.empty() ? "The untitled plan has changes that are not saved. Save them?"
                                 : "The plan \"" + name + "\" has changes that are not saved. Save them?");
    // The returned numbers identify the answers and are compared with the result below, so the
    // order of the buttons can change without touching the logic.
    const int save = box.AddAnswer("Save");
    const int discard = box.AddAnswer("Discard");
    const int cancel = box.AddAnswer("Cancel");
    box.Set_intDefaultAnswer(save);
    box.Set_intEscapeAnswer(cancel);
    const int answer = box.Exec();
    if (answer == save)
        return SavePlan();
    return answer == discard;
}

void OxProjectView::OnFileProperties_Clicked() {
    if (!m_ptrModel)
        return;
    // The dialog sets the name in the model and the dates through SetProjectStart and SetProjectEnd, so
    // the ruler's range moves with the model's dates.
    auto values = std::make_unique<OxProjectValuesStep>("Proj. Properties", *m_ptrModel);
    // Taken before the dialog runs, because its OK moves the ruler together with the model.
    const OxDateTime rulerStart = RulerStart();
    const OxDateTime rulerEnd = RulerEnd();
    OxProjectProperties dialog(nullptr);
    dialog.SetProjectView(this);
    dialog.Exec();
    // Finish tells whether a value differs from the snapshot; after a cancelled dialog there is
    // nothing to record and no empty step appears in the menu.
    if (!m_ptrHistory || !values->Finish())
        return;
    m_ptrHistory->BeginGroup("Proj. Properties");
    m_ptrHistory->Push(std::move(values));
    const OxDateTime newStart = RulerStart();
    const OxDateTime newEnd = RulerEnd();
    // The values step knows only the model, so the ruler's range needs a step of its own in the
    // same group.
    m_ptrHistory->Push(std::make_unique<OxCallbackStep>(
        "Proj. Properties", [this, rulerStart, rulerEnd] { SetRulerRange(rulerStart, rulerEnd); },
        [this, newStart, newEnd] { SetRulerRange(newStart, newEnd); }));
    m_ptrHistory->EndGroup();
}

// Without a ruler the default date is returned; SetRulerRange ignores it in that case, so steps
// recorded then stay harmless.
OxDateTime OxProjectView::RulerStart() const {
    return m_ptrDateRuler ? m_ptrDateRuler->Get_dtStart() : OxDateTime();
}

OxDateTime OxProjectView::RulerEnd() const {
    return m_ptrDateRuler ? m_ptrDateRuler->Get_dtEnd() : OxDateTime();
}

// Moves the ruler only and leaves the model alone. Undo and redo use it next to a values step that
// restores the model's dates; calling SetProjectStart there would write them twice.
void OxProjectView::SetRulerRange(const OxDateTime& start, const OxDateTime& end) {
    if (!m_ptrDateRuler)
        return;
    m_ptrDateRuler->Set_dtStart(start);
    m_ptrDateRuler->Set_dtEnd(end);
    m_ptrDateRuler->PostPaint();
}

void OxProjectView::OnFileImportMSPDI_Clicked() {
    if (!m_ptrModel || !m_ptrTreeView)
        return;
    OxFileOpenDialog dialog(nullptr);
    dialog.AddFilter("All", "*");
    dialog.AddFilter("MS Project XML", "xml");
    dialog.Set_ptrParent(this);
    if (dialog.Exec() > 0)
        ImportFile(dialog.Get_strFilePath());
}

// Works like ReadPlan but keeps the current path and does not mark the history clean, since the
// imported tasks are not yet in any plan file of this program. A later SAVE therefore writes to
// the path the plan had before.
bool OxProjectView::ImportFile(const std::string& path) {
    if (!m_ptrModel || !m_ptrTreeView)
        return false;
    const std::string step = "Import MS Project XML";
    const int first = m_ptrModel->CountSubTasks();
    auto values = m_ptrHistory ? std::make_unique<OxProjectValuesStep>(step, *m_ptrModel) : nullptr;
    OxImportReport report;
    std::string error;
    if (!OxMSPDIImporter::Import(*m_ptrModel, path, report, error)) {
        OxMessageBox::Show(this, "Import MS Project XML…", error);
        return false;
    }
    const OxDateTime rulerStart = RulerStart();
    const OxDateTime rulerEnd = RulerEnd();
    // When the report says that the file brought no project dates, the ruler keeps its range. The
    // callback step is pushed all the same and then restores equal dates.
    if (report.Get_blnProjectDates()) {
        SetProjectStart(m_ptrModel->Get_objStart());
        SetProjectEnd(m_ptrModel->Get_objEnd());
    }
    if (m_ptrHistory) {
        m_ptrHistory->BeginGroup(step);
        if (values->Finish())
            m_ptrHistory->Push(std::move(values));
        OxPlanEditor(*m_ptrModel, *m_ptrHistory).RecordAppendedTasks(first, step);
        const OxDateTime newStart = RulerStart();
        const OxDateTime newEnd = RulerEnd();
        m_ptrHistory->Push(std::make_unique<OxCallbackStep>(
            step, [this, rulerStart, rulerEnd] { SetRulerRange(rulerStart, rulerEnd); },
            [this, newStart, newEnd] { SetRulerRange(newStart, newEnd); }));
        m_ptrHistory->EndGroup();
    }
    ResetTree();
    PostPaint();
    // Shown after success too, to tell what the import did. It comes last because the message
    // waits for an answer, and the tasks should stand in the tree by then.
    OxMessageBox::Show(this, "Import MS Project XML…", report.Text());
    return true;
}

void OxProjectView::OnFileExportMSPDI_Clicked() {
    if (!m_ptrModel)
        return;
    OxFileSaveDialog dialog(nullptr);
    dialog.AddFilter("MS Project XML", "xml");
    dialog.Set_ptrParent(this);
    if (dialog.Exec() <= 0)
        return;
    std::vector<std::string> notes;
    std::string error;
    // The notes serve both outcomes: after success they hold remarks about the export, after a
    // failure the error alone takes their place. An export without notes ends without a message.
    if (!OxMSPDIExporter::Export(*m_ptrModel, dialog.Get_strFilePath(), notes, error))
        notes.assign(1, error);
    if (!notes.empty()) {
        std::string text;
        // The line break goes before each note except the first, so the text neither begins nor
        // ends with an empty line.
        for (const std::string& note : notes)
            text += (text.empty() ? "" : "\n") + note;
        OxMessageBox::Show(this, "Export MS Project XML…", text);
    }
}

void OxProjectView::OnFileExportCSV_Clicked() {
    if (!m_ptrModel)
        return;
    OxFileSaveDialog dialog(nullptr);
    dialog.AddFilter("CSV", "csv");
    dialog.Set_ptrParent(this);
    if (dialog.Exec() <= 0)
        return;
    std::string error;
    if (!OxCSVExporter::Export(*m_ptrModel, dialog.Get_strFilePath(), error))
        OxMessageBox::Show(this, "Export CSV…", error);
}

void OxProjectView::OnFileExportImage_Clicked() {
    if (!m_ptrModel)
        return;
    OxFileSaveDialog dialog(nullptr);
    dialog.AddFilter("PNG image", "png");
    dialog.AddFilter("SVG image", "svg");
    dialog.Set_ptrParent(this);
    if (dialog.Exec() <= 0)
        return;
    // The ending of the chosen name decides the format, not the filter picked in the dialog. It is
    // compared in lower case, so "Plan.PNG" is written as a PNG.
    const std::string path = dialog.Get_strFilePath();
    std::string extension = std::filesystem::path(path).extension().string();
    // The lambda takes an unsigned char because std::tolower is defined only for such values and
    // EOF; a plain char could be negative for letters outside ASCII.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string error;
    if (extension == ".png")
        OxChartExport::WritePng(*m_ptrModel, ExportOptions(*this), path, error);
    else if (extension == ".svg")
        OxChartExport::WriteSvg(*m_ptrModel, ExportOptions(*this), path, error);
    else
        error = "\"" + path + "\": a picture is written as .png or .svg; choose a name that ends so";
    // An empty error text stands for success here; the return values of the writers are not used.
    if (!error.empty())
        OxMessageBox::Show(this, "Export Image…", error);
}

void OxProjectView::OnFileExportPdf_Clicked() {
    if (!m_ptrModel)
        return;
    struct Paper {
        const char* name;
        OX::OxGui::OxPaperSize paper;
        bool landscape;
    };
    // The position in this table is also the number of the dialog's filter. All four share the
    // ending "pdf", so the filter is the only thing that tells paper and orientation apart.
    const Paper papers[] = {
        {"PDF, A4 landscape", OX::OxGui::OxPaperA4, true},
        {"PDF, Letter landscape", OX::OxGui::OxPaperLetter, true},
        {"PDF, A4 portrait", OX::OxGui::OxPaperA4, false},
        {"PDF, Letter portrait", OX::OxGui::OxPaperLetter, false},
    };
    OxFileSaveDialog dialog(nullptr);
    for (const Paper& paper : papers)
        dialog.AddFilter(paper.name, "pdf");
    dialog.Set_ptrParent(this);
    if (dialog.Exec() <= 0)
        return;
    OxExportOptions options = ExportOptions(*this);
    // The clamp keeps the index inside the table whatever the dialog returns: -1 becomes 0 and 9
    // becomes 3.
    const Paper& chosen =
        papers[std::clamp(dialog.Get_intFilter(), 0, static_cast<int>(std::size(papers)) - 1)];
    options.enmPaper = chosen.paper;
    options.blnLandscape = chosen.landscape;
    std::string error;
    if (!OxChartExport::WritePdf(*m_ptrModel, options, dialog.Get_strFilePath(), error))
        OxMessageBox::Show(this, "Export PDF…", error);
}

void OxProjectView::OnFilePrint_Clicked() {
    if (!m_ptrModel)
        return;
    const OxExportOptions options = ExportOptions(*this);
    OX::OxGui::OxPrintPreviewDialog preview(nullptr);
    preview.Set_ptrParent(this);
    // The preview starts with the paper and orientation that the options hold by default.
    preview.Get_objPrinter().Set_enmPaper(options.enmPaper);
    preview.Get_objPrinter().Set_blnLandscape(options.blnLandscape);
    OxProjectModel& model = *m_ptrModel;
    // The callback draws the pages through the same code as the exports. It holds the model by
    // reference, which works because the preview is a local object and does not outlive this call;
    // the options are copied.
    preview.Set_fnRender([&model, options](OX::OxGui::OxPageDevice& pages, std::string& error) {
        return OxChartExport::DrawPages(model, options, pages, error);
    });
    preview.Exec();
}

void OxProjectView::OnTaskProperties_Clicked() {
    if (!m_ptrTreeView)
        return;
    m_ptrSelTask = GetSelectedTask();
    if (!m_ptrSelTask)
        return;
    // Kept in a local variable because m_ptrSelTask can be set anew while the dialog's loop runs.
    OxProjectTask* task = m_ptrSelTask;
    // Everything the dialog changes (the task's values on OK, its constraints at once) is one step; the
    // dialog edits copies of the task's constraints, so that undo brings back the very objects.
    auto values = std::make_unique<OxTaskValuesStep>("Task Properties");
    values->Remember(task);
    std::unique_ptr<OxConstraintSetStep> constraints;
    // Like the values, the set of constraints is taken before the dialog opens, since the dialog
    // changes it at once. Without a model or a history no such step is made.
    if (m_ptrModel && m_ptrHistory)
        constraints = std::make_unique<OxConstraintSetStep>("Task Properties", *m_ptrModel, *task);
    OxTaskProperties dialog(nullptr);
    dialog.Set_ptrModel(m_ptrModel.get());
    dialog.Set_ptrTask(task);
    dialog.OnUpdateData();
    const int accepted = dialog.Exec();
    // Recording does not depend on OK. Constraints edited in the dialog are already changed even
    // when it is cancelled, and each Finish decides whether its part differs at all.
    if (m_ptrHistory) {
        m_ptrHistory->BeginGroup("Task Properties");
        if (values->Finish())
            m_ptrHistory->Push(std::move(values));
        if (constraints && constraints->Finish())
            m_ptrHistory->Push(std::move(constraints));
        m_ptrHistory->EndGroup();
    }
    if (!accepted)
        return;
    // The names may have changed: the rows take them over in place, without a rebuild.
    const unsigned rows = m_ptrTreeView->CountRows();
    // All rows are visited and not only the edited one; a row without a task keeps its text. The
    // inner variable is the task of the row, not the one the dialog edited.
    for (unsigned row = 0; row < rows; ++row) {
        OxTreeModelIndex* cell = m_ptrTreeView->GetCellPtr(row);
        if (OxProjectTask* task = TaskOf(cell))
            cell->Set_strText(task->Get_strName());
    }
    m_ptrTreeView->Update();
    m_ptrTreeView->PostPaint();
    // The task's dates may have changed too: the chart draws its bars anew.
    PostPaint();
}

void OxProjectView::OnTaskAdd_Clicked() {
    if (m_ptrModel && m_ptrHistory) {
        // The new task becomes the cached selection. If memory runs out, the message is shown and
        // the rows are still renewed below, so that the tree agrees with the model.
        if (!Guarded([this] { m_ptrSelTask = OxPlanEditor(*m_ptrModel, *m_ptrHistory).AddTask("NewTask"); }))
            ReportOutOfMemory("Add Task");
        m_ptrModel->UpdateSyncModel();
    }
    if (m_ptrTreeView) {
        m_ptrTreeView->Reset();
        // The name column gets the same width here as in InitializeTreeEditing, so it has a known
        // width after the reset.
        m_ptrTreeView->SetColumnWidth(0, 200);
    }
}

void OxProjectView::OnTaskAddSubTask_Clicked() {
    // Without a selected task there is no parent and nothing is added; the tree is rebuilt either
    // way.
    if (OxProjectTask* parent = GetSelectedTask(); parent && m_ptrModel && m_ptrHistory)
        if (!Guarded([&] {
                m_ptrSelTask = OxPlanEditor(*m_ptrModel, *m_ptrHistory).AddSubTask(parent, "NewSubTask");
            }))
            ReportOutOfMemory("Add SubTask");
    RebuildTree();
}

void OxProjectView::OnTaskDelete_Clicked() {
    if (OxProjectTask* task = GetSelectedTask(); task && m_ptrModel && m_ptrHistory) {
        // The task and its subtree stay alive in the step, out of the plan, as a deletion leaves it.
        if (!Guarded([&] { OxPlanEditor(*m_ptrModel, *m_ptrHistory).DeleteTask(task); }))
            ReportOutOfMemory("Delete Task");
        // The deleted task must not remain the cached selection, because later commands would act
        // on something outside the plan.
        m_ptrSelTask = nullptr;
    }
    RebuildTree();
}

void OxProjectView::OnTaskDeleteAll_Clicked() {
    if (!m_ptrModel || !m_ptrHistory)
        return;
    // One step covers all tasks, so a single Undo brings them all back.
    if (!Guarded([this] { OxPlanEditor(*m_ptrModel, *m_ptrHistory).DeleteAllTasks(); }))
        ReportOutOfMemory("Delete ALL Tasks");
    m_ptrSelTask = nullptr;
    RebuildTree();
}

void OxProjectView::OnTaskCheckPlan_Clicked() {
    if (!m_ptrModel)
        return;
    std::vector<std::pair<std::string, OxProjectTask*>> lines;
    {
        // The graph and the check live only in this block. The texts and task pointers are copied
        // out, so the dialog can stay open without holding on to a graph of the plan.
        const OxScheduleGraph graph(*m_ptrModel);
        const OxPlanCheck check(graph);
        for (const OxPlanCheck::Finding& finding : check.Findings())
            lines.emplace_back(finding.strText, finding.ptrTask);
    }
    OxPlanCheckDialog dialog(nullptr);
    dialog.SetProjectView(this);
    dialog.SetFindings(std::move(lines));
    dialog.Exec();
}

void OxProjectView::OnTaskReschedule_Clicked() {
    if (!m_ptrModel || !m_ptrHistory)
        return;
    // The moves keep the tasks by pointer: a task deleted later stays alive in the history's delete step
    // for as long as this step can still be undone or redone.
    auto moves = std::make_shared<std::vector<OxRescheduler::Move>>();
    {
        // The moves are worked out completely before any date changes; the graph is gone again
        // when they are applied.
        const OxScheduleGraph graph(*m_ptrModel);
        *moves = OxRescheduler(graph).Moves();
    }
    if (moves->empty())
        return;
    OxRescheduler::Apply(*moves, true);
    // Apply has already run forward once, so the step only records it. Its second argument gives
    // the direction, true for the new dates and false for the old ones, and both lambdas share one
    // list through the shared pointer.
    m_ptrHistory->Push(std::make_unique<OxCallbackStep>(
        "Reschedule", [moves] { OxRescheduler::Apply(*moves, false); },
        [moves] { OxRescheduler::Apply(*moves, true); }));
    PostPaint();
}

// Looks for the task row by row in the model, whose row numbers the tree shares. Returns 1 when it
// was found and selected, 0 when the task is null or not in the plan.
int OxProjectView::SelectTask(OxProjectTask* task) {
    if (!task || !m_ptrTreeView || !m_ptrModel)
        return 0;
    const unsigned rows = m_ptrModel->CountRows();
    for (unsigned row = 0; row < rows; ++row) {
        const OxTreeModelIndex* index = m_ptrModel->GetIndex(row);
        if (index && index->Get_ptrData() == task) {
            // The tree opens the row's parents and scrolls it into view.
            m_ptrTreeView->SelectRow(row);
            // Set here directly, so that the cache names the task even before anyone asks for the
            // selection.
            m_ptrSelTask = task;
            PostPaint();
            return 1;
        }
    }
    return 0;
}

void OxProjectView::OnSelMode_Changed(int) { PostPaint(); }

void OxProjectView::OnTaskGoToSelected_Clicked() {
    OxProjectTask* task = GetSelectedTask();
    if (!task || !m_ptrDateRuler || !m_ptrHorizScroll)
        return;
    // A start that already lies in the window needs no scrolling. The right edge does not count as
    // inside, as the cell that begins there is out of view.
    const double at = m_ptrDateRuler->GetAxis().FreePos(task->StartRef());
    if (at >= m_ptrDateRuler->Get_objFrame().Get_intLeft() &&
        at < m_ptrDateRuler->Get_objFrame().Get_intRight())
        return;
    // The cell of the task's start, counted from the ruler's start: the scroll value that puts it first.
    m_ptrHorizScroll->Set_intValue(0);
    // Fetched again after scrolling to 0, so the axis now begins at the ruler's start and
    // distances from its left edge count from there.
    const OxChartAxis axis = m_ptrDateRuler->GetAxis();
    // With cells 20 wide, a left edge at 300 and the task at 440, this gives 140 / 20 = 7, the
    // scroll value that brings its cell to the front.
    const double cells = (axis.FreePos(task->StartRef()) - axis.Get_intLeft()) / axis.Get_sngCellWidth();
    // The small addend keeps a quotient such as 6.9999999 from being rounded down to 6. The clamp
    // sends a task before the ruler's start to 0 and one beyond the range to the last scroll
    // position.
    const double value = std::clamp(std::floor(cells + 1e-6), 0.0,
                                    static_cast<double>(std::max(0, m_ptrHorizScroll->Get_intMax())));
    m_ptrHorizScroll->Set_intValue(static_cast<int>(value));
    PostPaint();
}

void OxProjectView::OnTaskShowCriticalPath_Clicked() {
    // A click has the entry's check mark to go by; only without an entry is the current state
    // reversed.
    Set_blnShowCriticalPath(m_ptrActTaskShowCriticalPath ? m_ptrActTaskShowCriticalPath->Get_blnChecked()
                                                         : !m_blnShowCriticalPath);
}

void OxProjectView::OnFileFitProject_Clicked() {
    if (!m_ptrModel || !m_ptrHistory)
        return;
    // Until the first task is met, first and last hold no usable dates; the flag makes that task
    // set both without a comparison.
    bool any = false;
    OxDateTime first, last;
    const unsigned rows = m_ptrModel->CountRows();
    // The rows cover subtasks as well. Tasks from 3 to 10 May and from 5 to 20 May give the range
    // 3 to 20 May.
    for (unsigned row = 0; row < rows; ++row) {
        const OxProjectTask* task = TaskOf(m_ptrModel->GetIndex(row));
        if (!task)
            continue;
        if (!any || task->StartRef() < first)
            first = task->StartRef();
        if (!any || last < task->EndRef())
            last = task->EndRef();
        any = true;
    }
    // A plan without tasks, or one that already fits, leaves no step in the history.
    if (!any || (first == m_ptrModel->Get_objStart() && last == m_ptrModel->Get_objEnd()))
        return;
    // The snapshot and the ruler's old range have to be taken before the new dates are set two
    // lines further down.
    auto values = std::make_unique<OxProjectValuesStep>("Fit Project to Tasks", *m_ptrModel);
    const OxDateTime rulerStart = RulerStart();
    const OxDateTime rulerEnd = RulerEnd();
    SetProjectStart(first);
    SetProjectEnd(last);
    // The scroll range spans the new range, from its start.
    auto fitRuler = [this](const OxDateTime& start, const OxDateTime& end) {
        // Besides the dates the scroll maximum has to follow, and OnUpdateRange sets it and
        // returns the view to the start. Undo and redo call the same lambda, so the scroll range
        // fits the restored dates too.
        SetRulerRange(start, end);
        if (m_ptrDateRuler)
            m_ptrDateRuler->OnUpdateRange(0);
        PostPaint();
    };
    fitRuler(first, last);
    if (!values->Finish())
        return;
    m_ptrHistory->BeginGroup("Fit Project to Tasks");
    m_ptrHistory->Push(std::move(values));
    m_ptrHistory->Push(std::make_unique<OxCallbackStep>(
        "Fit Project to Tasks", [fitRuler, rulerStart, rulerEnd] { fitRuler(rulerStart, rulerEnd); },
        [fitRuler, first, last] { fitRuler(first, last); }));
    m_ptrHistory->EndGroup();
}

void OxProjectView::OnTreeRow_DoubleClicked(int row) {
    // The row is selected first because OnTaskProperties_Clicked takes its task from the tree's
    // selection. A negative or unknown row opens no dialog.
    if (!m_ptrTreeView || row < 0 || !m_ptrTreeView->SelectRow(static_cast<unsigned>(row)))
        return;
    OnTaskProperties_Clicked();
}

void OxProjectView::OnTreeSel_Changed() { PostPaint(); }

// Starts with the text the chart shows for the bar and adds the slack only while the critical path
// is switched on; otherwise GetCriticalMarks gives null. A slack of 1 or -1 reads "day", other
// numbers "days", as in "Slack: 0 days (critical)".
std::string OxProjectView::TreeToolTip(OxTreeModelIndex& row) {
    const OxProjectTask* task = TaskOf(&row);
    if (!task)
        return std::string();
    std::string text = OxChartEditor::BarTip(*task);
    std::int64_t slack = 0;
    if (const OxCriticalMarks* critical = GetCriticalMarks(); critical && critical->SlackOf(task, slack))
        text += "\nSlack: " + std::to_string(slack) + (slack == 1 || slack == -1 ? " day" : " days") +
                (critical->IsCritical(task) ? " (critical)" : "");
    return text;
}

bool OxProjectView::OnTreeName_Committed(OxTreeModelIndex& row, const std::string& name) {
    OxProjectTask* task = TaskOf(&row);
    // A task always has a name (the model makes none without).
    if (!task || !m_ptrHistory || name.empty() || name == task->Get_strName())
        return false;
    // Remember stores the old values, so it must come before the change, and Finish after it. The
    // row's text is set by hand because the tree is not rebuilt for a rename.
    auto step = std::make_unique<OxTaskValuesStep>("Rename Task");
    step->Remember(task);
    task->Set_strName(name);
    row.Set_strText(name);
    if (step->Finish())
        m_ptrHistory->Push(std::move(step));
    PostPaint();
    return true;
}

// The common end of the tree's date and day edits: sets the dates and records them as one step
// under the given name. It does not check their order, so callers have to pass an end that is not
// before the start. Equal dates give false and record nothing.
bool OxProjectView::ChangeDates(OxProjectTask& task, const OxDateTime& start, const OxDateTime& end,
                                const std::string& stepName) {
    if (!m_ptrHistory || (start == task.StartRef() && end == task.EndRef()))
        return false;
    auto step = std::make_unique<OxTaskValuesStep>(stepName);
    step->Remember(&task);
    // Only a date that differs is set, so an edit of the end leaves the start untouched.
    if (!(start == task.StartRef()))
        task.Set_objStart(start);
    if (!(end == task.EndRef()))
        task.Set_objEnd(end);
    if (step->Finish())
        m_ptrHistory->Push(std::move(step));
    PostPaint();
    return true;
}

bool OxProjectView::OnTreeDate_Committed(OxTreeModelIndex& row, const std::string& value, bool start) {
    OxProjectTask* task = TaskOf(&row);
    if (!task)
        return false;
    // The old date is the starting value because ParseDate replaces only the year, month and day
    // and leaves the time of day.
    OxDateTime date = start ? task->StartRef() : task->EndRef();
    if (!ParseDate(value, date))
        return false;
    // The other date follows when it would lie on the wrong side: a task never ends before it starts.
    OxDateTime newStart = start ? date : task->StartRef();
    OxDateTime newEnd = start ? task->EndRef() : date;
    // For a task from 5 to 10 May, a start of 12 May moves the end to 12 May too, and an end of 2
    // May moves the start to 2 May. The edited date is kept in both cases and the task shrinks to
    // one day.
    if (newEnd < newStart) {
        if (start)
            newEnd = newStart;
        else
            newStart = newEnd;
    }
    return ChangeDates(*task, newStart, newEnd, start ? "Change Start" : "Change End");
}

bool OxProjectView::OnTreeDays_Committed(OxTreeModelIndex& row, const std::string& value) {
    OxProjectTask* task = TaskOf(&row);
    char rest = 0;
    long long days = 0;
    // As in ParseDate, the extra character catches trailing text: "5d" converts two items and is
    // refused. Zero and negative numbers are refused because a task lasts at least one day.
    if (!task || std::sscanf(value.c_str(), "%lld%c", &days, &rest) != 1 || days < 1)
        return false;
    // The start stays and the end moves. Since both days count, 5 days from 2016-05-01 end on
    // 2016-05-05, which is the start plus 4, and LengthOf gives 5 again.
    return ChangeDates(*task, task->StartRef(), AddDays(task->StartRef(), days - 1), "Change Days");
}

} // namespace OX::OxProject
