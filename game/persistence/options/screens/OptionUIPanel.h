#pragma once

#include "game/Prelude.h"
#include "game/persistence/login/screens/PlatformButtonElement.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/CanvasGroupElement.h"
#include "zustage/ui/elements/InputElements.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/TextElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Kestin::Orvale {

/// The player's preferences, the sign-ins, the cloud save and the ways to the help, statistics, referral and coupon
/// screens, on one scrolling page; a second page lists the languages. It writes options through OptionsController and
/// shows what that reports back, so a change made anywhere shows here too. Its watches last as long as the process.
class OptionUIPanel final : public AnimatedUIPanelElement {
public:
    enum class UIState : std::uint8_t { Option, Language };
    BOOST_DESCRIBE_NESTED_ENUM(UIState, Option, Language)

    /// Shows what the link earned.
    class PlatformButtonElement final : public Orvale::PlatformButtonElement {
    public:
        using Orvale::PlatformButtonElement::PlatformButtonElement;

    private:
        Action linkedAction() const override;
    };

    /// A language's button: its look follows the selection, and it takes taps either way.
    class LanguageOptionElement final : public SelectToggleButtonElement {
    public:
        explicit LanguageOptionElement(const std::string& localizedName);

    private:
        TextElement& text = attach<TextElement>();
    };

    /// The language page.
    class LanguageSelectionElement final : public UISequence<LanguageOptionElement> {
    public:
        LanguageSelectionElement();

        /// Only stores the option: the change of language moves the selection.
        static void setLanguage(const std::string& key);

    private:
        void selectCurrent();

        SelectionToggler<LanguageOptionElement> languageSelector{false};
        std::map<std::string, std::shared_ptr<LanguageOptionElement>> elementDictionary;
        Registration reg;
    };

    static OptionUIPanel& instance();

    void goToSubState(UIState page);
    void backToOption();
    /// From the language page back to the options, once it has slid in; the key waits while it slides.
    bool goBackAPage() override;
    void onUpdatedPlayerPrefs(const std::string& key, const std::string& value);

    void OnLoadFromCloudPressed();
    void OnSaveToCloudPressed();

    /// The power-saving minutes after a tap: 0, 5, 10 and round again; a value off the cycle rejoins it.
    static int nextPowerSave(int minutes);

private:
    OptionUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void finishHide() override;
    void attachPreferences();
    void attachShortcuts();
    void onTweenFinished(const std::string& tweenId);
    void onPlatformLinkedChanged(bool linked);
    void onLogin(const std::string& accountID);
    void toggleNotifications();
    void cyclePowerSave();
    void toggleUnitDisplay();

    using ActiveButton = StateButtonElement<ActiveInactiveState>;

    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    ButtonElement& backButton = attach<ButtonElement>("backButton", [this] { backToOption(); });
    StateControl<UIState>& state = attach<StateControl<UIState>>("state");
    TweenElement& stateTween = state.attach<TweenElement>();
    CanvasGroupElement& substateGroup = state.attach<CanvasGroupElement>();
    CanvasGroupElement& optionGroup = state.attach<CanvasGroupElement>("Option");
    ScrollRectElement& optionScrollRect = optionGroup.attach<ScrollRectElement>();
    LanguageSelectionElement& languageSelection = state.attach<LanguageSelectionElement>("Language");
    SwipeElement& backSwipe = languageSelection.attach<SwipeElement>();

    UISequence<PlatformButtonElement>& platformList =
        optionGroup.attach<UISequence<PlatformButtonElement>>("platformList");
    std::shared_ptr<MutableSeq<std::shared_ptr<PlatformButtonElement>>> platformButtonSeq;
    SelectToggleButtonElement& loadFromCloudButton =
        optionGroup.attach<SelectToggleButtonElement>("loadFromCloudButton", ToggleInteracterableMode::Enable);
    SelectToggleButtonElement& saveToCloudButton =
        optionGroup.attach<SelectToggleButtonElement>("saveToCloudButton", ToggleInteracterableMode::Enable);
    SliderElement& soundSlider = optionGroup.attach<SliderElement>("sound");
    SliderElement& musicSlider = optionGroup.attach<SliderElement>("music");
    ActiveButton& notificationsButton = optionGroup.attach<ActiveButton>("notifications");
    ActiveButton& roundUpLevelButton = optionGroup.attach<ActiveButton>("round up leveling");
    ButtonElement& languagesButton = optionGroup.attach<ButtonElement>("languages");
    StateButtonElement<int>& powersaveButton = optionGroup.attach<StateButtonElement<int>>("power save");
    ActiveButton& unitDisplayButton = optionGroup.attach<ActiveButton>("unit display");
    ButtonElement& rateUsButton = optionGroup.attach<ButtonElement>("rate us");
    ButtonElement& feedbackButton = optionGroup.attach<ButtonElement>("feedback");
    ButtonElement& facebookPageButton = optionGroup.attach<ButtonElement>("facebook page");
    ButtonElement& instagramButton = optionGroup.attach<ButtonElement>("instagram");
    ButtonElement& discordButton = optionGroup.attach<ButtonElement>("discord");
    ButtonElement& referralButton = optionGroup.attach<ButtonElement>("referral");
    ButtonElement& tipsButton = optionGroup.attach<ButtonElement>("tips");
    ButtonElement& statisticsButton = optionGroup.attach<ButtonElement>("statistics");
    ButtonElement& privacyButton = optionGroup.attach<ButtonElement>("privacy policy");
    ButtonElement& termsButton = optionGroup.attach<ButtonElement>("terms and conditions");
    ButtonElement& redeemCodeButton = optionGroup.attach<ButtonElement>("redeem code");

    Registration onPreferenceChangeReg;
    Registration onStatisticChangeReg;  // of the logins
    Registration onLanguageChangeReg;
    Registration onPlatformUpdateReg;
};

}  // namespace Kestin::Orvale
