/*
 * Builds the main window with its menus, its project view and the "Recent Plans" entries, and
 * keeps a recovery file of unsaved changes. InitializeControls has to run before
 * InitializeActions, which connects only the children it finds. Two timers drive the recovery: one
 * looks for changes and begins a write, the other polls until that write ends. m_intWrittenVersion
 * and m_intWritingVersion tie both to the history's version, and the view's state signal ends the
 * cycle once nothing is unsaved.
 */
#include "FrmProjectApp.h"

#include "OxAction.h"
#include "OxApplication.h"
#include "OxBrush.h"
#include "OxColor.h"
#include "OxFrame.h"
#include "OxHistory.h"
#include "OxMenu.h"
#include "OxMessageBox.h"
#include "OxProjectModel.h"
#include "OxProjectView.h"
#include "OxQuestionBox.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <new>

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;
using OX::OxGui::OxAction;
using OX::OxGui::OxFrame;
using OX::OxGui::OxMenu;

namespace {

// The arguments run left, right, top, bottom: 0 to 1000 across and 0 to 800 down.
const OxRectI c_objWindowFrame(0, 1000, 0, 800);

OxBrush SolidBrush(int red, int green, int blue) {
    return OxBrush(OxColor(red, green, blue, 255), OX::OxCore::OxSolidBrush);
}

// A menu of the window: grey button at frame, popup 150 wide, shown in window.
OxMenu* MakeMenu(FrmProjectApp* window, const OxRectI& frame, const char* text) {
    // A failed allocation gives null here instead of throwing, and callers pass that null on, so a
    // missing menu leaves the rest of the window working.
    OxMenu* menu = new (std::nothrow) OxMenu(window);
    if (!menu) {
        return nullptr;
    }
    menu->Set_objFrame(frame);
    menu->Set_objBackBrush(SolidBrush(180, 180, 180));
    menu->Set_strText(text);
    menu->SetVisible(true);
    menu->Set_intWidth(150);
    window->AddSubWidget(menu);
    return menu;
}

// An entry of menu (null without a menu).
OxAction* MakeAction(OxMenu* menu, const char* text) {
    if (!menu) {
        return nullptr;
    }
    OxAction* action = new (std::nothrow) OxAction(menu);
    if (!action) {
        return nullptr;
    }
    action->Set_objBackBrush(SolidBrush(190, 140, 200));
    action->Set_strText(text);
    menu->AddAction(action);
    return action;
}

} // namespace

FrmProjectApp::FrmProjectApp(OX::OxCore::OxObject* parent) : OX::OxGui::OxMainWindow(parent) {
    Set_strType("FrmProjectApp");
    OxRectI frame = c_objWindowFrame;
    // The qualified name calls OxDialog's own version, without virtual dispatch.
    OxDialog::Set_objFrame(frame);
    Set_blnDrawFrameText(false);
    // Loading comes before scaling, and both before Set_objBitmap, so the dialog is handed a
    // picture that already has the window's size.
    m_objBackBitmap.Set_intResourceID(101);
    m_objBackBitmap.Load();
    m_objBackBitmap.ScaleBitmap(c_objWindowFrame);
    Set_objBitmap(m_objBackBitmap);
    // While this constructor runs, virtual calls reach the overrides of this class at most, never
    // those of a class derived from it.
    InitializeDialog();
    PostPaint();
}

namespace {

/// No recovery file written for any version of the plan.
constexpr std::uint64_t kNotWritten = ~std::uint64_t{0};

/// The time of a recovery file as the question shows it: "10:42" today, "2024-05-03 10:42" before.
std::string TimeText(std::time_t time) {
    std::tm when{};
    std::tm today{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&time, &when);
    localtime_r(&now, &today);
    char text[32];
    // The calendar day decides, not the age: a file of 23:50 looked at by 00:05 is shown with its
    // date, though it is 15 minutes old. The year is compared too because tm_yday repeats every
    // year.
    const bool sameDay = when.tm_year == today.tm_year && when.tm_yday == today.tm_yday;
    std::strftime(text, sizeof text, sameDay ? "%H:%M" : "%Y-%m-%d %H:%M", &when);
    return text;
}

} // namespace

