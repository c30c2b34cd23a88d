/*
 * Lists the start-up steps as name, set-up action and tear-down action, in the order they must be
 * created.
 */
#include "convert/ProgramStartUp.h"

#include "platform/CharTypes.h"
#include "platform/Holidays.h"
#include "platform/Kyurekis.h"
#include "platform/VerInfos.h"
#include "platform/ZrPrinters.h"
#include "text/StrSrch.h"
#include "text/Strs.h"

namespace kbs {
namespace {

// Both text-helper caches are emptied before InitCharTypes and again at tear-down.
void ClearHiddenCharCache() {
    HiddenChars().clear();
    HiddenCacheText().clear();
}

}  // namespace

std::vector<StartUp::Step> ProgramStartUpSteps() {
    return {
        {"search table", [] { UpperTable(); }, [] {}},
        {"text helpers",
         [] {
             // Clearing before initializing means no entries left from an earlier run of the step
             // survive.
             ClearHiddenCharCache();
             InitCharTypes();
         },
         ClearHiddenCharCache},
        {"holiday table", CreateHolidayTable, DestroyHolidayTable},
        {"today", RecordToday, [] {}},
        {"version information", CreateVerInfo, DestroyVerInfo},
        {"printer information", CreatePrinterInfo, DestroyPrinterInfo},
    };
}

}  // namespace kbs
