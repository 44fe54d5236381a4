#pragma once

#include "game/Prelude.h"
#include "game/config/tables/GardenInfo.h"
#include "zuengine/events/Registration.h"
#include "zuengine/foundation/containers/Pair.h"
#include "zuengine/observable/ObservableFwd.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/lists/ElementSequencesFwd.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class CurrencyItemElement;
class GardenRoomElement;
struct GardenRecord;
class UISkeletonModelElement;

/// The garden: a room for each of its buffs, to build and to hurry, with the player's own agents strolling about in
/// those that are built.
class GardenUIPanel final : public AnimatedUIPanelElement {
public:
    using ModelPtr = std::shared_ptr<UISkeletonModelElement>;

    /// Places for agents in a room.
    static constexpr int MAX_DRAGON_PER_ROOM = 4;

    static GardenUIPanel& instance();

    void hidePanel() override;

    /// The agents of a room, padded with empty places and in a random order.
    SeqPtr<ModelPtr> roomModels(GardenType type) const { return modelGroup.at(type); }

    /// Hands the player's agents out to the roster and to the rooms that are built, as showing the screen does.
    void rollModels();
    /// Puts away every room's offer to build, as the back key does before it leaves. False if none was shown.
    bool goBackAPage() override;
    int rosterCount() const;
    /// Agents placed in the room, not counting its empty places.
    int placedCount(GardenType type) const;

private:
    GardenUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    bool destructibleInLowSpec() const override { return true; }

    /// Takes every agent back from the roster and the rooms.
    void putAwayModels();
    /// Gives the room one more agent from those still to hand out. False once none is left.
    bool placeModel(GardenType type);
    void showRoom(const std::shared_ptr<const GardenRecord>& record);

    UISequence<CurrencyItemElement>& currencies;
    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    ButtonElement& roomRoster = attach<ButtonElement>("room_roster");
    UISequence<UISkeletonModelElement>& rosterList;
    UIElement& rosterEmptyHint;  // says where agents come from, while the player has none
    UIElementMap<GardenRoomElement>& rooms;

    std::shared_ptr<MutableMap<std::string, std::shared_ptr<GardenRoomElement>>> roomMap;
    std::vector<std::string> ownedDragons;  // model paths still to hand out, while the screen is shown
    std::shared_ptr<MutableSeq<ModelPtr>> rosterRoomModels;
    std::shared_ptr<MutableSeq<ImmutablePair<GardenType, ModelPtr>>> modelSeq;
    GroupPtr<GardenType, ImmutablePair<GardenType, ModelPtr>> modelOriGroup;
    std::map<GardenType, SeqPtr<ModelPtr>> modelGroup;
    Registration gardenReg;
};

}  // namespace Kestin::Orvale
