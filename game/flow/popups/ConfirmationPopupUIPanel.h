#pragma once

#include "game/Prelude.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/ui/core/panels/AnimatedAsyncPopupUIPanelElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <exception>
#include <string>

namespace Kestin::Orvale {

/// The look of the popup and of its confirm button.
BOOST_DEFINE_ENUM_CLASS(ConfirmationType, Error, Notification, Warning)
BOOST_DEFINE_ENUM_CLASS(ConfirmationResponse, Confirm, Cancel, Watch)

/// The texts are in the player's language already.
struct ConfirmationEnquiryData {
    ConfirmationType type{};
    std::string message;
    std::string buttonText;
    std::string watchText;  // the label of a button that plays an ad, saying what it adds; none without one
    std::string placement;  // of the ad that the watch button plays
    bool offersNo = false;  // a "No" beside the confirm button, which answers `Cancel`
    std::string title;      // on the window's ribbon; a message that only tells has none
};

/// The game's one message box: it tells, asks, and turns failures into text. Closing it answers `Cancel`.
class ConfirmationPopupUIPanel final
    : public AnimatedAsyncPopupUIPanelElement<ConfirmationEnquiryData, ConfirmationResponse> {
public:
    static ConfirmationPopupUIPanel& instance();

    // `buttonKey` is what follows "General_Button_" in the key of the button's label.
    Future<ConfirmationResponse> inquire(const std::string& messageKey, const std::string& buttonKey,
                                         ConfirmationType type, std::string watchText = {}, std::string placement = {});
    Future<ConfirmationResponse> inquireCustomMessage(std::string message, const std::string& buttonKey,
                                                      ConfirmationType type, std::string watchText = {},
                                                      std::string placement = {});

    /// A question that the player answers "Yes" or "No": "No", as closing it does, answers `Cancel`. Like every
    /// other window that asks, it carries a title on its ribbon.
    Future<ConfirmationResponse> ask(const std::string& titleKey, const std::string& messageKey, ConfirmationType type);

    // A LocalizedException shows its own message. Any other failure is logged, and shown as a general one.
    void showException(const std::exception_ptr& failure) { inquireException(failure, "OK"); }
    Future<ConfirmationResponse> inquireException(const std::exception_ptr& failure, const std::string& buttonKey);
    /// Tells that what the button of that label would open is not offered on this computer, in the sentence of
    /// `sentenceKey`, which names it as "{0}".
    void tellUnavailable(const std::string& sentenceKey, const std::string& labelKey);

    void hidePanel() override { hideAndResolve(ConfirmationResponse::Cancel); }

private:
    ConfirmationPopupUIPanel();

    void onClickClose() override { hidePanel(); }
    void setData(const ConfirmationEnquiryData& data) override;
    void cleanUp() override { currentPlacement.clear(); }
    void OnClickedConfirm();
    void OnClickedWatch();
    void OnClickedNo();
    void answerIfWatched();

    StateControl<ConfirmationType>& state = attach<StateControl<ConfirmationType>>();
    StateButtonElement<ConfirmationType>& confirmButton =
        attach<StateButtonElement<ConfirmationType>>("confirmButton", [this] { OnClickedConfirm(); });
    ButtonElement& watchButton = attach<ButtonElement>("watchButton", [this] { OnClickedWatch(); });
    ButtonElement& noButton = attach<ButtonElement>("noButton", [this] { OnClickedNo(); });
    UIElement& title = attach<UIElement>("title");
    UIElement& titleRoom = attach<UIElement>("titleRoom");  // lowers the contents beneath the ribbon
    std::string currentPlacement;
    EnquiryPtr watched;               // its ad is over, but a newer enquiry may cover it
    RegistrationGroup announcements;  // what the rules have to tell the player
};

}  // namespace Kestin::Orvale
