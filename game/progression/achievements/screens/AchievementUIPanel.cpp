/*
 * Shows two tabs of claimable rows and runs single and bulk claims. Each tab is a live sequence,
 * mapped from its controller's records to row elements and sorted by sortKey; it is built once and
 * kept in cachedList, and a changed record gets a new row in it. A click on a row goes through
 * claimReward to the controller, and on success to onClaimCallback, which shows what was won.
 * Claim all repeats this on the first claimable row, with collecting set so that the winnings wait
 * until the end.
 */
#include "game/progression/achievements/screens/AchievementUIPanel.h"

#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/popups/GridRewardPopupUIPanel.h"
#include "game/flow/states/Registry.h"
#include "game/flow/widgets/RewardElements.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "game/persistence/notifiers/NotifyController.h"
#include "game/progression/achievements/AchievementController.h"
#include "game/progression/achievements/screens/AchievementState.h"
#include "game/progression/missions/DailyMissionController.h"
#include "game/world/rewards/RewardDispatcher.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zuengine/observable/views/SortedSeq.h"
#include "zustage/concurrent/scheduler/Schedulers.h"
#include "zustage/concurrent/time/SynchronizedTime.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/ui/lists/UISequence.h"

namespace Kestin::Orvale {

namespace {

constexpr float scrollDelay = 0.1f;

std::string localized(const std::string& key) {
    return LocalizationKey(key).toString();
}

/// The next tier of one achievement.
class AchievementItemElement final : public AchievementUIPanel::ItemElement {
public:
    explicit AchievementItemElement(AchievementPtr record) : record(std::move(record)) {
        // The parameter hides the member of the same name and has been moved from, so a plain
        // record would be null here. setUp calls virtual methods, which reach this class's
        // overrides only from this constructor on, not from the base class's.
        setUp(this->record->levelInfo().getReward());
    }

    BigIntFloat progressValue() const override { return record->progressValue; }
    BigInteger targetValue() const override { return record->levelInfo().value; }
    float progress() const override {
        return BigIntFloat::DivideToFloat01(progressValue(), BigIntFloat(targetValue()));
    }
    // A row stands for a tier still to be paid, and the tab holds only uncleared achievements.
    // That is also why levelInfo() can be called here without a check.
    bool claimed() const override { return false; }
    bool canClaim() const override { return progressValue() >= BigIntFloat(targetValue()); }
    int order() const override { return record->order(); }

private:
    Validation<RewardPtr> claim() override { return AchievementController::instance().claimReward(record->key()); }
    void localize() override {
        // The title belongs to the tier and the description to the whole achievement, so the
        // tier's target is put into the description as its argument.
        setProperty("title", record->levelInfo().display.toString());
        setProperty("description", formatText(record->info().description.toString(),
                                              BigIntegerExtension::toDisplayString(targetValue())));
    }

    AchievementPtr record;
};

/// Today's state of one daily mission.
class DailyMissionItemElement final : public AchievementUIPanel::ItemElement {
public:
    explicit DailyMissionItemElement(DailyMissionPtr record) : record(std::move(record)) {
        setUp(this->record->info().getReward());
    }

    BigIntFloat progressValue() const override { return BigIntFloat(record->progress); }
    BigInteger targetValue() const override { return record->info().value; }
    float progress() const override {
        const int value = record->info().value;
        // A target of 0 or less counts as full and avoids a division by zero. 3 of 4 gives 0.75,
        // and 6 of 4 is cut to 1.
        return value > 0 ? std::clamp(static_cast<float>(record->progress) / static_cast<float>(value), 0.f, 1.f) : 1.f;
    }
    bool claimed() const override { return record->claimed; }
    // The claimed test keeps a paid mission with full progress from being offered again.
    bool canClaim() const override { return !record->claimed && record->progress >= record->info().value; }
    int order() const override { return static_cast<int>(record->type); }

private:
    Validation<RewardPtr> claim() override { return DailyMissionController::instance().claimReward(record->type); }
    void localize() override {
        const DailyMissionInfo& info = record->info();
        setProperty("title", info.title.toString());
        setProperty("description", formatText(info.description.toString(), info.value));
    }

