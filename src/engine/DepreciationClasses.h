#pragma once

#include "model/IndexedArray.h"
#include "model/PlanRecord.h"

#include <string_view>

namespace cindral {

// How the engine treats an asset class: the balance-sheet line it sits on and how it is charged.
//   0      Other assets, charged as amortization (straight line)
//   1      Land, charged as depreciation (straight line; rate 0 for land itself)
//   above  Fixed assets, charged as depreciation (straight line; under UK rules method 3 is
//          reducing balance)
enum DepreciationMethod : Integer {
    MethodAmortized = 0,
    MethodLand = 1,
    MethodReducingBalance = 3,
    MethodFixed4 = 4,
    MethodFixed6 = 6,
};

struct DepreciationClass {
    Integer Method = MethodAmortized;
    // Share of the cost written off per month; for the UK reducing-balance classes the number
    // of years instead.
    double MonthlyRate = 0.0;
};

// The 18 asset classes, indexed by an asset line's Category 0 to 17.
using DepreciationClassTable = IndexedArray<DepreciationClass, 0, 17>;

// The UK set when countryCode is "UK", else the general set. Entries a set does not list keep
// method 0 and rate 0.
DepreciationClassTable BuildDepreciationClassTable(std::string_view countryCode);

// The class of a Category. A Category outside the table (a damaged file) counts as class 0:
// method 0, rate 0.
const DepreciationClass& ClassForCategory(const DepreciationClassTable& table, long long category);

// The balance-sheet line of an asset by its class method.
enum class AssetBucket { Other = 0, Land = 1, Fixed = 2 };
AssetBucket BucketForMethod(Integer method);

}  // namespace cindral
