#pragma once
// The complete style of the editor: the page layout of the base style plus the editing and
// text-layout settings, three lists and 32 more elements.

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include "base/StringList.h"
#include "style/BaseStyles.h"
#include "style/EditorStyleTables.h"

namespace kbs {

// The editor's own settings in declaration order. Defaults() holds their default values.
struct TEditorStyleSettings {
    bool Vertical = false;
    bool ProportionalFont = false;
    bool FreeCaret = false;
    bool ColumnCountAuto = true;
    bool FontSizeAuto = false;
    bool PageRoll = false;
    bool TailHang = true;
    bool TailAdjust = false;
    bool WordWrap = false;
    bool EditIndent = false;
    bool ItemizedStatement = false;
    bool ReadOnly = false;
    bool EofOverUnfilled = false;
    bool BigCaret = false;
    bool LineInfoVerticalRow = false;
    bool LineInfoFillZero = false;
    bool SerifuNameRestore = false;
    bool UseZenkaku = false;
    bool ConnectTatesen = false;
    std::int32_t ImeControl = 0;
    std::int32_t PartationCount = 1;
    std::int32_t ColumnCount = 0;
    std::int32_t LineInfoStyle = 0;
    std::int32_t AntiArius = 1;
    std::int32_t LineCountInPage = 0;
    std::int32_t TabLength = 4;
    std::int32_t ViewIndent = 1;
    std::int32_t GapLineStyle = 0;
    std::int32_t HashiraIndentCount = 4;
    std::int32_t TogakiIndentCount = 4;
    std::int32_t SerifuIndentCount = 2;
    std::int32_t LineInfoStartLineNo = 0;
    std::int32_t LineInfoInterval = 1;
    std::int32_t StartLineInfoNo = 1;
    std::int32_t MaxPageCount = 0;
    std::int32_t MaxStrCount = 0;
    std::int32_t BackBmpPosition = 0;
    double LineSpace = 10;
    double ColumnSpace = 0;
    double TextLeftMargin = 8;
    double TextRightMargin = 0;
    double PartationMargin = 12;
    std::string ViewIndentStr;
    std::string HangStr;
    std::string ProhibitTopStr;
    std::string ProhibitBottomStr;
    std::string Quote;
    std::string HashiraHeader;
    std::string SerifuHeader;
    std::string SerifuFooter;
    std::string BackBmp;

    // The defaults, with the Japanese texts in CP932.
    static const TEditorStyleSettings& Defaults();
    // The comma text of the default HeadingStrs list: □,■,○,●,◎,△,▲,◇,◆,§
    static const std::string& DefaultHeadingStrs();
};

class TEditorStyle : public TBaseStyle, public TEditorStyleSettings {
  public:
    // Plain list: changing it does not notify.
    StringList& Exts() { return *exts_; }
    // Lists whose every change is reported as Changing(-1) / Changed(-1) of the style.
    StringList& HeadingStrs() { return *headingStrs_; }
    StringList& KeyWordStrs() { return *keyWordStrs_; }
    const StringList& Exts() const { return *exts_; }
    const StringList& HeadingStrs() const { return *headingStrs_; }
    const StringList& KeyWordStrs() const { return *keyWordStrs_; }

    // Overrides, in slot order.
    long double GetSortValue() override;
    void AssignData(const TDataItem* source) override;
    void Changed(std::int32_t kind) override;
    void SetDefaults() override;
    void LoadFromIni(TCustomIniFile& ini, const std::string& section) override;
    void SaveToIni(TCustomIniFile& ini, const std::string& section) override;
    TViewInfo* GetElement(int number) override;
    void DoSetFontNames(const std::string& fontName, double fontSize) override;
    void DoSetColors(int index, TColor value) override;
    void DoConvertLineWidths(const LineWidthConversion& convert) override;
    void DefaultIndexChanged(int index) override;
    void ApplyBuiltInStyle(int number) override;
    void SaveCopy() override;
    void RestoreCopy() override;
    void SwitchToPaper() override;
    void UpgradeFormat() override;

    // As the base style's, over the 32 editor elements (positions 0 to 31).
    void ClearInapplicable(int position);

    // Helpers of the built-in styles. Mode 1 for the editor elements whose property numbers
    // are in the set, 0 for the others; a selection switched on shows as 2.
    void SetElementModes(const std::bitset<256>& numbers);
    // Black marks on white paper, with the modes and line widths that print well.
    void PrepareForPrinting();

    TEditorStyle* SavedCopy() const { return savedCopy_.get(); }

    void SetLineSpace(double v) { SetSetting(LineSpace, v); }
    void SetPageRoll(bool v) { SetSetting(PageRoll, v); }
    void SetTextLeftMargin(double v) { SetSetting(TextLeftMargin, v); }
    void SetBackBmp(const std::string& v) { SetSetting(BackBmp, v); }

  protected:
    friend class TDataItem;
    TEditorStyle() = default;

    void Initialize() override;
    void Finalize() override;

  private:
    TViewInfo& EditorElement(std::size_t position) { return *editorElements_[position]; }
    const TViewInfoDefault& EditorDefault(std::size_t position) const {
        return EditorElementDefaults()[position];
    }

    std::unique_ptr<StringList> exts_;
    std::unique_ptr<StringList> headingStrs_;
    std::unique_ptr<StringList> keyWordStrs_;
    TDataPtr<TEditorStyle> savedCopy_;
    std::array<TDataPtr<TViewInfo>, kEditorElementCount> editorElements_;
};

}  // namespace kbs
