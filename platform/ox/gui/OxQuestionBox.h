#pragma once
// OxQuestionBox: a modal question with a title, a text (the widget text) and a row of answers, such as
// "Save", "Discard" and "Cancel". Exec returns the index of the answer chosen. Under the modal hook, the
// hook answers with Choose (as a click on that answer's button would); a box closed without an answer
// (Escape, the window's close button, a hook that chose nothing) gives the escape answer. The parent is
// the logical parent only.

#include "OxDialog.h"

#include <string>
#include <vector>

namespace OX::OxGui {

class OxQuestionBox : public OxDialog {
public:
    explicit OxQuestionBox(OX::OxCore::OxObject* parent = nullptr);

    /// The question.
    void Set_strText(const std::string& text) override;

    /// Appends an answer button labelled text; returns its index (0 for the first). The text's first
    /// letter also gives that answer (pressed alone or with Alt). The default answer is the one Return
    /// gives, the escape answer the one Escape and closing the window give (each the first answer unless
    /// set).
    int AddAnswer(const std::string& text);
    void Set_intDefaultAnswer(int index);
    void Set_intEscapeAnswer(int index);
    int CountAnswers() const { return static_cast<int>(m_arrAnswers.size()); }
    /// The label of answer index; empty outside 0 .. count - 1.
    std::string GetAnswerText(int index) const;

    /// Chooses answer index as the user would, by clicking its button: the box ends with that answer.
    /// Nothing happens outside 0 .. count - 1.
    void Choose(int index);
    /// The answer of the last run; -1 before any.
    int Get_intAnswer() const { return m_intAnswer; }

    /// Shows the question modally (or hands it to the modal hook) until it is answered; returns the index
    /// of the answer (the escape answer when it was closed without one).
    int Exec() override;

private:
    std::vector<std::string> m_arrAnswers;
    int m_intDefault = 0;
    int m_intEscape = 0;
    int m_intAnswer = -1;
};

} // namespace OX::OxGui
