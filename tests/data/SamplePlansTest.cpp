// The sample plans' descriptions: each builds into a complete plan whose answers hang together,
// and a description the builder cannot take is refused with the line at fault.
#include "DataFiles.h"
#include "SampleSources.h"

#include "SamplePlan.h"

#include "engine/LoanMath.h"
#include "model/AccountRows.h"
#include "model/DefaultOutline.h"
#include "model/Error.h"
#include "model/ObjectDescriptor.h"
#include "plan/logic/PlanObjects.h"
#include "platform/richtext/rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

namespace cindral::testing {
namespace {

using samples::BuildSamplePlan;

// The annuity payment, worked out here independently of the engine.
double StandardPayment(double amount, double percentPerYear, int months) {
    // Turns the yearly percent into a monthly fraction: 12 gives 0.01. With 100 borrowed at 5% for
    // 12 months, r is about 0.0041667 and the payment works out to about 8.5607, which rounds to
    // the 8.56 used in the vendor financing case further down.
    const double r = percentPerYear / 1200.0;
    // A zero rate takes the plain division branch, because the annuity formula would give 0/0
    // there. For example, 1200 at 0% over 12 months pays 100 a month.
    return r == 0 ? amount / months : amount * r / (1.0 - std::pow(1.0 + r, -months));
}

// Checks one financing line against its amount, rate and term, both with the formula above and
// with the interview's own check.
void ExpectLoanAgrees(const LoanLine& loan) {
    // Blank lines and lines whose LoanType is not 0 are skipped, so unused slots and other loan
    // types never reach the payment check.
    if (loan.Description.IsBlank() || loan.LoanType != 0) return;
    const double exact = StandardPayment(loan.Amount.ToDouble(), loan.Rate.ToDouble(), loan.Term);
    const double given = loan.Payment.ToDouble();
    const double diff = std::abs(exact - given);
    // A payment passes if it is within half a unit of the exact one, or within 1% of the given
    // payment. For example, given 2000 against an exact 2015 differs by 15, but 15/2000 = 0.0075
    // still passes.
    EXPECT_TRUE(diff < 0.5 || diff / given <= 0.01) << loan.Description.Trimmed() << ": " << given << " vs " << exact;
    // The check the interview's loan pages make before they let the user go on.
    EXPECT_TRUE(CheckLoanPayment(loan.Amount, loan.Rate, loan.Term, loan.Payment)) << loan.Description.Trimmed();
}

// Each description must build a plan that is complete as the program expects a finished one: its
// wizards done, a start year set, and enough income and expense categories.
TEST(SamplePlans, EachDescriptionBuildsACompletePlan) {
    for (const auto& name : kSampleDescriptions) {
        SCOPED_TRACE(name);
        const auto sample = BuildSample(name);
        const PlanRecord& p = sample.State->Plan;
        EXPECT_FALSE(sample.FileName.empty());
        EXPECT_FALSE(p.CompanyName.IsBlank());
        // The title page information must hold at least one CRLF pair.
        EXPECT_NE(sample.State->TitlePageInfo.find("\r\n"), std::string::npos);
        EXPECT_EQ(p.InterviewImportDone, 1);
        EXPECT_EQ(p.SalesWizardDone, 1);
        EXPECT_EQ(p.ExpenseWizardDone, 1);
        EXPECT_EQ(p.StartYear, 2026);
        // The built state's snapshot must equal the plan itself.
        EXPECT_EQ(sample.State->Snapshot, p);

        int income = 0, expense = 0;
        // Category slots are read from 1 to 20, so element 0 of each array is never looked at
        // here.
        for (int i = 1; i <= 20; ++i) {
            const SalesCategory& s = p.SalesCategories[i];
            if (!s.Description.IsBlank()) {
                ++income;
                // Every used income category must carry InDollars -1, a unit price of 1, and a
                // zero Blank flag in each of its 36 months.
                EXPECT_EQ(s.InDollars, -1);
                EXPECT_EQ(s.UnitPrice, Currency::FromWhole(1));
                for (int m = 1; m <= 36; ++m) EXPECT_EQ(s.Blank[m], 0);
            }
            if (!p.ExpenseCategories[i].Description.IsBlank()) ++expense;
        }
        // Empty slots do not count: only categories with a description add to these totals.
        EXPECT_GE(income, 3);
        EXPECT_GE(expense, 8);
    }
}

// All four financing arrays are walked over slots 1 to 20, and each line goes through
// ExpectLoanAgrees.
TEST(SamplePlans, LoansPaymentsAgreeWithAmountRateAndTerm) {
    for (const auto& name : kSampleDescriptions) {
        SCOPED_TRACE(name);
        const auto sample = BuildSample(name);
        const PlanRecord& p = sample.State->Plan;
        for (int i = 1; i <= 20; ++i) {
            ExpectLoanAgrees(p.VendorFinancing[i]);
            ExpectLoanAgrees(p.AdditionalFinancing[i]);
            ExpectLoanAgrees(p.LoansTransferredIn[i]);
            ExpectLoanAgrees(p.FinancingDuringOp[i]);
        }
    }
}

// The cash at the start, worked out the simple way: investment, bank balances and start-up loans,
// less the start-up purchases and any opening stock paid in cash. A sample should open with at
// least its minimum bank balance, not on the line of credit.
TEST(SamplePlans, StartUpMoneyCoversPurchasesAndTheMinimumBalance) {
    for (const auto& name : kSampleDescriptions) {
        SCOPED_TRACE(name);
        const auto sample = BuildSample(name);
        const PlanRecord& p = sample.State->Plan;
        // The bank balances come back as whole units and are turned into Currency before they are
        // added to the cash investment.
        Currency cash =
            p.CashInvestment + Currency::FromWhole(SumBalanceOfType(sample.State->Accounts, p, AccountBank));
        // Vendor and additional financing add to the cash, and start-up purchases take from it.
        // Loans transferred in are not counted here.
        for (int i = 1; i <= 20; ++i) {
            cash += p.VendorFinancing[i].Amount + p.AdditionalFinancing[i].Amount;
            cash -= p.ItemsPurchased[i].Cost;
        }
        // Opening stock counts as paid in cash only when MaintainInventory is 1, SupplierTerms is
        // below 2 and InventoryInDays is 0, all three together.
        const bool stockPaidInCash = p.MaintainInventory == 1 && p.SupplierTerms < 2 && p.InventoryInDays == 0;
        if (stockPaidInCash) cash -= p.InventoryAmount;
        // The total has to reach the plan's minimum cash, so that no sample starts out below it.
        EXPECT_GE(cash, p.MinimumCash);
    }
}

// Pins the bakery cafe's description to the exact values it should build into, field by field.
TEST(SamplePlans, TheBakeryCafeAsDescribed) {
    const auto sample = BuildSample("bakery-cafe.ini");
    const PlanRecord& p = sample.State->Plan;
    EXPECT_EQ(sample.FileName, "Bakery Cafe Sample");
    EXPECT_EQ(p.CompanyName.Trimmed(), "Hearthstone Bakery Cafe, LLC");
    EXPECT_EQ(p.BusinessType, 2);
    EXPECT_EQ(p.OwnerDistribution, Currency::FromWhole(4000));
    // Rates and shares are compared as their four-decimal strings, so 5% reads as "0.0500".
    EXPECT_EQ(p.CreditSalesShare.ToString(), "0.0500");
    EXPECT_EQ(p.CreditTerms, 2);
    EXPECT_EQ(p.StartMonth, 3);
    EXPECT_EQ(p.MaintainInventory, 1);
    EXPECT_EQ(p.InventoryInDays, 1);
    EXPECT_EQ(p.InventoryDays, 10);
    EXPECT_EQ(p.SupplierTerms, 2);
    EXPECT_EQ(p.CreditLineRate.ToString(), "0.1100");
    EXPECT_EQ(p.HasItemsPurchased, 1);
    EXPECT_EQ(p.HasVendorFinancing, 1);
    EXPECT_EQ(p.HasPurchasesDuringOp, 1);
    EXPECT_EQ(p.HasLoansDuringOp, 1);
    EXPECT_EQ(p.ItemsPurchased[1].Description.Trimmed(), "Deck oven and proofer");
    EXPECT_EQ(p.ItemsPurchased[1].Category, 8);
    EXPECT_EQ(p.ItemsPurchased[11].Category, 16);
    EXPECT_TRUE(p.ItemsPurchased[12].Description.IsBlank());
    // Month 13 is the first month after the first twelve of the 36-month projection.
    EXPECT_EQ(p.ItemsPurchasedDuringOp[1].Month, 13);
    EXPECT_EQ(p.FinancingDuringOp[1].Month, 13);
    EXPECT_EQ(p.FinancingDuringOp[2].Month, 1) << "unused lines keep month 1";
    EXPECT_EQ(p.SalesCategories[1].MaterialCost.ToString(), "0.2400");
    // Amount[1] and Amount[36] are the first and last months of the projection.
    EXPECT_EQ(p.SalesCategories[1].Amount[1], 4810);
    EXPECT_EQ(p.SalesCategories[5].Amount[36], 5870);
    EXPECT_EQ(p.ExpenseCategories[1].ExpenseType, ExpensePayroll);
    // Wages are a payroll row: the company has employees, with taxes and benefits as its burden.
    EXPECT_EQ(p.HasEmployees, 1);
    EXPECT_EQ(p.PayrollTaxRate.ToString(), "0.1200");
    // A new business: only the empty category rows, so no balance counts.
    EXPECT_FALSE(HasBalanceOfType(sample.State->Accounts, AccountBank));
    // The first transferred-in line carries the name FIXED at zero cost, even for a business that
    // brings nothing in.
    EXPECT_EQ(p.ItemsTransferredIn[1].Description.Trimmed(), "FIXED");
    EXPECT_TRUE(p.ItemsTransferredIn[1].Cost.IsZero());
}

// For the online retailer, the balances it brings in must become account rows and transferred-in
// summary lines.
TEST(SamplePlans, BalancesBroughtInBecomeAccountRowsAndSummaryLines) {
    const auto sample = BuildSample("online-retailer.ini");
    const PlanRecord& p = sample.State->Plan;
    const AccountRowTable& a = sample.State->Accounts;
    // Row 2 holds the inventory account, with the same 58000 in both Amount[0] and Amount[1].
    EXPECT_EQ(a.Rows[2].Name.Trimmed(), "Inventory");
    EXPECT_EQ(a.Rows[2].IsInventory, 1);
    EXPECT_EQ(a.Rows[2].Amount[0], 58000);
    EXPECT_EQ(a.Rows[2].Amount[1], 58000);
    EXPECT_EQ(a.Rows[7].IsCreditLine, 1);
    EXPECT_TRUE(HasInventoryBalance(a, p));
    // The credit balances of all rows must add up to 26200.
    EXPECT_EQ(SumCreditBalances(a), 26200);
    EXPECT_EQ(p.ItemsTransferredIn[1].Cost, Currency::FromWhole(14000));
    EXPECT_EQ(p.ItemsTransferredIn[2].Description.Trimmed(), "OTHER");
    // The second transferred-in line is the OTHER summary line, in category 14.
    EXPECT_EQ(p.ItemsTransferredIn[2].Category, 14);
    EXPECT_EQ(p.InventoryPayables, Currency::FromWhole(16000));
    // The categories that had no account get their empty rows, as after an import.
    bool otherAssets = false;
    // Every row is scanned, because the empty rows added for missing categories have no fixed
    // position.
    for (const auto& row : a.Rows) otherAssets = otherAssets || row.Name.Trimmed() == "Other Assets";
    EXPECT_TRUE(otherAssets);
}

// The topic keys of the default outline from first to last, or of its first section only.
std::vector<std::string> TopicKeys(bool firstSectionOnly) {
    std::vector<std::string> keys;
    for (const OutlineSection& section : DefaultOutline()) {
        // The keys are collected in outline order, and the loop stops after the first section when
        // only that section is wanted.
        for (const OutlineNode& topic : section.Topics) keys.push_back(topic.Key);
        if (firstSectionOnly) break;
    }
    return keys;
}

// An inserted object as the editor keeps it: a table of one cell, 5760 twips wide, holding the
// placeholder picture, a blank and the caption, red and unchangeable, one field carrying a
// descriptor that decodes to a report, graph or picture the plan can show.
void ExpectObjectField(const rtf::Document& document, const rtf::Field& field) {
    SCOPED_TRACE(field.data);
    EXPECT_FALSE(field.editable);
    // The decoded descriptor, encoded again, must give back the field's exact bytes, so the editor
    // can store and reread it without change.
    const ObjectDescriptor object = DecodeObjectDescriptor(field.data);
    EXPECT_TRUE(IsRenderableObject(object));
    EXPECT_EQ(EncodeObjectDescriptor(object), field.data);
    EXPECT_GE(object.Kind, 0);
    EXPECT_LE(object.Kind, 2);
    EXPECT_LE(object.Alignment, 2);
    // Kind 2 is the kind that carries a picture path. It must have period 1 and a bare file name.
    if (object.Kind == 2) {
        EXPECT_EQ(object.Period, 1);
        // The file's name alone, found among the descriptions' files.
        EXPECT_EQ(std::filesystem::path(object.PicturePath).filename().string(), object.PicturePath);
        // The picture is looked up among the description files under data/samples/src in the
        // source tree.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(CINDRAL_SOURCE_ROOT) / "data" / "samples" /
                                                     "src" / object.PicturePath))
            << object.PicturePath;
    } else {
        // Report and graph descriptors are exactly 24 bytes long. Item must be below 7 for kind 0
        // and below 9 for kind 1, and the period must run from 1 to 4.
        EXPECT_EQ(field.data.size(), 24u);
        EXPECT_LT(object.Item, object.Kind == 0 ? 7 : 9);
        EXPECT_GE(object.Period, 1);
        EXPECT_LE(object.Period, 4);
    }
    int found = 0;
    // Every table of the topic is visited, not just the one for this field. Each must be a single
    // 5760-wide cell, and the ASSERTs stop the check at the first table that is not.
    for (const rtf::Block& block : document.blocks) {
        const auto* table = std::get_if<rtf::Table>(&block);
        if (table == nullptr) continue;
        ASSERT_EQ(table->rows.size(), 1u);
        ASSERT_EQ(table->rows[0].cells.size(), 1u);
        const rtf::Cell& cell = table->rows[0].cells[0];
        EXPECT_EQ(cell.width, 5760);
        std::string text;
        int pictures = 0;
        for (const rtf::Paragraph& paragraph : cell.paragraphs) {
            for (const rtf::Inline& piece : paragraph.content) {
                // Field numbers are 1-based, and 0 means the piece lies outside any field. Pieces
                // are matched on the field's data, so a table counts only if it holds this
                // descriptor.
                const auto fieldNumber = static_cast<std::size_t>(piece.field);
                if (fieldNumber == 0 || document.fields.at(fieldNumber - 1).data != field.data) continue;
                const auto* run = std::get_if<std::string>(&piece.content);
                // A piece of this field that is not a text run is taken to be the placeholder
                // picture.
                if (run == nullptr) {
                    ++pictures;  // the placeholder picture, inside the field
                    continue;
                }
                text += *run;
                EXPECT_EQ(piece.format.color, (rtf::Color{255, 0, 0}));
            }
        }
        // Tables that show other objects leave the text empty for this field and are passed over.
        if (text.empty()) continue;
        ++found;
        EXPECT_EQ(pictures, 1);
        // For example, a picture gets a blank followed by the caption built from its file name,
        // and a report or graph gets a blank followed by its report or graph caption.
        std::string caption(1, ' ');  // the blank that follows the placeholder picture
        caption += object.Kind == PictureObject
                       ? plan::PictureCaption(std::filesystem::path(object.PicturePath).filename().string())
                       : plan::ReportOrGraphCaption(object);
        EXPECT_EQ(text, caption);
    }
    EXPECT_GE(found, 1) << "no object table shows this field";
}

