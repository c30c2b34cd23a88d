/*
 * Implements the page-layout style: resetting, copying and clearing its settings, and the bulk
 * operations that change fonts, colours and line widths across its elements. Entry k of elements_
 * pairs with BaseElementNumbers[k] and BaseElementDefaults()[k], and every loop here relies on
 * that shared index. A default record also marks which attributes its element does not use. Each
 * element forwards its change notices to the style's Changing and Changed. The public bulk setters
 * wrap a virtual Do* step in InUpdateBracket, and SwitchToPaper combines them with the file-level
 * printer resolution to turn a screen style into a paper one.
 */
#include "style/BaseStyles.h"

#include <cmath>

#include "base/Encoding.h"
#include "platform/ScreenPixelsPerInch.h"
#include "platform/VerInfos.h"
#include "platform/ZrPrinters.h"

namespace kbs {
namespace {

// Only RefreshPrinterResolution and SetPrinterDpi assign it, and every style shares the one value.
std::int32_t printerDpi = 360;

}  // namespace

const std::string& TBaseStyleSettings::DefaultStyleName() {
    static const std::string name = Sj("標準スタイル");
    return name;
}

const std::string& TBaseStyleSettings::DefaultFooterStr() {
    static const std::string footer = Sj("&b－ &p －&b");
    return footer;
}

std::int32_t PrinterDpi() {
    return printerDpi;
}

void SetPrinterDpi(std::int32_t dpi) {
    printerDpi = dpi;
}

void RefreshPrinterResolution() {
    TZrPrinter& printer = PrinterInfo();
    // Without a printer the previous resolution stays in use, which is 360 until something sets
    // it.
    if (!printer.HasPrinter()) {
        return;
    }
    printer.GetIndex();
    printerDpi = printer.GetResolution().X;
}

// The printer resolution cancels out, so the result is pixels / screen ppi * 25.4 rounded to
// hundredths. For example, 10 pixels at 96 ppi give 2.6458; times 100 that is 264.58, which rounds
// to 265 and is returned as 2.65.
double PixelsToMillimetres(double pixels) {
    const long double dpi = printerDpi;
    const long double screen = ScreenPixelsPerInch();
    const auto millimetres = static_cast<double>(((dpi * pixels / screen) * 25.4L) / dpi);
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(static_cast<long double>(millimetres) * 100) / 100;
}

// Every element is created anew with its change hooks, so Initialize has to run before SetDefaults
// or AssignData dereference elements_.
void TBaseStyle::Initialize() {
    TBaseOption::Initialize();
    SectionName = "Style";
    for (auto& element : elements_) {
        element = CreateElement();
    }
    Category.clear();
    DefaultIndex = -1;
}

void TBaseStyle::Finalize() {
    for (auto& element : elements_) {
        element.reset();
    }
    savedCopy_.reset();
    TBaseOption::Finalize();
}

TDataPtr<TViewInfo> TBaseStyle::CreateElement() {
    auto element = Create<TViewInfo>();
    // The hooks capture this, so an element must not outlive the style that created it.
    element->OnChanging = [this](TDataItem&, std::int32_t kind) { Changing(kind); };
    element->OnChange = [this](TDataItem&, std::int32_t kind) { Changed(kind); };
    return element;
}

void TBaseStyle::SetDefaults() {
    TBaseOption::SetDefaults();
    // Assigning a fresh settings object resets every setting at once, without notices. The element
    // defaults then follow index by index.
    static_cast<TBaseStyleSettings&>(*this) = TBaseStyleSettings();
    for (int i = 0; i < kBaseElementCount; ++i) {
        elements_[static_cast<std::size_t>(i)]->ApplyDefaults(
            BaseElementDefaults()[static_cast<std::size_t>(i)]);
    }
}

void TBaseStyle::AssignData(const TDataItem* source) {
    TBaseOption::AssignData(source);
    // A source that is not a style contributes only the base data.
    const auto* other = dynamic_cast<const TBaseStyle*>(source);
    if (other == nullptr) {
        return;
    }
    static_cast<TBaseStyleSettings&>(*this) = static_cast<const TBaseStyleSettings&>(*other);
    DefaultIndex = other->DefaultIndex;
    Category = other->Category;
    for (int i = 0; i < kBaseElementCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        elements_[k]->Assign(other->elements_[k].get());
        // Clearing after the copy resets the attributes this element does not use, even when the
        // source carried values for them.
        ClearInapplicable(i);
    }
}

bool TBaseStyle::Matches(const std::string& text) {
    return text == Name;
}

std::string TBaseStyle::GetName() {
    return Name;
}

void TBaseStyle::ParseText(const std::string& text) {
    Name = text;
}

TViewInfo* TBaseStyle::GetElement(int number) {
    // Searches linearly by element number; a number that is not in BaseElementNumbers gives
    // nullptr.
    for (int i = 0; i < kBaseElementCount; ++i) {
        if (BaseElementNumbers[static_cast<std::size_t>(i)] == number) {
            return elements_[static_cast<std::size_t>(i)].get();
        }
    }
    return nullptr;
}

// In the record, an empty font name, a negative line style or width, and clDefault colours mean
// "not used". Only those attributes are reset.
void TBaseStyle::ClearUnusedAttributes(TViewInfo& element, const TViewInfoDefault& d) {
    if (d.FontName.empty())
        element.SetFontName({});
    if (d.LineStyle < 0)
        element.SetLineStyle(-1);
    if (d.LineWidth < 0)
        element.SetLineWidth(-1.0);
    if (d.FontColor == clDefault)
        element.SetFontColor(clDefault);
    if (d.BackColor == clDefault)
        element.SetBackColor(clDefault);
    if (d.LineColor == clDefault)
        element.SetLineColor(clDefault);
}

void TBaseStyle::ClearInapplicable(int position) {
    if (position < 0 || position >= kBaseElementCount) {
        return;
    }
    const auto k = static_cast<std::size_t>(position);
    if (TViewInfo* element = GetElement(BaseElementNumbers[k])) {
        ClearUnusedAttributes(*element, BaseElementDefaults()[k]);
    }
}

void TBaseStyle::SetDefaultIndex(int index) {
    if (index == DefaultIndex) {
        return;
    }
    DefaultIndex = index;
    DefaultIndexChanged(index);
}

void TBaseStyle::DefaultIndexChanged(int /*index*/) {}

void TBaseStyle::ApplyBuiltInStyle(int /*number*/) {}

void TBaseStyle::SetFontNames(const std::string& fontName, double fontSize) {
    InUpdateBracket([&] { DoSetFontNames(fontName, fontSize); });
}

void TBaseStyle::DoSetFontNames(const std::string& fontName, double /*fontSize*/) {
    // Header and footer always take the horizontal face.
    const std::string horizontal =
        !fontName.empty() && fontName[0] == '@' ? fontName.substr(1) : fontName;
    for (int i = 0; i < kBaseElementCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!BaseElementDefaults()[k].FontName.empty()) {
            elements_[k]->SetFontName(horizontal);
        }
    }
}

