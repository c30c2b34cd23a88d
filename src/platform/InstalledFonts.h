#pragma once
// The font families installed on the machine, as fontconfig knows them. There are no "@"
// vertical-writing faces here; the canvas rotates text instead.

#include <fontconfig/fontconfig.h>

#include "base/StringList.h"

namespace kbs {

// The family names of the installed fonts in CP932, each once, taken from fontconfig on first
// use (like a font list that a program reads once when it starts). Search with IndexOf, which
// ignores ASCII letter case.
const StringList& InstalledFonts();

// The family names of `fonts` in CP932, each once in order of appearance, a font's localised
// family names included.
StringList FontFamilyNames(const FcFontSet& fonts);

}  // namespace kbs
