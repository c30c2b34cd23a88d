#include "data/CustomIniFile.h"

#include "base/NumberText.h"

namespace kbs {

bool TCustomIniFile::SectionExists(const std::string& section) const {
    return !ReadSection(section).empty();
}

std::int32_t TCustomIniFile::ReadInteger(const std::string& section, const std::string& key,
                                         std::int32_t fallback) const {
    return StrToIntDef(ReadString(section, key, ""), fallback);
}

bool TCustomIniFile::ReadBool(const std::string& section, const std::string& key,
                              bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

double TCustomIniFile::ReadFloat(const std::string& section, const std::string& key,
                                 double fallback) const {
    return StrToFloatDef(ReadString(section, key, ""), fallback);
}

void TCustomIniFile::WriteInteger(const std::string& section, const std::string& key,
                                  std::int32_t value) {
    WriteString(section, key, IntToStr(value));
}

void TCustomIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

void TCustomIniFile::WriteFloat(const std::string& section, const std::string& key, double value) {
    WriteString(section, key, FloatToStr(value));
}

}  // namespace kbs
