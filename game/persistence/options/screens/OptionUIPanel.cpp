/*
 * Drives the options screen. Most of its controls only write a preference; the preference map's
 * updates then come back to set the look of the toggle buttons, so a change made elsewhere shows
 * here too. The main page and its sub-pages share one state element and one slide, and the end of
 * a slide decides when a page takes input or gives way. Cloud saves and loads run as futures whose
 * results end in popups. The constructor wires all this, draws the present values once, and leaves
 * the panel disabled.
 */
#include "game/persistence/options/screens/OptionUIPanel.h"

#include "game/flow/loading/LoadingPopupUIPanel.h"
#include "game/flow/popups/ConfirmReceiveInventoryPopupUIPanel.h"
#include "game/flow/popups/ConfirmationPopupUIPanel.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/OptionState.h"
#include "game/persistence/appstore/screens/RatingPopupUIPanel.h"
#include "game/persistence/backend/PlayFabController.h"
#include "game/persistence/login/PlatformController.h"
#include "game/persistence/notifications/ZuNotificationManager.h"
#include "game/persistence/options/OptionsController.h"
#include "game/persistence/options/screens/HelpPopupUIPanel.h"
#include "game/persistence/options/screens/RedeemCouponPopupUIPanel.h"
#include "game/persistence/save/AutoSaveController.h"
#include "game/persistence/save/ProfileData.h"
#include "game/persistence/save/screens/ConfirmOverwriteSavePopupUIPanel.h"
#include "game/persistence/save/screens/ProfileAdoption.h"
#include "game/persistence/statistics/StatisticController.h"
#include "game/persistence/statistics/screens/StatisticsPopupUIPanel.h"
#include "platform/services/Service.h"
#include "platform/services/browser/IBrowser.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zuengine/observable/core/Map.h"
#include "zustage/services/language/LanguageManager.h"
#include "zustage/services/language/LocalizedException.h"

