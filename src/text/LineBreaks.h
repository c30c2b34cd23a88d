#pragma once
// Cutting a text of CR LF separated paragraphs into display lines by the Japanese
// line-breaking rules: whole double-byte characters, hanging punctuation, characters that
// may not end or start a line, unsplit half-width words, hard breaks kept with their line.

#include <cstdint>
#include <string_view>

#include "text/Canvas.h"
#include "text/StrSrch.h"

namespace kbs {

// Fills `lines` with the byte length of each line; together they cover the text exactly.
// Throws std::invalid_argument when the estimating path (wrap without pixel measuring) has
// no canvas to take the font height from, or when tabs are counted with a width below 1.
void BreakLines(std::string_view text, TIntegers& lines, std::int32_t pixelLimit, bool indentFirst,
                std::int32_t indentCount, TCanvas* canvas, bool pixelMode, bool wrap,
                std::int32_t columnLimit, std::int32_t spacing, bool tabExpand,
                std::int32_t tabWidth, bool hideRuby, bool hideAnnotations, bool Wordrap,
                bool TailHang, bool noEndRule, std::int8_t reserve, std::string_view HangStr,
                std::string_view noEndChars, std::string_view noStartChars, bool leadMark,
                std::string_view leadMarks, bool quoteIndent, std::string_view quoteOpen);

}  // namespace kbs
