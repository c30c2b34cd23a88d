#include "base/Encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace kbs {
namespace {

// One open conversion descriptor per direction, reused: opening one is far dearer than
// converting a short string.
class Converter {
  public:
    Converter(const char* to, const char* from, bool fromUtf8)
        : cd_(iconv_open(to, from)), fromUtf8_(fromUtf8) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; each input sequence that does not convert is skipped (its bytes, or
    // the rest of an incomplete sequence) and `replacement` is written instead.
    // Returns false when any replacement was made.
    bool Convert(std::string_view in, std::string& out, std::string_view replacement) {
        out.clear();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buffer[1024];
        bool clean = true;
        while (srcLeft > 0) {
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc != static_cast<std::size_t>(-1) || errno == E2BIG) {
                continue;
            }
            // EILSEQ or EINVAL: drop the bad character (one byte, or a whole UTF-8 sequence)
            // and mark the spot.
            clean = false;
            out.append(replacement);
            do {
                ++src;
                --srcLeft;
            } while (fromUtf8_ && srcLeft > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80);
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return clean;
    }

  private:
    iconv_t cd_;
    bool fromUtf8_;
};

Converter& ToUtf8() {
    static Converter converter("UTF-8", "CP932", false);
    return converter;
}

Converter& ToCp932() {
    static Converter converter("CP932", "UTF-8", true);
    return converter;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    std::string out;
    ToUtf8().Convert(cp932, out, "\xEF\xBF\xBD");
    return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
    std::string out;
    ToCp932().Convert(utf8, out, "?");
    return out;
}

std::string Sj(std::string_view utf8) {
    std::string out;
    if (!ToCp932().Convert(utf8, out, "?")) {
        throw std::logic_error("literal has no CP932 form: " + std::string(utf8));
    }
    return out;
}

}  // namespace kbs
