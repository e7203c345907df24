// Every Single through the writer and back. SingleToText writes seven significant digits, so
// reading its text gives the Single nearest the value rounded to seven digits. All 2^32 bit
// patterns, spread over every core; built only with GRIMHOLLOW_EXHAUSTIVE_TESTS.

#include "core/Conversions.h"
#include "tests/support/BitCast.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using grimhollow::CalculationError;
using grimhollow::Single;

constexpr std::uint64_t kPatternCount = std::uint64_t{1} << 32;
constexpr std::uint64_t kPatternsPerTask = std::uint64_t{1} << 20;
constexpr std::size_t kFailuresShown = 20;

// The C library rounds the exact binary value to seven digits and reads that decimal to the
// nearest Single, independently of the program's own conversions.
Single NearestToSevenDigits(Single value) {
    char decimal[32];
    std::snprintf(decimal, sizeof decimal, "%.6e", static_cast<double>(value));
    return std::strtof(decimal, nullptr);
}

std::string Shown(std::uint32_t bits, const std::string& text) {
    char shown[48];
    std::snprintf(shown, sizeof shown, "0x%08x (%a) -> ", static_cast<unsigned>(bits),
                  static_cast<double>(grimhollow::testing::BitCast<Single>(bits)));
    return shown + text;
}

// What is wrong with one bit pattern's round trip; empty when nothing is.
std::string RoundTripFault(std::uint32_t bits) {
    const Single value = grimhollow::testing::BitCast<Single>(bits);
    const std::string text = grimhollow::SingleToText(value);
    Single read = 0;
    try {
        read = grimhollow::TextToSingle(text);
    } catch (const CalculationError& error) {
        // NaN and the infinities are written as words, which no reader takes for a number.
        return std::isfinite(value) ? Shown(bits, text) + " is refused: " + error.what()
                                    : std::string();
    }
    if (!std::isfinite(value)) {
        return Shown(bits, text) + " reads as a number";
    }
    const Single expected = NearestToSevenDigits(value);
    if (read != expected) {
        char detail[64];
        std::snprintf(detail, sizeof detail, " reads as %a, not %a", static_cast<double>(read),
                      static_cast<double>(expected));
        return Shown(bits, text) + detail;
    }
    return {};
}

TEST(SingleRoundTripOverEveryPattern, ReadsBackTheSingleNearestItsSevenDigits) {
    const unsigned threadCount = std::max(1U, std::thread::hardware_concurrency());
    std::atomic<std::uint64_t> nextTask{0};
    std::atomic<std::uint64_t> faultCount{0};
    std::mutex shownLock;
    std::vector<std::string> shown;
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            for (std::uint64_t first;
                 (first = nextTask.fetch_add(kPatternsPerTask)) < kPatternCount;) {
                for (std::uint64_t bits = first; bits < first + kPatternsPerTask; ++bits) {
                    std::string fault = RoundTripFault(static_cast<std::uint32_t>(bits));
                    if (fault.empty()) {
                        continue;
                    }
                    ++faultCount;
                    const std::lock_guard<std::mutex> guard(shownLock);
                    if (shown.size() < kFailuresShown) {
                        shown.push_back(std::move(fault));
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf("%llu bit patterns in %.1f s on %u threads\n",
                static_cast<unsigned long long>(kPatternCount), took.count(), threadCount);

    std::string listed;
    for (const std::string& fault : shown) {
        listed += "\n  " + fault;
    }
    EXPECT_EQ(faultCount.load(), 0U) << "among them:" << listed;
}

} // namespace