void TBaseStyle::SetColors(int index, TColor value) {
    InUpdateBracket([&] { DoSetColors(index, value); });
}

void TBaseStyle::DoSetColors(int index, TColor value) {
    for (int i = 0; i < kBaseElementCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The print-range element, and elements whose default does not use colour kind index, keep
        // their colour.
        if (BaseElementNumbers[k] != kPrintRange &&
            BaseElementDefaults()[k].ColorOfKind(index) != clDefault) {
            elements_[k]->SetColorByKind(index, value);
        }
    }
}

void TBaseStyle::ConvertLineWidths(const LineWidthConversion& convert) {
    InUpdateBracket([&] { DoConvertLineWidths(convert); });
}

void TBaseStyle::DoConvertLineWidths(const LineWidthConversion& convert) {
    for (int i = 0; i < kBaseElementCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (BaseElementDefaults()[k].LineWidth >= 0) {
            // The current width is rounded to a whole number before conversion. For example, 1.4
            // becomes 1, which PixelsToMillimetres turns into 0.26 at 96 screen pixels per inch.
            elements_[k]->SetLineWidth(convert(std::nearbyint(elements_[k]->LineWidth())));
        }
    }
}

void TBaseStyle::SaveCopy() {
    SaveCopyTo(savedCopy_);
}

void TBaseStyle::RestoreCopy() {
    RestoreCopyFrom(savedCopy_);
}

void TBaseStyle::SwitchToPaper() {
    // While PaperVisible stays true, the call does nothing, so the colours and line widths are not
    // converted twice.
    if (PaperVisible) {
        return;
    }
    InUpdateBracket([&] {
        // The resolution is refreshed first because the width conversion reads it.
        RefreshPrinterResolution();
        PaperVisible = true;
        SetColors(0, 0x000000);
        SetColors(1, 0xFFFFFF);
        ConvertLineWidths(PixelsToMillimetres);
    });
}

void TBaseStyle::UpgradeFormat() {
    for (int i = 0; i < kBaseElementCount; ++i) {
        ClearInapplicable(i);
    }
}

void TBaseStyle::SetPaperSize(std::int32_t v) {
    if (v == PaperSize) {
        return;
    }
    Changing(-1);
    PaperSize = v;
    // A user size gets 100 x 148 wherever the width or height is still zero. Any other size clears
    // both.
    if (v == kUserPaperSize) {
        if (PaperWidth == 0)
            PaperWidth = 100;
        if (PaperHeight == 0)
            PaperHeight = 148;
    } else {
        PaperWidth = 0;
        PaperHeight = 0;
    }
    Changed(-1);
}

void TBaseStyle::StampVersion() {
    Version = AppVersion();
}

void TBaseStyle::SaveToFile(const std::string& fileName, const std::string& section) {
    // The version is stamped before the base save writes the settings.
    StampVersion();
    TBaseOption::SaveToFile(fileName, section);
}

}  // namespace kbs
