#pragma once

#include "game/Prelude.h"
#include "platform/scene/Geometry.h"
#include "zustage/services/assets/pools/Recyclable.h"

namespace Platform {
class Canvas;
class Image;
}  // namespace Platform

namespace Kestin::Orvale {

// The components of the pooled gain effects. Each returns to its pool by itself.

/// A burst, which the template plays.
class CurrencyGainController : public SimpleRecyclable {
public:
    void start() override;

protected:
    void onCreate() override { setEnabled(false); }

    DESCRIBE_FIELDS(CurrencyGainController, (SimpleRecyclable))
};

/// A picture that grows where it was won, flies to the top left corner and shrinks away.
class GachaTicketGainController : public CurrencyGainController {
public:
    /// It waits for its starting point.
    void start() override {}
    void startAnimation(Vector3 worldPosition);

protected:
    void startFrom(Vector2 screenPosition);
    /// In the canvas, whose origin is its centre. `corner` is its top right one, within the safe area.
    virtual Vector2 endPointFrom(Vector2 corner) const;

    Vector2 endPointOffSet{120, 250};

private:
    enum class State { ScaleUp, Move, ScaleDown };

    void onCreate() override;
    void onUpdate() override;
    void enter(State state);
    void setLook(float presence, float scale);

    float ticketMovingSpeed = 1000;  // canvas units a second
    float ticketScaleUpTime = 0.4f;
    float ticketScaleDownTime = 0.5f;
    Vector2 ticketScaleMinMax{0, 1};

    Handle<Canvas> ticketCanvas;
    Handle<Image> ticketImage;
    State currentState = State::ScaleUp;
    Vector2 startPoint{};
    Vector2 endPoint{};
    float totalMoveTime = 0;
    float elapsedTime = 0;

    DESCRIBE_FIELDS(GachaTicketGainController, (CurrencyGainController), endPointOffSet, ticketMovingSpeed,
                    ticketScaleUpTime, ticketScaleDownTime, ticketScaleMinMax)
};

/// The same flight, to the middle of the top edge.
class InvasionTokenGainController final : public GachaTicketGainController {
public:
    void startTokenAnimation(Vector2 screenPosition) { startFrom(screenPosition); }

private:
    Vector2 endPointFrom(Vector2 corner) const override;

    DESCRIBE_FIELDS(InvasionTokenGainController, (GachaTicketGainController))
};

}  // namespace Kestin::Orvale
