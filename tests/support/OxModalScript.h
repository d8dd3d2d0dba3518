#pragma once
// ModalScript: plays the user's part in the modal dialogs a test opens. Each step is queued with the dialog
// class it expects; every modal Exec (nested ones included, in the order they open) takes the next step,
// which acts on the dialog as a user would, and Exec returns the dialog's own result afterwards. An Exec
// with no step left, or of another class than expected, fails the test and is rejected. The script
// installs the toolkit's modal hook for its lifetime and checks at its end that every step ran.

#include "OxDialog.h"
#include "OxModalHook.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <typeinfo>

namespace OxTest {

class ModalScript {
public:
    ModalScript() {
        OX::OxGui::OxSetModalHook([this](OX::OxCore::OxObject* dialog) { return Run(dialog); });
    }
    ~ModalScript() {
        OX::OxGui::OxClearModalHook();
        EXPECT_TRUE(m_arrSteps.empty()) << m_arrSteps.size() << " scripted dialog(s) never opened";
    }
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    /// Queues what the user does in the next dialog to open, which must be a Dialog.
    template <class Dialog> ModalScript& Then(std::function<void(Dialog&)> act) {
        m_arrSteps.push_back({typeid(Dialog).name(), [act](OX::OxCore::OxObject* object) {
                                  auto* dialog = dynamic_cast<Dialog*>(object);
                                  if (!dialog) {
                                      return false;
                                  }
                                  act(*dialog);
                                  return true;
                              }});
        return *this;
    }

    /// Number of modal Execs seen so far.
    int Get_intOpened() const { return m_intOpened; }

private:
    struct Step {
        std::string strExpected;
        std::function<bool(OX::OxCore::OxObject*)> fnAct;
    };

    int Run(OX::OxCore::OxObject* object) {
        ++m_intOpened;
        auto* dialog = dynamic_cast<OX::OxGui::OxDialog*>(object);
        if (m_arrSteps.empty()) {
            ADD_FAILURE() << "unexpected modal dialog " << (object ? typeid(*object).name() : "(null)");
            return 0;
        }
        Step step = m_arrSteps.front();
        m_arrSteps.pop_front();
        if (!step.fnAct(object)) {
            ADD_FAILURE() << "expected modal " << step.strExpected << ", got "
                          << (object ? typeid(*object).name() : "(null)");
            return 0;
        }
        return dialog ? dialog->Get_intResult() : 0;
    }

    std::deque<Step> m_arrSteps;
    int m_intOpened = 0;
};

} // namespace OxTest