// The bakery cafe must carry every topic of the default outline, and each other sample only the
// first section's topics.
TEST(SamplePlans, TheBakeryCafeHasItsWholePlanDocumentTheOthersAnExecutiveSummary) {
    for (const auto& name : kSampleDescriptions) {
        SCOPED_TRACE(name);
        const auto sample = BuildSample(name);
        std::vector<std::string> keys;
        // Objects are counted by kind, so the map's size is the number of different kinds used.
        std::map<int, int> objects;  // kind -> count
        for (const TopicText& topic : sample.Topics) {
            keys.push_back(topic.Key);
            SCOPED_TRACE(topic.Key);
            // Each topic is rich text the editor's reader loads: black text, with the company
            // written about and no mark that the bound plan would fill in.
            const rtf::Document document = rtf::ReadRtf(topic.Rtf);
            const std::string text = GuidanceText(document);
            EXPECT_GT(text.size(), 300u);
            EXPECT_EQ(text.find("<COMPANYNAME>"), std::string::npos);
            EXPECT_EQ(text.find("????"), std::string::npos);
            for (const rtf::Field& field : document.fields) {
                ExpectObjectField(document, field);
                ++objects[DecodeObjectDescriptor(field.data).Kind];
            }
        }
        // The bakery must use all three kinds, while the other samples hold no object at all.
        EXPECT_EQ(objects.size(), name == "bakery-cafe.ini" ? 3u : 0u) << "reports, graphs and a picture";
        const bool full = name == "bakery-cafe.ini";
        // Keys are compared in order, so a topic that is out of place fails just as a missing one
        // does.
        EXPECT_EQ(keys, TopicKeys(!full));
        const PlanRecord& p = sample.State->Plan;
        // Plan options 1 to 4 must hold -1 in every sample, not only the full one.
        for (int option = 1; option <= 4; ++option) EXPECT_EQ(p.PlanOptions[option], Currency::FromWhole(-1)) << option;
        if (!full) continue;
        // Profit & Loss, Balance Sheet and Cash Plan for three years and Ratio Analysis for one.
        for (int entry = 1; entry <= 18; ++entry)
            EXPECT_EQ(p.AppendixReports[entry], (entry >= 7 && entry <= 16) ? 1 : 0) << entry;
        // The appendix text must contain exactly five CRLF pairs.
        EXPECT_EQ(CountOf(sample.State->AppendixText, "\r\n"), 5);
        // The first topic of the full document must name the company.
        EXPECT_NE(GuidanceText(rtf::ReadRtf(sample.Topics.front().Rtf)).find("Hearthstone Bakery Cafe"),
                  std::string::npos);
    }
}

