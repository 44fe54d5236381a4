#pragma once

#include "game/Prelude.h"
#include "game/persistence/statistics/StatisticsRecord.h"
#include "zuengine/concurrent/Promise.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/StateButtonElement.h"

#include <boost/describe/enum.hpp>

#include <optional>

namespace Kestin::Orvale {

struct ProfileData;

BOOST_DEFINE_ENUM_CLASS(ConfirmOverwriteResponse, Cloud, Local, Cancel)

/// Lets the player choose between a cloud copy of the progress and the one on this device. It only asks: the caller
/// decides what an answer does. Closing it without an answer, in any way, answers `Cancel`; its close button and the
/// back key ask first.
class ConfirmOverwriteSavePopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    /// The summary of one side.
    class PlayerProgressElement final : public UIElement {
    public:
        void show(const StatisticDisplay& display, bool awakenUnlocked);

    private:
        UIElement& soft1 = attach("soft1Currency");
    };

    static ConfirmOverwriteSavePopupUIPanel& instance();

    Future<ConfirmOverwriteResponse> inquire(const StatisticDisplay& cloudRecord, const StatisticDisplay& localRecord);
    /// The cloud's side from its profile, whose moment is shown in the language that the player reads now rather than
    /// in the one that it was saved in.
    Future<ConfirmOverwriteResponse> inquire(const ProfileData& cloud, const StatisticDisplay& localRecord);
    void hidePanel() override;

    /// The player holds an awakened agent, or has opened a world of the awakened: then both sides show the second
    /// currency. It reads this device's game, whatever the summaries say.
    static bool isAwakenUnlocked();

private:
    ConfirmOverwriteSavePopupUIPanel();

    /// The answer goes out once the popup is off the screen and off the stack, so that whatever it starts finds it
    /// gone, even when that clears the popups or asks again.
    void finishHide() override;
    void onBackKey() override { onClickCancel(); }
    void cleanUp();
    void hideAnswering(ConfirmOverwriteResponse response);
    void selectCloudSave();
    void selectLocalSave();
    void enableConfirmbutton();
    void onClickConfirm();
    void onClickCancel();
    static void setSelectableButton(StateButtonElement<ActiveInactiveState>& button, bool selected);

    using SideButton = StateButtonElement<ActiveInactiveState>;
    SideButton& confirmButton = attach<SideButton>("confirmButton", [this] { onClickConfirm(); });
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton", [this] { onClickCancel(); });
    SideButton& cloudSaveButton = attach<SideButton>("cloudSaveButton", [this] { selectCloudSave(); });
    SideButton& localSaveButton = attach<SideButton>("localSaveButton", [this] { selectLocalSave(); });
    PlayerProgressElement& cloud = cloudSaveButton.attach<PlayerProgressElement>("data");
    PlayerProgressElement& local = localSaveButton.attach<PlayerProgressElement>("data");
    std::optional<Promise<ConfirmOverwriteResponse>> promise;
    ConfirmOverwriteResponse selectedSave = ConfirmOverwriteResponse::Cancel;
    std::optional<ConfirmOverwriteResponse> pendingAnswer;
};

}  // namespace Kestin::Orvale
