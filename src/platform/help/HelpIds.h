// Help context ids: every id a window, page, dialog or table passes to the help window, by
// name. The help map (data/help/map.txt) gives each its page. The data tests read this list:
// every id here has a page, every id of the map has a name here, and no help id is written as
// a number anywhere else in src/ (0, no topic, is not an id). Write one constant a line.
#pragma once

namespace cindral::help {

inline constexpr int kWelcome = 1;
inline constexpr int kExpenseRowProperties = 4;
inline constexpr int kContactInformation = 5;
inline constexpr int kCompanyComplete = 6;
inline constexpr int kCompanyWelcome = 7;
inline constexpr int kCompanyName = 8;
inline constexpr int kStartDate = 9;
inline constexpr int kTaxForm = 10;
inline constexpr int kAmortizationEstimate = 11;
inline constexpr int kSalesOnCredit = 13;
inline constexpr int kUncollectibleSales = 14;
inline constexpr int kCreditTerms = 15;
inline constexpr int kLineOfCredit = 16;
inline constexpr int kOwnerDistribution = 18;
inline constexpr int kTaxRate = 19;
inline constexpr int kIncomeSheet = 21;
inline constexpr int kAdditionalLoans = 22;
inline constexpr int kExpenseSheet = 24;
inline constexpr int kInterviewWelcome = 27;
inline constexpr int kLongTermLoans = 32;
inline constexpr int kMaintainInventory = 33;
inline constexpr int kFixedInventoryLevel = 34;
inline constexpr int kInventoryLevel = 36;
inline constexpr int kCashInvestment = 44;
inline constexpr int kProjectionPurchases = 48;
inline constexpr int kProjectionLoans = 49;
inline constexpr int kInterviewComplete = 56;
inline constexpr int kPlanIntroduction = 63;
inline constexpr int kInsertGraph = 65;
inline constexpr int kIncomeProjectionReport = 72;
inline constexpr int kExpenseProjectionReport = 73;
inline constexpr int kBeginningBalanceSheet = 74;
inline constexpr int kProfitAndLoss = 75;
inline constexpr int kBalanceSheet = 76;
inline constexpr int kCashPlan = 77;
inline constexpr int kInputSummary = 79;
inline constexpr int kExpenseProjectionChart = 82;
inline constexpr int kProfitAndLossChart = 83;
inline constexpr int kFinancialPositionChart = 84;
inline constexpr int kBreakEvenIncomeChart = 86;
inline constexpr int kCashSummaryChart = 87;
inline constexpr int kIncomeByCategoryChart = 88;
inline constexpr int kExpensesByCategoryChart = 89;
inline constexpr int kPrintOptions = 90;
inline constexpr int kCharts = 91;
inline constexpr int kIncomeProjectionChart = 101;
inline constexpr int kBeginningAssets = 106;
inline constexpr int kMinimumBankBalance = 107;
inline constexpr int kSupplierTerms = 109;
inline constexpr int kDepreciationEstimate = 110;
inline constexpr int kBeginningPurchases = 111;
inline constexpr int kVendorFinancing = 112;
inline constexpr int kBeginningLiabilities = 113;
inline constexpr int kLineOfCreditCards = 115;
inline constexpr int kInsertReport = 118;
inline constexpr int kSpelling = 119;
inline constexpr int kBreakEvenCashChart = 121;
inline constexpr int kRatioAnalysis = 188;
inline constexpr int kInsertPicture = 210;
inline constexpr int kIncomeRowProperties = 329;
inline constexpr int kFunctionsDialog = 401;
inline constexpr int kImportWizard = 402;
inline constexpr int kReportPrintOptions = 403;
inline constexpr int kPlanEditor = 404;
inline constexpr int kPlanBinder = 405;
// Installing a PDF viewer from the distribution.
inline constexpr int kPdfViewer = 406;

}  // namespace cindral::help
