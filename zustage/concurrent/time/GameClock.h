#pragma once

#include "zuengine/foundation/core/Relay.h"

#include <map>
#include <string>

namespace ZuStage {

/// A time scale and the length of the present frame under it.
class IGameClock {
public:
    virtual ~IGameClock() = default;

    virtual float timeScale() const = 0;
    virtual float deltaTime() const = 0;
    /// Listeners get the old scale and the new one.
    virtual ZuEngine::Relay<float, float>& onTimescaleChangedFromTo() = 0;
};

/// A clock whose scale can be set.
class GameClock : public IGameClock {
public:
    void setTimeScale(float scale);
    void reset() { setTimeScale(defaultTimeScale); }
    ZuEngine::Relay<float, float>& onTimescaleChangedFromTo() override { return onTimescaleChangedRelay; }

    float defaultTimeScale = 1;

private:
    virtual void storeTimeScale(float scale) = 0;

    ZuEngine::Relay<float, float> onTimescaleChangedRelay;
};

/// Game time under a further scale of its own.
class ScaledStageClock final : public GameClock {
public:
    float timeScale() const override { return scale; }
    float deltaTime() const override;

private:
    void storeTimeScale(float newScale) override { scale = newScale; }

    float scale = 1;
};

/// Unscaled time. Its scale stays 1.
class UnscaledStageClock final : public GameClock {
public:
    static UnscaledStageClock& instance();

    float timeScale() const override { return 1; }
    float deltaTime() const override;

private:
    void storeTimeScale(float) override {}
};

/// Game time. Its scale is the engine's, so setting it affects the whole game.
class StageClock final : public GameClock {
public:
    static StageClock& instance();

    float timeScale() const override;
    float deltaTime() const override;

private:
    void storeTimeScale(float scale) override;
};

/// Hands out named clocks, which last as long as the process.
class TimeManager {
public:
    static TimeManager& instance();

    ScaledStageClock& getClock(const std::string& clockId) { return clocks[clockId]; }

private:
    std::map<std::string, ScaledStageClock> clocks;
};

}  // namespace ZuStage
