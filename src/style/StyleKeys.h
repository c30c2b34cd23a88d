#pragma once
// A style file key of a plain setting as data: its name, the setting it holds and the value
// taken when it is absent. One table per style class drives both reading and writing, so the
// two always agree on keys, order and defaults.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "data/CustomIniFile.h"

namespace kbs {

template <class Style, class T>
struct StyleKey {
    const char* name;
    T Style::*member;
    T absent;
};

template <class Style>
using AnyStyleKey = std::variant<StyleKey<Style, bool>, StyleKey<Style, std::int32_t>,
                                 StyleKey<Style, double>, StyleKey<Style, std::string>>;

template <class Style>
using StyleKeyTable = std::vector<AnyStyleKey<Style>>;

namespace style_keys {

inline bool Read(const TCustomIniFile& ini, const std::string& s, const char* key, bool absent) {
    return ini.ReadBool(s, key, absent);
}
inline std::int32_t Read(const TCustomIniFile& ini, const std::string& s, const char* key,
                         std::int32_t absent) {
    return ini.ReadInteger(s, key, absent);
}
inline double Read(const TCustomIniFile& ini, const std::string& s, const char* key,
                   double absent) {
    return ini.ReadFloat(s, key, absent);
}
inline std::string Read(const TCustomIniFile& ini, const std::string& s, const char* key,
                        const std::string& absent) {
    return ini.ReadString(s, key, absent);
}

inline void Write(TCustomIniFile& ini, const std::string& s, const char* key, bool value) {
    ini.WriteBool(s, key, value);
}
inline void Write(TCustomIniFile& ini, const std::string& s, const char* key, std::int32_t value) {
    ini.WriteInteger(s, key, value);
}
inline void Write(TCustomIniFile& ini, const std::string& s, const char* key, double value) {
    ini.WriteFloat(s, key, value);
}
inline void Write(TCustomIniFile& ini, const std::string& s, const char* key,
                  const std::string& value) {
    ini.WriteString(s, key, value);
}

}  // namespace style_keys

// Reads every key of the table into its setting, in table order.
template <class Style>
void ReadStyleKeys(const StyleKeyTable<Style>& table, Style& style, const TCustomIniFile& ini,
                   const std::string& section) {
    for (const auto& entry : table) {
        std::visit(
            [&](const auto& key) {
                style.*key.member = style_keys::Read(ini, section, key.name, key.absent);
            },
            entry);
    }
}

// Writes, in table order, every setting that differs from its key's absent value.
template <class Style>
void WriteStyleKeys(const StyleKeyTable<Style>& table, const Style& style, TCustomIniFile& ini,
                    const std::string& section) {
    for (const auto& entry : table) {
        std::visit(
            [&](const auto& key) {
                if (style.*key.member != key.absent) {
                    style_keys::Write(ini, section, key.name, style.*key.member);
                }
            },
            entry);
    }
}

}  // namespace kbs
