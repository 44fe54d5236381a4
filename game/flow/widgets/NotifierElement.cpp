/*
 * Shows the dot while at least one of its ids is in the raised set, which is checked at
 * construction and again at each change of the set.
 */
#include "game/flow/widgets/NotifierElement.h"

#include "game/persistence/notifiers/NotifyController.h"
#include "zuengine/observable/core/Seq.h"

#include <algorithm>

namespace Kestin::Orvale {

NotifierElement::NotifierElement(std::string key) : NotifierElement(std::vector{std::move(key)}) {}

NotifierElement::NotifierElement(std::vector<std::string> keys) : AutoPlayTweenElement("notifier", true) {
    // The closure owns the ids, because it runs long after the parameter is gone. An empty list
    // never raises the dot.
    const auto refresh = [this, keys = std::move(keys)] {
        const auto raised = NotifyController::instance().notifierSet();
        const bool due = std::ranges::any_of(keys, [&](const std::string& key) { return raised->contains(key); });
        // A change to some unrelated id leaves the element untouched.
        if (due != enabled())
            setEnabled(due);
    };
    refresh();
    reg = NotifyController::instance().notifierSet()->onAnyChange(refresh);
}

}  // namespace Kestin::Orvale
