#pragma once
// OxFileOpenDialog: the modal dialog that picks an existing file to open (see OxFileDialog).

#include "OxFileDialog.h"

namespace OX::OxGui {

class OxFileOpenDialog : public OxFileDialog {
public:
    explicit OxFileOpenDialog(OX::OxCore::OxObject* parent = nullptr);
};

} // namespace OX::OxGui
