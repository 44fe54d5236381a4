#include "zustage/ui/binders/input/ButtonHelpers.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/canvas/graphics/Image.h"

using namespace Platform;

namespace ZuStage {

REGISTER_COMPONENT(ButtonClickedSceneObjectActive);
REGISTER_COMPONENT(AlphaButton);

void ButtonClickedSceneObjectActive::onStart() {
    if (!myButton)
        myButton = getComponent<Button>();
    clicks = myButton->onClick().addListener([this] {
        for (const Handle<SceneObject>& object : go)
            if (object)
                object->setActive(true);
    });
}

void AlphaButton::onStart() {
    Handle<Image>(getComponent<Image>())->setAlphaHitThreshold(AlphaThreshold);
}

}  // namespace ZuStage
