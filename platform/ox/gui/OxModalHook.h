#pragma once
// The modal hook: a process-wide function that every modal Exec of the toolkit (OxDialog and its
// subclasses, among them OxMainWindow, OxDateDialog, OxFileOpenDialog, OxFileSaveDialog and
// OxMessageBox) calls with the dialog itself instead of running a modal loop, while one is installed.
// Exec then returns the hook's result. The hook acts on the dialog as a user would (sets texts, picks
// entries, clicks buttons with OxButton::Click, accepts), so the dialog's own handlers run; a modal
// opened from inside the hook (a date picker behind a button) calls the hook again, nested.
// The dialog is shown (not modally) while the hook runs and hidden afterwards if still shown.

#include <functional>

namespace OX::OxCore {
class OxObject;
}

namespace OX::OxGui {

/// Installs hook (replacing any installed one); an empty function uninstalls.
void OxSetModalHook(std::function<int(OX::OxCore::OxObject* dialog)> hook);
void OxClearModalHook();
bool OxHasModalHook();
/// For the toolkit's Exec implementations: when a hook is installed, calls it with dialog, stores its
/// result and returns true; otherwise returns false. The hook may replace or clear itself while running.
bool OxRunModalHook(OX::OxCore::OxObject* dialog, int& result);

} // namespace OX::OxGui