namespace Kestin::Orvale {
namespace {

constexpr int powerSaveStep = 5;    // minutes
constexpr int powerSaveLimit = 11;  // the cycle turns back to 0 at this

OptionsController& options() {
    return OptionsController::instance();
}

ActiveInactiveState activeIf(bool on) {
    return on ? ActiveInactiveState::active : ActiveInactiveState::inactive;
}

// Text that is no bool counts as false, so a damaged preference cannot throw while the buttons are
// being drawn.
bool parsesAsTrue(const std::string& value) {
    return tryParseBool(value).value_or(false);
}

/// A page of the game's site, in the browser; where there is none the player is told so, by the name of the button.
void openWebPage(const char* path, const char* labelKey) {
    if (!Service<IBrowser>::get().openPage(path))
        ConfirmationPopupUIPanel::instance().tellUnavailable("OptionUI_CommunityUnavailable", labelKey);
}

// May be null, so both users of it below check before they read a name or a key.
const ZuLanguage* currentLanguage() {
    return LanguageManager::instance().currentLanguage();
}

}  // namespace

REGISTER_PANEL(OptionUIPanel, "UI/Option/option_panel");

// The action captures nothing of its button, because onPlatformLinkedChanged throws the buttons
// away and makes new ones.
UIElement::Action OptionUIPanel::PlatformButtonElement::linkedAction() const {
    return [] { ConfirmReceiveInventoryPopupUIPanel::instance().showQueue(); };
}

OptionUIPanel::LanguageOptionElement::LanguageOptionElement(const std::string& localizedName)
    : SelectToggleButtonElement(ToggleInteracterableMode::Disabled) {
    text.setText(localizedName);
}

OptionUIPanel::LanguageSelectionElement::LanguageSelectionElement() {
    std::vector<std::shared_ptr<LanguageOptionElement>> buttons;
    for (const ZuLanguage& language : ZuLanguageSettings::getLanguage()) {
        auto button = std::make_shared<LanguageOptionElement>(language.localizedName);
        // A tap only writes the preference. OptionsController passes it to the LanguageManager,
        // whose change event then calls selectCurrent, so the mark follows the language really in
        // use and not the tap.
        button->setLeftClick([key = language.key] { setLanguage(key); });
        elementDictionary[language.key] = button;
        buttons.push_back(std::move(button));
    }
    setSequence(buttons);
    // Must come after the loop, since it looks the button up in elementDictionary.
    selectCurrent();
    reg = LanguageManager::instance().registerOnLanguageChange([this](const ZuLanguage&) { selectCurrent(); });
}

void OptionUIPanel::LanguageSelectionElement::setLanguage(const std::string& key) {
    options().setPreference(OPTION_LANGUAGE, key);
}

void OptionUIPanel::LanguageSelectionElement::selectCurrent() {
    const ZuLanguage* current = currentLanguage();
    // With no current language, or one that has no button, the selection stays as it was.
    const auto found = current ? elementDictionary.find(current->key) : elementDictionary.end();
    if (found != elementDictionary.end())
        languageSelector.select(found->second);
}

OptionUIPanel& OptionUIPanel::instance() {
    static auto& panel = *new OptionUIPanel;
    return panel;
}

OptionUIPanel::OptionUIPanel() {
    cancelButton.setLeftClick([] { OptionState::instance().physicalBackButton(); });
    // The main page takes input only while it is the current state, so its buttons are dead from
    // the start of a slide to a sub-page until the slide back has ended.
    state.onChangeStateEvent.addListener(
        [this](UIState page) { optionGroup.setInteractable(page == UIState::Option); });
    stateTween.setTweenFinishCallback([this](const std::string& tweenId) { onTweenFinished(tweenId); });

    platformButtonSeq = MutableSeq<std::shared_ptr<PlatformButtonElement>>::create();
    platformList.setSequence(platformButtonSeq);
    onPlatformUpdateReg = PlatformController::instance().validPlatformLinkedMap()->registerUpdateOnly(
        [this](UserPlatform, bool linked, bool) { onPlatformLinkedChanged(linked); });

    loadFromCloudButton.setLeftClick([this] { OnLoadFromCloudPressed(); });
    saveToCloudButton.setLeftClick([this] { OnSaveToCloudPressed(); });
    // Both cloud buttons begin unselected; onLogin selects them.
    loadFromCloudButton.setIsSelected(false);
    saveToCloudButton.setIsSelected(false);

    attachPreferences();
    attachShortcuts();

    onPreferenceChangeReg =
        options().prefercences()->registerUpdateOnly([this](const std::string& key, const std::string& value,
                                                            const std::string&) { onUpdatedPlayerPrefs(key, value); });
    onStatisticChangeReg = PlayFabController::instance().onLoginEvent().register_(
        [this](const ZuLoginResult& login) { onLogin(login.accountID); });

    backSwipe.setSwipeCallback([this] { backToOption(); });
    languagesButton.setLeftClick([this] { goToSubState(UIState::Language); });
    const auto showLanguageName = [this] {
        const ZuLanguage* language = currentLanguage();
        languagesButton.setProperty(BinderProperty::text, language ? language->localizedName : std::string());
    };
    // Called once for the present language, then copied into the listener for the later ones.
    showLanguageName();
    onLanguageChangeReg = LanguageManager::instance().registerOnLanguageChange(
        [showLanguageName](const ZuLanguage&) { showLanguageName(); });

    // The device may have logged in before the options were first opened.
    state.setProperty("userId", PlayFabController::instance().accountID());
    // The listener above hears updates only, so the values already in the map are drawn here,
    // through the same handler. Keys without a button, such as the volumes, fall through it.
    for (const auto& [key, value] : *options().prefercences())
        onUpdatedPlayerPrefs(key, value);
    state.setCurrentState(UIState::Option);
    setEnabled(false);
}

void OptionUIPanel::attachPreferences() {
    // The sliders get their stored values before their handlers are attached, so that showing a
    // volume is not taken for a change and written back.
    soundSlider.setSliderValue(options().getPreferenceFloat(OPTION_SOUND_VOLUME), false);
    musicSlider.setSliderValue(options().getPreferenceFloat(OPTION_MUSIC_VOLUME), false);
    // Each change of the slider goes through the preference, which stores it and sets the audio
    // volume; nothing here talks to the audio system.
    soundSlider.onSliderChanged = [](float volume) { options().setPreference(OPTION_SOUND_VOLUME, volume); };
    musicSlider.onSliderChanged = [](float volume) { options().setPreference(OPTION_MUSIC_VOLUME, volume); };

    notificationsButton.setLeftClick([this] { toggleNotifications(); });
    roundUpLevelButton.setLeftClick([this] {
        // Writes the opposite of what the button shows: inactive writes true. The button itself is
        // redrawn by onUpdatedPlayerPrefs when the map reports the change.
        options().setPreference(OPTION_ROUNDUP_LEVELING,
                                roundUpLevelButton.currentState() == ActiveInactiveState::inactive);
    });
    powersaveButton.setLeftClick([this] { cyclePowerSave(); });
    unitDisplayButton.setLeftClick([this] { toggleUnitDisplay(); });
}

void OptionUIPanel::attachShortcuts() {
    // A desktop has no store's page to leave for, so the player rates in the game's own stars, which lead to the
    // store's review as they do when the game asks.
    rateUsButton.setLeftClick([] { RatingPopupUIPanel::instance().showPanel(); });
    // The community's pages are not reachable from a desktop build, so the player is told so, by the name of the button
    // tapped.
    for (const auto& [community, labelKey] : {std::pair{&feedbackButton, "OptionUI_Feedback"},
                                              {&facebookPageButton, "OptionUI_CommunityPage"},
                                              {&instagramButton, "OptionUI_Pictures"},
                                              {&discordButton, "OptionUI_Chat"}})
        community->setLeftClick([labelKey] {
            // labelKey is captured by value because the loop's variable is gone by the time of the
            // tap; the literal it points to lasts for the whole run.
            ConfirmationPopupUIPanel::instance().tellUnavailable("OptionUI_CommunityUnavailable", labelKey);
        });
    referralButton.setLeftClick([] { GameStateMachine::instance().goToState(GameState::UI_Referral); });
    // The close of the tips and of the statistics would stand just beneath this screen's own.
    tipsButton.setLeftClick([this] {
        HelpPopupUIPanel::instance().showPanel();
        HelpPopupUIPanel::instance().hideWhileShown(cancelButton);
    });
    statisticsButton.setLeftClick([this] {
        StatisticsPopupUIPanel::instance().showPanel();
        StatisticsPopupUIPanel::instance().hideWhileShown(cancelButton);
    });
    privacyButton.setLeftClick([] { openWebPage("/privacy-policy", "OptionUI_Privacy"); });
    termsButton.setLeftClick([] { openWebPage("/terms-of-use", "OptionUI_Terms"); });
    redeemCodeButton.setLeftClick([] { RedeemCouponPopupUIPanel::instance().showPanel(); });
}

void OptionUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    AnimatedUIPanelElement::onPanelShown(param, prevState);
    // The panel may have been closed on a sub-page with its back button on, so each showing starts
    // again from the main page, scrolled to the top.
    cancelButton.setEnabled(true);
    backButton.setEnabled(false);
    state.setCurrentState(UIState::Option);
    optionScrollRect.scrollToTop();
}

