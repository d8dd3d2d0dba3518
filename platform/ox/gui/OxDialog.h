#pragma once
// OxDialog: a dialog window (a frame). InitializeDialog builds it through the virtual steps below; Exec
// runs it modally (or hands it to the modal hook, see OxModalHook.h). Ownership as for every OxWidget:
// its controls, created with the dialog as parent, are released with it (subclasses may release them
// earlier with DeleteAllSubWidgets). Dialogs are usually made without a parent, on the stack.

#include "OxFrame.h"
#include "YonSignal01.h"

#include <string>

namespace OX::OxGui {

class OxButton;

class OxDialog : public OxFrame {
public:
    explicit OxDialog(OX::OxCore::OxObject* parent = nullptr);

    /// Runs InitializeControls, InitializeModels, InitializeActions, InitializeMenus and
    /// InitializeContextMenus, in that order (so controls exist before actions connect them).
    void InitializeDialog();

    // Construction steps; the base ones do nothing.
    virtual void InitializeControls();
    virtual void InitializeModels();
    virtual void InitializeActions();
    virtual void InitializeMenus();
    virtual void InitializeContextMenus();
    /// Closes the dialog as accepted: Exec returns 1.
    virtual void Accept();
    /// Closes the dialog as rejected: Exec returns 0.
    virtual void Reject();
    /// Shows the dialog modally until it is accepted, rejected or closed; returns 1 when accepted, else
    /// 0. With a modal hook installed, returns the hook's result instead, without a modal loop.
    virtual int Exec();
    /// Called when the window's size changes (by the program, the window system or the user), after the
    /// frame has taken the new size. The base does nothing.
    virtual void OnResizeWindow();

    /// 1 when the dialog was last closed as accepted, 0 when rejected or closed otherwise, or not yet.
    int Get_intResult() const { return m_intResult; }

    /// The window's title, which names what the dialog is for.
    void Set_strTitle(const std::string& title);
    std::string Get_strTitle() const { return m_strTitle; }
    /// The button that Return presses wherever the focus is in the dialog (no other button takes
    /// Return, even with the focus); null for none. Not owned: one of the dialog's controls.
    void Set_ptrDefaultButton(OxButton* button);
    OxButton* Get_ptrDefaultButton() const { return m_ptrDefaultButton; }
    /// A centred dialog shows centred on the program's main window (when that is on screen) and stays
    /// above it, instead of at its frame's place on the screen. Off unless set.
    void Set_blnCentred(bool centred);
    bool Get_blnCentred() const { return m_blnCentred; }
    /// The button that Escape presses (without one, Escape rejects the dialog); null for none.
    void Set_ptrEscapeButton(OxButton* button);
    OxButton* Get_ptrEscapeButton() const { return m_ptrEscapeButton; }

    /// Emitted each time the dialog ends: true when accepted, false when rejected or closed.
    YON::YonSignal01<bool> sigFinished;

protected:
    /// For subclasses backed by another Qt dialog (file dialogs, message boxes) or a plain window.
    OxDialog(OX::OxCore::OxObject* parent, const OxQtBacking& backing);

    /// Records how the dialog ended and emits sigFinished (for dialogs not backed by a Qt dialog).
    void Finish(int result);
    /// Records a result without emitting (a modal run starting).
    void Set_intResult(int result) { m_intResult = result; }
    /// Shows the dialog without a modal loop, calls the modal hook if one is installed and hides the
    /// dialog again if it is still shown. Returns true (result set) when a hook ran.
    bool ExecThroughHook(int& result);

private:
    void ConnectFinished();
    /// Gives Return to the default button only.
    void ApplyDefaultButton();

    int m_intResult = 0;
    std::string m_strTitle;
    OxButton* m_ptrDefaultButton = nullptr; ///< not owned
    OxButton* m_ptrEscapeButton = nullptr;  ///< not owned
    bool m_blnCentred = false;
};

} // namespace OX::OxGui
