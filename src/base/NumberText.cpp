/*
 * Parses and formats numbers by hand in the locale-free form of the header. ParseInt and ParseReal
 * check the whole text themselves and return nullopt for anything else, and the Def functions put
 * the fallback in its place. FloatToStr rewrites the exponent of the to_chars output. Only spaces
 * count as blanks here, not tabs.
 */
#include "base/NumberText.h"

#include <charconv>

namespace kbs {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    return i;
}

}  // namespace

std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::size_t i = SkipBlanks(text, 0);
    bool negative = false;
    // The sign comes before any hex prefix, so "-$10" gives -16.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // A text that is empty after blanks, sign and prefix, such as "" or "$", is no number.
    if (i == text.size()) {
        return std::nullopt;
    }
    // Negative decimals may reach 2^31 so that "-2147483648" parses. Checking after every digit
    // keeps value far below uint64 overflow.
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    // Any byte that is not a digit fails the parse, trailing spaces included: "12 " gives nullopt.
    for (; i < text.size(); ++i) {
        const int digit =
            hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (value > limit) {
            return std::nullopt;
        }
    }
    // Negation is done unsigned and truncated to 32 bits: "-5" gives ~5+1, whose low 32 bits are
    // 0xFFFFFFFB, read as -5. "$FFFFFFFF" keeps its bits and reads as -1.
    const auto bits = static_cast<std::uint32_t>(negative ? (~value + 1) : value);
    return static_cast<std::int32_t>(bits);
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback) {
    return ParseInt(text).value_or(fallback);
}

std::optional<double> ParseReal(std::string_view text) {
    std::size_t begin = SkipBlanks(text, 0);
    std::size_t end = text.size();
    // Unlike ParseInt, ParseReal trims trailing spaces as well.
    while (end > begin && text[end - 1] == ' ') {
        --end;
    }
    std::string_view body = text.substr(begin, end - begin);
    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // from_chars alone would also take "inf", "nan" and hexadecimal floats.
    std::size_t i = 0;
    std::size_t digits = 0;
    auto digitRun = [&] {
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            ++i;
            ++digits;
        }
    };
    digitRun();
    if (i < body.size() && body[i] == '.') {
        ++i;
        digitRun();
    }
    // A lone "." or an empty body has no digits, while ".5" and "5." are accepted.
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            ++i;
        }
        if (i == exponentStart) {
            return std::nullopt;
        }
    }
    if (i != body.size()) {
        return std::nullopt;
    }
    double value = 0;
    // from_chars sees only text that has already been checked, without its sign. Its error code
    // also reports values out of range, which then count as no number.
    const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || ptr != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double StrToFloatDef(std::string_view text, double fallback) {
    return ParseReal(text).value_or(fallback);
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

std::string FloatToStr(double value) {
    // to_chars ignores the C locale, unlike printf.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // General form writes exponents as e+05 / e-05; the system's own form is E5 / E-5.
    const std::size_t e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    std::string mantissa = text.substr(0, e);
    std::string_view exponent = std::string_view(text).substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        if (exponent[0] == '-')
            sign = "-";
        exponent.remove_prefix(1);
    }
    // Leading zeros of the exponent are dropped: "1e-05" becomes "1E-5" and "1e+20" becomes
    // "1E20".
    while (exponent.size() > 1 && exponent[0] == '0') {
        exponent.remove_prefix(1);
    }
    return mantissa + "E" + sign + std::string(exponent);
}

}  // namespace kbs