// The qualified call runs the base hide itself, past any override. The slide is reset here because
// onPanelShown sets the state but does not touch the tween.
void OptionUIPanel::finishHide() {
    UIPanelElement::hidePanel();
    stateTween.resetTween("moveRight");
}

// The page is switched before the slide starts, so its content is there while it moves in. It
// takes input only once onTweenFinished hears the end of "moveRight".
void OptionUIPanel::goToSubState(UIState page) {
    state.setCurrentState(page);
    stateTween.startTween("moveRight");
}

// Input is shut off first, so a second tap cannot start the slide again. The state remains the
// sub-page's until "moveLeft" has ended.
void OptionUIPanel::backToOption() {
    backButton.setEnabled(false);
    substateGroup.setInteractable(false);
    stateTween.startTween("moveLeft");
}

// False only on the main page, where there is no page to go back to.
bool OptionUIPanel::goBackAPage() {
    if (state.currentState() == UIState::Option)
        return false;
    // The back button is on only between the end of "moveRight" and the start of "moveLeft", so it
    // also tells that the page is at rest. During a slide nothing is started, yet the result is
    // still true.
    if (backButton.enabled())
        backToOption();
    return true;
}

void OptionUIPanel::onTweenFinished(const std::string& tweenId) {
    if (tweenId == "moveRight") {
        backButton.setEnabled(true);
        substateGroup.setInteractable(true);
    } else if (tweenId == "moveLeft") {
        // Changing the state only now keeps the sub-page in place while it slides out. The change
        // also makes optionGroup interactable again, through the listener from the constructor.
        state.setCurrentState(UIState::Option);
    }
}

// Called for each option when the panel is built and after every update. It only sets button
// states and writes no preference, so it cannot set off another update.
void OptionUIPanel::onUpdatedPlayerPrefs(const std::string& key, const std::string& value) {
    if (key == OPTION_NOTIIFICATION)
        notificationsButton.setCurrentState(activeIf(parsesAsTrue(value)));
    else if (key == OPTION_POWERSAVE)
        powersaveButton.setCurrentState(tryParseInt(value).value_or(0));
    else if (key == OPTION_SCIENTIFIC_NUMBER)
        unitDisplayButton.setCurrentState(activeIf(!parsesAsTrue(value)));
    else if (key == OPTION_ROUNDUP_LEVELING)
        roundUpLevelButton.setCurrentState(activeIf(parsesAsTrue(value)));
}

// Rebuilds the whole list from the map; the argument is the new value of the entry that changed.
// After a link only linked platforms are listed, after an unlink all of them. With one platform
// linked and another not, true leaves one button and false gives two.
void OptionUIPanel::onPlatformLinkedChanged(bool linked) {
    platformButtonSeq->clear();
    for (const auto& [platform, isLinked] : *PlatformController::instance().validPlatformLinkedMap()) {
        if (isLinked || !linked)
            platformButtonSeq->add(std::make_shared<PlatformButtonElement>(platform, isLinked));
    }
}

