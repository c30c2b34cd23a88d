// The built-in styles of the editor style and the two helpers their entries share.

#include "style/BuiltInStyleEntries.h"
#include "style/EditorStyles.h"

namespace kbs {

// Runs the steps of entry `number` on this style in their order. For 0 or an unknown number no
// step runs, so only the tiling below can change.
void TEditorStyle::ApplyBuiltInStyle(int number) {
    for (const BuiltInStep& step : BuiltInStyleSteps(number)) {
        step(*this);
    }
    // Printed pages tile the way the paper is turned, whatever the entry did.
    if (PaperVisible) {
        // This runs after the steps so that no entry can leave the paper tiling out of line with
        // Orientation.
        SetPaperTileVertical(Orientation);
    }
}

// Elements whose number is set in `numbers` get mode 1 and all others get mode 0. A Select that
// ends up shown is then raised to mode 2.
void TEditorStyle::SetElementModes(const std::bitset<256>& numbers) {
    for (int number : EditorElementNumbers) {
        GetElement(number)->SetMode(numbers.test(static_cast<std::size_t>(number)) ? 1 : 0);
    }
    TViewInfo& select = *GetElement(kSelect);
    if (select.Mode() == 1) {
        select.SetMode(2);
    }
}

void TEditorStyle::PrepareForPrinting() {
    SetPaperVisible(true);
    SetPageRoll(true);
    SetLineSpace(2.5);
    SetTextLeftMargin(0);
    for (int number : EditorElementNumbers) {
        GetElement(number)->SetMode(BuiltInMode(number, {kNormal, kKeyWord}, {kSelect, kFind}));
    }
    // Every element but Find has a line width that is not negative cut to 30 percent (2.0 becomes
    // 0.6), and each colour it uses set to black. Find instead gets width 1.0 at the end.
    for (int number : EditorElementNumbers) {
        if (number != kFind) {
            TViewInfo& element = *GetElement(number);
            if (element.LineWidth() >= 0) {
                element.SetLineWidth(element.LineWidth() * 0.3);
            }
            if (element.FontColor() != clDefault) {
                element.SetFontColor(clBlack);
            }
            if (element.LineColor() != clDefault) {
                element.SetLineColor(clBlack);
            }
        }
    }
    SetColors(1, clWhite);
    GetElement(kFind)->SetLineWidth(1.0);
}

}  // namespace kbs
