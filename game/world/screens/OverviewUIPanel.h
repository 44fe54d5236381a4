#pragma once

#include "game/Prelude.h"
#include "game/config/ItemTypes.h"
#include "game/flow/widgets/CharacterIconElement.h"
#include "game/flow/widgets/CharacterSkillTimerStateElement.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zustage/ui/core/panels/AnimatedUIPanelElement.h"
#include "zustage/ui/elements/ScrollRectElement.h"
#include "zustage/ui/elements/StateButtonElement.h"
#include "zustage/ui/lists/SubUIElement.h"
#include "zustage/ui/lists/UISequence.h"

#include <functional>
#include <memory>
#include <string>

namespace Kestin::Orvale {

struct BankRecord;
struct ElevatorRecord;
struct FloorRecord;

/// One who works in the world: the agent of a floor, or the manager of the bank or the lift, with the station's income
/// and the character's skill. It is `active` while someone is assigned; while nobody is, its empty slot and the rest
/// of the row lead to those who could work there.
class OverviewCharacterItemElement final : public StateControl<ActiveInactiveState> {
public:
    static constexpr char levelLabel[] = "level";
    static constexpr char nameLabel[] = "name";
    static constexpr char incomeLabel[] = "income";
    static constexpr char percentageLabel[] = "percentage";
    static constexpr char floorLabel[] = "floor";

    explicit OverviewCharacterItemElement(const FloorRecord& record);
    explicit OverviewCharacterItemElement(const BankRecord& record);
    explicit OverviewCharacterItemElement(const ElevatorRecord& record);

    bool skillReady() const { return _skillReady; }
    void setSkillReady(bool ready);
    /// The action hears the present value at once.
    void setSkillReadyCallback(std::function<void(bool ready)> action);
    /// Starts the skill if it is ready.
    void activateSkill();

private:
    void showAgent(ItemID itemID);
    void showManager(CharacterType type, ItemID itemID, int stationLevel);
    void showNobody(CharacterType type, int floor);
    void showFloorIncome(const std::string& mapID, int row);
    void showStationIncome(const std::string& mapID, bool bank);

    StateControl<CharacterType>& characterState = attach<StateControl<CharacterType>>("characterState");
    StateControl<CurrencyType>& currencyType =
        characterState.attach<StateControl<CurrencyType>>("idleIcon", CurrencyType::Soft0);
    CharacterStateButtonElement& characterIconButton = attach<CharacterStateButtonElement>("icon");
    CharacterSkillTimerStateElement& skillPanel = characterState.attach<CharacterSkillTimerStateElement>("skillPanel");
    ButtonElement& hireButton = attach<ButtonElement>("hire");  // the row beside the empty slot
    Registration multiplierReg;
    Registration incomeReg;
    Registration characterReg;
    std::function<void(bool)> setSkillReady_;
    bool _skillReady = false;
};

/// Everyone who works in the current world, with what each station earns, and a button that starts every skill that
/// is ready. It follows the current world even while hidden.
class OverviewUIPanel final : public AnimatedUIPanelElement {
public:
    using Row = OverviewCharacterItemElement;
    using RowPtr = std::shared_ptr<Row>;

    static OverviewUIPanel& instance();

    /// Rebuilds every row for that world; none for an empty id.
    void updateAssignedCharacters(const std::string& mapID);
    RowPtr createBankManagerElement(const BankRecord& record);
    RowPtr createElevatorManagerElement(const ElevatorRecord& record);
    void onActivateButtonClicked();

    /// The bank, the lift and the floors that have rows now.
    int rowCount() const;
    bool anySkillReady() const { return activateButton.isSelected(); }

private:
    OverviewUIPanel();

    void onPanelShown(const StateParamPtr& param, int prevState) override;
    RowPtr createFloorElement(const FloorRecord& record);
    void updateActivateButton();

    ButtonElement& cancelButton = attach<ButtonElement>("cancelButton");
    SelectToggleButtonElement& activateButton =
        attach<SelectToggleButtonElement>("activateButton", ToggleInteracterableMode::Enable);
    ScrollRectElement& scrollRect = attach<ScrollRectElement>();
    SubUIElement<Row>& bankManager = attach<SubUIElement<Row>>("bankManager");
    SubUIElement<Row>& elevatorManager = attach<SubUIElement<Row>>("elevatorManager");
    UISequence<Row>& agentList = attach<UISequence<Row>>("agents");

    std::shared_ptr<MutableSeq<RowPtr>> agentRows;  // one for each unlocked floor, in the order of the floors
    std::shared_ptr<MutableMap<int, bool>> floorReadySkillMap;
    bool bankReadySkill = false;
    bool elevatorReadySkill = false;
    std::string scrolledFor;  // the world whose rows the list was last scrolled over

    Registration onWorldChangeReg;
    Registration onFloorRecordChangeReg;
    Registration onBankManagerReg;
    Registration onElevatorManagerReg;
    Registration activateButtonReg;
};

}  // namespace Kestin::Orvale
