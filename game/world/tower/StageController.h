#pragma once

#include "game/Prelude.h"
#include "platform/scene/Component.h"
#include "zustage/ui/elements/SpriteElement.h"

#include <string>

namespace Kestin::Orvale {

/// The backdrop of the tower: the sky, the street and the head of the elevator shaft.
class StageUIPanel : public UIElement {
public:
    void initialize(const std::string& mapID);

private:
    SpriteElement& mapBg = attach<SpriteElement>("bg");
    SpriteElement& topFloor = attach<SpriteElement>("top_floor");
    SpriteElement& elevatorBase = attach<SpriteElement>("elevator_base");
};

/// Shows the backdrop on its object.
class StageController final : public Component {
public:
    void initialize(const std::string& mapID) { panel.initialize(mapID); }

private:
    void onCreate() override;

    StageUIPanel panel;
};

}  // namespace Kestin::Orvale
