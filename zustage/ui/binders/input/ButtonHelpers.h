#pragma once

#include "platform/canvas/widgets/Button.h"

#include <vector>

namespace ZuStage {

/// Switches objects on when a button is clicked.
class ButtonClickedSceneObjectActive : public Platform::Component {
    void onStart() override;
    void onDestroy() override { clicks = nullptr; }

    Platform::Handle<Platform::Button> myButton;
    std::vector<Platform::Handle<Platform::SceneObject>> go;

    ZuEngine::Registration clicks;

    DESCRIBE_FIELDS(ButtonClickedSceneObjectActive, (Platform::Component), myButton, go)
};

/// Lets taps pass through the transparent parts of the image on its object.
class AlphaButton : public Platform::Component {
    void onStart() override;

    float AlphaThreshold = 0.1f;

    DESCRIBE_FIELDS(AlphaButton, (Platform::Component), AlphaThreshold)
};

}  // namespace ZuStage
