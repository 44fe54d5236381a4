#pragma once

#include "platform/scene/RectTransform.h"

namespace Platform {

/// Says that the texts on and beneath the object are meant to hang over the edges of the card, tile or panel that
/// frames them, as a tile's name on its foot does, and how far on which side, in canvas units. It changes nothing that
/// is drawn: it tells what a look over the screen must take for a fault from what was laid out so on purpose.
class Overhang : public Component {
public:
    float left() const { return left_; }
    float right() const { return right_; }
    float top() const { return top_; }
    float bottom() const { return bottom_; }
    void setReach(float left, float right, float top, float bottom);

private:
    float left_ = 0;
    float right_ = 0;
    float top_ = 0;
    float bottom_ = 0;

    DESCRIBE_FIELDS(Overhang, (Component), left_, right_, top_, bottom_)
};

}  // namespace Platform
