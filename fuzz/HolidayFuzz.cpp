// The holiday file on any bytes: one entry per line, each read from its fixed byte columns,
// checked against a plain reading of the format.

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "platform/Holidays.h"

namespace {

// Lines end at CR LF, CR or LF; an ending at the very end starts no further line.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

// Bytes `first` to `last` (1-based) as far as the line reaches.
std::string_view Bytes(std::string_view line, std::size_t first, std::size_t last) {
    return first > line.size() ? std::string_view() : line.substr(first - 1, last - first + 1);
}

// Leading blanks, an optional sign, then nothing but decimal digits; else `fallback`.
std::int32_t Number(std::string_view field, std::int32_t fallback) {
    while (!field.empty() && field.front() == ' ') {
        field.remove_prefix(1);
    }
    if (field.size() > 1 && field.front() == '+' && field[1] != '-') {
        field.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    const bool whole = !field.empty() && error == std::errc() && end == field.data() + field.size();
    return whole ? value : fallback;
}

bool Matches(const kbs::RUserHoliday& entry, std::string_view line) {
    return entry.Year == Number(Bytes(line, 1, 4), 9999) &&
           entry.Month == static_cast<std::uint8_t>(Number(Bytes(line, 6, 7), 99)) &&
           entry.Day == static_cast<std::uint8_t>(Number(Bytes(line, 9, 10), 99)) &&
           entry.Name == Bytes(line, 12, 91);
}

// One file per process, removed when the process ends.
class HolidayFile {
  public:
    HolidayFile()
        : path_(std::filesystem::temp_directory_path() /
                ("kbs-holiday-fuzz-" + std::to_string(getpid()) + ".tkd")) {}
    ~HolidayFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    HolidayFile(const HolidayFile&) = delete;
    HolidayFile& operator=(const HolidayFile&) = delete;

    std::string Write(const std::string& bytes) const {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes;
        return path_.string();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const HolidayFile file;
    const std::string bytes = kbs::fuzz::Text(data, size);
    const kbs::THoliday table(file.Write(bytes));
    const std::vector<std::string> lines = Lines(bytes);
    kbs::fuzz::Require(table.UserHolidays.size() == lines.size(), "not one entry per line");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        kbs::fuzz::Require(Matches(table.UserHolidays[i], lines[i]), "an entry misread");
    }
    return 0;
}
