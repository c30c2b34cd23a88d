#pragma once
// The page-layout half of a style: paper, margins, header and footer, bookkeeping, and six
// page-mark elements. Persisted as the section "Style" of a style file.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/BaseOptions.h"
#include "style/BaseStyleTables.h"
#include "style/ViewInfos.h"

namespace kbs {

// The settings of a page-layout style, with their defaults, in declaration order. Readers,
// SetDefaults and the upgrade store them directly; the notifying setters are on the style.
struct TBaseStyleSettings {
    bool PaperTileVReverse = false;
    bool PaperTileHReverse = false;
    std::int32_t BorderMargin = 0;
    bool PaperVisible = false;
    bool Orientation = false;
    bool PaperTileVertical = true;
    bool VScrollBarVisible = true;
    bool HScrollBarVisible = true;
    bool PageLevelReverse = false;
    std::int32_t RatioValue = 0;
    std::int32_t PaperSize = 9;  // 9 = A4, 256 = PaperWidth x PaperHeight
    std::int32_t PaperWidth = 0;
    std::int32_t PaperHeight = 0;
    std::int32_t PaperLevelDivide = 1;
    std::int32_t PaperVerticalDivide = 1;
    std::int32_t StartPageNo = 1;
    std::int32_t UseCount = 0;
    std::int32_t HeaderFooterViewPageCount = 2;
    double PaperMarginLeft = 0;
    double PaperMarginTop = 0;
    double PaperMarginRight = 0;
    double PaperMarginBottom = 0;
    double MarginLeft = 20;
    double MarginTop = 20;
    double MarginRight = 20;
    double MarginBottom = 20;
    double HeaderDistanceX = 5;
    double HeaderDistanceY = 5;
    double FooterDistanceX = 5;
    double FooterDistanceY = 15;
    double Version = 0;
    std::string Name = DefaultStyleName();
    std::string HeaderStr;
    std::string FooterStr = DefaultFooterStr();

    static const std::string& DefaultStyleName();  // 標準スタイル
    static const std::string& DefaultFooterStr();  // &b－ &p －&b
};

inline constexpr std::int32_t kUserPaperSize = 256;

// The printer's horizontal resolution (dots per inch) that PixelsToMillimetres uses;
// 360 until RefreshPrinterResolution finds a printer.
std::int32_t PrinterDpi();
void SetPrinterDpi(std::int32_t dpi);
// Takes the current printer's resolution, where a usable printer exists.
void RefreshPrinterResolution();
// Screen pixels to millimetres on paper, to 1/100 mm (96 pixels at 96 per inch: 25.4).
double PixelsToMillimetres(double pixels);

class TBaseStyle : public TBaseOption, public TBaseStyleSettings {
  public:
    using LineWidthConversion = std::function<double(double)>;

    // Number of the built-in style this style is (0 to 28); negative for a user style.
    std::int32_t DefaultIndex = -1;
    std::string Category;

    // Overrides of inherited slots.
    bool Matches(const std::string& text) override;
    std::string GetName() override;
    void AssignData(const TDataItem* source) override;
    void ParseText(const std::string& text) override;
    void SetDefaults() override;
    void LoadFromIni(TCustomIniFile& ini, const std::string& section) override;
    void SaveToIni(TCustomIniFile& ini, const std::string& section) override;
    void SaveToFile(const std::string& fileName, const std::string& section) override;

    // Virtual operations added by the style, in slot order.
    virtual TViewInfo* GetElement(int number);
    virtual void DoSetFontNames(const std::string& fontName, double fontSize);
    virtual void DoSetColors(int index, TColor value);
    virtual void DoConvertLineWidths(const LineWidthConversion& convert);
    virtual void DefaultIndexChanged(int index);
    virtual void ApplyBuiltInStyle(int number);
    virtual void SaveCopy();
    virtual void RestoreCopy();
    virtual void SetColors(int index, TColor value);
    virtual void ConvertLineWidths(const LineWidthConversion& convert);
    virtual void SwitchToPaper();
    virtual void UpgradeFormat();

