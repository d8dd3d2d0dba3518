/*
 * Relays each timeout of a privately held QTimer to sigTimeout.
 */
#include "OxTimer.h"

#include <QTimer>

namespace OX::OxGui {

struct OxTimer::Impl {
    QTimer objTimer;
};

OxTimer::OxTimer() : m_ptrImpl(std::make_unique<Impl>()) {
    // The lambda captures this; the QTimer, also its context, is destroyed before sigTimeout, so
    // no timeout reaches a dead signal.
    QObject::connect(&m_ptrImpl->objTimer, &QTimer::timeout, &m_ptrImpl->objTimer,
                     [this] { sigTimeout.Emit(); });
}

OxTimer::~OxTimer() = default;

void OxTimer::Start(int milliseconds) { m_ptrImpl->objTimer.start(milliseconds); }

void OxTimer::Stop() { m_ptrImpl->objTimer.stop(); }

bool OxTimer::IsActive() const { return m_ptrImpl->objTimer.isActive(); }

} // namespace OX::OxGui
