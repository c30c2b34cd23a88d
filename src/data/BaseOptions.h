#pragma once
// An option: a data item kept in one section of an INI file or of the user config store.

#include <string>

#include "data/CustomIniFile.h"
#include "data/DataLists.h"

namespace kbs {

class TBaseOption : public TDataItem {
  public:
    std::string SectionName;

    // Virtual operations, continuing the data item's slots.
    virtual void LoadFromIni(TCustomIniFile& ini, const std::string& section);
    virtual void SaveToIni(TCustomIniFile& ini, const std::string& section);
    virtual bool LoadFromFile(const std::string& fileName, const std::string& section);
    virtual bool LoadFromRegistry(const std::string& key, const std::string& section);
    virtual void SaveToRegistry(const std::string& key, const std::string& section);
    virtual void SaveToFile(const std::string& fileName, const std::string& section);

    // The load and save steps over a store that is already open. Load reads only when the
    // section holds a line (then SetDefaults and LoadFromIni run), all inside one update
    // bracket, and returns whether it did; the bracket closes also on error.
    bool LoadFromStore(TCustomIniFile& ini, const std::string& section);
    void SaveToStore(TCustomIniFile& ini, const std::string& section);

    // `section`, or SectionName when it is empty.
    std::string SectionOrDefault(const std::string& section) const;

    void SetDefaults() override;
    void AssignData(const TDataItem* source) override;

  protected:
    friend class TDataItem;
    TBaseOption() = default;

    void Initialize() override;

  private:
    bool ReadSectionIfPresent(TCustomIniFile& ini, const std::string& section);
};

}  // namespace kbs
