#include "interview/company/CountryAnswers.h"

#include "interview/company/CompanyRules.h"
#include "model/AssetCategories.h"
#include "model/Codepage.h"
#include "model/PlanDefaults.h"

#include <array>
#include <iomanip>
#include <sstream>

namespace cindral {
namespace {

// General list (18 entries) to UK list (12 entries), by meaning.
constexpr std::array<int, 18> kGeneralToUkCategory{
    0,   // (none)
    1,   // Land
    4,   // Land - Improvements: Freehold Property
    4,   // Building: Freehold Property
    4,   // Building - Apartments: Freehold Property
    4,   // Building - Improvements: Freehold Property
    8,   // Building - Signage: Fixtures, Fittings & Equipment
    7,   // Equipment - Automobiles: Motor Vehicles
    6,   // Equipment - Manufacturing: Plant & Machinery
    8,   // Equipment - Office/Business: Fixtures, Fittings & Equipment
    8,   // Equipment - Office Furniture: Fixtures, Fittings & Equipment
    8,   // Equipment - Store Fixtures: Fixtures, Fittings & Equipment
    10,  // Equipment - Other: Other Equipment
    11,  // Start-up - Advertising: Other Assets
    11,  // Start-up - Deposits: Other Assets
    11,  // Start-up - Legal & Consulting Fees: Other Assets
    11,  // Start-up - Supplies: Other Assets
    11,  // Start-up - Other: Other Assets
};

// UK list to general list, by meaning.
constexpr std::array<int, 12> kUkToGeneralCategory{
    0,   // (none)
    1,   // Land
    3,   // Leasehold Long: Building
    5,   // Leasehold Short: Building - Improvements
    3,   // Freehold Property: Building
    17,  // Research & Development: Start-up - Other
    8,   // Plant & Machinery: Equipment - Manufacturing
    7,   // Motor Vehicles: Equipment - Automobiles
    10,  // Fixtures, Fittings & Equipment: Equipment - Office Furniture
    9,   // Computer Equipment: Equipment - Office/Business
    12,  // Other Equipment: Equipment - Other
    17,  // Other Assets: Start-up - Other
};

// US tax forms to UK company types.
constexpr std::array<int, 8> kTaxFormToCompanyType{
    0,  // Form 1120 (C Corporation): Limited Company
    0,  // Form 1120s (S Corporation): Limited Company
    1,  // Form 1065 (Partnership): Partnership
    3,  // Form 990 (Exempt Organization): Not for Profit Organisation
    3,  // Form 990-PF (Ret of Priv Foundn): Not for Profit Organisation
    3,  // Form 990-T (Bus Tx Ret): Not for Profit Organisation
    2,  // Form 1040 (Sole Proprietor): Sole Trader
    4,  // <Other/None>
};

// UK company types to US tax forms.
constexpr std::array<int, 5> kCompanyTypeToTaxForm{
    0,  // Limited Company: Form 1120 (C Corporation)
    2,  // Partnership: Form 1065 (Partnership)
    6,  // Sole Trader: Form 1040 (Sole Proprietor)
    3,  // Not for Profit Organisation: Form 990 (Exempt Organization)
    7,  // <Other/None>
};

template <std::size_t N>
int Lookup(const std::array<int, N>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : -1;
}

std::string Percent(Currency fraction) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(0) << fraction.ToDouble() * 100.0 << " %";
    return out.str();
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

int CarriedAssetCategory(int category, bool fromUk, bool toUk) {
    if (fromUk == toUk) {
        return category >= 0 && static_cast<std::size_t>(category) < AssetCategoryEntries(fromUk).size() ? category
                                                                                                         : -1;
    }
    return fromUk ? Lookup(kUkToGeneralCategory, category) : Lookup(kGeneralToUkCategory, category);
}

int CarriedBusinessType(int businessType, bool fromUk, bool toUk) {
    if (fromUk == toUk) {
        return businessType >= 0 && static_cast<std::size_t>(businessType) < BusinessTypeList(fromUk).size()
                   ? businessType
                   : -1;
    }
    return fromUk ? Lookup(kCompanyTypeToTaxForm, businessType) : Lookup(kTaxFormToCompanyType, businessType);
}

CarriedAnswers CarryAnswersToCountry(PlanRecord& plan, std::string_view from, std::string_view to) {
    CarriedAnswers carried;
    const bool fromUk = from == "UK";
    const bool toUk = to == "UK";
    if (fromUk == toUk) return carried;

    const auto carryLine = [&](AssetLine& line, const char* list, int number) {
        // The summary lines of the balances transferred in keep their own classes.
        if (line.Category == 0 || IsTransferredInSummaryLine(line)) return;
        const int category = CarriedAssetCategory(line.Category, fromUk, toUk);
        if (category == line.Category) return;
        carried.Changed = true;
        if (category >= 0) {
            line.Category = static_cast<Byte>(category);
            return;
        }
        line.Category = 0;
        const std::string name = Windows1252ToUtf8(line.Description.Trimmed());
        carried.NeedChoice.push_back(
            "Asset " + (name.empty() ? std::string(list) + " line " + std::to_string(number) : Quoted(name)) +
            ": choose its category.");
    };
    for (int i = 1; i <= 20; ++i) carryLine(plan.ItemsTransferredIn[i], "transferred in", i);
    for (int i = 1; i <= 20; ++i) carryLine(plan.ItemsPurchased[i], "bought at the start", i);
    for (int i = 1; i <= 20; ++i) carryLine(plan.ItemsPurchasedDuringOp[i], "bought during the projection", i);

    const int oldType = plan.BusinessType;
    int type = CarriedBusinessType(oldType, fromUk, toUk);
    const std::vector<std::string>& types = BusinessTypeList(toUk);
    if (type < 0) {
        type = static_cast<int>(types.size()) - 1;
        carried.NeedChoice.push_back("Company type: choose the one that fits.");
    }
    if (type != oldType) {
        carried.Changed = true;
        plan.BusinessType = static_cast<Integer>(type);
    }
    if (AsksTaxRate(type, toUk) && !AsksTaxRate(oldType, fromUk)) {
        plan.TaxRate = DefaultTaxRate(type, toUk);
        carried.Changed = true;
        carried.NeedChoice.push_back("Income tax rate: a " + types[static_cast<std::size_t>(type)] +
                                     " pays income tax here; the rate is now " + Percent(plan.TaxRate) + ". Check it.");
    }
    return carried;
}

std::string CarriedAnswersMessage(const CarriedAnswers& carried, std::string_view to) {
    if (carried.NeedChoice.empty()) return {};
    std::string text = "The plan now answers from the lists of " +
                       std::string(to == "UK"   ? "the United Kingdom"
                                   : to == "CA" ? "Canada"
                                                : "the United States") +
                       ". These answers need a new choice before the figures are right:\n";
    for (const std::string& line : carried.NeedChoice) text += "\n- " + line;
    return text;
}

}  // namespace cindral
