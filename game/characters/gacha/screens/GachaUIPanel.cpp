#include "game/characters/gacha/screens/GachaUIPanel.h"

#include "game/characters/gacha/GachaController.h"
#include "game/characters/gacha/GachaRollRecord.h"
#include "game/characters/gacha/screens/GachaAgentDetailPopupUIPanel.h"
#include "game/characters/gacha/screens/GachaGroupElement.h"
#include "game/characters/gacha/screens/GachaState.h"
#include "game/characters/gallery/screens/GalleryPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/config/CurrencyHelper.h"
#include "game/config/art/CharacterInfoResolver.h"
#include "game/config/tables/AgentInfo.h"
#include "game/config/tables/GachaInfo.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/TutorialEvents.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/tutorial/TutorialController.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/flow/widgets/CurrencyItemElement.h"
#include "game/flow/widgets/NotifierElement.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/world/rewards/Reward.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Seq.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/services/audio/AudioController.h"
#include "zustage/services/audio/IAudioSystem.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

constexpr char tutorialGachaId[] = "Agent_Tutorial";
constexpr char rollSound[] = "event:/gacha";
constexpr char newAgentSound[] = "event:/gacha_popup";
constexpr char skipKey[] = "skip";

std::vector<std::shared_ptr<CurrencyItemElement>> tokenCounters() {
    std::vector<std::shared_ptr<CurrencyItemElement>> counters;
    for (const TokenType token : CurrencyHelper::GachaTokenTypes)
        counters.push_back(std::make_shared<CurrencyItemElement>(token, false));
    for (const TokenType token : CurrencyHelper::getHardCurrenciesType())
        counters.push_back(std::make_shared<CurrencyItemElement>(token, false));
    return counters;
}

}  // namespace

REGISTER_PANEL(GachaUIPanel, "UI/Gacha/gacha_panel");

GachaUIPanel& GachaUIPanel::instance() {
    static auto& panel = *new GachaUIPanel;
    return panel;
}

GachaUIPanel::GachaUIPanel()
    : currencies(attach<UISequence<CurrencyItemElement>>("currencies")),
      gachaList(attach<UISequence<GachaGroupElement>>("gachaList")), machine(attach<UISkeletonModelElement>("machine")),
      characterList(resultElement.attach<UISequence<CharacterIconElement>>("cards")),
      singleCard(resultElement.attach<UISequence<CharacterIconElement>>("single")) {
    cancelButton.setLeftClick([] { GachaState::instance().physicalBackButton(); });
    currencies.setSequence(tokenCounters());
    gachaList.setSequence(GachaController::instance().availableGroups() |
                          ZuEngine::map([](const GachaGroupInfo* group) {
                              return std::make_shared<GachaGroupElement>(
                                  *group, [](const std::string& gachaId, int count, const std::vector<CostPtr>& costs) {
                                      GachaUIPanel::instance().startGacha(gachaId, count, costs);
                                  });
                          }));
    gachaGroupList.setPageChangeCallback([this](int page) { onPageChanged(page); });
    nextButton.attach<NotifierElement>("notifier", std::string(NotifierID::GACHA_DAILY));
    rosterButton.attach<NotifierElement>("notifier", std::string(NotifierID::GALLERY));
    rosterButton.setLeftClick([] { GalleryPopupUIPanel::instance().inspect(); });
    resultTween.setFinishCallback([this](const std::string&) { onResultListed(); });
    singleTween.setFinishCallback([this](const std::string&) { onResultListed(); });
    resultElement.setTweenFinishCallback([this](const std::string& tweenId) { onResultTweenFinish(tweenId); });
    resultElement.setEnabled(false);
    blockButton.setEnabled(false);
    rarityState.setCurrentState(Rarity::None);
}

void GachaUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    resultElement.setEnabled(false);
    blockButton.setEnabled(false);
    gachaGroupRect.setScrollHorizontalEnabled(!TutorialController::isActive());
    if (IAudioSystem* audio = AudioController::instance())
        audio->loadBankAudio(AudioChannels::SFX);

    // The pager counts its pages only once the new ones have been laid out.
    const auto* shown = dynamic_cast<const Param*>(param.get());
    const std::string groupId = shown ? shown->showGroupId : std::string();
    pagerUpdate = NextFrame::execute(whileAlive([this, groupId] {
        gachaGroupList.update();
        if (!groupId.empty())
            goToGroup(groupId);
        // The pager reports only moves, and the page that it opens on is shown too.
        onPageChanged(currentPage);
    }));
    if (const GachaRollRecord* waiting = GachaController::instance().unseenRoll())
        playRoll(*waiting);
}

void GachaUIPanel::hidePanel() {
    GachaAgentDetailPopupUIPanel::instance().hidePanelImmediate();
    // A hidden screen would never finish the spin or the fade that ends a result: the machine comes to rest, and an
    // unseen roll starts again from the spin on the way back.
    putMachineAtRest();
    clearResult();
    newAgentQueue.clear();
    AnimatedUIPanelElement::hidePanel();
}

