/*
 * Checks how overlapping labels are grouped: the spans go in, and for each one the index of the
 * label that shows it comes out.
 */
#include "game/world/screens/VehicleUIPanels.h"

#include <gtest/gtest.h>

namespace Kestin::Orvale {
namespace {

using Span = TransporterUIPanel::LabelSpan;

struct Case {
    const char* what;
    std::vector<Span> spans;
    // A label that shows itself has its own index here. In the last case the first span reaches to
    // 3, past the third's start at 2.5, so both share index 0.
    std::vector<std::size_t> shownBy;
};

TEST(CarrierLabels, AmountsThatWouldTouchReadAsOneOverTheLeftmost) {
    const Case cases[] = {
        {"none", {}, {}},
        {"apart", {{0, 1}, {2, 3}, {4, 5}}, {0, 1, 2}},
        {"two at nearly one place", {{0, 1}, {0.1f, 1.1f}}, {0, 0}},
        {"the one on the left shows them, whatever the order", {{0.5f, 1.5f}, {0, 1}}, {1, 1}},
        {"merely touching still reads as one", {{0, 1}, {1, 2}}, {0, 0}},
        {"a chain of overlaps is one group", {{0, 1}, {0.8f, 1.8f}, {1.6f, 2.6f}}, {0, 0, 0}},
        {"a wide one reaches past its neighbour", {{0, 3}, {0.5f, 1}, {2.5f, 3.5f}, {4, 5}}, {0, 0, 0, 3}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TransporterUIPanel::labelGroups(test.spans), test.shownBy) << test.what;
}

}  // namespace
}  // namespace Kestin::Orvale
