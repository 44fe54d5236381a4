/*
 * Checks that a stored exception is recognised through its base class but not as an unrelated
 * kind, and that its description lists the causes indented below it.
 */
#include "zuengine/foundation/core/Exceptions.h"

#include <gtest/gtest.h>

using namespace ZuEngine;

TEST(Exceptions, AreRecognisedByBaseKindAndDescribedWithTheirCauses) {
    const auto cause = std::make_exception_ptr(DuplicateKeyException("floor 3"));
    const auto failure = std::make_exception_ptr(AggregateException({cause}, "load failed"));

    EXPECT_TRUE(exceptionAs<ArgumentException>(cause));
    EXPECT_FALSE(exceptionAs<KeyNotFoundException>(cause));
    EXPECT_EQ(describe(failure), "AggregateException: load failed\n  caused by DuplicateKeyException: floor 3");
}
