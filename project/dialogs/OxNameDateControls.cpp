/*
 * Builds the name and date controls and carries values between them and the dialog's data. Create
 * comes first, Show then fills the edits and remembers the name text it put there, and ReadName
 * and ReadDates later turn the edits back into values. The date work is handed to the functions of
 * OxDateEditText, which skip null edits, so a control that could not be created needs no check
 * here.
 */
#include "OxNameDateControls.h"

#include "OxButton.h"
#include "OxDateEditText.h"
#include "OxDialogControls.h"
#include "OxLabel.h"
#include "OxShownText.h"
#include "OxSimpleTextEdit.h"

namespace OX::OxProject {

using OX::OxGui::OxButton;
using OX::OxGui::OxLabel;
using OX::OxGui::OxSimpleTextEdit;

// Frames are given as left, right, top, bottom. Rows are 25 high: name at 25, headings at 50, year
// at 75, month at 100 and day at 125. The "nil" texts stand in the edits until Show replaces them.
void OxNameDateControls::Create(OX::OxGui::OxWidget* dialog, const char* nameCaption) {
    m_ptrLblName = OxMakeControl<OxLabel>(dialog, 25, 150, 25, 50, nameCaption);
    m_ptrTxtName = OxMakeControl<OxSimpleTextEdit>(dialog, 175, 350, 25, 50, "nil");
    m_ptrLblStart = OxMakeControl<OxLabel>(dialog, 25, 100, 50, 75, "Start Date");
    m_ptrBtnSelStart = OxMakeControl<OxButton>(dialog, 175, 275, 50, 75, "sel");
    m_ptrLblEnd = OxMakeControl<OxLabel>(dialog, 300, 375, 50, 75, "End Date");
    m_ptrBtnSelEnd = OxMakeControl<OxButton>(dialog, 400, 500, 50, 75, "sel");
    m_ptrLblStartYear = OxMakeControl<OxLabel>(dialog, 25, 150, 75, 100, "Year");
    m_ptrTxtStartYear = OxMakeControl<OxSimpleTextEdit>(dialog, 175, 275, 75, 100, "nil");
    m_ptrLblStartMonth = OxMakeControl<OxLabel>(dialog, 25, 150, 100, 125, "Month");
    m_ptrTxtStartMonth = OxMakeControl<OxSimpleTextEdit>(dialog, 175, 275, 100, 125, "nil");
    m_ptrLblStartDay = OxMakeControl<OxLabel>(dialog, 25, 150, 125, 150, "Day");
    m_ptrTxtStartDay = OxMakeControl<OxSimpleTextEdit>(dialog, 175, 275, 125, 150, "nil");
    m_ptrLblEndYear = OxMakeControl<OxLabel>(dialog, 300, 375, 75, 100, "Year");
    m_ptrTxtEndYear = OxMakeControl<OxSimpleTextEdit>(dialog, 400, 500, 75, 100, "nil");
    m_ptrLblEndMonth = OxMakeControl<OxLabel>(dialog, 300, 375, 100, 125, "Month");
    m_ptrTxtEndMonth = OxMakeControl<OxSimpleTextEdit>(dialog, 400, 500, 100, 125, "nil");
    m_ptrLblEndDay = OxMakeControl<OxLabel>(dialog, 300, 375, 125, 150, "Day");
    m_ptrTxtEndDay = OxMakeControl<OxSimpleTextEdit>(dialog, 400, 500, 125, 150, "nil");
}

void OxNameDateControls::Show(const std::string& name, const OxDateTime& start, const OxDateTime& end) {
    if (m_ptrTxtName) {
        // Kept as shown, not as stored, since ReadName compares the edit with this text to tell
        // whether the user changed it.
        m_strShownName = OX::OxGui::OxShownText::Of(name);
        m_ptrTxtName->SetTextString(m_strShownName);
    }
    OxWriteDateEdits(start, m_ptrTxtStartYear, m_ptrTxtStartMonth, m_ptrTxtStartDay);
    OxWriteDateEdits(end, m_ptrTxtEndYear, m_ptrTxtEndMonth, m_ptrTxtEndDay);
}

std::string OxNameDateControls::ReadName(const std::string& stored) const {
    if (!m_ptrTxtName) {
        return stored;
    }
    std::string text = m_ptrTxtName->GetTextString();
    // Without this comparison, a long name that was cut for display would come back shortened
    // although nobody edited it. Any edit to such a name returns the edit's text, without the part
    // that was cut.
    return text == m_strShownName ? stored : text;
}

// Both dates should come in holding their current values, because a missing edit leaves its field
// alone. Start and end are not compared with each other.
void OxNameDateControls::ReadDates(OxDateTime& start, OxDateTime& end) const {
    OxReadDateEdits(start, m_ptrTxtStartYear, m_ptrTxtStartMonth, m_ptrTxtStartDay);
    OxReadDateEdits(end, m_ptrTxtEndYear, m_ptrTxtEndMonth, m_ptrTxtEndDay);
}

// Const because only the edits change, not the pointers to them; the picked date reaches a
// OxDateTime when ReadDates is called.
void OxNameDateControls::PickStart(const OxDateTime& stored) const {
    OxPickDateIntoEdits(stored, m_ptrTxtStartYear, m_ptrTxtStartMonth, m_ptrTxtStartDay);
}

void OxNameDateControls::PickEnd(const OxDateTime& stored) const {
    OxPickDateIntoEdits(stored, m_ptrTxtEndYear, m_ptrTxtEndMonth, m_ptrTxtEndDay);
}

} // namespace OX::OxProject
