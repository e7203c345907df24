/*
 * Scans a text once, left to right, against the number grammar and copies what belongs to the
 * number. An optional sign, the mantissa and an optional exponent are taken in that order, and a
 * character left over at the end refuses the whole text. SignificantDigits works on the cleaned
 * result.
 */
#include "fuzz/ReferenceReading.h"

namespace grimhollow::fuzz {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::string> CleanNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    std::string clean;
    std::size_t at = 0;
    const auto take = [&] { clean += text[at++]; };
    const auto digitAt = [&](std::size_t i) { return i < text.size() && IsDigit(text[i]); };

    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        take();
    }
    int mantissaDigits = 0;
    for (; digitAt(at); ++mantissaDigits) {
        take();
        // A separator counts only between two digits.
        if (at < text.size() && text[at] == ',' && digitAt(at + 1)) {
            // "1,234" becomes "1234", while "1,,2" stops at the first comma and is refused at the
            // end.
            ++at;
        }
    }
    if (at < text.size() && text[at] == '.') {
        take();
        for (; digitAt(at); ++mantissaDigits) {
            take();
        }
    }
    // "5." and ".5" pass, "." and "+" do not.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        take();
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            take();
        }
        if (!digitAt(at)) {
            return std::nullopt;
        }
        while (digitAt(at)) {
            take();
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return clean;
}

std::size_t SignificantDigits(std::string_view clean) {
    std::string digits;
    for (const char c : clean.substr(0, clean.find_first_of("eE"))) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    // "0.0120" gives the digits 00120, first 2 and last 3, so 3 + 1 - 2 = 2.
    return first == std::string::npos ? 0 : digits.find_last_not_of('0') + 1 - first;
}

} // namespace grimhollow::fuzz
