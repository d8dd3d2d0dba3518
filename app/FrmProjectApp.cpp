#include "FrmProjectApp.h"

#include "OxAction.h"
#include "OxApplication.h"
#include "OxBrush.h"
#include "OxColor.h"
#include "OxFrame.h"
#include "OxMenu.h"
#include "OxProjectModel.h"
#include "OxProjectView.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;
using OX::OxGui::OxAction;
using OX::OxGui::OxFrame;
using OX::OxGui::OxMenu;

namespace {

const OxRectI c_objWindowFrame(0, 1000, 0, 800);

OxBrush SolidBrush(int red, int green, int blue) {
    return OxBrush(OxColor(red, green, blue, 255), OX::OxCore::OxSolidBrush);
}

// A menu of the window: grey button at frame, popup 150 wide, shown in window.
OxMenu* MakeMenu(FrmProjectApp* window, const OxRectI& frame, const char* text) {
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
    OxDialog::Set_objFrame(frame);
    Set_blnDrawFrameText(false);
    m_objBackBitmap.Set_intResourceID(101);
    m_objBackBitmap.Load();
    m_objBackBitmap.ScaleBitmap(c_objWindowFrame);
    Set_objBitmap(m_objBackBitmap);
    InitializeDialog();
    PostPaint();
}

FrmProjectApp::~FrmProjectApp() = default;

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
            OxRectI viewFrame(0, 900, 0, 650);
            m_ptrProjectView->Set_objFrame(viewFrame);
            m_ptrViewFrame->AddSubWidget(m_ptrProjectView);
        }
    }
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
    if (m_ptrActExit) {
        m_ptrActExit->sigClicked.Connect(this, &FrmProjectApp::OnExitApp_Clicked);
    }
    if (m_ptrActEvaluate) {
        m_ptrActEvaluate->sigClicked.Connect(this, &FrmProjectApp::OnEvaluate_Clicked);
    }
    if (m_ptrProjectView) {
        m_ptrProjectView->sigStateChanged.Connect(this, &FrmProjectApp::UpdateTitle);
    }
}

std::string FrmProjectApp::GetTitle() const {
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
    if (m_blnEnding)
        return true;
    if (m_ptrProjectView && !m_ptrProjectView->MayDiscardChanges())
        return false;
    m_blnEnding = true;
    return true;
}

void FrmProjectApp::OnExitApp_Clicked() {
    if (!QueryClose())
        return;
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
    std::fflush(nullptr);
    std::_Exit(0);
}

void FrmProjectApp::OnEvaluate_Clicked() {}
