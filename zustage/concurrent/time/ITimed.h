#pragma once

#include "zuengine/foundation/time/DateTime.h"

namespace ZuStage {

/// Something that lasts from one moment of server time to another, such as a boost or an expedition. At the very
/// moment of its start it is active but not started, and at that of its expiry neither active nor ended.
class ITimed {
public:
    virtual ZuEngine::DateTime startTime() const = 0;
    virtual ZuEngine::DateTime expiryTime() const = 0;

    bool isValid() const { return startTime() < expiryTime(); }
    bool isActive() const;
    bool isStarted() const;
    bool isEnded() const;
    /// Negative after the expiry.
    double remainingSeconds() const;

protected:
    ~ITimed() = default;
};

/// Something timed that then has to cool down, such as a skill.
class ICooldownTimed : public ITimed {
public:
    virtual ZuEngine::DateTime cooldownEndTime() const = 0;

    bool isCooldown() const;
    bool isCooldownEnded() const;
    double remainingCooldownSeconds() const;

protected:
    ~ICooldownTimed() = default;
};

}  // namespace ZuStage
