#pragma once

#include "game/Prelude.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/elements/TextureElement.h"
#include "zustage/ui/elements/TweenElement.h"

#include <string>
#include <string_view>

namespace Kestin::Orvale {

struct AgentInfo;

/// A lamplighter as the gacha hands it over: portrait, name, greeting and rarity, a "new" mark for a newcomer, and a
/// figure of each of its two forms that switches the portrait.
class GachaAgentDetailPopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    static constexpr std::string_view TWEEN_SHOW_DETAIL = "show_detail";

    /// The figure of one form, greyed while the player has never owned that form.
    class AwakenModelIconElement : public UIElement {
    public:
        static constexpr Color NormalColor{1, 1, 1, 1};
        static constexpr Color LockColor{0.33f, 0.33f, 0.33f, 1};

        void setModel(std::string path) { model.setModel(std::move(path)); }
        void setLock(bool locked);

    private:
        UISkeletonModelElement& model = attach<UISkeletonModelElement>();
        UIElement& lockLayer = attach<UIElement>("lockLayer");
    };

    static GachaAgentDetailPopupUIPanel& instance();

    /// Answers true when the player taps "okButton" or presses the back key once the agent has come in whole and while
    /// it is up, and false when the ask is refused or put away unanswered. One agent is asked about at a time: an ask
    /// while another is up and unanswered is refused at once, and leaves that one up. A hide by anything else, such as
    /// the game clearing its popups or the recruit screen being left, leaves the answer open, and the next ask settles
    /// it.
    Future<bool> inquire(const AgentInfo& info, bool isNew);
    /// The back key means what OK means.
    void onBackKey() override;
    void setAgentInfo(const AgentInfo& info, bool isNew);
    void showTexture(const std::string& portraitPath);
    void UnlockAllModelIcon();

private:
    GachaAgentDetailPopupUIPanel();

    /// A form that the player has never owned shows dimmed, under a lock.
    void setUnlocked(bool unlocked);
    void answer();
    /// Shown, and not on its way out.
    bool isUp() const;

    UIElement& detail = attach<UIElement>("detail");
    StateControl<int>& rarity = attach<StateControl<int>>("detail");
    UIElement& newEl = detail.attach<UIElement>("new");
    TweenElement& newElTween = detail.attach<TweenElement>("new");
    TextureElement& texture = detail.attach<TextureElement>("texture");
    TweenElement& textureTween = detail.attach<TweenElement>("texture");
    StateControl<bool>& unlockedColor = detail.attach<StateControl<bool>>("texture");
    ButtonElement& nonAwakenButton = attach<ButtonElement>("Awaken0");
    AwakenModelIconElement& modelNonAwaken = nonAwakenButton.attach<AwakenModelIconElement>();
    ButtonElement& awakenButton = attach<ButtonElement>("Awaken1");
    AwakenModelIconElement& modelAwaken = awakenButton.attach<AwakenModelIconElement>();
    ButtonElement& okButton = attach<ButtonElement>("okButton");
    ButtonElement& infoButton = attach<ButtonElement>("infoButton");

    Promise<bool> promise;
};

}  // namespace Kestin::Orvale
