#pragma once
// OxMainWindow: the program's top-level window, a dialog-type frame backed by a plain Qt window (no
// dialog behaviour such as closing on Escape). Exec runs it modally in a local event loop like a
// dialog; a program normally shows it and runs the application's loop instead. Ownership as for every
// OxWidget.

#include "OxDialog.h"

#include <cstdint>
#include <functional>

namespace OX::OxGui {

class OxMainWindow : public OxDialog {
public:
    explicit OxMainWindow(OX::OxCore::OxObject* parent = nullptr);

    /// The native window handle (made on first request).
    std::uintptr_t Get_winID();

    /// Ends a running Exec as accepted (1) and hides the window.
    void Accept() override;
    /// Ends a running Exec as rejected (0) and hides the window.
    void Reject() override;
    /// Shows the window application-modal until Accept, Reject, closing or the application's Quit;
    /// returns 1 when accepted, else 0. With a modal hook installed, returns the hook's result.
    int Exec() override;

    /// Asked each time the user, the window system or Close is about to close the window (not when
    /// Hide, Accept or Reject end it): false keeps it open. The base lets every close happen.
    virtual bool QueryClose();
    /// The least width and height the window can be given, by the program or the user; 0 for none.
    void SetMinimumSize(int width, int height);
    int Get_intMinWidth() const { return m_intMinWidth; }
    int Get_intMinHeight() const { return m_intMinHeight; }

private:
    std::function<void()> m_fnEndExec; ///< set while Exec runs
    int m_intMinWidth = 0;
    int m_intMinHeight = 0;
};

} // namespace OX::OxGui
