/*
 * Writes imported company information into the plan state: the converted name, the title page's
 * contact text, the recorded country, and fixed values for the other company answers.
 */
#include "import/CompanyImport.h"

#include "model/Codepage.h"
#include "model/PlanDefaults.h"

namespace cindral {

void ApplyCompanyInformation(PlanState& state, const CompanyInfo& info, std::string_view countryCode) {
    PlanRecord& plan = state.Plan;
    std::string name = Utf8ToWindows1252(info.Name);
    // The cut comes after the conversion to Windows-1252, so it counts single-byte characters: a
    // 60-character name keeps its first 50.
    if (name.size() > 50) name.resize(50);
    plan.CompanyName = name;

    std::string contact = info.Address;
    if (!info.Phone.empty()) contact += "\r\n" + info.Phone;
    if (!info.Email.empty()) contact += "\r\n" + info.Email;
    // Only a real change of the contact text marks the plan changed; the other fields set here
    // never raise that flag.
    if (contact != state.TitlePageInfo) {
        state.TitlePageInfo = std::move(contact);
        state.PlanChanged = true;
    }

    plan.TaxRate = Currency::FromRaw(1500);
    // The plan now answers from the lists of the company file's country, and records it.
    plan.RecordedCountry = CountryRecordByte(countryCode);
    plan.HasEmployees = 0;
    plan.PayrollTaxRate = Currency();
    plan.CreditSalesShare = Currency();
    plan.UncollectibleShare = Currency::FromRaw(200);
    plan.CreditTerms = 2;
    plan.SpareFlag2 = 0;
    plan.OwnerDistribution = Currency();
    plan.BusinessType = countryCode == "UK" ? 4 : 7;
}

}  // namespace cindral
