#pragma once
// Conversion between CP932, the system's text everywhere inside, and UTF-8, used only at the
// edges (file names shown to people, the window, the terminal) and for Japanese literals.

#include <string>
#include <string_view>

namespace kbs {

// CP932 to UTF-8. Bytes that do not convert become U+FFFD; never throws for bad input.
std::string Cp932ToUtf8(std::string_view cp932);

// UTF-8 to CP932. Characters without a CP932 form (and invalid UTF-8) become "?".
std::string Utf8ToCp932(std::string_view utf8);

// A Japanese literal written readably in UTF-8 in the source, as its exact CP932 bytes.
// A literal with a character outside CP932 is a programming error and throws.
std::string Sj(std::string_view utf8);

}  // namespace kbs
