#pragma once
// String helpers shared by the text display and the style model: number formatting,
// splitting and replacing, tab expansion, and the markup of Japanese manuscripts (ruby,
// annotations, bullet marks) with the column counting that skips it. All CP932, 1-based.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/StringList.h"
#include "text/StrSrch.h"

namespace kbs {

using TBooleans = std::vector<bool>;

std::string FormatNumber(std::int32_t value, std::int32_t width, bool zeroPad, bool padRight,
                         bool separators, bool plusSign);

// Cleared and filled with the pieces between the delimiters; nothing when `list` is null.
void SplitString(std::string_view text, std::string_view delimiter, StringList* list);

std::string ReplaceAll(std::string_view text, std::string_view oldText, std::string_view newText);

// Throws std::invalid_argument when tabWidth is below 1.
std::string ExpandTabs(std::string_view text, std::int32_t tabWidth, char fill);

std::string RemoveEnclosed(std::string_view text, std::string_view openMark,
                           std::string_view closeMark);
std::string StripRuby(std::string_view text);
std::string StripAnnotations(std::string_view text);

// Sets the flags (1-based, at least length(text) + 1 of them) of every enclosed span.
void MarkEnclosed(std::string_view text, std::string_view openMark, std::string_view closeMark,
                  TBooleans& flags);

// The class of the last character of `s` (see the table in Strs.cpp).
std::uint8_t CharClass(std::string_view s, bool digitsAsLetters);

std::int32_t LeadMarkIndex(std::string_view text, std::string_view marks);

// The hidden-character cache: flags of the bytes that take no column, and their text.
TBooleans& HiddenChars();
std::string& HiddenCacheText();

void MarkHiddenChars(std::string_view text, std::string_view marks, bool ruby, bool annotations,
                     bool leadMark);

bool IsQuoteLine(std::string_view text, std::string_view openQuote, std::string_view closeQuote);

std::int32_t FitColumns(std::string_view text, std::int32_t start, std::int32_t columns,
                        std::int32_t startColumn, bool countTabs, std::int32_t tabWidth,
                        bool skipRuby, bool skipAnnotations, bool skipLeadMark,
                        std::string_view leadMarks, bool quoteIndent, std::string_view quoteOpen,
                        std::string_view quoteClose);

}  // namespace kbs
