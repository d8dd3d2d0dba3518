/*
 * Builds a question dialog on a QMessageBox whose buttons carry their answer index as a dynamic
 * property. A click stores that index in m_intAnswer, and Exec resets the field, runs the dialog
 * and turns a run without a click into the escape answer. Choose clicks the real button, so
 * answers given by the program and by the user take the same path.
 */
#include "OxQuestionBox.h"

#include "OxQtBacking.h"
#include "OxQtConvert.h"
#include "OxQtWidget.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace OX::OxGui {

namespace {

OxQtBacking QuestionBacking() {
    return OxQtBacking{[](OxWidget*) -> QWidget* {
                           auto* box = new QMessageBox();
                           box->setIcon(QMessageBox::Question);
                           return box;
                       },
                       QPalette::NoRole};
}

QMessageBox* QtBox(OxQuestionBox* box) { return static_cast<QMessageBox*>(OxQtWidget(box)); }

/// The property of an answer button that holds its index.
const char* const c_strAnswerProperty = "oxAnswer";

// Finds a button by its stored index, not by its position, since the box orders buttons by
// platform rules. The validity test matters because a missing property converts to 0 and would
// pass for the first answer. Returns null for an unknown index, which callers treat as nothing to
// do.
QPushButton* ButtonOf(QMessageBox* box, int index) {
    for (QAbstractButton* button : box->buttons()) {
        const QVariant answer = button->property(c_strAnswerProperty);
        if (answer.isValid() && answer.toInt() == index)
            return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

} // namespace

OxQuestionBox::OxQuestionBox(OX::OxCore::OxObject* parent) : OxDialog(parent, QuestionBacking()) {
    Set_strType("OxQuestionBox");
    Set_blnCentred(true);
    QMessageBox* box = QtBox(this);
    // Every button is an answer: the box ends on its click, and the answer is the button's index.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [this](QAbstractButton* button) {
        const QVariant index = button->property(c_strAnswerProperty);
        if (index.isValid())
            m_intAnswer = index.toInt();
    });
}

void OxQuestionBox::Set_strText(const std::string& text) {
    OxDialog::Set_strText(text);
    QMessageBox* box = QtBox(this);
    box->setText(OxToQt(text));
    box->setWindowTitle(OxToQt(Get_strTitle()));
}

int OxQuestionBox::AddAnswer(const std::string& text) {
    const int index = CountAnswers();
    m_arrAnswers.push_back(text);
    SetModified(true);
    QPushButton* button =
        QtBox(this)->addButton(OxToQtMnemonicText(text, text.empty() ? 0 : text[0]), QMessageBox::ActionRole);
    button->setProperty(c_strAnswerProperty, index);
    // The default or escape index may be set before its button exists. With the escape answer set
    // to 2 on an empty box, the setter finds no button, and the third AddAnswer applies it here.
    if (index == m_intDefault)
        QtBox(this)->setDefaultButton(button);
    if (index == m_intEscape)
        QtBox(this)->setEscapeButton(button);
    return index;
}

void OxQuestionBox::Set_intDefaultAnswer(int index) {
    m_intDefault = index;
    SetModified(true);
    if (QPushButton* button = ButtonOf(QtBox(this), index))
        QtBox(this)->setDefaultButton(button);
}

void OxQuestionBox::Set_intEscapeAnswer(int index) {
    m_intEscape = index;
    SetModified(true);
    if (QPushButton* button = ButtonOf(QtBox(this), index))
        QtBox(this)->setEscapeButton(button);
}

std::string OxQuestionBox::GetAnswerText(int index) const {
    return index >= 0 && index < CountAnswers() ? m_arrAnswers[static_cast<std::size_t>(index)]
                                                : std::string();
}

void OxQuestionBox::Choose(int index) {
    if (QPushButton* button = ButtonOf(QtBox(this), index))
        button->click();
}

int OxQuestionBox::Exec() {
    // -1 marks a run without an answer, so the result of an earlier run cannot leak into this one.
    // The hook's own result is ignored; only a button click sets the answer.
    m_intAnswer = -1;
    int ignored = 0;
    if (!ExecThroughHook(ignored))
        OxDialog::Exec();
    if (m_intAnswer < 0)
        m_intAnswer = m_intEscape;
    return m_intAnswer;
}

} // namespace OX::OxGui
