#pragma once

#include <string>
#include <vector>

namespace cindral {

// The asset categories of an item's Category, by index, as the interview's category lists show
// them: 18 entries, in the UK 12. The one list the interview's grids and the User Input Summary
// read.
inline const std::vector<std::string>& AssetCategoryEntries(bool uk) {
    static const std::vector<std::string> general{
        "(none)",
        "Land",
        "Land - Improvements",
        "Building",
        "Building - Apartments",
        "Building - Improvements",
        "Building - Signage",
        "Equipment - Automobiles",
        "Equipment - Manufacturing",
        "Equipment - Office/Business",
        "Equipment - Office Furniture",
        "Equipment - Store Fixtures",
        "Equipment - Other",
        "Start-up - Advertising",
        "Start-up - Deposits",
        "Start-up - Legal & Consulting Fees",
        "Start-up - Supplies",
        "Start-up - Other",
    };
    static const std::vector<std::string> british{
        "(none)",
        "Land",
        "Leasehold Long",
        "Leasehold Short",
        "Freehold Property",
        "Research & Development",
        "Plant & Machinery",
        "Motor Vehicles",
        "Fixtures, Fittings & Equipment",
        "Computer Equipment",
        "Other Equipment",
        "Other Assets",
    };
    return uk ? british : general;
}

}  // namespace cindral
