#pragma once

#include "game/Prelude.h"
#include "game/flow/widgets/WatchAdButtonElement.h"
#include "game/progression/garden/GardenRecord.h"
#include "zuengine/events/Registration.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/elements/CountdownTimer.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

namespace Kestin::Orvale {

class UISkeletonModelElement;

/// `display` shows the room with its agents, `normal` what building it further costs; a tap switches them. A room that
/// is being built shows its construction.
BOOST_DEFINE_ENUM_CLASS(RoomState, normal, upgrading, display)

/// One room of the garden, made again whenever its record changes.
class GardenRoomElement final : public StateButtonElement<RoomState> {
public:
    /// How much an ad, and a payment in tokens, shortens a construction.
    static constexpr TimeSpan watchAdReduceTime = TimeSpan::fromMinutes(120);
    static constexpr TimeSpan payReduceTime = TimeSpan::fromMinutes(120);

    /// `roomModels` are the places of the room's agents.
    GardenRoomElement(GardenType type, GardenRecordPtr record,
                      SeqPtr<std::shared_ptr<UISkeletonModelElement>> roomModels);
    ~GardenRoomElement() override;

    GardenType type() const { return type_; }
    /// Puts away the offer to build, as a second tap on the room does. False if it was not shown.
    bool closeOffer();

private:
    void onTapped();
    void setUpConstruction();
    void setUpUpgrade();
    void localize();

    void onUpgradeButtonClicked();
    void onSkipButtonClicked();
    void onWatchButtonClicked();

    GardenType type_;
    GardenRecordPtr record;

    StateControl<int>& levels = attach<StateControl<int>>("levels");
    UIElement& bonus = attach<UIElement>("bonus");  // what the room gives now; a room not yet built gives nothing
    CountdownTimer& timer = attach<CountdownTimer>("timer");
    SpriteElement& timerFill = timer.attach<SpriteElement>();
    WatchAdButtonElement& watchButton = attach<WatchAdButtonElement>("watchButton");
    StateButtonElement<ActiveInactiveState>& skipButton = attach<StateButtonElement<ActiveInactiveState>>("skipButton");
    StateButtonElement<ActiveInactiveState>& upgradeButton =
        attach<StateButtonElement<ActiveInactiveState>>("upgradeButton");
    UISequence<UISkeletonModelElement>& models;

    Registration costReg;
    Registration languageReg;
};

}  // namespace Kestin::Orvale
