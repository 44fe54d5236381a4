#pragma once

#include "zustage/ui/animation/behaviours/TransformTweens.h"
#include "zustage/ui/binders/selection/HighlightGraphic.h"

#include <string>

namespace ZuStage {

/// Shows the highlight while its widget is selected.
class SelectedGraphic : public HighlightGraphic {
    void hide() override;

    bool dontDisableOnDeselect = false;

    DESCRIBE_FIELDS(SelectedGraphic, (HighlightGraphic), dontDisableOnDeselect)
};

/// Lets the highlight glide over from the widget that had it.
class SelectedTweenGraphic : public SelectedGraphic {
    void doRelocate() override { tween->start(transform().position()); }

    Platform::Handle<PositionTween> tween;

    DESCRIBE_FIELDS(SelectedTweenGraphic, (SelectedGraphic), tween)
};

/// A highlight that comes with a sound, and is shown anew when its selected widget is resized or moves to another
/// parent.
class SoundingHighlightGraphic : public HighlightGraphic {
protected:
    void show() override;

private:
    void onRectChanged() override { showAgain(); }
    void onParentChanged() override { showAgain(); }
    void showAgain();

    std::string onSelectSoundEvent;

    DESCRIBE_FIELDS(SoundingHighlightGraphic, (HighlightGraphic), onSelectSoundEvent)
};

/// Shows the highlight on the first of its kind to be selected, and after that on the one that is clicked.
class ButtonSelectedGraphic : public SoundingHighlightGraphic, public Platform::IPointerClickHandler {
public:
    /// Lets the next selection show its highlight again, as the hiding of any of them does.
    static void ResetFirstSelected() { firstSelected = false; }

    void onSelect() override;
    void onDeselect() override;
    void onPointerClick(Platform::PointerEvent& event) override;

private:
    void onDisable() override;

    static inline bool firstSelected = false;

    bool dontDisableOnDeselect = false;

    DESCRIBE_FIELDS(ButtonSelectedGraphic, (SoundingHighlightGraphic), dontDisableOnDeselect)
};

/// Shows the highlight while the pointer is over its widget and, with `handleSelect`, while that is selected.
class HoverGraphic : public SoundingHighlightGraphic,
                     public Platform::IPointerEnterHandler,
                     public Platform::IPointerExitHandler {
public:
    void onSelect() override;
    void onDeselect() override;
    void onPointerEnter(Platform::PointerEvent&) override { show(); }
    void onPointerExit(Platform::PointerEvent& event) override;

private:
    bool handleSelect = true;

    DESCRIBE_FIELDS(HoverGraphic, (SoundingHighlightGraphic), handleSelect)
};

}  // namespace ZuStage