    DailyMissionPtr record;
};

/// Rows not yet claimed first, the claimable ones first among them, and then by their order. The order is unique
/// within a tab, so the key tells the rows apart.
std::int64_t sortKey(const std::shared_ptr<AchievementUIPanel::ItemElement>& row) {
    // The group fills the upper 32 bits and the order the lower, so no order can outweigh a group:
    // a claimable row of order 900 gives 900, one not yet met of order 1 gives 4294967297. The
    // cast to unsigned keeps a negative order from spreading its sign over the group.
    const int group = row->claimed() ? 2 : row->canClaim() ? 0 : 1;
    return std::int64_t{group} << 32 | static_cast<std::uint32_t>(row->order());
}

}  // namespace

// Rows

AchievementUIPanel::ItemElement::ItemElement() : reward(attach<RewardItemElement>()) {
    // The result can be dropped here, as claimReward has already shown any error.
    setLeftClick([this] { claimReward(); });
}

AchievementUIPanel::ItemElement::~ItemElement() = default;

void AchievementUIPanel::ItemElement::setUp(const RewardPtr& nextReward) {
    reward.setContent(std::make_shared<RewardItemInnerElement>(nextReward));
    updateProgress();
    localize();
    writeProgressText();
    // Progress and claim state are fixed for the life of a row, so a change of language has only
    // the texts to write again.
    languageReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) {
        localize();
        writeProgressText();
    });
}

Validation<RewardPtr> AchievementUIPanel::ItemElement::claimReward() {
    const Pins alive = pin();  // the claim makes this row again, and drops this one
    Validation<RewardPtr> claimed = claim();
    // An error is shown and the callback skipped. The result is still returned, because claim all
    // stops at the first failure.
    if (claimed.hasException())
        ConfirmationPopupUIPanel::instance().showException(claimed.exception());
    else if (onClaimCallback)
        onClaimCallback();
    return claimed;
}

void AchievementUIPanel::ItemElement::updateProgress() {
    progressFill.setFill(progress());
    // A row is a button, so this is what keeps a click from claiming a goal that is not met or
    // already paid.
    setInteractable(canClaim());
    setCurrentState(canClaim() ? ClaimState::Current : claimed() ? ClaimState::Claimed : ClaimState::Normal);
}

void AchievementUIPanel::ItemElement::writeProgressText() {
    // Goes by progress alone, so a goal that is met reads as completed whether it is claimed or
    // not.
    if (progressValue() >= BigIntFloat(targetValue()))
        setProperty("progress", localized("AchievementUI_Completed"));
    else
        setProperty("progress", formatText("{0}/{1}", progressValue().toString(),
                                           BigIntegerExtension::toDisplayString(targetValue())));
}

// The panel

REGISTER_PANEL(AchievementUIPanel, "UI/Achievement/achievement_panel");

AchievementUIPanel& AchievementUIPanel::instance() {
    static auto& panel = *new AchievementUIPanel;
    return panel;
}

AchievementUIPanel::AchievementUIPanel() : list(attach<UISequence<ItemElement>>()) {
    // Cancel does what the back button does in this state, so both ways out take the same path.
    cancelButton.setLeftClick([] { AchievementState::shared()->physicalBackButton(); });
    achievementButton.setLeftClick([this] { gotoState(UIState::Achievement); });
    dailyMissionButton.setLeftClick([this] { gotoState(UIState::DailyMission); });
    claimAllButton.setLeftClick([this] { OnClaimAllButtonClicked(); });
    dailyMissionWarningText.setValue(localized("AchievementUI_DailyMission_Warning"));
    onLanguageChangedReg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) {
        dailyMissionWarningText.setValue(localized("AchievementUI_DailyMission_Warning"));
    });
    setEnabled(false);
}

void AchievementUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    UIState tab = UIState::Achievement;
    // The daily missions need a synchronized clock. Without one their tab is shut, the warning
    // shows, and the achievements open unsearched. This is asked once per showing, so a clock that
    // synchronizes later opens the tab the next time.
    const bool synchronized = SynchronizedTime::isSync();
    dailyMissionButton.setInteractable(synchronized);
    dailyMissionWarningText.setEnabled(!synchronized);
    if (synchronized)
        tab = getFirstClaimableState();
    gotoState(tab);
    AnimatedUIPanelElement::onPanelShown(param, prevState);
}

void AchievementUIPanel::hidePanel() {
    AnimatedUIPanelElement::hidePanel();
    // The selection ends with the showing, and gotoState makes a new one at the next.
    tabSelector.clear();
}

AchievementUIPanel::UIState AchievementUIPanel::getFirstClaimableState() {
    for (const UIState tab : {UIState::Achievement, UIState::DailyMission}) {
        // Builds the tab if it was never shown, as its entry in cachedList is null until then.
        // With nothing to claim in either tab, the achievements open.
        refreshUIStateList(tab);
        for (const RowPtr& row : *cachedList[static_cast<int>(tab)])
            if (!row->claimed() && row->canClaim())
                return tab;
    }
    return UIState::Achievement;
}

