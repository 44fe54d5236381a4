#include "zustage/services/util/ZuStageMath.h"

#include "platform/animation/curves/Curve.h"

namespace ZuStage::ZuStageMath {

float approxIntegrate(const Platform::AnimationCurve& curve, int stepCount) {
    if (curve.empty() || stepCount <= 0)
        return 0;
    const float start = curve.keys().front().time;
    const float step = (curve.keys().back().time - start) / static_cast<float>(stepCount);
    float sum = 0;
    for (int i = 0; i < stepCount; ++i)
        sum += curve.evaluate(start + (static_cast<float>(i) + 0.5f) * step);
    return sum * step;
}

}  // namespace ZuStage::ZuStageMath
