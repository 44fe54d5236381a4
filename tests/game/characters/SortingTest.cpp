/*
 * Checks the orders in which characters are listed and the bar that asks for them. Sorting the
 * values of an inventory map gives a live list whose members move as they change. Ties differ too:
 * with a falling order the live sort turns its tie-breaks round, while the sort of a plain list
 * keeps them rising.
 */
#include "game/characters/sorting/CharacterSortHelper.h"
#include "game/characters/sorting/SortGroupElement.h"
#include "tests/game/support/InventoryFixture.h"
#include "tests/game/support/Tables.h"

namespace Kestin::Orvale {
namespace {

using testing::ElementsAre;
using CharacterSorting = InventoryFixture;
namespace Sort = CharacterSortHelper;

template <class Characters>
std::string idsOf(const Characters& characters) {
    std::string ids;
    for (const auto& character : characters)
        ids += toText(character->itemID);
    return ids;
}

TEST_F(CharacterSorting, LiveAgentsReverseTheirTieBreaksAndMoveWhenTheyGrow) {
    const int rarest = AgentInfoManager::instance().allValues().back()->index;
    // Item ids follow the hiring order, so 1 has index 2, 2 is the rarest, and 3 and 4 share index
    // 1. Rows 1 and 2 must be equally rare to make the ties below: 2143 breaks them by falling
    // index and id, 2341 by rising.
    ASSERT_EQ(agentRow(1).rarity, agentRow(2).rarity);
    for (const int index : {2, rarest, 1, 1})
        hireAgent(index);
    const auto agents = inventory().agentMap()->values();

    EXPECT_EQ(idsOf(Sort::sortBy(agents, Sorting::ID, true)), "3412");
    EXPECT_EQ(idsOf(Sort::sortBy(agents, Sorting::STAR, false)), "2143");
    EXPECT_EQ(idsOf(Sort::SortBy(agents->toList(), Sorting::STAR, false)), "2341");

    const auto byLevel = Sort::sortBy(agents, Sorting::LV, false);
    const auto byDamage = Sort::sortBy(agents, {Sorting::DPS, false});
    EXPECT_EQ(idsOf(byLevel), "4321");
    EXPECT_EQ(byDamage->at(0)->itemID, 2u);

    place(3);
    grant("Currency(Soft0,1e300)");
    // The live lists made before this upgrade are read again without a new sort, and 3 now leads
    // both. The order of 1 and 4 by damage is left open, hence the patterns.
    inventory().upgradeAgent(3, 900);
    EXPECT_EQ(idsOf(byLevel), "3421");
    EXPECT_THAT(idsOf(byDamage), testing::MatchesRegex("32.."));
    EXPECT_THAT(idsOf(Sort::SortBy(agents->toList(), Sorting::DPS, true)), testing::MatchesRegex("..23"));
}

TEST_F(CharacterSorting, ManagersGoByRarityAndIdOnly) {
    for (const auto& [id, rarity] : {std::pair("b", 1), {"c", 2}, {"a", 1}}) {
        BankManagerInfo row;
        row.id = id;
        row.rarity = rarity;
        Testing::addRow<BankManagerInfoManager>(row);
        hire(id, CharacterType::BankManager);
    }
    const auto managers = inventory().getCharacterMap(CharacterType::BankManager, false)->values();
    // Managers b and a share rarity 1, and the tie goes by row id, not item id: b, a gives 213,
    // while a, b in the plain list gives 231.
    EXPECT_EQ(idsOf(Sort::sortBy(managers, Sorting::STAR, false)), "213");
    EXPECT_EQ(idsOf(Sort::sortList(managers->toList(), Sorting::STAR, false)), "231");
    EXPECT_EQ(idsOf(Sort::sortList(managers->toList(), Sorting::ID, true)), "312");

    log.clear();
    // Managers have no order by level, so the very same list comes back and an error is logged.
    EXPECT_EQ(Sort::sortBy(managers, Sorting::LV, true), managers);
    EXPECT_THAT(log.errors(), ElementsAre("Sorting Case not handled: LV"));
}

TEST(SortBar, AFirstTapDescendsAndLaterOnesAlternate) {
    SortGroupElement bar;
    std::vector<std::string> asked;
    bar.setOnSort([&](Sorting sorting, bool ascending) { asked.push_back(toText(sorting) + (ascending ? "+" : "-")); });

    // Setting the order this way does not call the listener; the first entry in asked comes from a
    // tap.
    bar.forceSetSorting(Sorting::DPS, true);
    for (const Sorting tapped : {Sorting::DPS, Sorting::LV, Sorting::LV, Sorting::LV})
        bar.onClickSorting(tapped);
    EXPECT_THAT(asked, ElementsAre("DPS-", "LV-", "LV+", "LV-"));
    EXPECT_EQ(bar.sourceMap()->at("DPS")->currentState(), SortState::Off);
}

}  // namespace
}  // namespace Kestin::Orvale