FrmProjectApp::~FrmProjectApp() {
    // The program ends as the user asked (or the window goes in a test): no recovery is needed.
    m_objAutosave.Remove();
}

// The timer counts in milliseconds, so the initial 120 becomes 120000; seconds may be at most
// 2147483 for the product to fit a 32-bit int. Stopping affects only the looks for changes: a
// write already running is still polled to its end.
void FrmProjectApp::SetAutosaveInterval(int seconds) {
    m_intAutosaveSeconds = seconds;
    if (seconds > 0)
        m_objAutosaveTimer.Start(seconds * 1000);
    else
        m_objAutosaveTimer.Stop();
}

void FrmProjectApp::OnAutosaveTimer_Timeout() { Autosave(); }

void FrmProjectApp::Autosave() {
    OX::OxProject::OxHistory* history = m_ptrProjectView ? m_ptrProjectView->GetHistoryPtr() : nullptr;
    OX::OxProject::OxProjectModel* model = m_ptrProjectView ? m_ptrProjectView->GetModelPtr() : nullptr;
    // A non-null history implies a view, so the view can be used here without a test of its own.
    // An active poll means that the last write has not been seen to end, and no second one is
    // begun over it.
    if (!history || !model || !m_ptrProjectView->HasUnsavedChanges() || m_objAutosavePoll.IsActive())
        return;
    // With version 7 in the recovery file, nothing is written while the history still reports 7;
    // once it reports 8, the next look writes again. kNotWritten stands for no file, so the first
    // change is written.
    if (history->Get_intVersion() == m_intWrittenVersion)
        return;
    std::string error;
    // A failure is tried again at the next interval: the previous recovery file stays whole meanwhile.
    if (!m_objAutosave.Write(*model, m_ptrProjectView->Get_strFilePath(), error))
        return;
    // Kept apart from m_intWrittenVersion until the write is known to have succeeded. If version 7
    // is being written and the user edits on to 8, the poll records 7, and the next interval sees
    // the difference and writes 8.
    m_intWritingVersion = history->Get_intVersion();
    // Looks every 50 milliseconds whether the write has ended.
    m_objAutosavePoll.Start(50);
}

void FrmProjectApp::OnAutosavePoll_Timeout() {
    switch (m_objAutosave.Poll()) {
    case OX::OxProject::OxAutosave::Writing:
        return;
    case OX::OxProject::OxAutosave::Written:
        // Has to be set before the call of OnView_StateChanged below, which removes the file only
        // when this is not kNotWritten.
        m_intWrittenVersion = m_intWritingVersion;
        break;
    // m_intWrittenVersion keeps its old value, so the next interval finds the change still
    // unwritten and tries again.
    case OX::OxProject::OxAutosave::Idle:
    case OX::OxProject::OxAutosave::Failed:
        break;
    }
    // This also lets Autosave begin another write, which it refuses while the poll is active.
    m_objAutosavePoll.Stop();
    // Saved or discarded while the write ran: its file is not wanted.
    if (m_ptrProjectView && !m_ptrProjectView->HasUnsavedChanges())
        OnView_StateChanged();
}

void FrmProjectApp::OnView_StateChanged() {
    UpdateTitle();
    // During the first write m_intWrittenVersion is still kNotWritten, so a save at that moment
    // passes over this block and leaves the poll running. OnAutosavePoll_Timeout calls back here
    // when the write has ended, and the file goes then.
    if (m_ptrProjectView && !m_ptrProjectView->HasUnsavedChanges() && m_intWrittenVersion != kNotWritten) {
        m_objAutosave.Remove();
        // Without this, a write begun before the removal could still be recorded as the current
        // recovery file.
        m_objAutosavePoll.Stop();
        m_intWrittenVersion = kNotWritten;
    }
}

