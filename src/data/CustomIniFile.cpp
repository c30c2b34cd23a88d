/*
 * Builds the typed reads and writes on the store's string primitives. Reads go through Lookup and
 * parse the text, giving the fallback when the key is missing or not a number; writes format the
 * value and go through WriteString.
 */
#include "data/CustomIniFile.h"

#include "base/NumberText.h"

namespace kbs {

std::string TCustomIniFile::ReadString(std::string_view section, std::string_view key,
                                       std::string_view fallback) const {
    // The value is copied into an owned string, so the result never refers into the store.
    return std::string(Lookup(section, key).value_or(fallback));
}

bool TCustomIniFile::SectionExists(std::string_view section) const {
    // Counts lines, not keys: a section holding only lines without "=" still exists.
    return !ReadSection(section).empty();
}

std::int32_t TCustomIniFile::ReadInteger(std::string_view section, std::string_view key,
                                         std::int32_t fallback) const {
    return StrToIntDef(Lookup(section, key).value_or(""), fallback);
}

bool TCustomIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // Any nonzero number reads as true: "2" is true, while a value that is not a number gives the
    // fallback.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

double TCustomIniFile::ReadFloat(std::string_view section, std::string_view key,
                                 double fallback) const {
    return StrToFloatDef(Lookup(section, key).value_or(""), fallback);
}

void TCustomIniFile::WriteInteger(std::string_view section, std::string_view key,
                                  std::int32_t value) {
    WriteString(section, key, IntToStr(value));
}

void TCustomIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    // Written as "1" or "0", which ReadBool reads back as the same value.
    WriteString(section, key, value ? "1" : "0");
}

void TCustomIniFile::WriteFloat(std::string_view section, std::string_view key, double value) {
    WriteString(section, key, FloatToStr(value));
}

}  // namespace kbs
