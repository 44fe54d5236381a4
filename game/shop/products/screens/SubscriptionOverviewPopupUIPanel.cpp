/*
 * Builds one entry for each of the player's subscriptions, with its banner, daily rewards, texts
 * and end date, and shows them as a scrolling list. The panel listens to the shop controller's
 * subscription map and makes the whole list anew on a change, so a finished entry only ever
 * rewrites its date. Closing depends on how the panel was opened: as the current screen it leaves
 * through the state machine, otherwise it just hides.
 */
#include "game/shop/products/screens/SubscriptionOverviewPopupUIPanel.h"

#include "game/config/tables/ProductInfo.h"
#include "game/config/text/LocalizationResolver.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/shop/products/ShopController.h"
#include "game/shop/products/screens/BannerElement.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/Culture.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/lists/SubUIElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>
#include <string>

namespace Kestin::Orvale {

REGISTER_PANEL(SubscriptionOverviewPopupUIPanel, "UI/Shop/Subscription/subscription_overview_popup_panel");

SubscriptionOverviewItem::SubscriptionOverviewItem(const SubscriptionRecord& record)
    : bannerItem(attach<SubUIElement<BannerElement>>()),
      dailyRewards(attach<UISequence<RewardItemElement>>("dailyRewards")) {
    // A subscription without a product row gets no banner content; the rest of the entry is still
    // filled in.
    if (const ProductInfo* product = record.info().productInfo())
        bannerItem.setContent(std::make_shared<BannerElement>(*product));
    std::vector<std::shared_ptr<RewardItemElement>> cards;
    for (const RewardPtr& reward : record.info().getRewards())
        cards.push_back(std::make_shared<RewardItemElement>(reward));
    dailyRewards.setSequence(cards);
    // The list is made again only when the subscriptions change, so its names are keys that follow the language.
    setProperty("description", LocalizationResolver::subscriptionName(record.type));
    setProperty("details", LocalizationResolver::subscriptionDescriptionName(record.type));
    // Synchronised times are kept in UTC, so the date is read there.
    const auto writeDate = [this, ends = record.expiryTime()] {
        setProperty("date", Culture::current().shortDate(ends));
    };
    writeDate();
    // The callback holds its own copy of the end time, so it does not need the record once the
    // entry is built.
    languageReg = LanguageManager::instance().registerOnLanguageChange([writeDate](const ZuLanguage&) { writeDate(); });
}

SubscriptionOverviewPopupUIPanel& SubscriptionOverviewPopupUIPanel::instance() {
    // Bound on the first call. Being a reference to a heap object, it has no destructor run at
    // exit.
    static auto& panel = *new SubscriptionOverviewPopupUIPanel;
    return panel;
}

SubscriptionOverviewPopupUIPanel::SubscriptionOverviewPopupUIPanel()
    : subscriptionList(attach<UISequence<SubscriptionOverviewItem>>("subscriptionItemList")) {
    // The list is filled once by hand; the registration repeats this after later changes.
    rebuild();
    subscriptionsReg = ShopController::instance().subscriptionMap()->onAnyChange([this] { rebuild(); });
}

void SubscriptionOverviewPopupUIPanel::rebuild() {
    std::vector<std::shared_ptr<SubscriptionOverviewItem>> items;
    for (const SubscriptionPtr& record : ShopController::instance().subscriptionMap()->Values())
        items.push_back(std::make_shared<SubscriptionOverviewItem>(*record));
    // The state's name is the number of entries, capped at three: 0 gives "0", 2 gives "2" and 5
    // gives "3".
    fit.setCurrentState(std::to_string(std::min<std::size_t>(items.size(), 3)));
    subscriptionList.setSequence(items);
}

void SubscriptionOverviewPopupUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    scrollRect.scrollToTop();
    noSubscription.setEnabled(ShopController::instance().subscriptionMap()->empty());
}

void SubscriptionOverviewPopupUIPanel::BackButtonHandle() {
    // Over the shop the state is not current, and its way back belongs to an earlier visit.
    auto& machine = GameStateMachine::instance();
    if (machine.currentState() == GameState::UI_SubscriptionOverview) {
        // With no state to ask, control falls through to hidePanel, so the button still closes the
        // panel.
        if (auto* state = machine.tryGetState(GameState::UI_SubscriptionOverview)) {
            state->physicalBackButton();
            return;
        }
    }
    hidePanel();
}

}  // namespace Kestin::Orvale
