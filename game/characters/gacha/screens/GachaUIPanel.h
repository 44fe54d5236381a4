#pragma once

#include "game/Prelude.h"
#include "game/characters/gacha/GachaScreenParam.h"
#include "game/config/core/Decoded.h"
#include "game/flow/widgets/DeadlineTimer.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/TaskCancelAction.h"
#include "zuengine/events/Registration.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/AnimationElements.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/PageElements.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <boost/describe/enum.hpp>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

class CharacterIconElement;
class CharacterReward;
class CurrencyItemElement;
class UISkeletonModelElement;
struct AgentInfo;
struct GachaCardRecord;
struct GachaRollRecord;
struct GachaGroupInfo;
struct GachaGroupRowInfo;
struct GachaInfo;

/// The screen on which the player recruits: one gacha machine per available group, its spin, the drawn lamplighters
/// and the greeting of each newcomer. What a roll costs and gives is the controller's business.
class GachaUIPanel final : public AnimatedUIPanelElement {
public:
    using Param = GachaScreenParam;
    /// What a roll button hands over: the gacha, the rolls of one press and what they cost.
    using RollAction = std::function<void(const std::string& gachaId, int gachaCount, const std::vector<CostPtr>&)>;

    enum class Rarity { None, R, SR, SSR };
    BOOST_DESCRIBE_NESTED_ENUM(Rarity, None, R, SR, SSR)

    static constexpr std::string_view MachineIdelAnimationState = "idel";
    static constexpr std::string_view MachineGachaAnimationState = "spin";
    static constexpr std::string_view TWEEN_RESULT_HIDE = "hide";

    /// One roll button. It is replaced, never changed, when its price or the player's purse moves.
    class GachaButtonElement : public StateButtonElement<ActiveInactiveState> {
    public:
        /// Without an action the button never takes a tap.
        GachaButtonElement(const GachaGroupRowInfo& row, const CostPtr& totalCost, const RollAction& action);

        const std::string& buttonType() const { return buttonType_; }
        const std::string& gachaId() const { return gachaId_; }
        int gachaCount() const { return gachaCount_; }
        std::pair<std::string, int> getSortKey() const { return {gachaId_, gachaCount_}; }
        const std::vector<CostPtr>& costs() const { return costs_; }
        void setEnough(bool enough);

    private:
        void localize();

        std::string buttonType_;
        std::string gachaId_;
        int gachaCount_;
        std::vector<CostPtr> costs_;
        bool hasAction;
        bool upsell = false;  // an unaffordable price still takes taps, to offer what is missing
        bool spentFreeDraw = false;
        DeadlineTimer* refill = nullptr;  // only a free draw has one: spent, it counts down to the next
        Registration languageReg;
    };

    /// One machine: its roll buttons, the rarities that it gives, and its guaranteed prize with the rolls left to it.
    class GachaGroupElement;

    static GachaUIPanel& instance();

    /// A roll that the player leaves before its showing is over, by the close button, the back key, time away or by
    /// closing the game, is kept with the progress, and shown from the spin on when the screen comes back. Its
    /// lamplighters are already granted.
    void hidePanel() override;
    /// The listed roll is put away, as a tap on it does, back to the machines. While the tutorial runs, its steps say
    /// where the key leads.
    bool goBackAPage() override;

    void startGacha(const std::string& gachaId, int gachaCount, const std::vector<CostPtr>& costs);
    void startAnimation();
    void onResetClicked();
    void CheckNewAgentAndDisplay(bool playAudio);

private:
    GachaUIPanel();

    bool destructibleInLowSpec() const override { return true; }
    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onPageChanged(int page);
    void goToGroup(const std::string& groupId);
    void showResults(const std::vector<RewardPtr>& rewards);
    /// The spin, then the cards and greetings of the roll that the controller keeps until it has been seen.
    void playRoll(const GachaRollRecord& roll);
    static std::shared_ptr<CharacterIconElement> makeResultIcon(const GachaCardRecord& card);
    void onCardTapped(const AgentInfo& agent);
    void onMachineAnimationEnd(const std::string& animation);
    /// Whether the roll on screen is of one card, which is dealt large.
    bool dealtSingle() const;
    /// Puts every card of the deal in its place at once.
    void skipDeal();
    void onResultListed();
    /// Opens the popup on a lamplighter of the roll: a newcomer's greeting, or the details of a card that is tapped.
    Future<bool> openAgentPopup(const AgentInfo& agent, bool isNew);
    /// The roll has been shown and each newcomer answered: it is not shown again, after a restart either.
    void seenThrough();
    /// What the player has seen and answered of a roll stays so over a kill.
    void saveProgress();
    void onResultTweenFinish(const std::string& tweenId);
    /// Stops the machine and takes away the block, with nothing to carry on to.
    void putMachineAtRest();
    /// Empties the result at once, also in the middle of its fade.
    void clearResult();

    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    PagedElement& gachaGroupList = attach<PagedElement>();
    ScrollRectElement& gachaGroupRect = attach<ScrollRectElement>();
    UISequence<CurrencyItemElement>& currencies;
    UISequence<GachaGroupElement>& gachaList;
    ButtonElement& nextButton = attach<ButtonElement>("nextButton");
    ButtonElement& rosterButton = attach<ButtonElement>("rosterButton");
    UISkeletonModelElement& machine;
    StateControl<Rarity>& rarityState = attach<StateControl<Rarity>>("machine");
    AutoPlayTweenElement& resultElement = attach<AutoPlayTweenElement>("result", "show", false);
    // The cards of a roll of two or more, in a grid, and the single card of a roll of one, large with its name and
    // stars. One of them is dealt, and the other is empty and hidden.
    UISequence<CharacterIconElement>& characterList;
    PositionTweenedListElement& resultTween = resultElement.attach<PositionTweenedListElement>("cards");
    UISequence<CharacterIconElement>& singleCard;
    PositionTweenedListElement& singleTween = resultElement.attach<PositionTweenedListElement>("single");
    ButtonElement& blockButton = attach<ButtonElement>("blockButton");

    /// How far the roll on screen has come. Each step waits for the one before: a report or a tap that belongs to an
    /// earlier one, such as the end of a deal that was cleared away, changes nothing.
    enum class Phase { AtRest, Spinning, Dealing, Greeting, Listed };
    Phase phase = Phase::AtRest;
    // The newcomers of the roll on screen that are still to be greeted; the greeting that is open stays in front until
    // it is answered. The roll's buttons take no tap until the last is.
    std::deque<const AgentInfo*> newAgentQueue;
    TaskCancelAction pagerUpdate;
    int currentPage = 0;  // as the pager last reported it
};

}  // namespace Kestin::Orvale
