#pragma once

#include "game/Prelude.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/foundation/numbers/BigInteger.h"
#include "zustage/ui/elements/SpriteElement.h"
#include "zustage/ui/elements/StateControl.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Kestin::Orvale {

class TransporterController;
class Vehicle;

/// The overlay of a vehicle, which owns it: the money on board, and a bar while it is loaded or emptied.
class VehicleUIPanel : public UIElement {
protected:
    explicit VehicleUIPanel(const Vehicle& vehicle);

    /// Shows the world's record, and watches it for as long as the vehicle is in that world.
    virtual Registration register_(const std::string& mapID) = 0;
    virtual void showProgress(float progress);

    const Vehicle& vehicle;
    RegistrationGroup watches;

private:
    SpriteElement& loadMoneyBar = attach<SpriteElement>("loadMoneyBar");
    Registration onRecordUpdatedReg;
};

class ElevatorUIPanel final : public VehicleUIPanel {
public:
    enum class LiftFill { Fill_0, Fill_1, Fill_2, Fill_3, Fill_4 };
    BOOST_DESCRIBE_NESTED_ENUM(LiftFill, Fill_0, Fill_1, Fill_2, Fill_3, Fill_4)

    /// Empty, a third, two thirds, nearly full or full.
    static LiftFill fillOf(const BigInteger& money, const BigInteger& maxLoad);

    explicit ElevatorUIPanel(const Vehicle& elevator);

private:
    Registration register_(const std::string& mapID) override;
    void showProgress(float progress) override;
    void setCurrentMoney(const BigInteger& money);

    StateControl<ActiveInactiveState>& loadingState =
        attach<StateControl<ActiveInactiveState>>("loadingState", ActiveInactiveState::inactive);
    StateControl<LiftFill>& fillState = loadingState.attach<StateControl<LiftFill>>("fillState");
};

class TransporterUIPanel final : public VehicleUIPanel {
public:
    /// Where a carrier's amount would be drawn along the path, in world units.
    struct LabelSpan {
        float left;
        float right;
    };

    /// For each amount, the one whose label shows it. Amounts that would touch read as one, their sum, drawn where the
    /// leftmost of them stands: carriers walk through one another, and a pile of figures over them reads as none.
    static std::vector<std::size_t> labelGroups(std::span<const LabelSpan> spans);

    explicit TransporterUIPanel(const TransporterController& transporter);

    /// Shows that amount over the carrier, or nothing while another carrier's label speaks for it.
    void showAmount(const std::optional<BigInteger>& amount);

private:
    Registration register_(const std::string& mapID) override;

    StateControl<int>& spriteState = attach<StateControl<int>>();
    UIElement& moneyFill = attach("money");
};

}  // namespace Kestin::Orvale
