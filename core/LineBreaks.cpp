/*
 * Scans the text dash by dash and makes a run only where a digit follows, past any spaces and one
 * sign. A run takes just the nearest digit on each side, which is enough because views break at
 * spaces. Runs come out in text order.
 */
#include "core/LineBreaks.h"

namespace grimhollow {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::vector<TextRun> RunsKeptTogether(std::string_view text) {
    std::vector<TextRun> runs;
    for (std::size_t dash = text.find('-'); dash != std::string_view::npos;
         dash = text.find('-', dash + 1)) {
        std::size_t after = dash + 1;
        while (after < text.size() && text[after] == ' ') {
            ++after;
        }
        // A negative number keeps its own sign.
        if (after + 1 < text.size() && text[after] == '-' && IsDigit(text[after + 1])) {
            ++after;
        }
        if (after == text.size() || !IsDigit(text[after])) {
            continue;
        }
        std::size_t start = dash;
        while (start > 0 && text[start - 1] == ' ') {
            --start;
        }
        if (start == 0 || !IsDigit(text[start - 1])) {
            start = dash;
        } else {
            --start;
        }
        const std::size_t end = after + 1;
        // In "1 - 2 - 3" the second dash's run starts at 4, inside the first's 0 to 5, so the two
        // become one run of 9 bytes.
        if (!runs.empty() && start <= runs.back().start + runs.back().length) {
            runs.back().length = end - runs.back().start;
        } else {
            runs.push_back({start, end - start});
        }
    }
    return runs;
}

} // namespace grimhollow