    void SetFontNames(const std::string& fontName, double fontSize);
    void SetDefaultIndex(int index);
    // Sets every attribute that the element at `position` (of BaseElementNumbers) does not
    // use to its not-applicable value.
    void ClearInapplicable(int position);
    // Sets Version to the program's version, as every save to a file does first.
    void StampVersion();

    TBaseStyle* SavedCopy() const { return savedCopy_.get(); }

    // Notifying setters: nothing when the value is unchanged.
    void SetBorderMargin(std::int32_t v) { SetSetting(BorderMargin, v); }
    void SetPaperLevelDivide(std::int32_t v) { SetSetting(PaperLevelDivide, v); }
    void SetPaperVerticalDivide(std::int32_t v) { SetSetting(PaperVerticalDivide, v); }
    void SetHScrollBarVisible(bool v) { SetSetting(HScrollBarVisible, v); }
    void SetVScrollBarVisible(bool v) { SetSetting(VScrollBarVisible, v); }
    void SetPaperMarginLeft(double v) { SetSetting(PaperMarginLeft, v); }
    void SetPaperMarginRight(double v) { SetSetting(PaperMarginRight, v); }
    void SetMarginLeft(double v) { SetSetting(MarginLeft, v); }
    void SetMarginTop(double v) { SetSetting(MarginTop, v); }
    void SetMarginRight(double v) { SetSetting(MarginRight, v); }
    void SetMarginBottom(double v) { SetSetting(MarginBottom, v); }
    void SetName(const std::string& v) { SetSetting(Name, v); }
    void SetOrientation(bool v) { SetSetting(Orientation, v); }
    void SetPageLevelReverse(bool v) { SetSetting(PageLevelReverse, v); }
    void SetFooterDistanceX(double v) { SetSetting(FooterDistanceX, v); }
    void SetFooterDistanceY(double v) { SetSetting(FooterDistanceY, v); }
    void SetPaperSize(std::int32_t v);
    void SetPaperTileHReverse(bool v) { SetSetting(PaperTileHReverse, v); }
    void SetPaperTileVertical(bool v) { SetSetting(PaperTileVertical, v); }
    void SetPaperVisible(bool v) { SetSetting(PaperVisible, v); }
    void SetHeaderStr(const std::string& v) { SetSetting(HeaderStr, v); }
    void SetFooterStr(const std::string& v) { SetSetting(FooterStr, v); }

  protected:
    friend class TDataItem;
    TBaseStyle() = default;

    void Initialize() override;
    void Finalize() override;

    template <class T>
    void SetSetting(T& field, const T& value) {
        if (field == value) {
            return;
        }
        Changing(-1);
        field = value;
        Changed(-1);
    }

    // The saved copy of one class level: made on first use, then assigned from this style.
    template <class T>
    void SaveCopyTo(TDataPtr<T>& copy) {
        if (!copy) {
            copy = Create<T>();
        }
        copy->Assign(this);
    }
    template <class T>
    void RestoreCopyFrom(const TDataPtr<T>& copy) {
        if (copy) {
            Assign(copy.get());
        }
    }

    // A new element whose changes the style reports with the element's change kind.
    TDataPtr<TViewInfo> CreateElement();
    // Sets what the record marks as not used, through the element's guarded setters.
    static void ClearUnusedAttributes(TViewInfo& element, const TViewInfoDefault& defaults);
    // Reads an element key: a non-empty value through SetText, then the clearing.
    void LoadElement(TCustomIniFile& ini, const std::string& section, const std::string& key,
                     TViewInfo& element, const TViewInfoDefault& defaults);
    void SaveElement(TCustomIniFile& ini, const std::string& section, const std::string& key,
                     TViewInfo& element, const TViewInfoDefault& defaults);

  private:
    void LoadPageSettings(TCustomIniFile& ini, const std::string& section);
    void SavePageSettings(TCustomIniFile& ini, const std::string& section);
    void MigratePaperDevide(TCustomIniFile& ini, const std::string& section);

    TDataPtr<TBaseStyle> savedCopy_;
    std::array<TDataPtr<TViewInfo>, kBaseElementCount> elements_;
};

}  // namespace kbs
