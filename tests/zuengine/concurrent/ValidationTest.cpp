/*
 * Checks results that hold either a value or an exception, and the helpers that merge lists of
 * them. Only tryMap turns a thrown exception into a failure; map lets it escape.
 */
#include "zuengine/concurrent/Validation.h"

#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace ZuEngine {
namespace {

using testing::ElementsAre;
using Number = Validation<int>;
using Numbers = Validation<std::vector<int>>;

TEST(ValidationTest, OnlyTryMapCatches) {
    const auto refuse = [](int) -> int { throw FormatException("refused"); };
    EXPECT_THROW(Number::success(1).map(refuse), FormatException);

    const Number failed = Number::success(1).tryMap(refuse);
    EXPECT_EQ(failed.toString(), "refused");
    // Reading the value of a failure gives the default, 0, and does not throw.
    EXPECT_EQ(failed.value(), 0);
    // A failure passes through both steps untouched, so refuse is not called again.
    EXPECT_EQ(failed.map(refuse).flatmap(Number::success).exception(), failed.exception());
    EXPECT_EQ(Number::success(2).map(std::negate()).flatmap(Number::success).toString(), "-2");
}

TEST(ValidationTest, BatchLogsEveryFailureAndReportsTheFirst) {
    Testing::LogCapture log;
    const Numbers failed =
        Validations::batch<int>({Number::success(1), Number::failure("one"), Number::failure("two")});
    EXPECT_EQ(failed.toString(), "one");
    EXPECT_THAT(log.errors(), ElementsAre("Exception: one", "Exception: two"));

    const Numbers joined =
        Validations::batchMany<int>({Numbers::success({1, 2}), Numbers::success({}), Numbers::success({3})});
    // The lists are joined in order, and the empty one adds nothing.
    EXPECT_THAT(joined.value(), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace ZuEngine
