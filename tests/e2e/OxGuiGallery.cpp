// OxGuiGallery: a test-only program that shows one of each toolkit control in a real window and writes
// every user action it sees to a log file (the first argument), one line each, for the real-window test:
//   ready                  the window is shown
//   action:<text>          a menu action was chosen
//   text:<text>            the edit's text changed
//   index:<i>              the combo box's current entry changed
//   dialog:<result>        the modal dialog behind "Dialog" ended with Exec's result
//   save:<result>:<path>   the save dialog behind "Save" ended
// The "Quit" action ends the program with status 0. Screen layout (the window sits at 0, 0 and is
// 640 x 480, background (200, 200, 200)) is fixed so that the test can click by position.

#include "OxAction.h"
#include "OxApplication.h"
#include "OxButton.h"
#include "OxComboBox.h"
#include "OxDialog.h"
#include "OxFileSaveDialog.h"
#include "OxHorizScrollBar.h"
#include "OxLabel.h"
#include "OxMainWindow.h"
#include "OxMenu.h"
#include "OxSimpleTextEdit.h"
#include "OxSlider.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace OX::OxGui;
using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;
using OX::OxCore::OxSolidBrush;

namespace {

/// The modal dialog: background (120, 160, 220); frame (300, 600, 300, 450) on screen; "OK" at (20, 120,
/// 100, 130) inside it.
class GalleryDialog : public OxDialog {
public:
    // InitializeDialog comes last, once frame, background and text are set. A virtual call made
    // during construction reaches this class's overrides but not those of a class derived from it,
    // so a subclass could not add its own controls this way.
    GalleryDialog() {
        Set_objFrame(OxRectI(300, 600, 300, 450));
        Set_objBackBrush(OxBrush(OxColor(120, 160, 220), OxSolidBrush));
        Set_blnDrawFrameText(false);
        Set_strText("Gallery Dialog");
        InitializeDialog();
    }
    // The button and the label are made with new and handed to AddSubWidget, so their removal is
    // asked for here, while this class's members still exist.
    ~GalleryDialog() override { DeleteAllSubWidgets(); }
    void InitializeControls() override {
        m_ptrOK = new OxButton(this);
        // Rectangles are given as left, right, top, bottom. With the dialog at (300, 300) on the
        // screen, the button covers x 320 to 420 and y 400 to 430.
        m_ptrOK->Set_objFrame(OxRectI(20, 120, 100, 130));
        m_ptrOK->Set_strText("OK");
        AddSubWidget(m_ptrOK);
        auto* label = new OxLabel(this);
        label->Set_objFrame(OxRectI(20, 280, 20, 45));
        label->Set_strText("A modal dialog");
        AddSubWidget(label);
    }
    // Needs the button made by InitializeControls; connecting earlier would go through a null
    // pointer.
    void InitializeActions() override { m_ptrOK->sigClicked.Connect(this, &GalleryDialog::OnOK_Clicked); }
    void OnOK_Clicked() { Accept(); }

private:
    OxButton* m_ptrOK = nullptr;
};

class Gallery : public OxMainWindow {
public:
    // The log is opened, and emptied of an earlier run's lines, before the constructor's body
    // builds the controls whose handlers write to it.
    explicit Gallery(const std::string& logPath) : m_objLog(logPath, std::ios::trunc) {
        Set_objFrame(OxRectI(0, 640, 0, 480));
        Set_objBackBrush(OxBrush(OxColor(200, 200, 200), OxSolidBrush));
        Set_blnDrawFrameText(false);
        Set_strText("OxGuiGallery");
        InitializeDialog();
    }

    void InitializeControls() override {
        // The controls whose pointers are kept are those that InitializeActions connects or a
        // handler reads.
        m_ptrMenu = Place<OxMenu>(OxRectI(0, 80, 0, 25), "Menu", OxColor(180, 180, 180));
        m_ptrMenu->Set_intWidth(150);
        m_ptrAct = new OxAction(m_ptrMenu);
        m_ptrAct->Set_strText("Act");
        m_ptrAct->Set_objBackBrush(OxBrush(OxColor(190, 140, 200), OxSolidBrush));
        m_ptrMenu->AddAction(m_ptrAct);
        m_ptrQuit = new OxAction(m_ptrMenu);
        m_ptrQuit->Set_strText("Quit");
        m_ptrMenu->AddAction(m_ptrQuit);
        m_ptrEdit = Place<OxSimpleTextEdit>(OxRectI(10, 250, 40, 65), "", OxColor(255, 255, 255));
        // The text matches the first entry added below, so the closed box already reads like entry
        // 0.
        m_ptrCombo = Place<OxComboBox>(OxRectI(10, 160, 80, 105), "Zero", OxColor(255, 255, 255));
        for (const char* entry : {"Zero", "One", "Two"})
            m_ptrCombo->AddItem(OxComboBoxItem(entry));
        m_ptrCombo->Set_intWidth(200);
        m_ptrDialog = Place<OxButton>(OxRectI(10, 110, 120, 150), "Dialog", OxColor(150, 200, 150));
        m_ptrSave = Place<OxButton>(OxRectI(120, 220, 120, 150), "Save", OxColor(200, 200, 200));
        Place<OxLabel>(OxRectI(270, 400, 40, 65), "A label", OxColor(255, 255, 200));
        auto* slider = Place<OxSlider>(OxRectI(270, 500, 80, 105), "", OxColor(200, 200, 200));
        // The maximum is set first, so the value 4 already has its final range of up to 10 when it
        // is set.
        slider->Set_intMax(10);
        slider->Set_intValue(4);
        auto* bar = Place<OxHorizScrollBar>(OxRectI(0, 640, 455, 480), "", OxColor(200, 200, 200));
        bar->Set_intMax(100);
        Place<OxFrame>(OxRectI(270, 620, 170, 300), "OxFrame", OxColor(230, 230, 250));
    }

