#pragma once
// OxFileSaveDialog: the modal dialog that names a file to write, existing or new; a typed path is
// accepted (see OxFileDialog). Replacing an existing file asks the user first.

#include "OxFileDialog.h"

namespace OX::OxGui {

class OxFileSaveDialog : public OxFileDialog {
public:
    explicit OxFileSaveDialog(OX::OxCore::OxObject* parent = nullptr);
};

} // namespace OX::OxGui
