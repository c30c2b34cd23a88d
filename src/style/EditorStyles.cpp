/*
 * Implements the editor style on top of the base style: shared defaults for the settings struct,
 * and overrides that carry each base operation over three string lists and 32 editor elements.
 * Initialize creates the lists and elements that the other methods dereference, so it must run
 * before them, and Finalize after them. Element position i stands for property number 56 + i. Each
 * per-element loop pairs an element with the default record at the same position, and that
 * record's leave-as-is and clDefault values decide what the bulk font, colour and line-width
 * changes may touch.
 */
#include "style/EditorStyles.h"

#include "base/Encoding.h"

namespace kbs {
namespace {

// Elements that keep their own colours when all colours of a kind are set.
bool KeepsOwnColors(int number) {
    return number == kSelect || number == kFootNote;
}

}  // namespace

const TEditorStyleSettings& TEditorStyleSettings::Defaults() {
    static const TEditorStyleSettings defaults = [] {
        TEditorStyleSettings s;
        s.ViewIndentStr = Sj("※・□■◇◆○●◎§①②③④⑤⑥⑦⑧⑨⑩");
        s.HangStr = Sj(";.､｡、。，．｣」』）〕］｝〉》】");
        s.ProhibitTopStr = Sj("]}):;?!ﾞﾟ･~・：；？！゛゜‐’”）〕］｝〉》】");
        s.ProhibitBottomStr = Sj("[{(‘“（〔［｛〈《「『【");
        s.Quote = std::string(1, '>');  // g++ 12 warns falsely (-Wrestrict) on = ">"
        s.HashiraHeader = Sj("○●◎□■△▲◇◆");
        s.SerifuHeader = Sj("「");
        s.SerifuFooter = Sj("」");
        return s;
    }();
    return defaults;
}

const std::string& TEditorStyleSettings::DefaultHeadingStrs() {
    static const std::string text = Sj("□,■,○,●,◎,△,▲,◇,◆,§");
    return text;
}

void TEditorStyle::Initialize() {
    TBaseStyle::Initialize();
    exts_ = std::make_unique<StringList>();
    headingStrs_ = CreateStringList();
    keyWordStrs_ = CreateStringList();
    for (auto& element : editorElements_) {
        element = CreateElement();
    }
}

void TEditorStyle::Finalize() {
    exts_.reset();
    headingStrs_.reset();
    keyWordStrs_.reset();
    savedCopy_.reset();
    for (auto& element : editorElements_) {
        element.reset();
    }
    TBaseStyle::Finalize();
}

void TEditorStyle::SetDefaults() {
    TBaseStyle::SetDefaults();
    SetPaperTileVertical(false);
    // Assigning through the settings base replaces all the editor settings in one step; the lists
    // and the elements follow.
    static_cast<TEditorStyleSettings&>(*this) = Defaults();
    exts_->Clear();
    keyWordStrs_->Clear();
    headingStrs_->SetCommaText(DefaultHeadingStrs());
    for (std::size_t i = 0; i < kEditorElementCount; ++i) {
        EditorElement(i).ApplyDefaults(EditorDefault(i));
    }
}

void TEditorStyle::AssignData(const TDataItem* source) {
    TBaseStyle::AssignData(source);
    const auto* other = dynamic_cast<const TEditorStyle*>(source);
    if (other == nullptr) {
        return;
    }
    // Copies only the editor's own settings, since the base part was copied above; a source that
    // is not an editor style stops after that copy.
    static_cast<TEditorStyleSettings&>(*this) = static_cast<const TEditorStyleSettings&>(*other);
    exts_->Assign(*other->exts_);
    headingStrs_->Assign(*other->headingStrs_);
    keyWordStrs_->Assign(*other->keyWordStrs_);
    for (std::size_t i = 0; i < kEditorElementCount; ++i) {
        EditorElement(i).Assign(other->editorElements_[i].get());
        // Each copied element then goes through ClearInapplicable with its own default record.
        ClearInapplicable(static_cast<int>(i));
    }
}

// Keeps the page tiling in step with the writing direction whenever a change goes out.
void TEditorStyle::Changed(std::int32_t kind) {
    if (!CanNotify()) {
        return;
    }
    // The tiling is set while the style is not ready, and then one Changed of the caller's kind
    // goes out. Example: Vertical with hidden paper gives vertical tiling off and horizontal
    // reverse on.
    SetReady(false);
    if (!PaperVisible) {
        SetPaperTileVertical(!Vertical);
    }
    SetPaperTileHReverse(Vertical);
    SetReady(true);
    TBaseStyle::Changed(kind);
}

long double TEditorStyle::GetSortValue() {
    if (Owner() != nullptr && Owner()->UseCountOrdering()) {
        // Use count outweighs the index: index 3 with UseCount 2 gives 2003, above index 5 with
        // UseCount 1 at 1005.
        return GetIndex() + 1000.0L * UseCount;
    }
    return DefaultIndex;
}

TViewInfo* TEditorStyle::GetElement(int number) {
    // Numbers 56 to 87 map to positions 0 to 31, so kSerifu (61) is position 5; any other number
    // goes to the base style.
    if (number >= kFirstEditorElement && number < kFirstEditorElement + kEditorElementCount) {
        return editorElements_[static_cast<std::size_t>(number - kFirstEditorElement)].get();
    }
    return TBaseStyle::GetElement(number);
}

void TEditorStyle::ClearInapplicable(int position) {
    if (position >= 0 && position < kEditorElementCount) {
        const auto k = static_cast<std::size_t>(position);
        ClearUnusedAttributes(EditorElement(k), EditorDefault(k));
    }
}

void TEditorStyle::DoSetFontNames(const std::string& fontName, double fontSize) {
    TBaseStyle::DoSetFontNames(fontName, fontSize);
    for (std::size_t i = 0; i < kEditorElementCount; ++i) {
        // Only elements whose default names a face, or gives a size, take the new face or size.
        if (!EditorDefault(i).FontName.empty()) {
            EditorElement(i).SetFontName(fontName);
        }
        if (EditorDefault(i).FontSize > 0) {
            EditorElement(i).SetFontSize(fontSize);
        }
    }
}

void TEditorStyle::DoSetColors(int index, TColor value) {
    TBaseStyle::DoSetColors(index, value);
    for (std::size_t i = 0; i < kEditorElementCount; ++i) {
        // Kind 0, 1 or 2 picks the text, background or line colour. Elements whose default marks
        // that colour clDefault are skipped, as are kSelect and kFootNote.
        if (!KeepsOwnColors(EditorElementNumbers[i]) &&
            EditorDefault(i).ColorOfKind(index) != clDefault) {
            EditorElement(i).SetColorByKind(index, value);
        }
    }
}

void TEditorStyle::DoConvertLineWidths(const LineWidthConversion& convert) {
    TBaseStyle::DoConvertLineWidths(convert);
    for (std::size_t i = 0; i < kEditorElementCount; ++i) {
        // A negative default width marks the line as not applicable, so that width is not
        // converted.
        if (EditorDefault(i).LineWidth >= 0) {
            EditorElement(i).SetLineWidth(convert(EditorElement(i).LineWidth()));
        }
    }
}

void TEditorStyle::DefaultIndexChanged(int index) {
    if (index >= 0 && index < kBuiltInStyleCount) {
        SetName(BuiltInStyleNames()[static_cast<std::size_t>(index)]);
    }
}

void TEditorStyle::SaveCopy() {
    SaveCopyTo(savedCopy_);
}

void TEditorStyle::RestoreCopy() {
    RestoreCopyFrom(savedCopy_);
}

void TEditorStyle::SwitchToPaper() {
    // Lengths are converted only while paper is not yet visible, so a repeated call does not
    // convert them twice; AntiArius and the five modes are reset on every call.
    if (!PaperVisible) {
        TBaseStyle::SwitchToPaper();
        for (double* length :
             {&LineSpace, &ColumnSpace, &TextLeftMargin, &TextRightMargin, &PartationMargin}) {
            *length = PixelsToMillimetres(*length);
        }
    }
    AntiArius = 1;
    for (int number : {kCaretLine, kCaretLineInfo, kReturn, kTab, kEof}) {
        GetElement(number)->SetMode(-1);
    }
}

// After the upgrade every unused attribute is cleared and the dialogue element is a copy of
// normal text, switched off.
void TEditorStyle::UpgradeFormat() {
    TBaseStyle::UpgradeFormat();
    // Unused attributes are cleared first, so the serifu copy below takes normal text's attributes
    // as they stand after clearing.
    for (int i = 0; i < kEditorElementCount; ++i) {
        ClearInapplicable(i);
    }
    TViewInfo& serifu = *GetElement(kSerifu);
    serifu.Assign(GetElement(kNormal));
    serifu.SetMode(0);
}

}  // namespace kbs