bool FrmProjectApp::OfferRecovery() {
    if (!m_ptrProjectView)
        return false;
    // The offers are asked about one by one until a plan is restored. Those after it are not asked
    // about in this call, and their files are left as they are.
    for (const OX::OxProject::OxAutosave::Offer& offer : OX::OxProject::OxAutosave::FindOffers()) {
        // Only the part after the last slash is shown: "plans/house.xml" has it at 5, so the name
        // starts at 6, "house.xml". A path without a slash is shown whole.
        const std::string::size_type slash = offer.strPlanPath.find_last_of('/');
        const std::string name = offer.strPlanPath.empty()
                                     ? "an untitled plan"
                                     : offer.strPlanPath.substr(slash == std::string::npos ? 0 : slash + 1);
        OX::OxGui::OxQuestionBox box(nullptr);
        box.Set_ptrParent(this);
        box.Set_strTitle("Restore Unsaved Changes");
        box.Set_strText("Restore unsaved changes of " + name + " from " + TimeText(offer.intTime) + "?");
        const int restore = box.AddAnswer("Restore");
        const int discard = box.AddAnswer("Discard");
        const int later = box.AddAnswer("Later");
        box.Set_intDefaultAnswer(restore);
        // Closing the question with Escape must not cost the user anything, so it counts as
        // "Later", which leaves the file in place.
        box.Set_intEscapeAnswer(later);
        const int answer = box.Exec();
        // "Later" matches neither branch. A restore that RestorePlan refuses also ends here
        // without a Dismiss, and the loop goes on to the next offer.
        if (answer == discard) {
            OX::OxProject::OxAutosave::Dismiss(offer);
        } else if (answer == restore && m_ptrProjectView->RestorePlan(offer.strPlanFile, offer.strPlanPath)) {
            // The file stays this run's recovery until this run writes a newer one or ends cleanly.
            if (m_objAutosave.Adopt(offer))
                m_intWrittenVersion = m_ptrProjectView->GetHistoryPtr()
                                          ? m_ptrProjectView->GetHistoryPtr()->Get_intVersion()
                                          : kNotWritten;
            // Also reached when Adopt fails: m_intWrittenVersion is then unchanged, so the next
            // interval can write a recovery file of this run's own.
            return true;
        }
    }
    return false;
}

void FrmProjectApp::InitializeControls() {
    m_ptrMenuFile = MakeMenu(this, OxRectI(0, 50, 0, 25), "File");
    m_ptrActExit = MakeAction(m_ptrMenuFile, "EXIT APP");
    m_ptrMenuTest = MakeMenu(this, OxRectI(50, 100, 0, 25), "Test");
    m_ptrActEvaluate = MakeAction(m_ptrMenuTest, "EVALUATE");

    m_ptrViewFrame = new (std::nothrow) OxFrame(this);
    if (m_ptrViewFrame) {
        m_ptrViewFrame->Set_objFrame(OxRectI(50, 950, 50, 700));
        m_ptrViewFrame->Set_objBackBrush(SolidBrush(200, 200, 200));
        AddSubWidget(m_ptrViewFrame);

        m_ptrProjectView = new (std::nothrow) OX::OxProject::OxProjectView(m_ptrViewFrame);
        if (m_ptrProjectView) {
            // The container spans 50 to 950 and 50 to 700, which leaves 900 by 650. The view fills
            // it, with coordinates that start at the container's corner.
            OxRectI viewFrame(0, 900, 0, 650);
            m_ptrProjectView->Set_objFrame(viewFrame);
            m_ptrViewFrame->AddSubWidget(m_ptrProjectView);
        }
    }
    // "Recent Plans" goes after the entries of the view's "Project" menu; its own button is never shown.
    if (m_ptrProjectView && m_ptrProjectView->Get_ptrMenuProject()) {
        // Not made through MakeMenu, which would place the menu in the window and show it there.
        m_ptrMenuRecent = new (std::nothrow) OxMenu(this);
        if (m_ptrMenuRecent) {
            m_ptrMenuRecent->Set_strText("Recent Plans");
            m_ptrMenuRecent->Set_chrMnemonic('e');
            m_ptrProjectView->Get_ptrMenuProject()->AddSubMenu(m_ptrMenuRecent);
            // The reference stores each new action in its slot of the array. All Max entries are
            // made once, even for a short list, because their click slots are bound to fixed
            // indexes; afterwards they are only relabelled, shown or hidden.
            for (OxAction*& entry : m_arrActRecent)
                entry = MakeAction(m_ptrMenuRecent, "");
            m_ptrActRecentNone = MakeAction(m_ptrMenuRecent, "No Recent Plans");
            if (m_ptrActRecentNone)
                m_ptrActRecentNone->Set_blnEnabled(false);
        }
    }
    // The entries have empty texts until this call, which therefore has to follow their creation.
    UpdateRecentPlans();
    // The window never becomes smaller than its own layout, which does not follow a resize.
    SetMinimumSize(c_objWindowFrame.Width(), c_objWindowFrame.Height());
    if (m_ptrMenuFile)
        m_ptrMenuFile->Set_chrMnemonic('F');
    if (m_ptrMenuTest)
        m_ptrMenuTest->Set_chrMnemonic('e');
    if (m_ptrActExit) {
        m_ptrActExit->Set_chrMnemonic('X');
        m_ptrActExit->Set_arrShortcuts({"Ctrl+Q"});
    }
    if (m_ptrActEvaluate)
        m_ptrActEvaluate->Set_chrMnemonic('V');
    UpdateTitle();
}

