#pragma once
// Comma text: the one-line list form used by element value strings and list keys.

#include <string>
#include <string_view>
#include <vector>

namespace kbs {

// Joins the fields with ",". A field holding a byte of 0x20 or below, a double quote or a
// comma is enclosed in double quotes with inner quotes doubled. A list of one empty field
// is written as two double quotes.
std::string JoinCommaText(const std::vector<std::string>& fields);

// Splits comma text: blanks (bytes 0x01-0x20) separate fields like commas, quoted fields may
// hold anything, and a comma at the very end adds one empty field. Double-byte characters
// are stepped over whole.
std::vector<std::string> SplitCommaText(std::string_view text);
// How many fields SplitCommaText would give.
std::size_t CommaTextFieldCount(std::string_view text);

// Doubles every double quote (outside double-byte characters) and encloses the result.
std::string QuoteString(std::string_view text);

}  // namespace kbs
