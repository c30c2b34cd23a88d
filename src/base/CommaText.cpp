/*
 * Builds and splits comma text over CP932 strings. JoinCommaText quotes only the fields that
 * NeedsQuotes flags. SplitCommaText and CommaTextFieldCount share one scanner that hands each
 * field to a callback. Every loop steps by CharLength, so a trail byte equal to a quote, comma or
 * blank is never taken for one.
 */
#include "base/CommaText.h"

#include "base/Cp932.h"

namespace kbs {
namespace {

constexpr char kQuote = '"';
constexpr char kDelimiter = ',';

bool IsBlankOrControl(char c) {
    const auto b = static_cast<unsigned char>(c);
    // The zero byte is not a blank: the scanner cuts the text at the first zero byte before it
    // skips anything.
    return b >= 0x01 && b <= 0x20;
}

bool NeedsQuotes(std::string_view field) {
    for (std::size_t i = 0; i < field.size(); i += CharLength(field, i)) {
        const auto b = static_cast<unsigned char>(field[i]);
        // Unlike the blank test, zero counts here, so a field holding a zero byte is quoted.
        if (b <= 0x20 || field[i] == kQuote || field[i] == kDelimiter) {
            return true;
        }
    }
    return false;
}

std::size_t SkipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && IsBlankOrControl(text[i])) {
        ++i;
    }
    return i;
}

// Reads a quoted field starting at the opening quote; `i` ends after the closing quote
// (or at the end of an unclosed field).
std::string ExtractQuoted(std::string_view text, std::size_t& i) {
    std::string field;
    ++i;
    while (i < text.size()) {
        if (text[i] == kQuote) {
            // A doubled quote inside a quoted field stands for one quote: "a""b" gives a"b.
            if (i + 1 < text.size() && text[i + 1] == kQuote) {
                field += kQuote;
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        const std::size_t n = CharLength(text, i);
        field.append(text.substr(i, n));
        i += n;
    }
    return field;
}

}  // namespace

std::string QuoteString(std::string_view text) {
    std::string result(1, kQuote);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CharLength(text, i);
        if (n == 1 && text[i] == kQuote) {
            result += kQuote;
        }
        result.append(text.substr(i, n));
        i += n;
    }
    result += kQuote;
    return result;
}

std::string JoinCommaText(const std::vector<std::string>& fields) {
    // Without this case, one empty field would join to an empty text, and an empty text splits
    // back to no fields. Two quotes split back to one empty field.
    if (fields.size() == 1 && fields[0].empty()) {
        return std::string(2, kQuote);
    }
    std::string result;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k > 0) {
            result += kDelimiter;
        }
        result += NeedsQuotes(fields[k]) ? QuoteString(fields[k]) : fields[k];
    }
    return result;
}

namespace {

// Calls `field` with each field of the comma text in turn.
template <class OnField>
void ScanCommaText(std::string_view text, OnField field) {
    // A zero byte ends the text, as it would for the platform's own string routines.
    text = text.substr(0, text.find('\0'));
    std::size_t i = SkipBlanks(text, 0);
    while (i < text.size()) {
        if (text[i] == kQuote) {
            field(ExtractQuoted(text, i));
        } else {
            const std::size_t start = i;
            // An unquoted field ends at a blank, control byte or comma, so "a b" gives the same
            // two fields as "a,b".
            while (i < text.size() && static_cast<unsigned char>(text[i]) > 0x20 &&
                   text[i] != kDelimiter) {
                i += CharLength(text, i);
            }
            field(text.substr(start, i - start));
        }
        i = SkipBlanks(text, i);
        if (i < text.size() && text[i] == kDelimiter) {
            // Only a comma on the very last byte adds the empty field: "a," gives a and an empty
            // field, while "a, " gives only a. The empty field in "a,,b" comes from the unquoted
            // branch instead.
            if (i + 1 == text.size()) {
                field(std::string_view());
            }
            i = SkipBlanks(text, i + 1);
        }
    }
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text) {
    std::vector<std::string> fields;
    fields.reserve(9);  // an element value's fields
    ScanCommaText(text, [&](auto field) { fields.emplace_back(std::move(field)); });
    return fields;
}

std::size_t CommaTextFieldCount(std::string_view text) {
    std::size_t count = 0;
    ScanCommaText(text, [&](const auto&) { ++count; });
    return count;
}

}  // namespace kbs