void OptionUIPanel::onLogin(const std::string& accountID) {
    loadFromCloudButton.setIsSelected(true);
    saveToCloudButton.setIsSelected(true);
    state.setProperty("userId", accountID);
}

void OptionUIPanel::toggleNotifications() {
    // Turning off needs no permission and is written at once. Turning on asks first and writes the
    // answer, so the button becomes active only after a grant.
    if (notificationsButton.currentState() == ActiveInactiveState::active) {
        options().setPreference(OPTION_NOTIIFICATION, false);
        return;
    }
    // A refused request changes nothing.
    ZuNotificationManager::instance().RequestPermission().onSuccess(
        [](bool granted) { options().setPreference(OPTION_NOTIIFICATION, granted); });
}

// Steps by five and wraps: 0 gives 5, 5 gives 10, and 10 gives 0, because 15 is not below 11. A
// stored value off the steps also ends at 0: 7 gives 12, which is past the limit.
int OptionUIPanel::nextPowerSave(int minutes) {
    const int next = minutes + powerSaveStep;
    return next < powerSaveLimit ? next : 0;
}

void OptionUIPanel::cyclePowerSave() {
    options().setPreference(OPTION_POWERSAVE, nextPowerSave(options().getPreferenceInt(OPTION_POWERSAVE)));
}

void OptionUIPanel::toggleUnitDisplay() {
    // Active is the plain display, so a tap on an active button writes true and switches the
    // scientific notation on.
    options().setPreference(OPTION_SCIENTIFIC_NUMBER, unitDisplayButton.currentState() == ActiveInactiveState::active);
    // The numbers on every screen are written anew by a restart, whether the save worked or not.
    const Future<bool> saved = AutoSaveController::instance().SaveLocal();
    LoadingPopupUIPanel::instance().monitor(saved, "LoadingLabel_Saving");
    // The reset waits for the save to end, so it does not run while the save is still being
    // written.
    saved.onComplete([] { GameStateMachine::instance().goToState(GameState::ResetUser); });
}

void OptionUIPanel::OnSaveToCloudPressed() {
    const Future<bool> saved = AutoSaveController::instance().SaveLocalAndCloud(true);
    LoadingPopupUIPanel::instance().monitor(saved, "LoadingLabel_Saving");
    // False is a save that a later one took the place of, which tells of itself.
    saved.onSuccessCheck(true, [] {
        ConfirmationPopupUIPanel::instance().inquire("OptionUI_SavedToCloud", "OK", ConfirmationType::Notification);
    });
    saved.onFailure(
        [](const std::exception_ptr& failure) { ConfirmationPopupUIPanel::instance().showException(failure); });
}

void OptionUIPanel::OnLoadFromCloudPressed() {
    // The loading popup goes up and cloudsavePref goes off before the download starts. The
    // completion handler undoes both before it looks at the result, so a failed download cannot
    // leave them that way.
    LoadingPopupUIPanel::instance().inquire("LoadingLabel_Loading", false);
    AutoSaveController::instance().cloudsavePref = false;
    using CloudProfile = PlayFabController::CloudProfile;
    PlayFabController::instance()
        .downloadCurrentCloudData()
        .flatmap([](const CloudProfile& cloud) -> Future<CloudProfile> {
            // No profile in the cloud becomes a failure, so the handler below has one path for
            // errors, and a value that reaches it can be dereferenced.
            if (!cloud)
                return Futures::failure(LocalizedException("Exception_PlayFab_FileNotFound"));
            return Futures::success(cloud);
        })
        .onComplete([](const Validation<CloudProfile>& downloaded) {
            LoadingPopupUIPanel::instance().hidePanel();
            AutoSaveController::instance().cloudsavePref = true;
            if (downloaded.hasException()) {
                ConfirmationPopupUIPanel::instance().showException(downloaded.exception());
                return;
            }
            Logging::log("Load From cloud succeed");
            // Copied, since the player's answer may come after this handler has returned and its
            // argument is gone. The answer's callback captures a copy of its own.
            const CloudProfile cloud = downloaded.value();
            // The download alone replaces nothing. The player is shown the cloud profile against
            // the present statistics, and only the answer Cloud adopts it; with any other answer
            // this code does nothing more.
            ConfirmOverwriteSavePopupUIPanel::instance()
                .inquire(*cloud, StatisticController::instance().generateStat())
                .onSuccessCheck(ConfirmOverwriteResponse::Cloud, [cloud] {
                    Logging::log("User wishes to overwrite");
                    ProfileAdoption::adopt(*cloud, false);
                });
        });
}

}  // namespace Kestin::Orvale
