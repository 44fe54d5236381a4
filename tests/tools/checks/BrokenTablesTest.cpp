// Breaks the game's own tables, one cell at a time, to see that the packer's checks refuse them.
#include "game/config/AllTables.h"
#include "game/config/core/TableKind.h"
#include "tools/pack/core/Cooker.h"
#include "tools/pack/core/SourceTree.h"
#include "tools/pack/tables/TableCheck.h"

#include <gmock/gmock.h>

namespace {

using namespace Kestin::Orvale;
using testing::HasSubstr;

/// The rows of content/tables. Every edit is undone when the checks have seen it.
class Tables {
public:
    // The folder is read once; after that, edits and checks work on the rows in memory, so the
    // files stay as they are.
    Tables() { sources.readFolder(job); }

    // Gives the rows of one table for editing. The other accessors below come through here, so
    // whatever a case changes has been saved beforehand.
    template <class Row>
    std::vector<Row>& all() {
        // The distance of the row type's kind from the start of TableKind::all() is also the index
        // of its table in the sources, so both must keep the same order.
        const auto position = TableKind::of(typeName(typeid(Row))) - TableKind::all().data();
        // The rows are held without their type. The cast is right because the position was looked
        // up by the name of this same Row.
        auto& rows = *static_cast<std::vector<Row>*>(sources.tables()[position].rows.get());
        // Saves a copy of the whole table before the caller gets the reference. Restoring the
        // whole vector also undoes edits that change the number of rows, such as pop_back() or
        // resize(600).
        undo.push_back([&rows, before = rows] { rows = before; });
        return rows;
    }

    template <class Row>
    Row& first() {
        return all<Row>().front();
    }

    // Finds the first row whose column equals the value. A key that is not in the table throws
    // instead of giving some other row, so a case whose row has been renamed in the content stops
    // the test rather than breaking the wrong row.
    template <class Row, class Column, class Value>
    Row& with(Column Row::*column, const Value& value) {
        auto& rows = all<Row>();
        const auto row = std::ranges::find(rows, value, column);
        // The throw branch has no value, so the expression still names the row itself, and an edit
        // lands in the table and not in a copy.
        return row != rows.end() ? *row : throw KeyNotFoundException(toText(value));
    }

    ProductInfo& product(const std::string& id) { return with(&ProductInfo::productId, id); }
    // Several products can share a section; this takes the first in table order.
    ProductInfo& product(ProductCategory section) { return with(&ProductInfo::category, section); }
    GachaInfo& gacha(const std::string& id) { return with(&GachaInfo::gachaID, id); }
    // The pool must have at least one reward, as the first is taken without a look at the size.
    std::string& firstOfPool(const std::string& id) { return with(&GachaPoolInfo::gachaPoolId, id).rewards[0].reward; }