void FrmProjectApp::InitializeActions() {
    // Each child may be null after a failed creation; its signal is then left unconnected and the
    // others still work.
    if (m_ptrActExit) {
        m_ptrActExit->sigClicked.Connect(this, &FrmProjectApp::OnExitApp_Clicked);
    }
    if (m_ptrActEvaluate) {
        m_ptrActEvaluate->sigClicked.Connect(this, &FrmProjectApp::OnEvaluate_Clicked);
    }
    if (m_ptrProjectView) {
        m_ptrProjectView->sigStateChanged.Connect(this, &FrmProjectApp::OnView_StateChanged);
        m_ptrProjectView->sigPlanFileUsed.Connect(this, &FrmProjectApp::OnPlanFile_Used);
    }
    // The sequence runs from 0 to Max - 1, one number for each slot of m_arrActRecent.
    ConnectRecentEntries(std::make_integer_sequence<int, OX::OxProject::OxRecentPlans::Max>());
    m_objAutosaveTimer.sigTimeout.Connect(this, &FrmProjectApp::OnAutosaveTimer_Timeout);
    m_objAutosavePoll.sigTimeout.Connect(this, &FrmProjectApp::OnAutosavePoll_Timeout);
    // The timer starts last, when both timeout slots are connected.
    SetAutosaveInterval(m_intAutosaveSeconds);
}

// The fold makes one Connect for each index. A click carries no index, so every entry gets its own
// instance of OnRecentPlan_Clicked with the number built in. void() gives the null case the same
// type as Connect, as the conditional operator demands.
template <int... index> void FrmProjectApp::ConnectRecentEntries(std::integer_sequence<int, index...>) {
    ((m_arrActRecent[index]
          ? m_arrActRecent[index]->sigClicked.Connect(this, &FrmProjectApp::OnRecentPlan_Clicked<index>)
          : void()),
     ...);
}

// Null for an index outside the array and also for an entry whose creation failed.
OxAction* FrmProjectApp::Get_ptrActRecent(int index) const {
    return index >= 0 && index < static_cast<int>(m_arrActRecent.size())
               ? m_arrActRecent[static_cast<std::size_t>(index)]
               : nullptr;
}