void GachaUIPanel::onPageChanged(int page) {
    currentPage = page;
    int pages = 0;
    gachaList.forEachIdx([page, &pages](int index, const std::shared_ptr<GachaGroupElement>& group) {
        group->setShow(index == page);
        ++pages;
    });
    // The arrow turns to the next machine, and is not there when there is none, as before a second world opens one.
    nextButton.setEnabled(page + 1 < pages);
}

void GachaUIPanel::goToGroup(const std::string& groupId) {
    int found = -1;
    gachaList.forEachIdx([&](int index, const std::shared_ptr<GachaGroupElement>& group) {
        if (found < 0 && group->groupId() == groupId)
            found = index;
    });
    if (found < 0) {
        Logging::logException(std::make_exception_ptr(ArgumentException("Invalid showGroupId " + groupId)));
        return;
    }
    gachaGroupList.setToPage(found);
}

void GachaUIPanel::startGacha(const std::string& gachaId, int gachaCount, const std::vector<CostPtr>& costs) {
    // The block over the buttons keeps this from happening while a roll is shown; a tap that it let through would
    // pay for a roll that had to wait.
    if (phase != Phase::AtRest && phase != Phase::Listed)
        return;
    const std::string rolled = TutorialController::isActive() ? std::string(tutorialGachaId) : gachaId;
    GachaController::instance()
        .startGacha(rolled, gachaCount, costs, GachaController::RollShowing::KeptUntilSeen)
        .onComplete(whileAlive([this](const Validation<std::optional<GachaController::Rewards>>& answer) {
            if (answer.hasException()) {
                ConfirmationPopupUIPanel::instance().showException(answer.exception());
                return;
            }
            if (!answer.value())
                return;
            showResults(*answer.value());
        }));
}

void GachaUIPanel::showResults(const std::vector<RewardPtr>& rewards) {
    EventManager::instance().triggerEvent(TutorialEvents::onRollGachaTicketSelected);
    for (const RewardPtr& reward : rewards)
        if (!reward->as<CharacterReward>())
            ConfirmReceiveInventoryPopupUIPanel::instance().Enqueue(reward);
    startAnimation();

    if (IAudioSystem* audio = AudioController::instance()) {
        audio->setMuted(AudioChannels::BGM, true);
        audio->play(AudioChannels::SFX, rollSound, true);
    }
}

std::shared_ptr<CharacterIconElement> GachaUIPanel::makeResultIcon(const GachaCardRecord& card) {
    // The copy that the roll granted, with its level, while the player still has it.
    const CharacterPtr item = InventoryController::instance().characterMap()->getOrDefault(card.itemID);
    const bool granted = item && item->id == card.id;
    std::shared_ptr<CharacterIconElement> icon;
    const AgentInfo* agent = nullptr;
    if (const auto* copy = dynamic_cast<const AgentItem*>(granted ? item.get() : nullptr)) {
        icon = std::make_shared<CharacterIconElement>(*copy);
        agent = &copy->agentInfo();
    } else if (const BaseCharacterInfo* row = CharacterInfoResolver::getCharacterInfo(card.type, card.id)) {
        icon = std::make_shared<CharacterIconElement>(*row);
        if (card.type == CharacterType::Agent)
            agent = AgentInfoManager::instance().tryGetValue(card.id);
    } else {
        icon = std::make_shared<CharacterIconElement>();
    }
    if (agent)
        icon->setLeftClick([agent] { GachaUIPanel::instance().onCardTapped(*agent); });
    return icon;
}

void GachaUIPanel::onCardTapped(const AgentInfo& agent) {
    // The cards lie over the block, and one on its way to its place takes the tap meant for the block: it carries on
    // as the block would. A card shows its agent only once the roll has been seen through, never over a greeting.
    if (phase == Phase::Dealing)
        skipDeal();
    else if (phase == Phase::Listed)
        openAgentPopup(agent, false);
}

void GachaUIPanel::startAnimation() {
    if (!TutorialController::isActive())
        AutoSaveController::instance().Save(false).logFailureError("The save before a roll failed.");
    playRoll(GachaController::instance().keptRoll());
}

void GachaUIPanel::playRoll(const GachaRollRecord& roll) {
    clearResult();  // the last cards may still be fading, and the end of that would take the new ones away
    std::vector<std::shared_ptr<CharacterIconElement>> cards;
    for (const GachaCardRecord& card : roll.cards)
        cards.push_back(makeResultIcon(card));
    for (const auto& card : cards)
        if (const BaseCharacterInfo* row = card->info())
            card->setProperty("name", row->displayName);
    const bool single = cards.size() == 1;
    characterList.setEnabled(!single);
    singleCard.setEnabled(single);
    if (!cards.empty())
        (single ? singleCard : characterList).setSequence(std::move(cards));
    newAgentQueue.clear();
    for (const std::string& agentId : roll.greetings)
        if (const AgentInfo* agent = AgentInfoManager::instance().tryGetValue(agentId))
            newAgentQueue.push_back(agent);

    phase = Phase::Spinning;
    blockButton.setEnabled(true);
    blockButton.setLeftClick(nullptr);
    rarityState.setCurrentState(Rarity::R);
    machine.setAnimationEndCallBack([this](const std::string& animation) { onMachineAnimationEnd(animation); });
    machine.playAnimation(std::string(MachineGachaAnimationState), false);
}

