/*
 * Checks that RunInErrorScope returns the callable's text when it succeeds, and the error text
 * alone when it throws.
 */
#include "core/ErrorScope.h"

#include "core/CheckedArithmetic.h"
#include "core/Conversions.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace grimhollow {
namespace {

TEST(RunInErrorScope, GivesTheWholeAnswerOrOnlyTheErrorText) {
    EXPECT_EQ(RunInErrorScope(
                  [] { return "Result: " + IntegerToText(CheckedAdd(TextToInteger("40"), 2)); }),
              "Result: 42");
    // 8192 * 4 = 32768 is one past the Integer range, and "Result: " must not survive.
    EXPECT_EQ(RunInErrorScope([] {
                  return "Result: " + IntegerToText(CheckedMultiply(TextToInteger("8192"), 4));
              }),
              "Please enter a valid number.");
    EXPECT_EQ(RunInErrorScope(
                  []() -> std::string { return "Result: " + SingleToText(TextToSingle("")); }),
              "Please enter a valid number.");
    // Exceptions other than CalculationError give the same text, without their own message.
    EXPECT_EQ(RunInErrorScope([]() -> std::string { throw std::runtime_error("any failure"); }),
              "Please enter a valid number.");
}

} // namespace
} // namespace grimhollow
