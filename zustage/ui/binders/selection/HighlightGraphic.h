#pragma once

#include "platform/canvas/PointerEvents.h"

namespace ZuStage {

/// The base of the components that show a highlight object for their widget. Several widgets may share one highlight:
/// it belongs to the one that showed it last.
class HighlightGraphic : public Platform::Component,
                         public Platform::ISelectHandler,
                         public Platform::IDeselectHandler {
public:
    void onSelect() override;
    void onDeselect() override;

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    virtual void show() { place(); }
    virtual void hide();
    /// Brings the highlight here when it is shown.
    virtual void doRelocate() { doPositionFix(); }
    /// Keeps it here when the widget moves.
    virtual void doPositionFix();

    Platform::Handle<Platform::SceneObject> graphic;
    bool selected = false;

private:
    void onLateUpdate() override;
    void place();

    bool relocate = false;

    Platform::Vector3 lastPosition{};

    DESCRIBE_FIELDS(HighlightGraphic, (Platform::Component), graphic, relocate)
};

}  // namespace ZuStage