void FrmProjectApp::UpdateRecentPlans() {
    const std::vector<std::string> paths = m_objRecentPlans.Get_arrPaths();
    for (std::size_t i = 0; i < m_arrActRecent.size(); ++i) {
        OxAction* entry = m_arrActRecent[i];
        if (!entry)
            continue;
        // With three plans, entries 0 to 2 are shown; the others lose text, mnemonic and
        // visibility, so nothing of a longer, earlier list stays on them.
        const bool shown = i < paths.size();
        // Numbered 1 to 9, then 0 for the tenth, each number its entry's mnemonic.
        const char number = static_cast<char>('0' + (i + 1) % 10);
        entry->Set_strText(shown ? std::string(1, number) + " " + paths[i] : "");
        entry->Set_chrMnemonic(shown ? number : 0);
        entry->Set_blnVisible(shown);
    }
    if (m_ptrActRecentNone)
        m_ptrActRecentNone->Set_blnVisible(paths.empty());
}

void FrmProjectApp::OnPlanFile_Used(std::string path) {
    // The list changes first, because UpdateRecentPlans reads it anew.
    m_objRecentPlans.Add(path);
    UpdateRecentPlans();
}

void FrmProjectApp::OpenRecentPlan(int index) {
    // The index counts in the list as it is read now, not in the texts the menu showed, so it is
    // checked against the current length.
    const std::vector<std::string> paths = m_objRecentPlans.Get_arrPaths();
    if (index < 0 || index >= static_cast<int>(paths.size()) || !m_ptrProjectView)
        return;
    const std::string path = paths[static_cast<std::size_t>(index)];
    // With an error code the check reports trouble instead of throwing. A missing file, a
    // directory and a path that cannot be examined all give false and lose their entry.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        OX::OxGui::OxMessageBox::Show(
            this, "Recent Plans", "The plan \"" + path + "\" is no longer there; it is taken off the list.");
        m_objRecentPlans.Remove(path);
        UpdateRecentPlans();
        return;
    }
    // The list is not reordered here; OnPlanFile_Used does that when the view signals that the
    // file was used.
    m_ptrProjectView->OpenFile(path);
}

std::string FrmProjectApp::GetTitle() const {
    // The parts are added from left to right and the first may be missing: an unnamed, never saved
    // plan with changes reads "Untitled* — OxProject".
    std::string title;
    if (m_ptrProjectView) {
        const OX::OxProject::OxProjectModel* model = m_ptrProjectView->GetModelPtr();
        if (model && !model->Get_strName().empty())
            title = model->Get_strName() + " — ";
        const std::string file = m_ptrProjectView->GetPlanFileName();
        title += file.empty() ? "Untitled" : file;
        if (m_ptrProjectView->HasUnsavedChanges())
            title += "*";
    } else {
        title = "Untitled";
    }
    return title + " — OxProject";
}

void FrmProjectApp::UpdateTitle() { Set_strTitle(GetTitle()); }

bool FrmProjectApp::QueryClose() {
    // Once the user has agreed, later calls answer true at once, so the close that may follow a
    // quit does not ask a second time.
    if (m_blnEnding)
        return true;
    // A refusal leaves m_blnEnding false, so the next attempt to close asks again.
    if (m_ptrProjectView && !m_ptrProjectView->MayDiscardChanges())
        return false;
    m_blnEnding = true;
    return true;
}

void FrmProjectApp::OnExitApp_Clicked() {
    if (!QueryClose())
        return;
    // A clean end: the recovery file goes (no destructor runs below).
    m_objAutosave.Remove();
    try {
        if (OX::OxGui::OxApplication* app = OX::OxGui::GetAppInstancePtr()) {
            app->Quit();
        }
    } catch (...) {
        // The process ends below whatever the toolkit reports.
    }
    // The window and the toolkit are still alive here: ending through exit() would run static destructors
    // against them. Flush what the program wrote, then end without any further teardown.
    std::cout.flush();
    std::cerr.flush();
    // A null argument flushes every open C output stream. This is needed because std::_Exit runs
    // no exit handlers and does not promise to flush anything.
    std::fflush(nullptr);
    std::_Exit(0);
}

void FrmProjectApp::OnEvaluate_Clicked() {}
