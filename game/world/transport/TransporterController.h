#pragma once

#include "game/world/transport/TransporterStates.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <vector>

namespace Kestin::Orvale {

class BankController;
class TransporterUIPanel;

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
};

}  // namespace Kestin::Orvale
