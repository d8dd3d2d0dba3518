#pragma once
// The patterns by which the dialogs build and wire a control: create it with the dialog as parent (so the
// dialog owns and releases it), give it its frame and text and show it inside the dialog; connect a
// button's click to a slot of the dialog. Creation that fails gives null, and every later use of that
// control (the wiring included) is skipped.

#include "OxButton.h"
#include "OxRectI.h"
#include "OxWidget.h"

#include <new>
#include <string>

namespace OX::OxProject {

/// A new control of class Control owned by dialog, framed (left, right, top, bottom) in dialog
/// coordinates, with the given text (none when text is null), added to the dialog's sub-widgets. Null when
/// it cannot be created.
template <class Control>
Control* OxMakeControl(OX::OxGui::OxWidget* dialog, int left, int right, int top, int bottom,
                       const char* text) {
    Control* control = new (std::nothrow) Control(dialog);
    if (!control) {
        return nullptr;
    }
    OX::OxCore::OxRectI frame(left, right, top, bottom);
    control->Set_objFrame(frame);
    if (text) {
        control->Set_strText(text);
    }
    dialog->AddSubWidget(control);
    return control;
}

/// Connects button's click to dialog's slot; a null button is skipped.
template <class Dialog>
void OxConnectClicked(OX::OxGui::OxButton* button, Dialog* dialog, void (Dialog::*slot)()) {
    if (button) {
        button->sigClicked.Connect(dialog, slot);
    }
}

} // namespace OX::OxProject
