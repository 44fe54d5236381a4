#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/config/core/Decoded.h"
#include "zuengine/events/Registration.h"
#include "zustage/ui/core/panels/AnimatedPopupUIPanelElement.h"
#include "zustage/ui/elements/ButtonElement.h"
#include "zustage/ui/elements/ISelectableElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/SelectionHandlers.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/SubUIElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Kestin::Orvale {

/// What a gacha group can give and how likely each is: the group's own pool at a glance, and every prize in detail.
class ConfirmLootTablePopupUIPanel final : public AnimatedPopupUIPanelElement {
public:
    /// One prize and its chance.
    class LootTableItemElement : public StateControl<RewardType> {
    public:
        LootTableItemElement(const RewardPtr& reward, double chance);

        int rarity() const { return rarity_.currentState(); }

    private:
        void show(const RewardPtr& prize);
        void localize();

        StateControl<int>& rarity_ = attach<StateControl<int>>("rarity");
        SubUIElement<UIElement>& icon = attach<SubUIElement<UIElement>>("icon");
        RewardPtr reward;
        RewardPtr shown;  // the pool member that stands for a pool; null when the pool drew nothing
        int tier = 0;     // the stars of a pool whose every prize is a lamplighter of the same stars, else 0
        Registration languageReg;
    };

    /// One tab's rows, shown only while the tab is selected.
    class TabElement : public UISequence<LootTableItemElement>, public ISelectableElement {
    public:
        TabElement() { setEnabled(false); }

        bool isSelected() const override { return enabled(); }
        void setIsSelected(bool selected) override { setEnabled(selected); }
    };

    using Rows = std::vector<std::shared_ptr<LootTableItemElement>>;

    static ConfirmLootTablePopupUIPanel& instance();

    void inquire(const std::string& groupId);
    void setDefaultTab();
    void hidePanel() override;

    /// Characters first, the rarest first; then the rest, the least likely first.
    static double getRewardSortKey(const std::pair<RewardPtr, double>& entry);

private:
    ConfirmLootTablePopupUIPanel();

    const Rows& detailedRows(const std::string& groupId);
    const Rows& overviewRows(const std::string& groupId);

    SelectToggleButtonElement& overviewButton =
        attach<SelectToggleButtonElement>("overviewButton", ToggleInteracterableMode::Disabled);
    SelectToggleButtonElement& detailButton =
        attach<SelectToggleButtonElement>("detailButton", ToggleInteracterableMode::Disabled);
    TabElement& overviewLootTable = attach<TabElement>("overviewLootTable");
    TabElement& detailedLootTable = attach<TabElement>("detailedLootTable");
    ButtonElement& okButton = attach<ButtonElement>("okButton");
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();

    SelectionToggler<SelectToggleButtonElement> tabButtonToggler{false};
    SelectionToggler<TabElement> tabToggler{false};
    std::map<std::string, Rows> cachedOverviewLootTableItems;
    std::map<std::string, Rows> cachedDetailedLootTableItems;
};

}  // namespace Kestin::Orvale
