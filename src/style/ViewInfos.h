#pragma once
// The display attributes of one element of a style, and its value string in the style file:
// the current nine-field form (written and read) and the old seven-field form (read only).

#include <cstdint>
#include <memory>
#include <string>

#include "data/DataLists.h"
#include "style/Colors.h"
#include "style/Fonts.h"

namespace kbs {

// One element default as the styles' tables hold it. Each field has a leave-as-is value:
// a negative Mode, LineStyle or LineWidth, an empty FontName or FontStyle, a FontSize of 0
// or less, and clNone for a colour (clDefault marks the colour as not applicable).
struct TViewInfoDefault {
    std::int32_t Mode;
    std::string FontName;  // CP932
    double FontSize;
    TFontStyles FontStyle;
    std::int32_t LineStyle;
    double LineWidth;
    TColor FontColor;
    TColor BackColor;
    TColor LineColor;

    // Kind 0 FontColor, 1 BackColor, 2 LineColor, as SetColorByKind numbers them.
    TColor ColorOfKind(int kind) const {
        return kind == 0 ? FontColor : kind == 1 ? BackColor : LineColor;
    }
};

// Selects the form ParseText reads; the programs switch to the old form once at start-up.
bool OldViewInfoFormat();
void SetOldViewInfoFormat(bool value);

// The default face and size of an element value.
const std::string& DefaultViewFontName();
inline constexpr double kDefaultViewFontSize = 12;

class TViewInfo : public TDataItem {
  public:
    // Change kinds of the attributes (1 is not used).
    enum Kind : std::int32_t {
        kMode = 0,
        kFontName = 2,
        kFontSize = 3,
        kFontStyle = 4,
        kFontColor = 5,
        kBackColor = 6,
        kLineStyle = 7,
        kLineColor = 8,
        kLineWidth = 9,
    };

    std::int32_t Mode() const { return mode_; }
    const std::string& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }
    TFontStyles FontStyle() const { return fontStyle_; }
    std::int32_t LineStyle() const { return lineStyle_; }
    double LineWidth() const { return lineWidth_; }
    TColor FontColor() const { return fontColor_; }
    TColor BackColor() const { return backColor_; }
    TColor LineColor() const { return lineColor_; }
    const TFont& WorkFont() const { return *workFont_; }

    // Each notifies with its kind when it changes the value. An attribute that is not
    // applicable (empty face, size 0 or less, negative width, clDefault colour) cannot be
    // given a value through its setter.
    void SetMode(std::int32_t value);
    void SetFontName(const std::string& value);
    void SetFontSize(double value);
    void SetFontStyle(TFontStyles value);
    void SetFontColor(TColor value);
    void SetBackColor(TColor value);
    void SetLineStyle(std::int32_t value);
    void SetLineColor(TColor value);
    void SetLineWidth(double value);
    // Kind 0 text colour, 1 background, 2 line; other kinds do nothing.
    void SetColorByKind(std::int32_t kind, TColor value);

    // SetDefaults, then every field that the record sets, stored directly.
    void ApplyDefaults(const TViewInfoDefault& defaults);
    // Every field that the record sets equals this item's.
    bool MatchesDefaults(const TViewInfoDefault& defaults) const;

    std::string GetText() override;
    void AssignData(const TDataItem* source) override;
    void ParseText(const std::string& text) override;
    void SetDefaults() override;

  protected:
    friend class TDataItem;
    TViewInfo() = default;

    void Initialize() override;
    void Finalize() override;

  private:
    template <class T>
    void Store(T& field, const T& value, Kind kind);
    void ParseCurrentForm(const std::vector<std::string>& fields);
    void ParseOldForm(const std::vector<std::string>& fields);

    std::int32_t mode_ = 0;
    std::unique_ptr<TFont> workFont_;
    std::string fontName_;
    double fontSize_ = 0;
    TFontStyles fontStyle_ = 0;
    std::int32_t lineStyle_ = 0;
    double lineWidth_ = 0;
    TColor fontColor_ = 0;
    TColor backColor_ = 0;
    TColor lineColor_ = 0;
};

}  // namespace kbs
