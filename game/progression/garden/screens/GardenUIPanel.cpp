/*
 * Deals the player's agents out as models over a roster and the garden rooms, and keeps one room
 * element per garden record. Showing the panel pools the model paths of the agents, draws the
 * roster from that pool first and then fills rooms that are unlocked and not active. Placed models
 * go into one flat sequence of room and model pairs; grouped, padded and shuffled views of it feed
 * the room elements, so adding a pair is enough to fill a place. Hiding the panel empties pool,
 * roster and rooms, while the views and room elements stay.
 */
#include "game/progression/garden/screens/GardenUIPanel.h"

#include "game/characters/gallery/screens/GalleryPopupUIPanel.h"
#include "game/characters/inventory/InventoryController.h"
#include "game/characters/items/CharacterItem.h"
#include "game/config/tables/CharacterInfo.h"
#include "game/flow/states/GameStateMachine.h"
#include "game/flow/states/Registry.h"
#include "game/flow/states/screens/ShopState.h"
#include "game/flow/widgets/CurrencyItemElement.h"
#include "game/flow/widgets/UISkeletonModelElement.h"
#include "game/progression/garden/GardenController.h"
#include "game/progression/garden/screens/GardenRoomElement.h"
#include "game/progression/garden/screens/GardenState.h"
#include "zuengine/foundation/helpers/EnumExtension.h"
#include "zuengine/foundation/helpers/ListExtension.h"
#include "zuengine/observable/containers/MutableMap.h"
#include "zuengine/observable/containers/MutableSeq.h"
#include "zuengine/observable/core/Map.h"
#include "zuengine/observable/views/Grouping.h"
#include "zuengine/observable/views/MappedSeq.h"
#include "zuengine/observable/views/PaddedSeq.h"
#include "zuengine/observable/views/ShuffledSeq.h"
#include "zustage/ui/elements/TweenElement.h"
#include "zustage/ui/lists/UIElementMap.h"
#include "zustage/ui/lists/UISequence.h"

#include <algorithm>