void AchievementUIPanel::gotoState(UIState tab) {
    // The state has to change first and the list be built before the button is updated, because
    // firstClaimableRow finds its rows through both.
    state.setCurrentState(tab);
    if (tab == UIState::DailyMission) {
        NotifyController::instance().setNotifier(NotifierID::DAILY_MISSION, false);
        tabSelector.select(dailyMissionButton);
    } else {
        tabSelector.select(achievementButton);
    }
    refreshSeq(tab);
    updateClaimAllButton();
}

void AchievementUIPanel::refreshSeq(UIState tab) {
    refreshUIStateList(tab);
    list.setSequence(cachedList[static_cast<int>(tab)]);
    // Takes the place of the watch on the tab shown before, so only the visible tab moves the
    // button. During claim all the loop updates the button itself, and the changes that its claims
    // cause are passed over here.
    listWatch = cachedList[static_cast<int>(tab)]->onAnyChange([this] {
        if (!collecting)
            updateClaimAllButton();
    });
    scrollTask = FrameTimeScheduler::Shared().addTask(scrollDelay, [this] { scrollRect.scrollToTop(); });
}

void AchievementUIPanel::refreshUIStateList(UIState tab) {
    const auto index = static_cast<std::size_t>(tab);
    if (index >= cachedList.size())
        throw ArgumentOutOfRangeException("state");
    // One build is enough, since the sequence follows its controller from then on.
    if (cachedList[index])
        return;
    // Copied into the mappings below, because they make rows long after this call has returned.
    // The panel is never deleted, so the captured this stays valid.
    const auto withCallback = [this](RowPtr row) {
        row->onClaimCallback = [this] { showReceiveItemsQueue(); };
        return row;
    };
    SeqPtr<RowPtr> rows;
    // An achievement leaves this tab once its last tier is paid, as the source holds only
    // uncleared ones. A paid mission stays, and sortKey moves it to the end.
    if (tab == UIState::Achievement)
        rows = AchievementController::instance().unclearedAchievementSeq() |
               ZuEngine::map([withCallback](const AchievementPtr& record) {
                   return withCallback(std::make_shared<AchievementItemElement>(record));
               });
    else
        rows = DailyMissionController::instance().dailyMissionMap()->values() |
               ZuEngine::map([withCallback](const DailyMissionPtr& record) {
                   return withCallback(std::make_shared<DailyMissionItemElement>(record));
               });
    cachedList[index] = rows | sortBy(sortKey);
}

AchievementUIPanel::RowPtr AchievementUIPanel::firstClaimableRow() const {
    // Null for a tab that was never built, in which case there is nothing to claim.
    const SeqPtr<RowPtr>& shown = cachedList[static_cast<std::size_t>(state.currentState())];
    if (shown)
        for (const RowPtr& row : *shown)
            if (row->canClaim())
                return row;
    return nullptr;
}

// The loop of claim all reads the outcome back through interactable(), so this must run after each
// claim there.
void AchievementUIPanel::updateClaimAllButton() {
    claimAllButton.setIsSelected(firstClaimableRow() != nullptr);
}

void AchievementUIPanel::OnClaimAllButtonClicked() {
    auto& received = ConfirmReceiveInventoryPopupUIPanel::instance();
    const std::size_t waiting = received.queued();  // granted before: they keep their own cards
    // Makes showReceiveItemsQueue return at once, so the callback of each claim leaves its reward
    // in the queue.
    collecting = true;
    int claims = 0;
    while (claimAllButton.interactable()) {
        // Looked up anew each time, since a claim replaces its row. An achievement with progress
        // for three tiers is thus claimed three times. A failure ends the loop, or the same row
        // would come up again without end.
        const RowPtr row = firstClaimableRow();
        if (!row || row->claimReward().hasException())
            break;
        ++claims;
        updateClaimAllButton();
    }
    // Has to be cleared before the call below, which does nothing while it is set.
    collecting = false;
    updateClaimAllButton();
    // Several claims are shown together, on one grid, each thing once with all that came of it; rewards that show
    // themselves, such as draws, are not on it.
    if (claims < 2) {
        showReceiveItemsQueue();
        return;
    }
    // With 2 cards waiting from before and 3 added by the loop, the grid takes the 3 and leaves
    // the 2. If all that was won shows itself, the list is empty and no grid opens.
    if (const std::vector<RewardPtr> won = received.takeQueued(waiting); !won.empty())
        GridRewardPopupUIPanel::instance().inquire(RewardDispatcher::sumAlike(won));
}

void AchievementUIPanel::showReceiveItemsQueue() {
    if (collecting)
        return;
    ConfirmReceiveInventoryPopupUIPanel::instance().showQueue();
    updateClaimAllButton();
}

}  // namespace Kestin::Orvale
