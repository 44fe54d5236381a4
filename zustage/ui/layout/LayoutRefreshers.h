#pragma once

#include "platform/canvas/scroll/ScrollView.h"
#include "zuengine/events/Registration.h"

// Components that mark a layout dirty after a change that the engine would not rebuild it for.

namespace ZuStage {

/// In the update after its rectangle has changed size.
class TransformSizeUpdate : public Platform::Component {
protected:
    void onCreate() override { setEnabled(false); }
    void onRectChanged() override { setEnabled(true); }

private:
    void onUpdate() override;
};

/// In the second late update after its children have changed, when new ones have started and taken their sizes.
class TransformSizeChildUpdate : public Platform::Component {
protected:
    void onCreate() override { setEnabled(false); }
    void onChildrenChanged() override;

private:
    void onLateUpdate() override;

    bool delay = false;
};

/// In the late update after a scroll view has moved, for a layout that depends on where it is scrolled to.
class ScrollRectValueLayoutUpdate : public Platform::Component {
protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onLateUpdate() override;

    Platform::Handle<Platform::ScrollView> myScrollRect;
    Platform::Handle<Platform::RectTransform> layout;
    bool rebuild = false;
    ZuEngine::Registration scrolled;

    DESCRIBE_FIELDS(ScrollRectValueLayoutUpdate, (Platform::Component), myScrollRect, layout)
};

}  // namespace ZuStage
