#include "game/world/screens/VehicleUIPanels.h"

#include <gtest/gtest.h>

namespace Kestin::Orvale {
namespace {

using Span = TransporterUIPanel::LabelSpan;
constexpr int hidden = TransporterUIPanel::hiddenRow;

struct Case {
    const char* what;
    std::vector<Span> spans;
    std::vector<int> rows;
};

TEST(CarrierLabels, AmountsThatWouldTouchGoALineHigherOrAreLeftOut) {
    const Case cases[] = {
        {"none", {}, {}},
        {"apart", {{0, 1}, {2, 3}, {4, 5}}, {0, 0, 0}},
        {"two at nearly one place", {{0, 1}, {0.1f, 1.1f}}, {0, 1}},
        {"the one on the left keeps its line, whatever the order", {{0.5f, 1.5f}, {0, 1}}, {1, 0}},
        {"merely touching still reads as one", {{0, 1}, {1, 2}}, {0, 1}},
        {"a third over both lines is left out", {{0, 1}, {0.2f, 1.2f}, {0.4f, 1.4f}}, {0, 1, hidden}},
        {"the lower line is free again further on", {{0, 1}, {0.5f, 1.5f}, {1.2f, 2.2f}}, {0, 1, 0}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(TransporterUIPanel::labelRows(test.spans), test.rows) << test.what;
}

}  // namespace
}  // namespace Kestin::Orvale
