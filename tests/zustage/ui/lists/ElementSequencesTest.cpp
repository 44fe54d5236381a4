/*
 * Checks how sequences and holders of UI elements publish themselves through a list property,
 * plain or keyed, and how a window over a longer source grows as its scroll callbacks are
 * dispatched. Rows are shared elements from makeRows; listOf and entriesOf read the published side
 * back. Where the order of notices matters, record gathers them in a string that is compared
 * whole.
 */
#include "zustage/ui/elements/StateControl.h"
#include "zustage/ui/lists/ExpandingUISequence.h"
#include "zustage/ui/lists/SubUIElement.h"
#include "zustage/ui/lists/UIElementMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace ZuEngine;
using namespace ZuStage;
using testing::ElementsAre;

namespace {

using Row = std::shared_ptr<UIElement>;

std::vector<Row> makeRows(int count) {
    std::vector<Row> rows(count);
    std::ranges::generate(rows, std::make_shared<UIElement>);
    return rows;
}

ElementList listOf(const UIElement& element) {
    return propertyAs<ElementList>(element.getProperty("list"));
}

std::vector<KeyedElementEntry> entriesOf(const UIElement& element) {
    return element.getProperty("list").as<KeyedElementList>()->toList();
}

// Writes a notice as a sign and an index, so +0=0-0 is an insertion, an update and a removal at
// index 0. The callbacks hold the string by reference: it must outlive the returned Registration,
// so the tests declare it first.
Registration record(const ElementList& list, std::string& changes) {
    const auto noting = [&changes](char sign) {
        return [&changes, sign](int index, const auto&...) { changes += sign + std::to_string(index); };
    };
    return list->register_(noting('+'), noting('-'), noting('='));
}

TEST(ElementSequences, TheListFollowsItsSourceAndOwnsItsRows) {
    UISequence<UIElement> sequence(makeRows(3));
    const std::weak_ptr row = sequence.sequence()->at(1);
    EXPECT_EQ(listOf(sequence)->at(1), row.lock()->map());

    std::string changes;
    const Registration watching = record(listOf(sequence), changes);
    // Rows leave from the back, so a reported index is the last one of the list at that moment.
    sequence.clearSequence();
    EXPECT_EQ(changes, "-2-1-0");
    EXPECT_TRUE(row.expired());
    // Clearing leaves an empty list in the property; only release takes the list itself away.
    EXPECT_TRUE(listOf(sequence));
    sequence.release();
    EXPECT_FALSE(listOf(sequence));
}

TEST(ElementSequences, AHolderUpdatesItsOneEntry) {
    const auto rows = makeRows(2);
    SubUIElement<UIElement> holder;
    std::string changes;
    const Registration watching = record(listOf(holder), changes);
    // Five contents make three changes: null into an empty holder and the same row again give no
    // notice.
    for (const Row& content : {Row(), rows[0], rows[0], rows[1], Row()})
        holder.setContent(content);
    EXPECT_EQ(changes, "+0=0-0");
}

TEST(ElementSequences, EveryKeyedFormPublishesTextKeys) {
    const Row row = std::make_shared<UIElement>();
    const auto expected = ElementsAre(KeyedElementEntry("empty", row->map()));

    UIKeyValueSequence<BinderState, UIElement> byEnum;
    byEnum.setSequence({{BinderState::empty, row}});
    EXPECT_THAT(entriesOf(byEnum), expected);

    UIKeyedSequence<UIElement> selected([](const UIElement&) { return "empty"; });
    selected.setSequence({row});
    EXPECT_THAT(entriesOf(selected), expected);

    UIElementMap<UIElement> named;
    named.setMap({{"empty", row}});
    EXPECT_THAT(entriesOf(named), expected);

    SubUIKeyedElement<std::string, UIElement> holder;
    holder.set("empty", row);
    EXPECT_THAT(entriesOf(holder), expected);
}

TEST(ElementSequences, AWindowGrowsUntilItCoversItsSource) {
    const auto countAfter = [](const UIElement& list, std::string_view event) {
        list.getProperty(event).as<OnElementCallback>().dispatch({}, 10);
        return listOf(list)->Count();
    };

    AutoExpandingUISequence<UIElement> paged;
    paged.setSequence(makeRows(25));
    EXPECT_EQ(paged.slicedCount(), 0);
    // The count callback sets the window anew, later even back from 25 to 20, while the expand
    // callback stops at the source's 25 rows.
    EXPECT_EQ(countAfter(paged, "scrollGetItemCountCallback"), 20);
    EXPECT_EQ(countAfter(paged, "scrollExpandCallback"), 25);
    EXPECT_EQ(countAfter(paged, "scrollGetItemCountCallback"), 20);

    FixedExpandingUISequence<UIElement> stepped(5, 3);
    stepped.setSequence(makeRows(10));
    // 5 + 3 = 8, then 11 is cut to the 10 rows there are.
    for (const int shown : {8, 10, 10})
        EXPECT_EQ(countAfter(stepped, "scrollExpandCallback"), shown);
}

}  // namespace
