#include "platform/CharTypes.h"

#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <array>
#include <stdexcept>

#include "base/Cp932.h"

// How the flags come from a code point (CP932 holds only the characters these rules meet):
// - Controls (iswcntrl) have no flags at all.
// - Width: ASCII and the Unicode half-width forms (U+FF61-U+FFDC, U+FFE8-U+FFEE) are
//   half-width; everything else is full-width, since CP932's remaining characters are East
//   Asian wide, full-width or ambiguous, and ambiguous characters are wide in Japanese text.
// - Decimal digits (ASCII and U+FF10-U+FF19) carry their width flag only.
// - Letters of any script (iswalpha in C.UTF-8: Latin, Greek, Cyrillic, kana, ideographs)
//   are alphabetic; the kana blocks add katakana (U+30A1-U+30FA, U+30FC-U+30FF, half-width
//   U+FF66-U+FF9F) or hiragana (U+3041-U+3096, U+309D-U+309F); CJK ideographs, their
//   compatibility forms and the iteration and closing marks U+3005-U+3007 are ideographs.
// - Punctuation and spaces (iswpunct, iswspace) are symbols; the modifier symbols of
//   Unicode category Sk (^ ` ¨ ´ ゛ ゜ ＾ ｀ ￣) are lexical symbols: they change the
//   character beside them rather than stand alone.
// The classification uses a C.UTF-8 locale object, never the process's global locale.

namespace kbs {
namespace {

bool InRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

locale_t Utf8Locale() {
    static const locale_t locale = [] {
        const locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (l == static_cast<locale_t>(nullptr)) {
            throw std::runtime_error("the C.UTF-8 locale is not available");
        }
        return l;
    }();
    return locale;
}

bool IsHalfWidth(char32_t c) {
    return c < 0x80 || InRange(c, 0xFF61, 0xFFDC) || InRange(c, 0xFFE8, 0xFFEE);
}

bool IsDecimalDigit(char32_t c) {
    return InRange(c, U'0', U'9') || InRange(c, 0xFF10, 0xFF19);
}

bool IsKatakana(char32_t c) {
    return InRange(c, 0x30A1, 0x30FA) || InRange(c, 0x30FC, 0x30FF) || InRange(c, 0xFF66, 0xFF9F);
}

bool IsHiragana(char32_t c) {
    return InRange(c, 0x3041, 0x3096) || InRange(c, 0x309D, 0x309F);
}

bool IsIdeograph(char32_t c) {
    return InRange(c, 0x3400, 0x4DBF) || InRange(c, 0x4E00, 0x9FFF) || InRange(c, 0xF900, 0xFAFF) ||
           InRange(c, 0x3005, 0x3007);
}

bool IsModifierSymbol(char32_t c) {
    switch (c) {
        case 0x005E:
        case 0x0060:
        case 0x00A8:
        case 0x00B4:
        case 0x309B:
        case 0x309C:
        case 0xFF3E:
        case 0xFF40:
        case 0xFFE3:
            return true;
        default:
            return false;
    }
}

CharType3 LetterFlags(char32_t c) {
    CharType3 flags = kC3Alpha;
    if (IsKatakana(c)) {
        flags |= kC3Katakana;
    } else if (IsHiragana(c)) {
        flags |= kC3Hiragana;
    } else if (IsIdeograph(c)) {
        flags |= kC3Ideograph;
    }
    return flags;
}

// Single bytes first, then one row of 256 trail values for each lead byte.
constexpr std::size_t kLeadCount = (0x9F - 0x81 + 1) + (0xFC - 0xE0 + 1);
using Table = std::array<CharType3, 256 * (kLeadCount + 1)>;

std::size_t LeadRow(unsigned char lead) {
    return lead <= 0x9F ? lead - 0x81u + 1 : lead - 0xE0u + (0x9F - 0x81 + 2);
}

class Utf32Decoder {
  public:
    Utf32Decoder() : cd_(iconv_open("UTF-32LE", "CP932")) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error("iconv cannot convert CP932 to UTF-32");
        }
    }
    ~Utf32Decoder() { iconv_close(cd_); }
    Utf32Decoder(const Utf32Decoder&) = delete;
    Utf32Decoder& operator=(const Utf32Decoder&) = delete;

    // The code point of one whole character, or 0 when the bytes are no CP932 character.
    char32_t Decode(const char* bytes, std::size_t length) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(bytes);
        unsigned char out[8] = {};
        char* dst = reinterpret_cast<char*>(out);
        std::size_t inLeft = length;
        std::size_t outLeft = sizeof out;
        if (iconv(cd_, &in, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0 || outLeft != sizeof out - 4) {
            return 0;
        }
        return out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
    }

  private:
    iconv_t cd_;
};

CharType3 TypeOfBytes(Utf32Decoder& decoder, const char* bytes, std::size_t length) {
    const char32_t c = decoder.Decode(bytes, length);
    // NUL is the one character that decodes to 0; it is a control like the rest.
    return c == 0 ? 0 : CharTypeOfCodePoint(c);
}

Table BuildTable() {
    Table table{};
    Utf32Decoder decoder;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        if (!IsLeadByte(byte)) {
            table[static_cast<std::size_t>(b)] = TypeOfBytes(decoder, &byte, 1);
            continue;
        }
        for (int t = 0; t < 256; ++t) {
            const char pair[2] = {byte, static_cast<char>(t)};
            table[LeadRow(static_cast<unsigned char>(b)) * 256 + static_cast<std::size_t>(t)] =
                TypeOfBytes(decoder, pair, 2);
        }
    }
    return table;
}

const Table& TheTable() {
    static const Table table = BuildTable();
    return table;
}

}  // namespace

void InitCharTypes() {
    TheTable();
}

CharType3 CharTypeOfCodePoint(char32_t c) {
    const wint_t w = static_cast<wint_t>(c);
    const locale_t locale = Utf8Locale();
    if (iswcntrl_l(w, locale)) {
        return 0;
    }
    CharType3 flags = IsHalfWidth(c) ? kC3HalfWidth : kC3FullWidth;
    if (IsDecimalDigit(c)) {
        return flags;
    }
    if (iswalpha_l(w, locale)) {
        return flags | LetterFlags(c);
    }
    if (IsModifierSymbol(c)) {
        flags |= kC3Lexical;
    }
    if (iswpunct_l(w, locale) || iswspace_l(w, locale)) {
        flags |= kC3Symbol;
    }
    return flags;
}

std::vector<CharType3> CharTypes3(std::string_view text) {
    const Table& table = TheTable();
    std::vector<CharType3> types;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (CharLength(text, i) == 1) {
            // A lead byte without its trail forms no character.
            types.push_back(IsLeadByte(b) ? 0 : table[b]);
        } else {
            types.push_back(table[LeadRow(b) * 256 + static_cast<unsigned char>(text[i + 1])]);
        }
    }
    return types;
}

}  // namespace kbs
