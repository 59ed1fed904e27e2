#pragma once

#include "model/PlanRecord.h"

namespace cindral {

// The plan's document flags, kept in PlanRecord::PlanOptions (-1 yes, 0 no; entries 5 to 49
// unused). Every reader and writer goes through these, so that each flag is read one way.

// Entries 1 to 3, the front pages of the bound plan: yes only when the value, made whole, is
// -1. The print selection dialog shows its boxes by the same reading, so that what it shows
// is what the binding puts in front.
inline bool NonDisclosurePageWanted(const PlanRecord& plan) {
    return plan.PlanOptions[1].RoundToWhole() == -1;
}
inline bool TitlePageWanted(const PlanRecord& plan) {
    return plan.PlanOptions[2].RoundToWhole() == -1;
}
inline bool ContentsPageWanted(const PlanRecord& plan) {
    return plan.PlanOptions[3].RoundToWhole() == -1;
}
// Entry 4: the bound plan ends with the Appendix; yes when not zero.
inline bool AppendixWanted(const PlanRecord& plan) {
    return !plan.PlanOptions[4].IsZero();
}
// Writes entries 1 to 4 as -1 or 0.
inline void SetDocumentParts(PlanRecord& plan, bool nonDisclosure, bool title, bool contents, bool appendix) {
    plan.PlanOptions[1] = nonDisclosure ? CurrencyTrue : Currency();
    plan.PlanOptions[2] = title ? CurrencyTrue : Currency();
    plan.PlanOptions[3] = contents ? CurrencyTrue : Currency();
    plan.PlanOptions[4] = appendix ? CurrencyTrue : Currency();
}

// Entry 50: the plan tab shows the plan introduction instead of the editor; yes when not zero.
inline bool PlanIntroductionShown(const PlanRecord& plan) {
    return !plan.PlanOptions[50].IsZero();
}
inline void SetPlanIntroductionShown(PlanRecord& plan, bool shown) {
    plan.PlanOptions[50] = shown ? CurrencyTrue : Currency();
}

}  // namespace cindral