void GachaUIPanel::onMachineAnimationEnd(const std::string& animation) {
    if (animation != MachineGachaAnimationState || phase != Phase::Spinning)
        return;
    machine.setAnimationEndCallBack(nullptr);
    const bool drewCharacters = dealtSingle() || (characterList.sequence() && characterList.sequence()->Count() > 0);
    if (drewCharacters) {
        phase = Phase::Dealing;
        resultElement.setEnabled(true);
        blockButton.setLeftClick([this] { skipDeal(); });
    } else {
        resultElement.setEnabled(false);
        seenThrough();
        onResetClicked();
    }
    ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
}

bool GachaUIPanel::dealtSingle() const {
    return singleCard.sequence() && singleCard.sequence()->Count() > 0;
}

void GachaUIPanel::skipDeal() {
    (dealtSingle() ? singleTween : resultTween).skipAnimation(skipKey);
}

void GachaUIPanel::onResultListed() {
    // A deal that was cleared away, as a screen that is left clears it, still reports its end.
    if (phase != Phase::Dealing)
        return;
    phase = Phase::Greeting;
    blockButton.setLeftClick(nullptr);
    CheckNewAgentAndDisplay(true);
    if (TutorialController::isActive())
        EventManager::instance().triggerEvent(TutorialEvents::onGachaFinish);
}

void GachaUIPanel::CheckNewAgentAndDisplay(bool playAudio) {
    if (newAgentQueue.empty()) {
        if (phase == Phase::Greeting) {
            seenThrough();
            phase = Phase::Listed;
            blockButton.setLeftClick([this] { onResetClicked(); });
        }
        GachaAgentDetailPopupUIPanel::instance().hidePanel();
        return;
    }
    if (playAudio) {
        if (IAudioSystem* audio = AudioController::instance())
            audio->play(AudioChannels::SFX, newAgentSound);
    }
    const AgentInfo* next = newAgentQueue.front();
    openAgentPopup(*next, true).onSuccess(whileAlive([this, next](bool answered) {
        // A greeting put away unanswered, or an answer to a greeting of a roll that has been cleared away since.
        if (!answered || phase != Phase::Greeting || newAgentQueue.empty() || newAgentQueue.front() != next)
            return;
        newAgentQueue.pop_front();
        GachaController::instance().greeted(next->id);
        CheckNewAgentAndDisplay(false);
        // The last answer has seen the roll through, which saved it so.
        if (!newAgentQueue.empty())
            saveProgress();
        if (TutorialController::isActive()) {
            EventManager::instance().triggerEvent(TutorialEvents::onGachaResultOK);
            onResetClicked();
        }
    }));
}

Future<bool> GachaUIPanel::openAgentPopup(const AgentInfo& agent, bool isNew) {
    GachaAgentDetailPopupUIPanel& popup = GachaAgentDetailPopupUIPanel::instance();
    Future<bool> answer = popup.inquire(agent, isNew);
    // A popup on its way takes the taps of the frames before it is seen, so the close beneath would take none.
    popup.hideWhileShown(cancelButton);
    return answer;
}

void GachaUIPanel::seenThrough() {
    GachaController::instance().rollSeen();
    saveProgress();
}

void GachaUIPanel::saveProgress() {
    // On this device, also during the tutorial: a start after a kill must not greet again whom the player has answered.
    // The next save that goes to the cloud takes it along.
    AutoSaveController::instance().SaveLocal().logFailureError("The save of a roll's showing failed.");
}

bool GachaUIPanel::goBackAPage() {
    if (phase != Phase::Listed || TutorialController::isActive())
        return false;
    onResetClicked();
    return true;
}

void GachaUIPanel::onResetClicked() {
    putMachineAtRest();
    resultElement.startTween(TWEEN_RESULT_HIDE);
    if (TutorialController::isActive())
        EventManager::instance().triggerEvent(TutorialEvents::onGachaResultSelected);
}

void GachaUIPanel::putMachineAtRest() {
    phase = Phase::AtRest;
    machine.setAnimationEndCallBack(nullptr);
    rarityState.setCurrentState(Rarity::None);
    machine.playAnimation(std::string(MachineIdelAnimationState), false);
    blockButton.setEnabled(false);
    blockButton.setLeftClick(nullptr);
}

void GachaUIPanel::onResultTweenFinish(const std::string& tweenId) {
    if (tweenId == TWEEN_RESULT_HIDE)
        clearResult();
}

void GachaUIPanel::clearResult() {
    resultElement.resetTween(TWEEN_RESULT_HIDE);
    characterList.clearSequence();
    singleCard.clearSequence();
    resultElement.setEnabled(false);
}

}  // namespace Kestin::Orvale
