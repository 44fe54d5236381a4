/*
 * Draws the button for one sign-in and sends a tap either to linking or to unlinking, depending on
 * the state it was built with. The icon and state are set once in the constructor, while the label
 * is set again on each language change.
 */
#include "game/persistence/login/screens/PlatformButtonElement.h"

#include "game/config/text/LocalizationInfo.h"
#include "game/persistence/login/screens/PlatformUtils.h"
#include "zustage/services/language/LanguageManager.h"

namespace Kestin::Orvale {

PlatformButtonElement::PlatformButtonElement(UserPlatform platform, bool linked) {
    icon.setSpriteName(_getOptionIcon(platform));
    setCurrentState(linked ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    setLeftClick([this, platform] { onButtonClicked(platform); });
    // The callback captures this, so the registration is held as a member of the button. The
    // direct localize call below sets the first text without waiting for a language change.
    localizationReg = LanguageManager::instance().registerOnLanguageChange(
        [this, platform](const ZuLanguage&) { localize(platform); });
    localize(platform);
}

std::string PlatformButtonElement::_getOptionIcon(UserPlatform platform) {
    switch (platform) {
    case UserPlatform::FaceBook: return "icon_platform_facebook";
    case UserPlatform::GooglePlayGames: return "icon_platform_googleplaygames";
    case UserPlatform::GameCenter: return "icon_platform_gamecenter";
    case UserPlatform::Apple: return "icon_platform_apple";
    // Android, IOS and Custom end here, so building a button for one of them throws from the
    // constructor.
    default: throw ArgumentOutOfRangeException("platform");
    }
}

void PlatformButtonElement::onButtonClicked(UserPlatform platform) {
    if (currentState() == ActiveInactiveState::active) {
        PlatformUtils::UnLinkPlatform(platform);
        return;
    }
    // The action is fetched now but runs only when the link gives true; a declined link gives
    // false and runs nothing.
    PlatformUtils::LinkPlatform(platform).onSuccessCheck(true, linkedAction());
}

void PlatformButtonElement::localize(UserPlatform platform) {
    setProperty(BinderProperty::text,
                LocalizationInfoManager::instance().getString(formatText("OptionUI_Platform_{0}", platform)));
}

}  // namespace Kestin::Orvale
