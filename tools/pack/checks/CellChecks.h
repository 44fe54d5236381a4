#pragma once

#include "game/world/costs/Cost.h"
#include "game/world/rewards/Reward.h"
#include "tools/pack/tables/TableCheck.h"
#include "zuengine/foundation/helpers/EnumExtension.h"

#include <set>

/// What the checks of all tables ask of single cells and of plain runs of rows. Each takes the cell itself, not a copy.
namespace Pack {

using namespace Kestin::Orvale;

constexpr int awakenLevels[]{0, 1};

// Cells that are decoded. These give nothing after a fault.

CostPtr checkCost(TableCheck& check, const std::string& cell);
/// A reward that a player can be given, and whose agent, accessory or product exists.
RewardPtr checkReward(TableCheck& check, const std::string& cell);
/// An entry of a pool, which may also be another pool or a manager.
RewardPtr checkPoolEntry(TableCheck& check, const std::string& cell);
/// A draw from a pool that exists.
GachaRewardPtr checkDraw(TableCheck& check, const std::string& cell);
/// In seconds.
std::optional<int> checkDuration(TableCheck& check, const std::string& cell);

/// For a second look at a cell that another check blames if it does not decode. Null in that case.
CostPtr peekCost(const std::string& cell);
RewardPtr peekReward(const std::string& cell);

/// Null if the cost or reward is null or of another class.
template <class Kind, class Base>
std::shared_ptr<const Kind> as(const std::shared_ptr<const Base>& value) {
    return std::dynamic_pointer_cast<const Kind>(value);
}

/// What a pool can give, the pools within it included. One that is missing, or met before, gives nothing.
std::vector<RewardPtr> contentsOfPool(const TableCheck& check, const std::string& poolId);

// Numbers

template <class... Numbers>
void expectPositive(TableCheck& check, const Numbers&... cells) {
    (check.expect(cells > 0, cells, "must be above 0"), ...);
}

template <class... Numbers>
void expectNotNegative(TableCheck& check, const Numbers&... cells) {
    (check.expect(cells >= 0, cells, "must not be below 0"), ...);
}

/// Money is multiplied at six decimal places, so a smaller factor would act as 0.
template <std::same_as<float>... Floats>
void expectFactor(TableCheck& check, const Floats&... cells) {
    (check.expect(cells >= 0.000001, cells, "a factor must be at least 0.000001"), ...);
}

bool expectAwakenLevel(TableCheck& check, const int& cell);

// Lists and tables

template <class Cell>
bool expectFilled(TableCheck& check, const Cell& cell) {
    return check.expect(!cell.empty(), cell, "must not be empty");
}

/// The column counts up from `first` without a gap. Only the first row out of step is blamed.
template <class Rows, class Column>
void expectCounting(TableCheck& check, const Rows& rows, Column column, int first) {
    for (int expected = first; const auto& row : rows) {
        if (!check.expect(row.*column == expected, row.*column,
                          formatText("must be {0}, counting from {1} without gaps", expected, first)))
            return;
        ++expected;
    }
}

template <class Rows, class Column>
void expectDistinct(TableCheck& check, const Rows& rows, Column column) {
    std::set<std::remove_cvref_t<decltype(rows.front().*column)>> seen;
    for (const auto& row : rows)
        check.expect(seen.insert(row.*column).second, row.*column, "another row has the same value");
}

/// Something to draw from by `ratio`.
template <class Rows>
void expectWeighted(TableCheck& check, const Rows& list) {
    expectFilled(check, list);
    for (const auto& entry : list)
        expectPositive(check, entry.ratio);
}

/// A table that is keyed by an enumeration has a row for each of its members.
template <class Table>
void expectRowForEachMember(TableCheck& check) {
    for (const auto member : EnumExtension::getValuesAs<typename Table::Key>())
        check.expectRow<Table>(member);
}

}  // namespace Pack
