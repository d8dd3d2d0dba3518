#pragma once
// Texts: what the name row and the date block of a property dialog show, in reading order (name, start
// year, month, day, end year, month, day), compared as one list for a readable failure.

#include "OxNameDateControls.h"
#include "OxSimpleTextEdit.h"

#include <string>
#include <vector>

inline std::vector<std::string> Texts(const OX::OxProject::OxNameDateControls& controls) {
    return {controls.Get_ptrTxtName()->GetTextString(),       controls.Get_ptrTxtStartYear()->GetTextString(),
            controls.Get_ptrTxtStartMonth()->GetTextString(), controls.Get_ptrTxtStartDay()->GetTextString(),
            controls.Get_ptrTxtEndYear()->GetTextString(),    controls.Get_ptrTxtEndMonth()->GetTextString(),
            controls.Get_ptrTxtEndDay()->GetTextString()};
}
