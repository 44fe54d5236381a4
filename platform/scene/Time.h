#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. They move only between frames, by what FrameLoop::runFrame is given.
namespace Platform::Time {

/// No frame counts for more than this, so that a stall cannot throw the simulation forward.
inline constexpr float maximumDeltaTime = 1.f / 3;
inline constexpr float fixedDeltaTime = 0.02f;

/// Game time, which follows the time scale.
double time();
float deltaTime();
/// The game time of the latest fixed step.
double fixedTime();

double unscaledTime();
float unscaledDeltaTime();

/// Unlike the others, it also counts stalls and the time the player was away.
double realtimeSinceStartup();
std::int64_t frameCount();

float timeScale();
/// Takes effect with the next frame. A negative scale throws.
void setTimeScale(float scale);

}  // namespace Platform::Time
