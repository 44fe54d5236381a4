#pragma once

#include "game/Prelude.h"
#include "zustage/ui/elements/PageElements.h"

#include <functional>

namespace Kestin::Orvale {

struct AgentInfo;

/// A page of the evolution screen that works on one agent, whom the player picks in the gallery.
class AgentPageElement : public SubPageElement {
public:
    virtual void onCharacterSelected(const AgentInfo& info) = 0;

protected:
    /// `cancelAction` leaves the page; `showTabs` lets the gallery page through the awaken levels.
    AgentPageElement(Action cancelAction, bool showTabs);

    /// With `cancelOnClose`, a gallery closed without a choice leaves the page, as when it opens on the page's start.
    void chooseAgent(bool cancelOnClose);

private:
    Action cancelAction;
    bool showTabs;
};

}  // namespace Kestin::Orvale