// A one-topic description shows how the builder turns text lines into rich text paragraphs and
// bold runs.
TEST(SamplePlans, TopicTextsKeepTheirBlocksAndEmphasis) {
    const std::string description =
        "[plan]\nfile = X\ncompany = X\n[interview]\nminimum_cash = 0\n[topic I9]\n"
        "text = == Our **own** bakery\ntext =\ntext = First line\ntext = joined, {braced} \u00e9t\u00e9.\ntext =\n"
        "text = - one\ntext = 2. two\n";
    // Builds from an in-memory string with "t.ini" as its file name, and looks up files among the
    // sample sources.
    const auto sample = BuildSamplePlan(description, "t.ini", DataFolder() / "samples" / "src");
    ASSERT_EQ(sample.Topics.size(), 1u);
    EXPECT_EQ(sample.Topics[0].Key, "I9");
    const rtf::Document document = rtf::ReadRtf(sample.Topics[0].Rtf);
    // Traced through: "== " makes the heading and drops its ** marks; an empty text line ends a
    // paragraph; "First line" and the next line are joined with a blank; "- one" turns into a
    // bullet and a tab, and "2. two" into "2." and a tab. Braces and accented letters survive.
    EXPECT_EQ(GuidanceText(document),
              "Our own bakery\nFirst line joined, {braced} \u00e9t\u00e9.\n\u2022\tone\n2.\ttwo\n");
    // The heading is bold throughout, "own" included; the paragraph is not.
    for (std::size_t block = 0; block < 2; ++block) {
        // Block 0 is the heading and block 1 the joined paragraph, and std::get requires both to
        // be paragraphs.
        for (const rtf::Inline& piece : std::get<rtf::Paragraph>(document.blocks.at(block)).content) {
            const auto* text = std::get_if<std::string>(&piece.content);
            // Pieces that hold only blanks are skipped, because their bold flag is not checked.
            if (text == nullptr || text->find_first_not_of(' ') == std::string::npos) continue;
            EXPECT_EQ(piece.format.bold, block == 0) << *text;
        }
    }
}

