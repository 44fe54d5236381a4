#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/PointerEvents.h"
#include "platform/render/Sprite.h"

#include <memory>

namespace Platform {

/// The base of the widgets that the player works: it can be selected and switched off, and it shows hover and press by
/// tinting a graphic or swapping its sprite, and by shrinking.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IDrawScale {
public:
    enum class Transition { None, Tint, SpriteSwap };
    BOOST_DESCRIBE_NESTED_ENUM(Transition, None, Tint, SpriteSwap)

    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    /// The widget's own flag. Only this one changes its look, so that a popup does not grey out while it slides in.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    /// Whether it takes input now: it is enabled, and its own flag and those of the canvas groups above are set.
    bool isInteractable() const;

    /// Does nothing while it is not interactable, as a press on it would not select it; nor, while a field is being
    /// typed in, if no press could reach it now.
    void select();
    bool isSelected() const;
    State state() const;

    /// What the transition works on; the object's own graphic unless another is set.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* graphic);
    void setTransition(Transition transition);
    void setPressScale(float scale) { pressScale_ = scale; }

    float drawScale() const override { return shownScale; }

    /// An override must call these.
    void onPointerEnter(PointerEvent& event) override;
    void onPointerExit(PointerEvent& event) override;
    void onPointerDown(PointerEvent& event) override;
    void onPointerUp(PointerEvent& event) override;
    void onSelect() override;
    void onDeselect() override;

protected:
    /// An override must call these.
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onAnimate() override;
    void showState(bool atOnce = false);
    void showFade();

    bool interactable_ = true;
    Transition transition_ = Transition::Tint;
    Handle<Graphic> targetGraphic_;
    Color normalColor_;
    Color highlightedColor_{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor_{0.8f, 0.8f, 0.8f, 1};
    Color selectedColor_;
    Color disabledColor_{0.6f, 0.6f, 0.6f, 1};
    std::shared_ptr<Sprite> highlightedSprite_, pressedSprite_, selectedSprite_, disabledSprite_;
    float pressScale_ = 1;
    float fadeDuration_ = 0.08f;  // unscaled seconds

    bool hovered = false;
    bool pressed = false;
    float fade = 1;  // how far the look has gone from `fadeStartTint` and `fadeStartScale` to that of the state
    Color fadeStartTint;
    float fadeStartScale = 1;
    float shownScale = 1;

    DESCRIBE_FIELDS(Selectable, (Component), interactable_, transition_, targetGraphic_, normalColor_,
                    highlightedColor_, pressedColor_, selectedColor_, disabledColor_, highlightedSprite_,
                    pressedSprite_, selectedSprite_, disabledSprite_, pressScale_, fadeDuration_)
};

}  // namespace Platform
