#pragma once
// OxTimer: emits sigTimeout from the event loop every interval while started, first one interval after
// Start. A timer belongs to whoever holds it (a member); the signal owns its connections.

#include "YonSignal00.h"

#include <memory>

namespace OX::OxGui {

class OxTimer {
public:
    OxTimer();
    ~OxTimer();
    OxTimer(const OxTimer&) = delete;
    OxTimer& operator=(const OxTimer&) = delete;

    /// Starts (or starts again) with interval milliseconds between emissions (0: as often as the loop
    /// runs).
    void Start(int milliseconds);
    void Stop();
    bool IsActive() const;

    YON::YonSignal00 sigTimeout;

private:
    struct Impl;
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
