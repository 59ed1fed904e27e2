// The sheets' text readers and block operations on any input: every text ends in a number or a
// refusal, and a block operation either changes nothing or leaves every cell within its range.
#include "sheets/logic/BlockOperations.h"
#include "sheets/logic/ProgramNumbers.h"
#include "sheets/logic/RowProperties.h"
#include "sheets/logic/SheetFunctions.h"
#include "sheets/logic/SheetHeaders.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace cindral;

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

int Small(std::uint8_t b, int lo, int hi) {
    return lo + b % (hi - lo + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // The readers of typed text.
    if (const auto amount = ParseProgramAmount(text)) (void)FormatTwoDecimals(*amount, true);
    const MonthCellText cell = ParseMonthCellText(text);
    Check(!cell.Valid || !cell.Cell || InSheetCellRange(*cell.Cell));
    if (const auto percent = ReadPercentBox(text)) Check(*percent >= -999 && *percent <= 999);
    (void)CheckCostText(text, true);
    (void)CheckCostText(text, false);
    (void)DescriptionFromHeader(text);

    // A block operation over cells, bounds and a percentage taken from the input.
    if (size < 6) return 0;
    SheetValues values;
    std::size_t at = 6;
    for (int r = 1; r <= SheetRowCount && at + 4 <= size; ++r) {
        for (int c = 1; c <= ForecastMonths && at + 4 <= size; ++c, at += 4) {
            const auto raw = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
                static_cast<std::uint32_t>(data[at + 2]) << 16 | static_cast<std::uint32_t>(data[at + 3]) << 24);
            if (raw % 7 == 0) continue;  // some cells empty
            values.At(r, c) = raw % (SheetCellMax + 1);
        }
    }
    const BlockBounds block{Small(data[0], -1, 22), Small(data[1], -1, 22), Small(data[2], -1, 38),
                            Small(data[3], -1, 38)};
    const int percent = Small(data[4], -999, 999) * (data[5] % 2 == 0 ? 1 : -1) / 3;
    const SheetValues before = values;
    const BlockOpResult result =
        (data[5] & 2) != 0 ? SheetGrowthFill(values, block, percent) : SheetPercentChange(values, block, percent);
    if (result.Refused) Check(values == before);
    for (int r = 1; r <= SheetRowCount; ++r) {
        for (int c = 1; c <= ForecastMonths; ++c) {
            const SheetCell& v = values.At(r, c);
            Check(!v || InSheetCellRange(*v));
        }
    }
    return 0;
}
