/*
 * Builds the buttons of one gacha page and keeps them, with the rarity range and the guaranteed
 * reward, in step with prices, purse and roll counts. For each row of the group, the page makes a
 * button and registers watches on its costs and on the gacha's roll count. When one of them fires,
 * a new button goes into the keyed set under the same key, since a button fixes its price and tap
 * handler when it is constructed. A tap on an affordable button hands the gacha id, count and
 * costs to the roll action that the page was given.
 */
#include "game/characters/gacha/screens/GachaGroupElement.h"

#include "game/characters/gacha/GachaController.h"
#include "game/characters/gallery/screens/ConfirmLootTablePopupUIPanel.h"
#include "game/config/art/RuntimeArtResolver.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/GachaInfo.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/shop/products/screens/NotEnoughCostPopupUIPanel.h"
#include "game/world/costs/Cost.h"
#include "game/world/costs/CostHandler.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LanguageManager.h"

#include <algorithm>
#include <limits>

namespace Kestin::Orvale {

namespace {

/// The factor that the gacha's growth and the rolls of one press put on an alternative, kept within a double.
double priceScale(const GachaInfo& gacha, int alternative, int gachaCount) {
    // With a growth of 1.5 and ten rolls the factor is 15. A product that overflows to infinity
    // comes back as the largest finite double.
    const double grown =
        gacha.growthOf(alternative, GachaController::instance().getGachaCount(gacha.gachaID)).toDouble();
    return std::min(grown * gachaCount, std::numeric_limits<double>::max());
}

}  // namespace

// The order matters here: the text needs the costs and the spent flag, and the final state needs
// to know whether the button leads to the shop popup.
GachaUIPanel::GachaButtonElement::GachaButtonElement(const GachaGroupRowInfo& row, const CostPtr& totalCost,
                                                     const RollAction& action)
    : buttonType_(row.buttonType), gachaId_(row.gachaId), gachaCount_(row.gachaCount), hasAction(action != nullptr) {
    const GachaInfo& gacha = GachaInfoManager::instance().at(row.gachaId);
    costs_.push_back(totalCost);
    for (const CostPtr& extra : gacha.getExtraCosts())
        costs_.push_back(extra);
    // Judged over the price and the extra costs together, so a button with its price covered but
    // an extra cost missing counts as short.
    const bool enough = CostHandler::hasEnough(costs_);
    // An empty price marks a free draw, which the extra costs alone can hold back. Only such a
    // button gets a countdown.
    if (totalCost->isEmpty()) {
        // The day's uses come back at local midnight, when the purse watch builds the button again.
        spentFreeDraw = !enough;
        refill = &attach<DeadlineTimer>("refill");
        if (spentFreeDraw)
            refill->showUntil(SynchronizedTime::localEndOfDay().addSeconds(1));
    }
    localize();
    // A button lasts until its price or the purse moves, which may be long after the player picked another language.
    languageReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) { localize(); });

    if (action && enough) {
        // The handler holds copies and not the button, which a change in the purse may replace.
        setLeftClick(
            [action, gachaId = gachaId_, count = gachaCount_, costs = costs_] { action(gachaId, count, costs); });
    } else if (action && !CostHandler::hasEnough(totalCost)) {
        // Short of the price itself, the player is shown where to get it. A spent daily draw has nothing to offer.
        upsell = true;
        // Reached only when the price itself is short. If just an extra cost is missing, neither
        // branch sets a handler and the button takes no taps.
        setLeftClick([totalCost] { NotEnoughCostPopupUIPanel::instance().inquire(totalCost); });
    }
    setEnough(enough);
}

void GachaUIPanel::GachaButtonElement::localize() {
    // A draw that costs nothing, such as the daily one, says so rather than showing a zero; spent, its countdown
    // stands in the price's place.
    setProperty("cost", spentFreeDraw ? std::string() : CostHandler::priceText(costs_.front()));
}

