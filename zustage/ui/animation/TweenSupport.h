#pragma once

#include "platform/animation/curves/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Time.h"

#include <algorithm>

// What the tween binders and the component tweens share.
namespace ZuStage {

/// For a blend whose template gives no curve.
inline Platform::AnimationCurve standardTweenCurve() {
    return Platform::AnimationCurve::between(0, 1, 0.25f, Platform::Easing::OutQuad);
}

/// The curve's value as a share of the way, which cannot overshoot.
inline float clampedAt(const Platform::AnimationCurve& curve, float time) {
    return std::clamp(curve.evaluate(time), 0.f, 1.f);
}

template <class... Curves>
float longestOf(const Curves&... curves) {
    return std::max({curves.duration()...});
}

inline float frameTime(bool unscaled) {
    return unscaled ? Platform::Time::unscaledDeltaTime() : Platform::Time::deltaTime();
}

/// The component that the template named, or else the one on the owner's object. Throws if there is neither.
template <class T>
T& drivenBy(const Platform::Component& owner, Platform::Handle<T>& field) {
    if (!field)
        field = owner.getComponent<T>();
    return *field;
}

template <class Colored>
void setAlphaOf(Colored& colored, float alpha) {
    colored.setColor(colored.color().withAlpha(alpha));
}

}  // namespace ZuStage