namespace Kestin::Orvale {

namespace {

using Placed = ImmutablePair<GardenType, GardenUIPanel::ModelPtr>;

/// Agents in the roster beside the rooms.
constexpr int rosterSize = 5;

GardenUIPanel::ModelPtr makeModel(std::string path) {
    auto model = std::make_shared<UISkeletonModelElement>();
    model->setModel(std::move(path));
    return model;
}

void openShop() {
    GameStateMachine::instance().goToStateSafe(GameState::UI_Shop, std::make_shared<ShopState::Param>(1.f));
}

std::shared_ptr<CurrencyItemElement> withPlusButton(std::shared_ptr<CurrencyItemElement> currency) {
    currency->attach<ButtonElement>("plusButton").setLeftClick(openShop);
    return currency;
}

}  // namespace

REGISTER_PANEL(GardenUIPanel, "UI/Garden/garden_panel");

GardenUIPanel& GardenUIPanel::instance() {
    static auto& panel = *new GardenUIPanel;
    return panel;
}

GardenUIPanel::GardenUIPanel()
    : currencies(attach<UISequence<CurrencyItemElement>>("currencies")),
      rosterList(roomRoster.attach<UISequence<UISkeletonModelElement>>()),
      rosterEmptyHint(roomRoster.attach<UIElement>("emptyHint")),
      rooms(attach<UIElementMap<GardenRoomElement>>("rooms")),
      roomMap(MutableMap<std::string, std::shared_ptr<GardenRoomElement>>::create()),
      rosterRoomModels(MutableSeq<ModelPtr>::create()), modelSeq(MutableSeq<Placed>::create()) {
    attach<AutoPlayTweenElement>("background", "bg_move", true);
    cancelButton.setLeftClick([] { GardenState::shared()->leave(); });
    roomRoster.setLeftClick([] { GalleryPopupUIPanel::instance().inspect(); });

    currencies.setSequence(std::vector<std::shared_ptr<CurrencyItemElement>>{
        withPlusButton(std::make_shared<CurrencyItemElement>(0)),
        withPlusButton(std::make_shared<CurrencyItemElement>(1)),
        withPlusButton(std::make_shared<CurrencyItemElement>(TokenType::HardCurrency, false)),
        withPlusButton(std::make_shared<CurrencyItemElement>(TokenType::MythicalHard, false)),
    });

    rosterList.setSequence(SeqPtr<ModelPtr>(rosterRoomModels));
    // The views are built once and follow `modelSeq` from then on. This group holds only real
    // agents, which is why `placedCount` reads it and not the padded views.
    modelOriGroup = SeqPtr<Placed>(modelSeq) | groupBy([](const Placed& placed) { return placed.a(); });
    // Padding comes before the shuffle, so that empty places fall between the agents and not all
    // at the end. A room with 2 agents shows them and 2 blank elements in random order. There must
    // be an entry for the type before `showRoom` runs, since `roomModels` looks it up with `at`.
    for (const GardenType type : EnumExtension::getValuesAs<GardenType>())
        modelGroup.emplace(
            type, modelOriGroup->at(type) | ZuEngine::map([](const Placed& placed) { return placed.b(); }) |
                      padRight([](int) { return std::make_shared<UISkeletonModelElement>(); }, MAX_DRAGON_PER_ROOM) |
                      shuffle());

    rooms.setMap(roomMap);
    const MapPtr<GardenType, GardenRecordPtr> garden = GardenController::instance().gardenMap();
    // Records that exist already are shown here; the registration below brings in those added or
    // changed later. The pool is still empty at this point, so the rooms start without agents.
    for (const GardenRecordPtr& record : garden->Values())
        showRoom(record);
    // The callback captures `this`, so the registration is kept in a member of the panel.
    gardenReg = garden->registerNewValue(
        [this](const GardenType&, const GardenRecordPtr& record, const GardenRecordPtr&) { showRoom(record); });
    setEnabled(false);
}

void GardenUIPanel::onPanelShown(const StateParamPtr& param, int prevState) {
    rollModels();
    // Must follow the roll. The roster is served before the rooms, so an empty roster means that
    // the player has no agent at all.
    rosterEmptyHint.setEnabled(rosterCount() == 0);
    AnimatedUIPanelElement::onPanelShown(param, prevState);
}

void GardenUIPanel::hidePanel() {
    putAwayModels();
    // Clearing a vector keeps its capacity; this asks for the memory to be given back while the
    // panel is hidden.
    ownedDragons.shrink_to_fit();
    AnimatedUIPanelElement::hidePanel();
}

void GardenUIPanel::putAwayModels() {
    rosterRoomModels->clear();
    modelSeq->clear();
    ownedDragons.clear();
}

void GardenUIPanel::rollModels() {
    putAwayModels();  // a roll hands out every agent anew, so none stands twice
    for (const CharacterPtr& agent :
         InventoryController::instance().getCharacterMap(CharacterType::Agent, false)->Values())
        ownedDragons.push_back(agent->info().uiModelPath);

    // With 3 agents the roster takes all of them and the rooms get none; with 8 it takes 5 and
    // leaves 3 for the rooms.
    for (int i = 0; i < rosterSize; ++i) {
        if (ownedDragons.empty())
            return;
        rosterRoomModels->add(makeModel(ListExtension::removeRandom(ownedDragons)));
    }

    const MapPtr<GardenType, GardenRecordPtr> garden = GardenController::instance().gardenMap();
    std::vector<GardenType> waiting;
    // The random order of types decides which rooms get an agent when there are fewer agents than
    // rooms.
    for (const GardenType type : EnumExtension::getShuffledValuesAs<GardenType>()) {
        const GardenRecordPtr record = garden->getOrDefault(type);
        if (record && record->isUnlocked() && !record->isActive())
            waiting.push_back(type);
    }
    // One agent to a room in each pass, so that few agents spread over the rooms.
    for (int pass = 0; pass < MAX_DRAGON_PER_ROOM && !waiting.empty(); ++pass) {
        for (auto room = waiting.begin(); room != waiting.end();) {
            // The count rises with each placed model, as the group follows `modelSeq`. Take rooms
            // that show 2 and 1 agents with 2 left in the pool: the first pass gives one to each,
            // and the second stops at the empty pool.
            if (placedCount(*room) < garden->at(*room)->agentDisplayCount()) {
                if (!placeModel(*room))
                    return;
                ++room;
            } else {
                // A full room leaves the list, and `erase` gives the iterator of the next one, so
                // the loop must not advance it again.
                room = waiting.erase(room);
            }
        }
    }
}

bool GardenUIPanel::placeModel(GardenType type) {
    if (ownedDragons.empty())
        return false;
    modelSeq->add(Placed(type, makeModel(ListExtension::removeRandom(ownedDragons))));
    return true;
}

bool GardenUIPanel::goBackAPage() {
    bool closed = false;
    // `closeOffer` stands left of `||` so that it is called for every room, even after one has
    // reported an offer closed.
    for (const auto& room : roomMap->Values())
        closed = room->closeOffer() || closed;
    return closed;
}

int GardenUIPanel::rosterCount() const {
    return rosterRoomModels->Count();
}

int GardenUIPanel::placedCount(GardenType type) const {
    return modelOriGroup->at(type)->Count();
}

void GardenUIPanel::showRoom(const GardenRecordPtr& record) {
    // Tops the room up from what the last roll left over, for instance when its record changes
    // while the panel is shown. With an empty pool `placeModel` returns false and the loop ends at
    // once.
    while (placedCount(record->type) < record->agentDisplayCount() && placeModel(record->type)) {
    }
    // The room gets a new element for the changed record, while the model view passed to it is the
    // same one as before.
    roomMap->upsert(toText(record->type),
                    std::make_shared<GardenRoomElement>(record->type, record, roomModels(record->type)));
}

}  // namespace Kestin::Orvale
