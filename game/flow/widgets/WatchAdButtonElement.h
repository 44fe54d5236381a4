#pragma once

#include "game/Prelude.h"
#include "zuengine/concurrent/Future.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TweenElement.h"

namespace Kestin::Orvale {

BOOST_DEFINE_ENUM_CLASS(ActiveInactiveLoadingState, active, loading, inactive)

/// A button that plays an ad, and spins until one is ready.
class WatchAdButtonElement : public StateButtonElement<ActiveInactiveLoadingState> {
public:
    using StateButtonElement::StateButtonElement;

    /// Follows the loading of the next ad, until the button is told something else.
    void setLoading(const Future<bool>& loading);
    void setActive() { show(ActiveInactiveLoadingState::active); }
    void setInactive() { show(ActiveInactiveLoadingState::inactive); }

private:
    void show(ActiveInactiveLoadingState state);

    AutoPlayTweenElement& loadingTween = attach<AutoPlayTweenElement>("", "loading", true);
    int changes = 0;  // tells the end of a load whether it is still awaited
};

}  // namespace Kestin::Orvale
