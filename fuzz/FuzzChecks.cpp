/*
 * Prints a broken property with escaped bytes and aborts, cuts raw input into texts, and judges
 * whether a text is in the writers' number format. IsFloatingText takes a bare zero itself, strips
 * one minus sign and hands the rest to the exponent or the plain check, depending on an 'E'. The
 * two notations cover ranges of magnitude that do not overlap, so a number in the wrong notation
 * is refused.
 */
#include "fuzz/FuzzChecks.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace grimhollow::fuzz {

namespace {

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Printable with escapes, so that a NUL or a UTF-8 byte in a finding is readable.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned copy matters where char is signed: 0xE9 would otherwise widen to a negative
        // int and print as more than two digits.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            escaped += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            escaped += code;
        }
    }
    return escaped;
}

// Exponent notation: d[.ddd]E±xx with x outside the plain window.
bool IsExponentText(std::string_view mantissa, std::string_view exponent, int digits) {
    if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9') {
        return false;
    }
    if (mantissa.size() > 1) {
        // For "1." this is empty, and AllDigits refuses it before back() is called on it.
        const std::string_view fraction = mantissa.substr(2);
        if (mantissa[1] != '.' || !AllDigits(fraction) || fraction.back() == '0' ||
            1 + static_cast<int>(fraction.size()) > digits) {
            return false;
        }
    }
    // At least two exponent digits, a third only without a leading zero: +05 and +100 pass, +5 and
    // +005 do not.
    if (exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-') ||
        !AllDigits(exponent.substr(1)) || (exponent.size() > 3 && exponent[1] == '0')) {
        return false;
    }
    const int magnitude = std::atoi(std::string(exponent.substr(1)).c_str());
    // With 15 digits, 1E+15 belongs here while 1E+14 must be written plain; 1E-05 belongs here,
    // 0.0001 does not.
    return exponent[0] == '+' ? magnitude >= digits : magnitude >= 5;
}

// Plain notation: whole part, then an optional fraction without trailing zeros.
bool IsPlainText(std::string_view text, int digits) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!AllDigits(whole) ||
        (point != std::string_view::npos && (!AllDigits(fraction) || fraction.back() == '0'))) {
        return false;
    }
    if (whole != "0") {
        return whole[0] != '0' && static_cast<int>(whole.size() + fraction.size()) <= digits;
    }
    // 0.000ddd: at most three zeros after the point, as the exponent is then -4.
    const std::size_t zeros = fraction.find_first_not_of('0');
    // A fraction of zeros alone was refused above, so zeros is a real position here: 0.00123 has 2
    // zeros and 3 significant digits.
    return !fraction.empty() && zeros <= 3 && static_cast<int>(fraction.size() - zeros) <= digits;
}

} // namespace

void Fail(std::string_view property, std::string_view detail) {
    std::fprintf(stderr, "\nProperty broken: %.*s\n  %s\n", static_cast<int>(property.size()),
                 property.data(), Escaped(detail).c_str());
    std::abort();
}

void FailBeside(std::string_view property, std::string_view input, std::string_view answer,
                std::string_view expected) {
    std::fprintf(stderr,
                 "\nProperty broken: %.*s\n  input:    %s\n  answer:   %s\n  expected: %s\n",
                 static_cast<int>(property.size()), property.data(), Escaped(input).c_str(),
                 Escaped(answer).c_str(), Escaped(expected).c_str());
    std::abort();
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return size == 0 ? std::string_view()
                     : std::string_view(reinterpret_cast<const char*>(data), size);
}

std::vector<std::string_view> SplitTexts(std::string_view bytes, std::size_t count) {
    std::vector<std::string_view> texts;
    // With a count of 2, "a\nb\nc" gives "a" and "b\nc". The views point into bytes, whose storage
    // must outlive them.
    while (texts.size() + 1 < count) {
        const std::size_t newline = bytes.find('\n');
        if (newline == std::string_view::npos) {
            break;
        }
        texts.push_back(bytes.substr(0, newline));
        bytes.remove_prefix(newline + 1);
    }
    texts.push_back(bytes);
    texts.resize(count);
    return texts;
}

bool IsFloatingText(std::string_view text, int digits) {
    // "-0" is refused: past the sign, IsPlainText wants a fraction after a whole part of 0.
    if (text == "0") {
        return true;
    }
    if (!text.empty() && text[0] == '-') {
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('E');
    if (e != std::string_view::npos) {
        return IsExponentText(text.substr(0, e), text.substr(e + 1), digits);
    }
    return IsPlainText(text, digits);
}

} // namespace grimhollow::fuzz
