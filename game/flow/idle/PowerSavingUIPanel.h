#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/ui/core/panels/UIPanelElement.h"
#include "zustage/ui/elements/InputElements.h"

namespace Kestin::Orvale {

/// The dark screen of a game that has been left alone. It shows the money and the idle income until the player pushes
/// its slider to the end.
class PowerSavingUIPanel final : public StatefulUIPanelElement<CurrencyType> {
public:
    static PowerSavingUIPanel& instance();

    void hidePanel() override;

private:
    PowerSavingUIPanel();

    bool destructibleInLowSpec() const override { return true; }
    void onPanelShown(const StateParamPtr& param, int prevState) override;
    void checkSlider(float value);

    SliderElement& slider = attach<SliderElement>();
    RegistrationGroup regGroup;
    bool resuming = false;
};

}  // namespace Kestin::Orvale
