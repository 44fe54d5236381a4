// The texts whose keys are in no column of text keys: those of the help, and those that LocalizationResolver builds.
#include "game/config/AllTables.h"
#include "tools/pack/checks/CellChecks.h"

namespace Pack {

namespace {

// Builds one key per member by putting its name in place of {0}. A member added to the enum
// therefore demands its text at once, without a change here.
template <class Enum>
void expectTextForEachMember(TableCheck& check, std::string_view pattern) {
    for (const Enum member : EnumExtension::getValuesAs<Enum>())
        check.expectText(formatText(pattern, member));
}

void checkItemTexts(TableCheck& check) {
    expectTextForEachMember<CurrencyType>(check, "Item_Currency_{0}");
    expectTextForEachMember<TokenType>(check, "Item_Token_{0}");
    expectTextForEachMember<ChestTier>(check, "Item_Chest_{0}");
    expectTextForEachMember<SubscriptionType>(check, "Item_Subscription_{0}");
    expectTextForEachMember<SubscriptionType>(check, "Item_Subscription_{0}_Description");
    expectTextForEachMember<DailyRewardType>(check, "Item_DailyReward_{0}");
    expectTextForEachMember<DailyRewardType>(check, "Item_DailyReward_{0}_Description");
    // These keys are fixed and do not vary with an enum member.
    for (const char* key : {"Item_Boost", "Item_InstantCash", "Item_AgentSoul_Specific"})
        check.expectText(key);
    // The shapes of the timer are listed by hand, each giving a key such as TimerFormat_MmSs. A
    // new shape must be added here to be checked.
    for (const char* format : {"Dd", "Hh", "Mm", "Ss", "DdHh", "HhMm", "MmSs", "HhMmSs"})
        check.expectText(formatText("TimerFormat_{0}", format));
}

void checkHelp(TableCheck& check) {
    for (const char* section : {"Gameplay", "UI", "Options", "Shop"})
        check.expectRow<HelpInfoManager>(section);
    // The loop above demands the four sections by key; this one goes through every row, further
    // sections included. The paragraph is passed twice because it is both the cell to blame and
    // the key to look for.
    for (const HelpInfo& section : check.rows<HelpInfo>()) {
        for (const std::string& paragraph : section.msgList)
            check.expectText(paragraph, paragraph);
    }
}

[[maybe_unused]] const bool added = TableCheck::add({checkItemTexts, checkHelp});

}  // namespace

}  // namespace Pack
