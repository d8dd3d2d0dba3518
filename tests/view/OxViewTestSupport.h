#pragma once
// Helpers shared by the view tests: dates, text forms of rectangles and points for readable failures, and
// a modal script that plays the user's part in the dialogs a command opens.

#include "OxDateTime.h"
#include "OxDialog.h"
#include "OxModalHook.h"
#include "OxPoint3DI.h"
#include "OxRectI.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>

namespace OxViewTest {

inline OX::OxProject::OxDateTime Date(int year, int month, int day) {
    OX::OxProject::OxDateTime date;
    date.Set_intYear(year);
    date.Set_intMonth(month);
    date.Set_intDay(day);
    return date;
}

inline std::string Text(const OX::OxCore::OxRectI& r) {
    std::ostringstream out;
    out << "(" << r.Get_intLeft() << ", " << r.Get_intRight() << ", " << r.Get_intTop() << ", " << r.Get_intBottom()
        << ")";
    return out.str();
}

inline std::string Text(const OX::OxCore::OxPoint3DI& p) {
    std::ostringstream out;
    out << "(" << p.Get_intX() << ", " << p.Get_intY() << ")";
    return out.str();
}

inline std::string Text(const OX::OxProject::OxDateTime& d) { return d.GetYYYYMMDD(); }

/// Plays the user's part in modal dialogs: each queued step names the dialog class it expects and acts on it;
/// the dialog's own result is what Exec returns. An unexpected dialog fails the test and is rejected; steps
/// that never ran fail it at the end.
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

    template <class Dialog> ModalScript& Then(std::function<void(Dialog&)> act) {
        m_arrSteps.push_back([act](OX::OxCore::OxObject* object) {
            auto* dialog = dynamic_cast<Dialog*>(object);
            if (!dialog)
                return false;
            act(*dialog);
            return true;
        });
        return *this;
    }

    /// Modal dialogs opened so far.
    int Get_intOpened() const { return m_intOpened; }

private:
    int Run(OX::OxCore::OxObject* object) {
        ++m_intOpened;
        if (m_arrSteps.empty()) {
            ADD_FAILURE() << "unexpected modal dialog " << (object ? typeid(*object).name() : "(null)");
            return 0;
        }
        const auto step = m_arrSteps.front();
        m_arrSteps.pop_front();
        if (!step(object)) {
            ADD_FAILURE() << "unexpected kind of modal dialog " << (object ? typeid(*object).name() : "(null)");
            return 0;
        }
        auto* dialog = dynamic_cast<OX::OxGui::OxDialog*>(object);
        return dialog ? dialog->Get_intResult() : 0;
    }

    std::deque<std::function<bool(OX::OxCore::OxObject*)>> m_arrSteps;
    int m_intOpened = 0;
};

} // namespace OxViewTest