TEST(SamplePlans, DescriptionsTheBuilderCannotTakeAreRefusedWithTheirLine) {
    const std::string plan = "[plan]\nfile = X\ncompany = X\n[interview]\nminimum_cash = 0\n";
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"[plan]\nfile = X\n[budget]\n", "t.ini, line 3: unknown section [budget]"},
        {"[plan]\nfile = X\ncolour = red\n", "t.ini, line 3: unknown key \"colour\" in [plan]"},
        {"key = 1\n", "t.ini, line 1: a value before the first [section]"},
        {"[plan]\nfile = ../X\n", "t.ini, line 2: a file name is a plain name without folders"},
        {"[plan]\nfile = X\n", "t.ini, line 2: the description has no [interview] section"},
        {plan + "[start-up purchases]\nitem = Oven | Equipment - Ovens | 100\n",
         "t.ini, line 7: \"Equipment - Ovens\" is not a asset category"},
        {plan + "[start-up purchases]\nitem = Oven | (none) | 100\n", "t.ini, line 7: an item needs a category"},
        {plan + "[purchases during projection]\nitem = 37 | Van | Equipment - Automobiles | 100\n",
         "t.ini, line 7: a month of the projection is 1 to 36"},
        {plan + "[income Bread]\nyear1 = 1 2 3\n", "t.ini, line 7: a year line needs twelve amounts, not 3"},
        {plan + "[expense Rent]\nyear1 = 1 1 1 1 1 1 1 1 1 1 1 1\n",
         "t.ini, line 6: [expense Rent] needs year1, year2 and year3"},
        {plan + "[vendor financing]\nloan = L | One-pay | 100 | 5 | 10 | 12\n",
         "t.ini, line 7: a one-pay loan has no monthly payment"},
        {plan + "[vendor financing]\nloan = L | Standard | 100 | 5 | 8.56 | 12\n",
         "t.ini, line 6: vendor financing without start-up purchases"},
        {plan + "[accounts]\naccount = Cash | Savings | 100\n",
         "t.ini, line 7: \"Savings\" is not a balance account type"},
        {plan + "[interview]\n", "t.ini, line 6: section [interview] appears twice"},
        {"[plan]\nfile = X\ncompany = An unusually long company name that runs past fifty characters\n",
         "t.ini, line 3: \"An unusually long company name that runs past fifty characters\" is longer than 50 "
         "characters"},
        {"[plan]\nfile = X\ntax_form = Form 1120 (C Corporation)\nowner_distribution = 500\n",
         "t.ini, line 1: this tax form takes no owner distribution"},
        {plan + "minimum_cash = -5\n", "t.ini, line 6: \"-5\" is negative"},
        {plan + "[document]\ntitle_page = maybe\n", "t.ini, line 7: \"title_page\" is yes or no"},
        {plan + "[document]\nappendix_report = Sales | 1\n",
         "t.ini, line 7: an appendix report reads \"report | years\""},
        {plan + "[document]\nappendix_report = Cash Plan | 1 4\n",
         "t.ini, line 7: the years of an appendix report are 1, 2 and 3"},
        {plan + "[document]\ntopic = I53 | a.txt\n", "t.ini, line 7: \"I53\" is not a topic of the default outline"},
        {plan + "[document]\ntopic = R1 | a.txt\n", "t.ini, line 7: \"R1\" is not a topic of the default outline"},
        {plan + "[document]\ntopic = I9 | no such file.txt\n",
         "t.ini, line 7: the topic file \"no such file.txt\" cannot be read"},
        {plan + "[topic I2]\ntext = a\n[topic I2]\ntext = b\n", "t.ini, line 8: topic I2 is given twice"},
        {plan + "[topic I2]\ntext = = Title\n", "t.ini, line 7: a topic's text has no \"= \" lines"},
        {plan + "[topic I2]\ntext = **bold\n", "t.ini, line 7: a ** without its closing **"},
        {plan + "[topic I2]\nwords = a\n", "t.ini, line 7: [topic I2] holds \"text = ...\" lines"},
        {plan + "[topic I2]\n", "t.ini, line 6: [topic I2] has no text"},
        {plan + "[document]\nobject = I6 | graph | Sales Pie | Summary | center\n",
         "t.ini, line 7: \"Sales Pie\" is not a graph a plan can show"},
        {plan + "[document]\nobject = I6 | report | Break-even Income Analysis | Summary | center\n",
         "t.ini, line 7: \"Break-even Income Analysis\" is not a report a plan can show"},
        {plan + "[document]\nobject = I6 | report | Cash Plan | Year 4 | center\n",
         "t.ini, line 7: the period of a report or graph is"},
        {plan + "[document]\nobject = I24 | report | Ratio Analysis | Year 1 | center\n",
         "t.ini, line 7: the period of a report is Summary"},
        {plan + "[document]\nobject = I6 | report | Cash Plan | Summary | middle\n",
         "t.ini, line 7: an object's alignment is left, center or right"},
        {plan + "[document]\nobject = I36 | picture | no-such-shop.bmp | 100% | center\n",
         "t.ini, line 7: the picture \"no-such-shop.bmp\" does not exist"},
        {plan + "[document]\nobject = I36 | picture | bakery-cafe.ini | 100% | center\n",
         "t.ini, line 7: a picture is a .bmp or a .wmf file"},
        {plan + "[document]\nobject = I36 | picture | hearthstone-storefront.bmp | 15% | center\n",
         "t.ini, line 7: a picture's scale is 10% to 100%"},
        {plan + "[document]\nobject = I6 | table | Cash Plan | Summary | center\n",
         "t.ini, line 7: an object is a report, a graph or a picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            // Any description that builds without throwing fails the case. An exception of another
            // type than Error escapes the loop and fails the whole test.
            BuildSamplePlan(c.text, "t.ini", DataFolder() / "samples" / "src");
            ADD_FAILURE() << "accepted";
        } catch (const Error& e) {
            // rfind(message, 0) == 0 means the expected text is a prefix of what(). That lets
            // cases such as "the period of a report or graph is" give only the start of the
            // message.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace cindral::testing
