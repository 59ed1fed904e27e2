#include "engine/DepreciationClasses.h"

namespace cindral {

namespace {

struct ClassEntry {
    int Category;
    Integer Method;
    double MonthlyRate;
};

constexpr double Months(double n) {
    return 1.0 / n;
}

constexpr ClassEntry kGeneralSet[] = {
    {1, MethodLand, 0.0},                     // Land
    {2, MethodLand, Months(180)},             // Land - Improvements
    {3, MethodFixed6, Months(468)},           // Building
    {4, MethodFixed6, Months(354)},           // Building - Apartments
    {5, MethodFixed6, Months(468)},           // Building - Improvements
    {6, MethodFixed6, Months(180)},           // Building - Signage
    {7, MethodReducingBalance, Months(60)},   // Equipment - Automobiles
    {8, MethodReducingBalance, Months(60)},   // Equipment - Manufacturing
    {9, MethodReducingBalance, Months(60)},   // Equipment - Office/Business
    {10, MethodFixed4, Months(84)},           // Equipment - Office Furniture
    {11, MethodFixed4, Months(84)},           // Equipment - Store Fixtures
    {12, MethodReducingBalance, Months(60)},  // Equipment - Other
    {13, MethodAmortized, Months(60)},        // Start-up - Advertising
    {14, MethodAmortized, 0.0},               // Start-up - Deposits
    {15, MethodAmortized, Months(60)},        // Start-up - Legal & Consulting Fees
    {16, MethodAmortized, Months(60)},        // Start-up - Supplies
    {17, MethodAmortized, Months(60)},        // Start-up - Other
};

constexpr ClassEntry kUkSet[] = {
    {1, MethodLand, 0.0},               // Land
    {2, MethodLand, Months(600)},       // Leasehold Long
    {3, MethodLand, Months(120)},       // Leasehold Short
    {4, MethodLand, Months(300)},       // Freehold Property
    {5, MethodAmortized, Months(60)},   // Research & Development
    {6, MethodReducingBalance, 5.0},    // Plant & Machinery (years)
    {7, MethodReducingBalance, 5.0},    // Motor Vehicles (years)
    {8, MethodFixed4, Months(60)},      // Fixtures, Fittings & Equipment
    {9, MethodFixed4, Months(36)},      // Computer Equipment
    {10, MethodFixed4, Months(60)},     // Other Equipment
    {11, MethodAmortized, Months(60)},  // Other Assets
};

template <std::size_t N>
void Apply(DepreciationClassTable& table, const ClassEntry (&set)[N]) {
    for (const ClassEntry& e : set) table[e.Category] = DepreciationClass{e.Method, e.MonthlyRate};
}

}  // namespace

DepreciationClassTable BuildDepreciationClassTable(std::string_view countryCode) {
    DepreciationClassTable table;
    if (countryCode == "UK") {
        Apply(table, kUkSet);
    } else {
        Apply(table, kGeneralSet);
    }
    return table;
}

const DepreciationClass& ClassForCategory(const DepreciationClassTable& table, long long category) {
    return table[DepreciationClassTable::InRange(category) ? category : 0];
}

AssetBucket BucketForMethod(Integer method) {
    if (method == MethodLand) return AssetBucket::Land;
    if (method > MethodLand) return AssetBucket::Fixed;
    return AssetBucket::Other;
}

}  // namespace cindral