    /// The faults, and what the packer would say of the text keys with "Nameless" in them.
    std::string verdict() {
        // Stays empty when the checks accept the tables and no text key has "Nameless" in it,
        // which is what the test expects of untouched tables.
        std::string said;
        try {
            Pack::TableCheck::run(sources, job);
        } catch (const Exception& refusal) {
            // A refusal is kept as text and does not leave the method, so the undoing below
            // happens after a refused edit too.
            said = refusal.message();
        }
        // Taking the mentions out leaves the list empty for the next run; otherwise a key
        // mentioned because of one edit would show up in the verdict on later ones.
        for (const auto& mention : std::exchange(cooked.mentions, {})) {
            // Other keys are passed over, because whether they have a text is not looked up here.
            // "Nameless" marks the keys that the last cases make up, such as Item_Nameless from a
            // product renamed to "Nameless".
            if (mention.name.find("Nameless") != std::string::npos)
                said += mention.complaint;
        }
        // Goes from the newest copy to the oldest. If one edit asks for the same table twice, the
        // second copy may already hold its first change, so the oldest copy has to be put back
        // last.
        for (; !undo.empty(); undo.pop_back())
            undo.back()();
        return said;
    }

private:
    // Members are initialised in the order of their declaration: the job is built from the tree
    // and the cooked output, so both must stand above it. The checks are handed the job, and
    // verdict() reads what they mention from `cooked`.
    Pack::SourceTree tree{CONTENT_DIRECTORY};
    Pack::Cooked cooked;
    Pack::CookJob job{tree, "tables", "", cooked};
    Pack::TableSources sources;
    // Each entry refers to a vector inside `sources` and holds its own copy of the earlier rows.
    std::vector<std::function<void()>> undo;
};

// One way to break the tables, and a piece of the complaint that it must bring. The piece needs to
// be just long enough to tell this complaint from others.
struct Case {
    // A plain function pointer is enough, as the edits capture nothing and reach the tables
    // through their argument.
    void (*edit)(Tables&);
    const char* complaint;
};

// Makes an edit from an expression on `t`. A comma within parentheses or a string is fine, but one
// that stands only in braces or template brackets would split the macro's argument.
#define BREAK(edit) [](Tables& t) { edit; }

// clang-format off
const Case cases[]{
    // Cells
    {BREAK(t.first<FloorInfo>().unblockTime = ""), "FloorInfo \"1\", column unblockTime: must not be empty: write 0"},
    {BREAK(t.first<WorldInfo>().unlockCost = ""), "WorldInfo \"1\", column unlockCost: must not be empty: free is"},
    {BREAK(t.first<GardenInfo>().list[1].skipCost = "Token(Gem,1)"), "column list, item 2, column skipCost: "},
    {BREAK(t.first<MainMissionInfo>().reward = "Gacha(Agent_Tutorial,1)"), "a Gacha reward belongs only in pools"},
    {BREAK(t.first<MainMissionInfo>().reward = "Character(Agent,nobody)"), "there is no AgentInfo \"nobody\""},
    {BREAK(t.first<MainMissionInfo>().reward = "Soul(Specific,999,1)"), "no agent has this index"},
    {BREAK(t.first<WorldInfo>().enemyRewardMultiplier = 1e-7f), "a factor must be at least 0.000001"},

    // Worlds
    {BREAK(t.first<WorldInfo>().unlocked = false), "content/tables/worlds.xml:"},
    {BREAK(t.first<WorldInfo>().currency = CurrencyType::Soft1), "column currency: must be Soft0"},
    {BREAK(t.first<WorldInfo>().unlockFloorReward = "Chest(Rare,1)"), "must be a Token reward"},
    {BREAK(t.first<WorldInfo>().unlockAction = "GoToGacha(Attic)"), "there is no GachaGroupInfo \"Attic\""},
    {BREAK(t.first<WorldInfo>().enemyCountMultiplier = 0.9f), "gives 0 enemies"},
    {BREAK(t.with(&WorldInfo::awaken, 1).unlockCost = "Currency(Soft1,1)"), "awaken level 1 must be free"},
    {BREAK(t.first<FloorInfo>().blockageCost = 1), "column blockageCost: must be 0"},
    {BREAK(t.all<FloorInfo>().back().enemyRewardIncreaseMultiplier = 0), "FloorInfo pays too little"},
    {BREAK(t.all<EnemyInfo>().back().damageTextPath = "Other"), "must be the same for all enemies"},
    {BREAK(t.all<BankLevelInfo>().resize(600)), "BankLevelInfo must reach level 601"},
    {BREAK(t.all<BankLevelInfo>().back().level += 1), "counting from 1 without gaps"},
    {BREAK(t.all<ElevatorLevelInfo>()[9].movementSpeed = 0.01f), "\"10\", column movementSpeed: must grow"},

    // Characters
    {BREAK(t.all<AgentInfo>().pop_back()), "column index: has 0 rows of awaken level 1"},
    {BREAK(t.first<AgentInfo>().rarity = 99), "column rarity: there is no AgentLevelInfo"},
    {BREAK(t.first<AgentInfo>().skillDuration = 3600), "a skill must last under an hour"},
    {BREAK(t.first<AgentInfo>().skills = {"MultipleHit(0.5,2)"}), "probability times hits must be below 1"},
    {BREAK(t.first<AgentLevelInfo>().list.resize(999)), "must reach level 1000"},
    {BREAK(t.first<AgentTalentInfo>().costs[0][0] = "Token(HardCurrency,1)"), "of a level must be AgentSoul"},
    {BREAK(t.with(&AgentTalentInfo::type, TalentType::CostReduction).increment = 1), "must total below 1"},
    {BREAK(t.first<BankManagerInfo>().modelPath = "Other"), "must be Characters/character_bank_manager"},
    {BREAK(t.first<ElevatorManagerInfo>().skill = "AttackDamage(2)"), "column skill: "},
    {BREAK(t.first<AccessoryLevelInfo>().list[0].levelUpAmount = 1), "column levelUpAmount: must be above 1"},

    // Gacha
    {BREAK(t.firstOfPool("Chest_Rare") = "Gacha(Agent_Tutorial,1)"), "may give only accessories"},
    {BREAK(t.firstOfPool("Agents_0_1") = "Gacha(Agent_Standard,1)"), "leads back to its own pool"},
    {BREAK(t.firstOfPool("Agents_0_1") = "Gacha(BankManager_0,1)"), "may give only agents as characters"},
    {BREAK(t.firstOfPool("BankManager_0") = "Gacha(BankManager_1,1)"), "its own kind and awaken level of manager"},
    {BREAK(t.firstOfPool("Agent_Tutorial") = "Gacha(Agents_0_2,1)"), "agents of awaken level 0 and rarity 1"},
    {BREAK(t.gacha("Agent_Standard").increase.push_back(0)), "must be as long as costs"},
    {BREAK(t.gacha("Agent_Standard").increase[0] = 2), "must be 0 or 1 for agents"},
    {BREAK(t.gacha("Agent_Standard").costs[0] = "Token(GachaTicket,2)"), "the first group needs a single draw"},
    {BREAK(t.gacha("Agent_Daily").extraCosts.clear()), "a free draw limited by DailyGacha"},
    {BREAK(t.first<GachaGroupInfo>().gachas[1].buttonType = "Single"), "column buttonType: another row has the same"},

    // Shop
    {BREAK(t.product("Gift_FirstPurchase").cost = "Token(HardCurrency,1)"), "the gift must be free"},
    {BREAK(t.product("No_Ads").rewards = {"NonConsumable(Double_Forever_Idle)"}), "must hold NonConsumable(No_Ads)"},
    {BREAK(t.product(ProductCategory::Boost).rewards = {"Chest(Rare,1)"}), "does not fit the section Boost"},
    {BREAK(t.product(ProductCategory::AgentSoul).rewards.resize(1)), "it needs a second reward"},
    {BREAK(t.product(ProductCategory::Bundles).rewards[0] = "Accessory(Bank_0,1)"), "cannot sell an Accessory"},
    {BREAK(t.product(ProductCategory::Bundles).oneTimePurchase = false), "show only when one-time"},
    {BREAK(t.product(ProductCategory::HardCurrency).cost = "Purchasing(No_Ads,1)"), "column cost: must be Purchasing("},
    {BREAK(t.product(ProductCategory::ResearchPack).productId = "Oil"), "there is no ResearchPackageInfo \"Oil\""},
    {BREAK(t.product("Double_Invasion_Token_Forever").category = ProductCategory::Addon), "with a NonConsumable"},
    {BREAK(t.all<IapCatalog>().pop_back()), "there is no IapCatalog"},
    {BREAK(t.all<PackageInfo>().back().rejectedNext = "Package_Popup_starter"), "leads back to this offer"},
    {BREAK(t.product("Package_Popup_starter").rewards[0] = "DailyReward(Premium,1)"), "an offer cannot show"},
    {BREAK(t.first<SubscriptionInfo>().productId = "No_Ads"), "must start with this Subscription"},

    // Progression
    {BREAK(t.with(&MainMissionInfo::type, MainMissionType::Gacha).parameters = {"Agent_Daily"}), "must be the rarity"},
    {BREAK(t.with(&MainMissionInfo::type, MainMissionType::UseItem).parameters.clear()), "parameters: must not be"},
    {BREAK(t.all<AchievementInfo>().back().order = 1), "column order: another row has the same"},
    {BREAK(t.all<DailyLimitInfo>().pop_back()), "DailyLimitInfo has no row"},
    {BREAK(t.first<PrestigeInfo>().info[0].damageMultiplier = 2), "must be 1 before the first prestige"},
    {BREAK(t.first<ResearchInfo>().costs[0] = "Currency(ResearchRed,0)"), "must be a Currency above 0"},
    {BREAK(t.with(&ResearchInfo::type, ResearchType::GalaxyIncome).id = "all"), "column id: must be a world's id"},

    // Modes
    {BREAK(t.first<ExpeditionInfo>().baseDuration = "1d"), "an expedition must last under a day"},
    {BREAK(t.first<BountyMissionInfo>().list[0].index = 1), "counting from 0 without gaps"},
    {BREAK(t.first<BountyMissionInfo>().list[0].monsterCount = 1000000), "leaves a monster without any health"},
    {BREAK(t.all<InvasionRegionInfo>().resize(10)), "needs at least 11 rows"},
    {BREAK(t.first<InvasionMultiplierInfo>().heavyReward = "Currency(InvasionToken,1e2)"), "in plain digits"},

    // Texts that a row implies
    {BREAK(t.product(ProductCategory::Bundles).productId = "Nameless"), "Item_Nameless"},
    {BREAK(t.first<HelpInfo>().msgList[0] = "Help_Nameless"), "Help_Nameless"},
};
// clang-format on

TEST(BrokenTablesTest, AreRefusedWithFileRowAndColumn) {
    // One set of tables serves all the cases, which spares reading the folder for each but relies
    // on verdict() putting back what was edited.
    Tables tables;
    // Sound content comes first: a fault already in the tables could hide the one that a case
    // makes, so the test stops here if there is one.
    ASSERT_EQ(tables.verdict(), "");
    for (const auto& [edit, complaint] : cases) {
        // The edit and the verdict belong together: the edit leaves its copy in the undo list, and
        // the verdict runs the checks and restores it. A case that fails its expectation is
        // reported and the next still starts from the original rows.
        edit(tables);
        EXPECT_THAT(tables.verdict(), HasSubstr(complaint));
    }
    // By now each case has been edited and undone, so a complaint here means that some change
    // stayed behind and may have coloured the verdicts after it.
    EXPECT_EQ(tables.verdict(), "") << "an edit was not undone";
}

}  // namespace
