#pragma once

#include "model/PlanRecord.h"

namespace cindral {

// Empties lines and lists of assets and loans: blank descriptions and zero amounts; the lines
// of the projection lists go back to month 1.
void ClearAssetLine(AssetLine& line);
void ClearLoanLine(LoanLine& line);
void ClearAssetList(IndexedArray<AssetLine, 1, 20>& list);
void ClearLoanList(IndexedArray<LoanLine, 1, 20>& list);
void ClearProjectionAssetList(IndexedArray<ProjectionAssetLine, 1, 20>& list);
void ClearProjectionLoanList(IndexedArray<ProjectionLoanLine, 1, 20>& list);

// Sets the start-up and operations interview's answers back to those of a new plan: resume at
// page 1; no inventory, supplier terms, inventory payables, line of credit, minimum cash or
// cash investment; assets and loans carried over, bought and financed at the start (asked with
// "Yes"), none during the projection; every asset and loan list empty; no yearly estimates.
void ResetInterviewAnswers(PlanRecord& plan);

}  // namespace cindral
