/*
 * Shows what the tower's vehicles carry and how far their loading has come. The base panel follows
 * a vehicle's progress and map; at each change of map it drops the old record watch and lets
 * register_ draw the new map's record and watch it. The elevator draws its money from its record,
 * while the transporter takes its money from the controller and only its look from the bank's
 * record.
 */
#include "game/world/screens/VehicleUIPanels.h"

#include "game/config/CurrencyHelper.h"
#include "game/config/tables/WorldInfo.h"
#include "game/world/progress/UserProfileController.h"
#include "game/world/screens/BuildingUIPanels.h"
#include "game/world/transport/TransporterController.h"
#include "zuengine/foundation/numbers/NumberText.h"
#include "zuengine/observable/core/Map.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Kestin::Orvale {

VehicleUIPanel::VehicleUIPanel(const Vehicle& vehicle) : vehicle(vehicle) {
    const auto onMapChanged = [this](const std::string& mapID) {
        // Dropped before the check for an empty map, so that without a map no record of the former
        // one is still followed.
        onRecordUpdatedReg = {};
        if (mapID.empty())
            return;
        setProperty("currencyType", CurrencyHelper::toRichTextSprite(WorldInfoManager::instance().at(mapID).currency));
        onRecordUpdatedReg = register_(mapID);
    };
    loadMoneyBar.setEnabled(false);
    watches.addRegistration({
        vehicle.loadingMoneyProgress().explicitHandle([this](float progress) { showProgress(progress); }),
        vehicle.mapVar().explicitHandle(onMapChanged),
    });
}

// A negative progress means that nothing is loading and hides the bar; 0 shows it empty.
void VehicleUIPanel::showProgress(float progress) {
    loadMoneyBar.setEnabled(progress >= 0);
    loadMoneyBar.setFill(progress);
}

ElevatorUIPanel::LiftFill ElevatorUIPanel::fillOf(const BigInteger& money, const BigInteger& maxLoad) {
    // Tested before the full load, so that no money against a maximum of 0 reads as empty and not
    // as full.
    if (money.sign() <= 0)
        return LiftFill::Fill_0;
    if (money >= maxLoad)
        return LiftFill::Fill_4;
    // Whole division: of a maximum of 100 a third is 33, so 1 to 33 gives Fill_1, 34 to 66 Fill_2
    // and 67 to 99 Fill_3. With a maximum of 2 the third is 0, and a load of 1 goes straight to
    // Fill_3.
    const BigInteger third = maxLoad / 3;
    if (money <= third)
        return LiftFill::Fill_1;
    return money <= third * 2 ? LiftFill::Fill_2 : LiftFill::Fill_3;
}

ElevatorUIPanel::ElevatorUIPanel(const Vehicle& elevator) : VehicleUIPanel(elevator) {}

Registration ElevatorUIPanel::register_(const std::string& mapID) {
    auto& profile = UserProfileController::instance();
    // Draws the present amount at once; the watch returned below brings the later ones.
    setCurrentMoney(profile.getElevatorRecord(mapID)->elevatorCurrentMoney);
    return profile.elevatorRecordMap()->monitorNewValue(
        mapID, [this](const ElevatorRecordPtr& record) { setCurrentMoney(record->elevatorCurrentMoney); });
}

void ElevatorUIPanel::showProgress(float progress) {
    loadingState.setCurrentState(progress >= 0 ? ActiveInactiveState::active : ActiveInactiveState::inactive);
    VehicleUIPanel::showProgress(progress);
}

void ElevatorUIPanel::setCurrentMoney(const BigInteger& money) {
    setProperty("money", BigIntegerExtension::toDisplayString(money));
    // The maximum is asked for only here, so a new one shows in the fill from the next change of
    // money.
    fillState.setCurrentState(fillOf(money, vehicle.currentMaxLoad()));
}

TransporterUIPanel::TransporterUIPanel(const TransporterController& transporter) : VehicleUIPanel(transporter) {
    watches.addRegistration(transporter.currentMoneyLoadedVar().explicitHandle([this](const BigInteger& money) {
        setProperty("money", BigIntegerExtension::toDisplayString(money));
        moneyFill.setEnabled(!money.isZero());
    }));
}

std::vector<std::size_t> TransporterUIPanel::labelGroups(std::span<const LabelSpan> spans) {
    constexpr float gap = 0.05f;  // world units; amounts closer than this read as one
    std::vector<std::size_t> order(spans.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, {}, [&](std::size_t index) { return spans[index].left; });

    std::vector<std::size_t> shownBy(spans.size());
    std::size_t leader = 0;
    // Minus infinity makes the first span in order open a group.
    float groupEnd = -std::numeric_limits<float>::infinity();
    for (const std::size_t index : order) {
        if (spans[index].left > groupEnd + gap)
            leader = index;
        shownBy[index] = leader;
        // The furthest end so far counts, not the latest: after 0 to 5 and 1 to 2, a span from 4
        // still belongs to the group.
        groupEnd = std::max(groupEnd, spans[index].right);
    }
    return shownBy;
}

// Without an amount the fill is hidden and the text keeps its last value; an amount of zero is
// written but hides the fill too.
void TransporterUIPanel::showAmount(const std::optional<BigInteger>& amount) {
    if (amount)
        setProperty("money", BigIntegerExtension::toDisplayString(*amount));
    moneyFill.setEnabled(amount && !amount->isZero());
}

Registration TransporterUIPanel::register_(const std::string& mapID) {
    auto& profile = UserProfileController::instance();
    const auto setSprite = [this](const BankRecordPtr& bank) {
        spriteState.setCurrentState(lookOfBankLevel(bank->level));
    };
    // Sets the look for the present bank level before the watch takes over with the same function.
    setSprite(profile.getBankRecord(mapID));
    return profile.bankRecordMap()->monitorNewValue(mapID, setSprite);
}

}  // namespace Kestin::Orvale
