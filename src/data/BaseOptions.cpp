/*
 * Implements an option's load and save over three stores: one already open, an INI file by name,
 * and the user config store under RegistryRoot plus a key. Every load goes through
 * ReadSectionIfPresent inside InUpdateBracket; every save goes through SaveToStore. LoadFromIni
 * and SaveToIni do nothing here, so an option reads and writes no keys unless a derived class
 * overrides them.
 */
#include "data/BaseOptions.h"

#include "data/MemIniFile.h"
#include "data/UserConfigStore.h"
#include "platform/VerInfos.h"

namespace kbs {
namespace {

// Without a key of its own an option lives under the program's internal name.
std::string RegistryKey(const std::string& key) {
    // Uses the version information, which the start-up steps create.
    return key.empty() ? VerInfo().GetInternalName() : key;
}

}  // namespace

void TBaseOption::Initialize() {
    TDataItem::Initialize();
    SectionName = "Option";
}

void TBaseOption::SetDefaults() {
    TDataItem::SetDefaults();
}

void TBaseOption::AssignData(const TDataItem* source) {
    TDataItem::AssignData(source);
}

void TBaseOption::LoadFromIni(TCustomIniFile& /*ini*/, const std::string& /*section*/) {}

void TBaseOption::SaveToIni(TCustomIniFile& /*ini*/, const std::string& /*section*/) {}

std::string TBaseOption::SectionOrDefault(const std::string& section) const {
    return section.empty() ? SectionName : section;
}

bool TBaseOption::LoadFromStore(TCustomIniFile& ini, const std::string& section) {
    return InUpdateBracket([&] { return ReadSectionIfPresent(ini, section); });
}

bool TBaseOption::ReadSectionIfPresent(TCustomIniFile& ini, const std::string& section) {
    const std::string name = SectionOrDefault(section);
    if (!ini.SectionExists(name)) {
        return false;
    }
    // SetDefaults runs before LoadFromIni, so keys missing from the section take their defaults
    // instead of keeping earlier values.
    SetDefaults();
    LoadFromIni(ini, name);
    return true;
}

void TBaseOption::SaveToStore(TCustomIniFile& ini, const std::string& section) {
    const std::string name = SectionOrDefault(section);
    // Erasing first drops keys that SaveToIni no longer writes, so the section holds exactly what
    // it writes.
    ini.EraseSection(name);
    SaveToIni(ini, name);
}

bool TBaseOption::LoadFromFile(const std::string& fileName, const std::string& section) {
    // The store opens inside the bracket: a file that cannot be read closes it too.
    return InUpdateBracket([&] {
        TMemIniFile ini(fileName);
        return ReadSectionIfPresent(ini, section);
    });
}

bool TBaseOption::LoadFromRegistry(const std::string& key, const std::string& section) {
    return InUpdateBracket([&] {
        TUserConfigStore store(std::string(RegistryRoot) + RegistryKey(key));
        return ReadSectionIfPresent(store, section);
    });
}

void TBaseOption::SaveToRegistry(const std::string& key, const std::string& section) {
    TUserConfigStore store(std::string(RegistryRoot) + RegistryKey(key));
    SaveToStore(store, section);
}

void TBaseOption::SaveToFile(const std::string& fileName, const std::string& section) {
    TMemIniFile ini(fileName);
    SaveToStore(ini, section);
    ini.UpdateFile();
}

}  // namespace kbs
