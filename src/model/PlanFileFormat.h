#pragma once

#include "model/AccountRows.h"
#include "model/Outline.h"
#include "model/PlanRecord.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace cindral {

// The plan file (".bp1"): block 1, the account rows, from offset 0; block 2, the plan record,
// whose first byte (the plan mark) is 1; block 3, the optional outline block. No header, no
// version and no checksum: the mark is the only identification.
inline constexpr std::size_t PlanRecordOffset = AccountRowTable::FileSize;                  // 48,300
inline constexpr std::size_t OutlineBlockOffset = PlanRecordOffset + PlanRecord::FileSize;  // 82,592
static_assert(PlanRecordOffset == PlanRecord::FileOffset);

// A plan file read into temporaries. Outline is empty when the file has no outline block (the
// plan then gets the default outline).
struct PlanFileContent {
    std::unique_ptr<AccountRowTable> Accounts = std::make_unique<AccountRowTable>();
    std::unique_ptr<PlanRecord> Plan = std::make_unique<PlanRecord>();
    std::optional<OutlineBlock> Outline;
};

// Reads and checks a whole plan file image. Throws cindral::Error, with a message for the
// user, for a file shorter than the two records, a mark other than 1, an index out of its
// range (see CheckPlanRanges) or a damaged outline block.
PlanFileContent DecodePlanFile(std::string_view bytes);

// Blocks 1 and 2, 82,592 bytes.
std::string EncodePlanBlocks(const AccountRowTable& accounts, const PlanRecord& plan);

// Checks the values that the program uses as indexes into its lists and tables: asset classes
// (0 to 17), purchase and loan months (0 to 36), loan types (0, 1), expense types (0 to 2),
// account types (0 to 17), sheet rows (0 to 20), the start month (1 to 12), the year button
// (0 to 4), the list answers and the last question and page. Throws cindral::Error naming the
// first value out of range.
void CheckPlanRanges(const PlanRecord& plan, const AccountRowTable& accounts);

}  // namespace cindral
