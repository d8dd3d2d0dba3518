#pragma once
// Helpers shared by the toolkit tests: slot owners that count what reaches them, a widget whose
// destructor reports, reading the pixels a widget shows, and where pictures worth looking at go.

#include "OxAction.h"
#include "OxFrame.h"
#include "OxQtWidget.h"
#include "YonHasSlots.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

namespace OxGuiTest {

struct Receiver : YON::YonHasSlots {
    int intClicks = 0;
    std::vector<int> arrValues;
    std::vector<bool> arrFlags;
    void OnClicked() { ++intClicks; }
    void OnValue(int value) { arrValues.push_back(value); }
    void OnFlag(bool flag) { arrFlags.push_back(flag); }
};

/// Counts the selection changes an item view reports.
class SelectionCounter : public YON::YonHasSlots {
public:
    int intCalls = 0;
    void OnSelChanged() { ++intCalls; }
};

/// A frame that writes its name into log when destroyed, noting whether its owner's Qt widget still
/// existed at that moment.
class ProbeFrame : public OX::OxGui::OxFrame {
public:
    ProbeFrame(OX::OxCore::OxObject* parent, std::string name, std::vector<std::string>& log)
        : OxFrame(parent), m_strProbe(std::move(name)), m_arrLog(log) {
        if (auto* owner = dynamic_cast<OX::OxGui::OxWidget*>(parent)) {
            m_ptrOwnerQt = OX::OxGui::OxQtWidget(owner);
            m_blnHasOwner = true;
        }
    }
    ~ProbeFrame() override {
        m_arrLog.push_back(m_blnHasOwner && m_ptrOwnerQt.isNull() ? m_strProbe + " after owner's Qt widget"
                                                                  : m_strProbe);
    }

private:
    std::string m_strProbe;
    std::vector<std::string>& m_arrLog;
    QPointer<QWidget> m_ptrOwnerQt;
    bool m_blnHasOwner = false;
};

class ProbeAction : public OX::OxGui::OxAction {
public:
    ProbeAction(OX::OxCore::OxObject* parent, std::string name, std::vector<std::string>& log)
        : OxAction(parent), m_strProbe(std::move(name)), m_arrLog(log) {}
    ~ProbeAction() override { m_arrLog.push_back(m_strProbe); }

private:
    std::string m_strProbe;
    std::vector<std::string>& m_arrLog;
};

/// What widget shows, rendered through Qt (with its sub-widgets).
inline QImage Grab(OX::OxGui::OxWidget& widget) {
    return OX::OxGui::OxQtWidget(&widget)->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline std::string Rgb(const QImage& image, int x, int y) {
    const QColor color = image.pixelColor(x, y);
    return std::to_string(color.red()) + "," + std::to_string(color.green()) + "," +
           std::to_string(color.blue());
}

/// A file in the test artifacts folder (made when missing), for pictures worth looking at.
inline std::string Artifact(const std::string& name) {
    QDir().mkpath(OX_ARTIFACTS_DIR);
    return std::string(OX_ARTIFACTS_DIR) + "/" + name;
}

} // namespace OxGuiTest
