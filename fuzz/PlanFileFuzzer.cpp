// Feeds damaged and hostile plan files to the plan file reader, the outline block reader and the
// older plan mapping. The first byte picks what the rest is:
//   0  an outline block following two valid records
//   1  a whole plan file
//   2  four bytes of offset and bytes laid over a valid plan file at that offset
//   3  bytes laid over an older plan record, the rest as its outline block
// Whatever is accepted must read back the same after it is written again.
#include "model/Clock.h"
#include "model/Error.h"
#include "model/OldPlanFile.h"
#include "model/OutlineBlock.h"
#include "model/PlanDefaults.h"
#include "model/PlanFileFormat.h"
#include "model/RecordIO.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace cindral;

const std::string& ValidPlanBlocks() {
    static const std::string blocks = [] {
        auto state = MakePlanState();
        ResetPlanToDefaults(*state, "", FixedClock(CalendarDate{2026, 12, 31}));
        return EncodePlanBlocks(state->Accounts, state->Plan);
    }();
    return blocks;
}

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

void CheckPlanFile(std::string_view image) {
    PlanFileContent content;
    try {
        content = DecodePlanFile(image);
    } catch (const Error&) {
        return;
    }
    Require(EncodePlanBlocks(*content.Accounts, *content.Plan) == image.substr(0, OutlineBlockOffset));
    if (!content.Outline) return;
    // Writing keeps every text and topic; flags other than -1 and 0 come back as -1, after which
    // the block reads and writes unchanged.
    const OutlineBlock once = ParseOutlineBlock(EncodeOutlineBlock(*content.Outline));
    Require(once.Topics == content.Outline->Topics && once.AppendixText == content.Outline->AppendixText &&
            once.TitlePageInfo == content.Outline->TitlePageInfo &&
            once.Sections.size() == content.Outline->Sections.size());
    Require(EncodeOutlineBlock(ParseOutlineBlock(EncodeOutlineBlock(once))) == EncodeOutlineBlock(once));
}

void CheckOldPlan(std::string_view input) {
    auto record = std::make_unique<OldPlanRecord>();
    std::string bytes = EncodeRecord(*record);
    bytes.replace(0, std::min(input.size(), bytes.size()), input.substr(0, bytes.size()));
    if (input.size() > bytes.size()) bytes.append(input.substr(bytes.size()));
    try {
        ByteReader in(bytes);
        ReadRecord(in, *record);
        (void)ParseOutlineBlock(CopyOldOutlineBlock(bytes));
    } catch (const Error&) {
    }
    auto state = MakePlanState();
    ResetPlanToDefaults(*state, "", FixedClock(CalendarDate{2026, 12, 31}));
    const AssetClassLookup classes = [](int category) {
        if (category < 0 || category > 17) throw std::out_of_range("class");
        return AssetClassRate{static_cast<Integer>(category % 4), category == 0 ? 0.0 : 1.0 / (12 * category)};
    };
    MapOldPlanRecord(*record, state->Plan, state->Accounts, ConversionRules{"", classes});
    try {
        CheckPlanRanges(state->Plan, state->Accounts);
    } catch (const Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            CheckPlanFile(ValidPlanBlocks() + std::string(input));
            break;
        case 1:
            CheckPlanFile(input);
            break;
        case 2: {
            if (input.size() < 4) return 0;
            std::string image = ValidPlanBlocks();
            std::size_t at = 0;
            for (int i = 0; i < 4; ++i) at = (at << 8) | static_cast<unsigned char>(input[static_cast<std::size_t>(i)]);
            at %= image.size();
            const std::string_view patch = input.substr(4);
            image.replace(at, std::min(patch.size(), image.size() - at), patch.substr(0, image.size() - at));
            if (patch.size() > image.size() - at) image.append(patch.substr(image.size() - at));
            CheckPlanFile(image);
            break;
        }
        default:
            CheckOldPlan(input);
            break;
    }
    return 0;
}
