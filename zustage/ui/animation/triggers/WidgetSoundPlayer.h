#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace ZuStage {

/// Lets a template's event lists play a sound of the interface: onTweenStart="playOneShot(event:/open)".
class WidgetSoundPlayer : public Platform::Component {
public:
    void playOneShot(const std::string& eventName);
};

}  // namespace ZuStage
