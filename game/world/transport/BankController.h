#pragma once

#include "game/world/transport/BuildingController.h"

#include <vector>

namespace Kestin::Orvale {

struct BankRecord;
class BankUIPanel;
class TransporterController;

/// The building where money becomes the player's, with its manager and as many transporters as its level allows.
class BankController final : public BuildingController {
public:
    BankController();
    ~BankController() override;

    void initialize(const std::string& mapID);
    void clear() override;

private:
    void onCreate() override;
    /// After the carriers have moved: their amounts must not be drawn over one another.
    void onLateUpdate() override;
    const ModifierSkill& skillOf(const CharacterItem& manager) const override;
    void onAccessoryChanged(AccessoryType slot) override;

    void updateTransporter(const BankRecord& record);
    void setTransporterCount(int targetCount);
    void createNewTransporter(int idx, int total);

    Handle<Transform> transporterSpawnPoint;  // the bank's end of their path
    Handle<Transform> transporterMoveDest;    // the warehouse's
    Handle<Transform> bankManagerSpawnPoint;

    std::vector<Handle<TransporterController>> transporterCtrlList;
    std::unique_ptr<BankUIPanel> panel;

    DESCRIBE_FIELDS(BankController, (Component), transporterSpawnPoint, transporterMoveDest, bankManagerSpawnPoint)
};

}  // namespace Kestin::Orvale