    // Runs on the pointers filled by InitializeControls, so it has to come second. Texts set while
    // the controls are being built come before these connections and leave no line in the log.
    void InitializeActions() override {
        m_ptrAct->sigClicked.Connect(this, &Gallery::OnAct_Clicked);
        m_ptrQuit->sigClicked.Connect(this, &Gallery::OnQuit_Clicked);
        m_ptrEdit->sigTextChanged.Connect(this, &Gallery::OnText_Changed);
        m_ptrCombo->sigIndexChanged.Connect(this, &Gallery::OnIndex_Changed);
        m_ptrDialog->sigClicked.Connect(this, &Gallery::OnDialog_Clicked);
        m_ptrSave->sigClicked.Connect(this, &Gallery::OnSave_Clicked);
    }

    // std::endl flushes after the line, so another process reading the file sees an action while
    // this program is still running.
    void Log(const std::string& line) { m_objLog << line << std::endl; }

private:
    // Makes a control of type T as a child of this window, dresses it, shows it and adds it to the
    // sub-widgets. T needs a constructor taking the parent and the setters used here. The returned
    // pointer is for further setup or for connecting signals and may be ignored, as for the label.
    template <typename T> T* Place(const OxRectI& frame, const char* text, const OxColor& back) {
        auto* control = new T(this);
        control->Set_objFrame(frame);
        control->Set_objBackBrush(OxBrush(back, OxSolidBrush));
        control->Set_strText(text);
        control->SetVisible(true);
        AddSubWidget(control);
        return control;
    }

    void OnAct_Clicked() { Log("action:" + m_ptrAct->Get_strText()); }
    void OnQuit_Clicked() {
        // Logged before Quit is called, so the line is in the file before the event loop is told
        // to end.
        Log("action:" + m_ptrQuit->Get_strText());
        GetAppInstancePtr()->Quit();
    }
    void OnText_Changed() { Log("text:" + m_ptrEdit->GetTextString()); }
    void OnIndex_Changed(int index) { Log("index:" + std::to_string(index)); }
    void OnDialog_Clicked() {
        GalleryDialog dialog;
        // Exec has to return before the line can be put together, so whatever is logged while the
        // dialog is open stands above its result.
        Log("dialog:" + std::to_string(dialog.Exec()));
    }
    void OnSave_Clicked() {
        OxFileSaveDialog dialog;
        dialog.AddFilter("All", "*");
        dialog.AddFilter("OxProject", "xml");
        dialog.Set_ptrParent(this);
        dialog.Set_strText("Save Gallery");
        const int result = dialog.Exec();
        // The path is read while the dialog object still exists and is logged whatever the result.
        // It may contain colons itself, so a reader should split at the first two only.
        Log("save:" + std::to_string(result) + ":" + dialog.Get_strFilePath());
    }

    std::ofstream m_objLog;
    // These null defaults are applied before the constructor's body runs, so they do not overwrite
    // what InitializeDialog leads to being stored here.
    OxMenu* m_ptrMenu = nullptr;
    OxAction* m_ptrAct = nullptr;
    OxAction* m_ptrQuit = nullptr;
    OxSimpleTextEdit* m_ptrEdit = nullptr;
    OxComboBox* m_ptrCombo = nullptr;
    OxButton* m_ptrDialog = nullptr;
    OxButton* m_ptrSave = nullptr;
};

} // namespace

// Ends with 2 when the log file argument is missing, with 0 when OxApplicationInit returns false,
// and otherwise with the status of Execute.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: OxGuiGallery LOGFILE\n", stderr);
        return 2;
    }
    if (!OxApplicationInit(argc, argv))
        return 0;
    OxApplication* app = GetAppInstancePtr();
    int status = 0;
    {
        // The inner block bounds the window's life: it is destroyed after the loop has ended but
        // before the last Quit on the application.
        Gallery gallery(argv[1]);
        gallery.Show();
        app->Set_ptrWindow(&gallery);
        app->Set_winID(gallery.Get_winID());
        // Written once the window is shown and registered with the application, just before the
        // event loop starts.
        gallery.Log("ready");
        status = app->Execute();
        // Cleared while the window is still alive, so the application is not left with a pointer
        // to a destroyed object.
        app->Set_ptrWindow(nullptr);
    }
    app->Quit();
    return status;
}
