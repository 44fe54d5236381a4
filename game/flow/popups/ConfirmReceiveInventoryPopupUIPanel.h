#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "zuengine/concurrent/Promise.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TextElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <deque>
#include <optional>
#include <vector>

namespace Kestin::Orvale {

class RewardItemInnerElement;
class SmallIapRewardItemElement;
class UISkeletonModelElement;

/// Presents what the player has received, a card at a time. Rewards wait in its queue until a feature shows them.
class ConfirmReceiveInventoryPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static ConfirmReceiveInventoryPopupUIPanel& instance();

    /// Accessories and gacha draws have no card, and are passed over. A first purchase's bonus says so on its card.
    void Enqueue(RewardPtr reward, bool firstPurchaseBonus = false);
    /// True once the player has seen the whole queue. False if there is nothing to show, during the tutorial, or when
    /// the popup is closed early. A call during a run joins it.
    Future<bool> showQueue();
    /// How many cards wait: a feature that shows its own grants its own way marks with it where they begin.
    std::size_t queued() const { return queue.size(); }
    /// Hands over the cards queued after the first `waiting`, for a feature that shows them its own way. The cards
    /// before them were there already, and wait on for the next run.
    std::vector<RewardPtr> takeQueued(std::size_t waiting = 0);
    /// Ends the run. The rewards not yet shown wait for the next.
    void hidePanel() override;

private:
    ConfirmReceiveInventoryPopupUIPanel();

    void showNext();
    void endRun(bool sawAll);
    struct Card {
        RewardPtr reward;
        bool firstPurchaseBonus = false;
    };

    void fillCard(const Card& card);
    void showPicture(const IReward& reward);
    void use(const IReward& reward);

    StateControl<RewardType>& state = attach<StateControl<RewardType>>();
    SubUIElement<RewardItemInnerElement>& rewardItem;
    SubUIElement<SmallIapRewardItemElement>& iapItem;
    UISkeletonModelElement& character;
    ButtonElement& useButton = attach<ButtonElement>("useButton");
    // Hidden for what has no count, such as an agent, so that no bare band is left beneath its name.
    TextElement& countLine = attach<TextElement>("count");

    std::deque<Card> queue;
    std::optional<Promise<bool>> promise;  // of the open run
    RegistrationGroup feeds;
};

}  // namespace Kestin::Orvale
