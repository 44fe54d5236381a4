#pragma once

#include <boost/describe/enum.hpp>

namespace Platform {

/// How a value travels from one key to the next. `Step` keeps the earlier value until the next key is reached.
enum class Easing {
    Linear,
    Step,
    Smooth,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};
BOOST_DESCRIBE_ENUM(Easing, Linear, Step, Smooth, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                    OutCubic, InOutCubic, InBack, OutBack, InOutBack, OutElastic, OutBounce)

/// The share of the way that is covered after a share of the time. The back and elastic forms leave 0 to 1.
float ease(Easing easing, float time);

}  // namespace Platform
