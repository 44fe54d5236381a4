#pragma once

#include "game/Prelude.h"
#include "game/persistence/login/UserPlatform.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"

#include <string>

namespace Kestin::Orvale {

/// The button of one sign-in: active while it is linked, when a tap asks to unlink it; otherwise a tap links it. Its
/// look is fixed when it is made.
class PlatformButtonElement : public StateButtonElement<ActiveInactiveState> {
public:
    PlatformButtonElement(UserPlatform platform, bool linked);

    /// Throws ArgumentOutOfRangeException for a sign-in that has no icon.
    static std::string _getOptionIcon(UserPlatform platform);

protected:
    /// What follows a link that succeeded. It must not need the button: a link rebuilds the lists of buttons.
    virtual Action linkedAction() const = 0;

private:
    void onButtonClicked(UserPlatform platform);
    void localize(UserPlatform platform);

    SpriteElement& icon = attach<SpriteElement>();
    Registration localizationReg;
};

}  // namespace Kestin::Orvale
