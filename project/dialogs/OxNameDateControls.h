#pragma once
// OxNameDateControls: the upper half that the two property dialogs share: a name row and a date block
// (start on the left, end on the right, each with a "sel" button beside its heading and year, month and
// day edits below). Create makes the controls with the dialog as parent, so the dialog owns and releases
// them; this object only points at them. A control whose creation failed stays null and is skipped.

#include <string>

namespace OX::OxGui {
class OxButton;
class OxLabel;
class OxSimpleTextEdit;
class OxWidget;
} // namespace OX::OxGui

namespace OX::OxProject {

class OxDateTime;

class OxNameDateControls {
public:
    /// Creates the 18 controls in the dialogs' order (name label and edit, start heading and "sel", end
    /// heading and "sel", the start year, month and day labels and edits, then the end ones), each added
    /// to dialog's sub-widgets at once. nameCaption is the name label's text. Call once.
    void Create(OX::OxGui::OxWidget* dialog, const char* nameCaption);

    /// Shows name in the name edit (a name of more than a few thousand characters cut, OxShownText) and
    /// start and end in the date edits (decimal, no leading zeros).
    void Show(const std::string& name, const OxDateTime& start, const OxDateTime& end);
    /// The name the name edit stands for: stored (the name Show was given, kept whole) while the edit
    /// still holds what Show put there, else the edit's text; stored without a name edit.
    std::string ReadName(const std::string& stored) const;
    /// Sets year, month and day of start and end from the six edits as atoi reads them (clamped to the
    /// int range); the field of a missing edit is left as it was.
    void ReadDates(OxDateTime& start, OxDateTime& end) const;
    /// Runs a date picker opened at stored (not at the edits' text); when it is accepted, the start (or
    /// end) edits show the picked date. Nothing but the edits is written.
    void PickStart(const OxDateTime& stored) const;
    void PickEnd(const OxDateTime& stored) const;

    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtName() const { return m_ptrTxtName; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtStartYear() const { return m_ptrTxtStartYear; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtStartMonth() const { return m_ptrTxtStartMonth; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtStartDay() const { return m_ptrTxtStartDay; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtEndYear() const { return m_ptrTxtEndYear; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtEndMonth() const { return m_ptrTxtEndMonth; }
    OX::OxGui::OxSimpleTextEdit* Get_ptrTxtEndDay() const { return m_ptrTxtEndDay; }
    OX::OxGui::OxButton* Get_ptrBtnSelStart() const { return m_ptrBtnSelStart; }
    OX::OxGui::OxButton* Get_ptrBtnSelEnd() const { return m_ptrBtnSelEnd; }

private:
    std::string m_strShownName; ///< what Show put into the name edit
    // Not owned: the dialog passed to Create releases them.
    OX::OxGui::OxLabel* m_ptrLblName = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtName = nullptr;
    OX::OxGui::OxLabel* m_ptrLblStart = nullptr;
    OX::OxGui::OxLabel* m_ptrLblStartYear = nullptr;
    OX::OxGui::OxLabel* m_ptrLblStartMonth = nullptr;
    OX::OxGui::OxLabel* m_ptrLblStartDay = nullptr;
    OX::OxGui::OxLabel* m_ptrLblEnd = nullptr;
    OX::OxGui::OxLabel* m_ptrLblEndYear = nullptr;
    OX::OxGui::OxLabel* m_ptrLblEndMonth = nullptr;
    OX::OxGui::OxLabel* m_ptrLblEndDay = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtStartYear = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtStartMonth = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtStartDay = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtEndYear = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtEndMonth = nullptr;
    OX::OxGui::OxSimpleTextEdit* m_ptrTxtEndDay = nullptr;
    OX::OxGui::OxButton* m_ptrBtnSelStart = nullptr;
    OX::OxGui::OxButton* m_ptrBtnSelEnd = nullptr;
};

} // namespace OX::OxProject
