/*
 * Drives the button's state, and lets the end of a load change it only if no other state was set
 * meanwhile.
 */
#include "game/flow/widgets/WatchAdButtonElement.h"

namespace Kestin::Orvale {

void WatchAdButtonElement::setLoading(const Future<bool>& loading) {
    if (!loading.isCompleted())
        show(ActiveInactiveLoadingState::loading);
    // Copied after the loading state is shown: if that made the counter 5, a later `setActive`
    // makes it 6 and this result is dropped.
    loading.onComplete(whileAlive([this, since = changes](const Validation<bool>& loaded) {
        if (since == changes)
            loaded.hasException() ? setInactive() : setActive();
    }));
}

void WatchAdButtonElement::show(ActiveInactiveLoadingState state) {
    ++changes;
    setInteractable(state == ActiveInactiveLoadingState::active);
    setCurrentState(state);
}

}  // namespace Kestin::Orvale
