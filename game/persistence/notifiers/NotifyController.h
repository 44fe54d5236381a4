#pragma once

#include "game/Prelude.h"
#include "game/persistence/notifiers/NotifierID.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/observable/ObservableFwd.h"

#include <memory>
#include <string>

namespace Kestin::Orvale {

struct ProfileData;

/// Holds the red dots that tell the player that something new waits behind a button. Features raise them, some are
/// raised here by watching the game, and each screen clears its own.
class NotifyController {
public:
    static NotifyController& instance();

    /// After the controllers that it watches.
    void initialize(const ProfileData& profile);
    void save(ProfileData& profile) const;

    SetPtr<std::string> notifierSet() const;

    // Only a real change is announced.
    void setNotifier(const std::string& key, bool active);
    void activateNotifier(const std::string& key);
    void deactivateNotifier(const std::string& key);

    /// The dot is on the world map.
    static bool isWorldNotifier(const std::string& id);

private:
    NotifyController();

    void watchMenus();
    void watchGacha();
    void watchGallery();
    void watchClaims();

    std::shared_ptr<ObservableSet<std::string>> raised;
    bool isRunOneTimeNotifierSetup = false;
    RegistrationGroup watches;
};

}  // namespace Kestin::Orvale