// Looks and taps are decided apart: a button short of its price is drawn inactive, yet stays
// tappable for the popup that its tap opens.
void GachaUIPanel::GachaButtonElement::setEnough(bool enough) {
    const bool can = enough && hasAction;
    setCurrentState(can ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    setInteractable(can || upsell);
}

// The displayed sequence is keyed by button type, while the set behind it is keyed by gacha id and
// roll count, which is what lookups and replacements use.
GachaUIPanel::GachaGroupElement::GachaGroupElement(const GachaGroupInfo& group, RollAction rollAction)
    : UIKeyedSequenceBase([](const GachaButtonElement& button) { return button.buttonType(); }),
      groupId_(group.groupId), guaranteedGachaId(group.guaranteedGachaId), rollAction(std::move(rollAction)),
      primaryButtonSet(
          KeyedSet<ButtonKey, ButtonPtr>::create([](const ButtonPtr& button) { return button->getSortKey(); })) {
    style.setCurrentState(group.style);
    foreground.setSpriteName(RuntimeArtResolver::getGachaArt(group.foreground));
    const auto writeTitle = [this, name = group.displayName] { setProperty("title", name.localized()); };
    writeTitle();
    localizationReg =
        LanguageManager::instance().registerOnLanguageChange([writeTitle](const ZuLanguage&) { writeTitle(); });

    // The rows fill the set before it is handed to the sequence.
    for (const GachaGroupRowInfo& row : group.gachas)
        watchRollRow(row);
    setSequence(primaryButtonSet->values());

    showRarityRange();
    detailButton.setLeftClick([this] { ConfirmLootTablePopupUIPanel::instance().inquire(groupId_); });

    showGuaranteed();
    // Two maps feed the guarantee display, the gacha's own entry and its last claim marker, so a
    // change in either redraws it.
    onGuranteedRemainUpdateReg.addRegistration(
        GachaController::instance().gachaMap()->monitor(guaranteedGachaId, [this] { showGuaranteed(); }));
    onGuranteedRemainUpdateReg.addRegistration(GachaController::instance().lastGuaranteedClaimMarkerMap()->monitor(
        guaranteedGachaId, [this] { showGuaranteed(); }));
}

void GachaUIPanel::GachaGroupElement::setShow(bool show) {
    scaleTween.startTween(show ? "show" : "hide");
    // Showing a page whose group id contains "Standard" clears the daily mark; hiding one leaves
    // it alone.
    if (show && groupId_.find("Standard") != std::string::npos)
        NotifyController::instance().setNotifier(NotifierID::GACHA_DAILY, false);
}

GachaUIPanel::GachaGroupElement::ButtonPtr GachaUIPanel::GachaGroupElement::button(const std::string& gachaId,
                                                                                   int gachaCount) const {
    return primaryButtonSet->getOrDefault({gachaId, gachaCount});
}

// Runs once per row at construction and again at each change of the gacha's roll count. A row
// whose gacha is not in the table is logged and gets neither button nor watches.
void GachaUIPanel::GachaGroupElement::watchRollRow(const GachaGroupRowInfo& row) {
    const GachaInfo* gacha = GachaInfoManager::instance().tryGetValue(row.gachaId);
    if (!gacha) {
        Logging::logException(
            std::make_exception_ptr(ArgumentNullException("gacha (" + row.gachaId + ") in group not found.")));
        return;
    }
    const ButtonKey key{row.gachaId, row.gachaCount};
    try {
        // The watches follow the price as it stands now, raised by the rolls already made; a new roll count renews
        // them, so that the button never offers a price that the roll would not charge.
        buildButton(row, *gacha);
        RegistrationGroup watches;
        // Each alternative price is watched together with the extra costs, so the button is
        // rebuilt when the player's means change for any of them.
        for (int alternative = 0; alternative < std::ssize(gacha->getCosts()); ++alternative) {
            std::vector<CostPtr> watched{
                CostHandler::multiply(gacha->getCosts()[alternative], priceScale(*gacha, alternative, row.gachaCount))};
            for (const CostPtr& extra : gacha->getExtraCosts())
                watched.push_back(CostHandler::multiply(extra, row.gachaCount));
            watches.addRegistration(
                CostHandler::registerCostEnoughChange(watched, [this, row, gacha](bool) { buildButton(row, *gacha); }));
        }
        // Replaced only after all new watches are registered; if one throws, the previous group
        // stays in place.
        onAnyCostEnoughReg[key] = std::move(watches);
    } catch (...) {
        ConfirmationPopupUIPanel::instance().showException(std::current_exception());
    }
    // Registered once per key, because this method also runs from inside that very callback. It
    // stands after the catch, so a row that failed is tried again at the next roll count change.
    if (!rollCountRegs.contains(key))
        rollCountRegs[key] =
            GachaController::instance().gachaMap()->monitor(row.gachaId, [this, row] { watchRollRow(row); });
}

void GachaUIPanel::GachaGroupElement::buildButton(const GachaGroupRowInfo& row, const GachaInfo& gacha) {
    const std::vector<CostPtr> total = GachaController::instance().getGachaCost(gacha.gachaID, row.gachaCount);
    // Without a price, the button already in the set stays as it is.
    if (total.empty())
        return;
    primaryButtonSet->upsert(std::make_shared<GachaButtonElement>(row, total.front(), rollAction));
}

void GachaUIPanel::GachaGroupElement::showRarityRange() {
    int low = std::numeric_limits<int>::max();
    int high = std::numeric_limits<int>::min();
    // Only characters with an agent row count: rarities 2, 4 and 3 give a low of 2 and a high of
    // 4.
    for (const auto& [reward, chance] : GachaGroupInfoManager::instance().getLootTable(groupId_)) {
        const auto* character = reward->as<CharacterReward>();
        const AgentInfo* agent = character ? AgentInfoManager::instance().tryGetValue(character->id) : nullptr;
        if (!agent)
            continue;
        low = std::min(low, agent->rarity);
        high = std::max(high, agent->rarity);
    }
    lowTier.setCurrentState(low);
    highTier.setCurrentState(high);
}

void GachaUIPanel::GachaGroupElement::showGuaranteed() {
    const GachaInfo* gacha = GachaInfoManager::instance().tryGetValue(guaranteedGachaId);
    if (!gacha) {
        Logging::logException(std::make_exception_ptr(ArgumentException("GachaInfo not found: " + guaranteedGachaId)));
        return;
    }
    if (const GachaRewardPtr& guaranteed = gacha->getGuaranteedReward())
        showReward(guaranteed);
    const int offset = GachaController::instance().tryGetOffsetFromGuaranteed(guaranteedGachaId);
    // An offset of 7 shows "7"; below 1, the full guaranteed count is shown instead.
    setProperty("guaranteedRemain", std::to_string(offset < 1 ? gacha->guaranteedCount : offset));
}

void GachaUIPanel::GachaGroupElement::showReward(const RewardPtr& reward) {
    if (const auto* character = reward->as<CharacterReward>()) {
        const AgentInfo* agent = AgentInfoManager::instance().tryGetValue(character->id);
        if (!agent)
            return;
        rewardRarity.setCurrentState(agent->rarity);
        rewardIcon.setContent(std::make_shared<CharacterIconElement>(*agent));
        rewardState.setCurrentState(reward->type());
    } else if (const auto* pool = reward->as<GachaReward>()) {
        // A pool is shown through the first reward drawn from it, so the slot takes that reward's
        // type and not the pool's. A pool within a pool is resolved by the same call.
        const auto drawn = GachaController::instance().drawRewards(*pool);
        if (drawn.empty()) {
            Logging::logException(std::make_exception_ptr(ArgumentException("Invalid gacha reward, draw nothing.")));
            return;
        }
        showReward(drawn.front());
    } else {
        rewardIcon.setContent(std::make_shared<RewardItemInnerElement>(reward));
        rewardState.setCurrentState(reward->type());
    }
}

}  // namespace Kestin::Orvale
