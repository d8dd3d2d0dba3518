#include "OxModalHook.h"

#include <utility>

namespace OX::OxGui {

namespace {
std::function<int(OX::OxCore::OxObject*)>& InstalledHook() {
    static std::function<int(OX::OxCore::OxObject*)> hook;
    return hook;
}
} // namespace

void OxSetModalHook(std::function<int(OX::OxCore::OxObject* dialog)> hook) {
    InstalledHook() = std::move(hook);
}

void OxClearModalHook() { InstalledHook() = nullptr; }

bool OxHasModalHook() { return static_cast<bool>(InstalledHook()); }

bool OxRunModalHook(OX::OxCore::OxObject* dialog, int& result) {
    if (!InstalledHook())
        return false;
    // A copy, so that a hook that replaces or clears the installed one keeps running safely.
    const std::function<int(OX::OxCore::OxObject*)> hook = InstalledHook();
    result = hook(dialog);
    return true;
}

} // namespace OX::OxGui
