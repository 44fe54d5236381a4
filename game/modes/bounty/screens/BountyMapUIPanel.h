#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zustage/ui/elements/SpriteElement.h"

#include <string>

namespace Kestin::Orvale {

/// The ground of the bounty fight, shown through the scope on the fight's scene.
class BountyMapUIPanel final : public UIElement {
public:
    static BountyMapUIPanel& instance();

    /// Loads the cellar of that name and shows it. The colour is the rock's, which the picture already has.
    Future<bool> SetBackground(const std::string& spriteName, const std::string& rockColor);

private:
    BountyMapUIPanel() = default;

    SpriteElement& mapBg = attach<SpriteElement>("map_bg");
};

}  // namespace Kestin::Orvale
