#pragma once

#include "game/Prelude.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "zuengine/events/SmartEvent.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TextureElement.h"
#include "zustage/ui/elements/TweenElement.h"

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestin::Orvale {

struct AgentInfo;

/// One lamplighter up close: portrait (a silhouette until collected), name, rarity, greeting and voice, the figure on
/// the back of the bottom panel, and a selector for each of its forms.
class PortraitPopupUIPanel final : public AnimatedAsyncPopupUIPanelElement<const AgentInfo*, bool> {
public:
    enum class BottomState { greeting, model };
    BOOST_DESCRIBE_NESTED_ENUM(BottomState, greeting, model)

    static constexpr std::string_view TWEEN_SHOW_DETAIL = "show_detail";
    static constexpr std::string_view TWEEN_HIDE_DETAIL = "hide_detail";
    static constexpr std::string_view TWEEN_SHOW_BOTTOM = "show_bottom";
    static constexpr std::string_view TWEEN_HIDE_BOTTOM = "hide_bottom";

    /// The icon of one form, and whether the player has collected it.
    class AwakenSelectionElement : public ButtonElement {
    public:
        void setSpriteName(std::string name) { icon.setSpriteName(std::move(name)); }
        void setIsUnlock(bool unlocked) { unlockedColor.setCurrentState(unlocked); }

    private:
        SpriteElement& icon = attach<SpriteElement>();
        StateControl<bool>& unlockedColor = attach<StateControl<bool>>();
    };

    static PortraitPopupUIPanel& instance();

    Future<bool> inquire(const AgentInfo& info);
    /// The last of the list is shown first.
    Future<bool> inquire(const std::vector<const AgentInfo*>& infos);

    /// Fires at every tap on the portrait. Outside the tutorial the tap also zooms the portrait in.
    const Event<>& onPortraitClick() const { return portraitClick; }

    /// For the zoomed portrait's control: a short touch leaves it, a longer one (a pinch or a pan) does not.
    void handlePinchState(float pressSeconds);

protected:
    void setData(const AgentInfo* const& info) override;
    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void onClickClose() override;
    void cleanUp() override;
    void onHideAnimationEnd() override;

private:
    PortraitPopupUIPanel();

    void showNext(const AgentInfo& info);
    void onInspectButtonClicked();
    void toggleBottomState(const std::string& tweenId);
    void onDetailTweenFinish(const std::string& tweenId);
    void onPortraitClicked();
    void showPinch();
    void setupEvolveButton(const AgentInfo& info, bool collected);
    void playGreeting(const std::string& sound);

    StateControl<int> rarity;  // mirrored onto three places
    TweenElement& detailTween = attach<TweenElement>("detail");
    TextureElement& texture = attach<TextureElement>("detail");
    ButtonElement& textureButton = attach<ButtonElement>("detail");
    StateControl<int>& awaken = detailTween.attach<StateControl<int>>("awaken");
    AwakenSelectionElement& awaken0 = detailTween.attach<AwakenSelectionElement>("Awaken0");
    AwakenSelectionElement& awaken1 = detailTween.attach<AwakenSelectionElement>("Awaken1");
    StateControl<BottomState>& bottom = detailTween.attach<StateControl<BottomState>>("bottom");
    UISkeletonModelElement& model = detailTween.attach<UISkeletonModelElement>("bottom");
    TweenElement& bottomTween = detailTween.attach<TweenElement>("bottom");
    ButtonElement& inspectButton = bottom.attach<ButtonElement>("inspectButton");
    TextureElement& pinch = attach<TextureElement>("pinch");
    ButtonElement& pinchButton = attach<ButtonElement>("pinch");
    StateButtonElement<ActiveInactiveState>& evolveButton =
        attach<StateButtonElement<ActiveInactiveState>>("evolveButton");

    std::string voPath;
    std::vector<AwakenSelectionElement*> awakenSelectionElementList;
    SmartEvent<> portraitClick;
    bool showingPinch = false;
    double pinchPressedAt = 0;  // unscaled seconds
    std::function<void()> showNextInfo;
};

}  // namespace Kestin::Orvale
