#pragma once

#include "game/Prelude.h"
#include "game/persistence/login/screens/PlatformButtonElement.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"

namespace Kestin::Orvale {

/// Invites the player to link the social network, for a reward the first time. Its answer is whether that happened.
class FBRewardPopupUIPanel final : public AnimatedAsyncPopupUIPanelElement<bool, bool> {
public:
    /// Closes the popup on a link, and then shows what it earned.
    class PlatformButtonElement final : public Orvale::PlatformButtonElement {
    public:
        using Orvale::PlatformButtonElement::PlatformButtonElement;

    private:
        Action linkedAction() const override;
    };

    static FBRewardPopupUIPanel& instance();

    Future<bool> inquire(bool isActive) { return enquire(isActive); }
    void hidePanel() override { hideAndResolve(false); }

private:
    FBRewardPopupUIPanel();

    void onClickClose() override { hidePanel(); }
    void setData(const bool&) override {}

    PlatformButtonElement& fBPlatform = attach<PlatformButtonElement>("fBPlatform", UserPlatform::FaceBook, false);
};

}  // namespace Kestin::Orvale
