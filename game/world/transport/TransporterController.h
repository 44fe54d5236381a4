#pragma once

#include "game/world/screens/VehicleUIPanels.h"
#include "game/world/transport/TransporterStates.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <optional>
#include <vector>

namespace Platform {
class Label;
}

namespace Kestin::Orvale {

class BankController;

/// One of the carters who bring the warehouse's money to the bank. It reserves what it loads, so that two of them never
/// take the same money.
class TransporterController final : public AnimatedSceneStateController<TransporterStateMachine>, public Vehicle {
public:
    TransporterController();
    ~TransporterController() override;

    /// It starts `index` parts in `total` of the way from the bank to the warehouse.
    void initialize(const BankController& ctrl, Vector3 bankPos, Vector3 warehousePos, int index, int total);
    void start() override;
    /// What it has reserved or carries stays so in the record, until the next load of the profile.
    void clear() override;

    const IVariable<BigInteger>& currentMoneyLoadedVar() const { return moneyLoaded; }
    void move(float deltaTime) override;

    // Its amount over its head, which the bank sums with the others' that it would touch

    /// Where the amount is drawn along the path, as wide as its text; nothing while it carries nothing.
    std::optional<TransporterUIPanel::LabelSpan> labelSpan() const;
    void showAmount(const std::optional<BigInteger>& amount);

private:
    void onCreate() override;
    void OnStateEnter(const TransporterStateID& after);
    void OnStateExit(const TransporterStateID& before);

    void updateStats();
    void setDestToWarehouse();
    void setDestToBank();
    void setTransporterXDirection(bool faceLeft);
    void arriveAtWarehouse();
    void arriveAtBank();

    void onLoadMoneyStart();
    void onLoadMoneyEnd();
    void onOffloadMoneyStart();
    void onOffloadMoneyEnd();

    int level = 1;  // the bank's
    Vector3 bankPos{0};
    Vector3 warehousePos{0};
    bool boundForWarehouse = true;
    Variable<BigInteger> moneyLoaded;
    std::vector<Handle<Renderer>> allRenderers;
    std::unique_ptr<TransporterUIPanel> panel;
    Handle<Label> amountText;  // the overlay's, which draws the amount on every line
};

}  // namespace Kestin::Orvale
