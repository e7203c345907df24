#pragma once

#include "core/Conversions.h"

#include <gtest/gtest.h>

namespace grimhollow {

// Fails the test unless the call raises CalculationError with the given cause.
template <typename Call> void ExpectCalculationError(Call&& call, CalculationError::Cause cause) {
    try {
        call();
        ADD_FAILURE() << "no CalculationError was raised";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.cause(), cause) << error.what();
    }
}

} // namespace grimhollow
