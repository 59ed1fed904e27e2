/*
 * Each company question is shown by asking ShowCompanyQuestion for a view of the plan and filling
 * the shared answer controls from it. When a question is stored, the text of every control is
 * gathered into one CompanyAnswer for SaveCompanyAnswer. Showing and saving both take their
 * country code, currency sign and current year from ContextOf. The page also owns a contact text
 * box that stays hidden until a Contact view shows it; it sits at the right edge of the answer
 * pane and is added to the focus order and to label placement.
 */
#include "interview/company/CompanyPage.h"

#include "interview/company/CompanyRules.h"
#include "model/PlanState.h"
#include "platform/forms/ChildWindow.h"
#include "platform/forms/NumberFormat.h"
#include "platform/help/HelpIds.h"
#include "platform/services/Services.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cmath>

namespace cindral {
namespace {

// QPlainTextEdit has no length limit of its own, so the textChanged handler below enforces this
// one, counted in QString units.
constexpr int kContactMaxLength = 4096;
// The contact box's top in the answer pane, used by PlaceExtraControls.
constexpr int kContactTop = 24;

// Built again for each show and each save, so both always read the host's current environment and
// year.
CompanyContext ContextOf(PageHost& host) {
    const PageEnvironment& env = host.Environment();
    return CompanyContext{env.CountryCode.toStdString(), env.CurrencySign.toStdString(),
                          host.PageServices().Today.Today().Year};
}

}  // namespace

CompanyPage::CompanyPage(PageHost& host, QWidget* parent)
    : QuestionPage(host,
                   PageShellOptions{CompanyPage::kWindowName, QStringLiteral(" Company"), ExplanationStyle::Question,
                                    PageMenus::Question, true, true, true, help::kCompanyWelcome, 1},
                   CompanyQuestionCount, parent),
      contactText_(new QPlainTextEdit(AnswerPane())) {
    contactText_->setObjectName(QStringLiteral("ContactText"));
    contactText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    contactText_->resize(217, 89);
    contactText_->setTabChangesFocus(true);
    // Stays hidden until a Contact question shows it; ResetAnswerControls hides it again.
    contactText_->hide();
    connect(contactText_, &QPlainTextEdit::textChanged, this, [this] {
        // Trimming calls setPlainText, which fires textChanged again, but the text then has
        // exactly the limit, so that second call changes nothing. Pasting 5000 characters keeps
        // 4096, with the caret after the last one kept.
        if (contactText_->toPlainText().size() > kContactMaxLength) {
            QTextCursor cursor = contactText_->textCursor();
            contactText_->setPlainText(contactText_->toPlainText().left(kContactMaxLength));
            cursor.setPosition(kContactMaxLength);
            contactText_->setTextCursor(cursor);
        }
    });
    LedgrinImport()->setText(QStringLiteral("Import company information from Ledgrin"));
    connect(Explanation(), &ExplanationPane::LinkClicked, this, [this] { Host().OpenGuidanceLink(); });
    SetAnswerKind(SingleAnswer);
    SetProgress(0);
    // Resumes at the last company question recorded in the plan.
    StartQuestions(Host().Plan().Plan.LastCompanyQuestion);
}

CompanyPage::~CompanyPage() {
    Unload();
}

void CompanyPage::ResetAnswerControls() {
    QuestionPage::ResetAnswerControls();
    contactText_->hide();
    // Gives the list the number box's width again, undoing any width a ListWidthSample set on an
    // earlier question.
    Combo1()->resize(Num1()->width(), Combo1()->height());
}

bool CompanyPage::ShowQuestionContent(int questionNumber) {
    const std::optional<CompanyQuestionView> view =
        ShowCompanyQuestion(questionNumber, Host().Plan(), ContextOf(Host()));
    // When there is no view for this question and plan, false goes back to the base page and
    // nothing is shown.
    if (!view) return false;
    ShowView(*view);
    return true;
}

void CompanyPage::ShowView(const CompanyQuestionView& view) {
    SetHelpContextId(view.HelpId);
    SetAnswerKind(view.AnswerKind);
    SetPrompt(QString::fromStdString(view.Prompt));
    guidanceFile_ = view.GuidanceFile;
    const auto fillList = [&] {
        QComboBox* list = Combo1();
        for (const std::string& item : view.Items) list->addItem(QString::fromStdString(item));
        // A stored value outside the list selects nothing, and stays stored unless the user picks.
        list->setCurrentIndex(view.SelectedIndex);
        if (!view.ListWidthSample.empty()) {
            // Makes the list exactly as wide as the sample text, before FitListToItems runs.
            const int width = list->fontMetrics().horizontalAdvance(QString::fromStdString(view.ListWidthSample));
            list->resize(width, list->height());
        }
        FitListToItems();
        list->show();
    };
    const auto fillNumber = [&] {
        // The box is still hidden: its number-box rules leave the text as written here.
        const bool percent = view.Control == CompanyControl::Percent;
        SetControlTag(Num1(), QString::fromStdString(view.Mask));
        Num1()->setMaxLength(view.MaxLength);
        Num1()->setText(percent ? FormatNumber(view.Number, QStringLiteral("##0.00%"))
                                : FormatNumber(view.Number, QString::fromStdString(view.Mask)));
        Num1()->show();
    };
    switch (view.Control) {
        case CompanyControl::None:
            break;
        case CompanyControl::Text:
            Text1()->setMaxLength(view.MaxLength);
            Text1()->setText(QString::fromStdString(view.Text));
            Text1()->show();
            break;
        case CompanyControl::Contact:
            contactText_->setPlainText(
                QString::fromStdString(view.Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            contactText_->moveCursor(QTextCursor::End);
            contactText_->show();
            break;
        case CompanyControl::List:
            fillList();
            break;
        case CompanyControl::Percent:
        case CompanyControl::Amount:
            fillNumber();
            break;
        // A start date shows the number box and the list together, each filled as in its own case.
        case CompanyControl::StartDate:
            fillNumber();
            fillList();
            break;
    }
}

void CompanyPage::LoadQuestionGuidance(int) {
    LoadGuidance(QString::fromStdString(guidanceFile_));
}

void CompanyPage::SaveAnswer(int questionNumber) {
    // Each field is filled from its control whatever the question shows, hidden controls included.
    CompanyAnswer answer;
    answer.Text = Text1()->text().toStdString();
    answer.ContactText = contactText_->toPlainText().toStdString();
    answer.SelectedIndex = Combo1()->currentIndex();
    const QString number = Num1()->text();
    // The same number box text is read two ways: as a percent, and as an amount in the current
    // locale.
    answer.Percent = ParsePercentText(number);
    bool readable = false;
    const double amount = ReadBoxNumber(number, QLocale(), &readable);
    // Text that does not read as a number, or reads as infinity or as a magnitude of 1e14 or more
    // (for example 1e15), leaves Amount as CompanyAnswer holds it.
    if (readable && std::isfinite(amount) && std::abs(amount) < 1e14) answer.Amount = Currency::FromDouble(amount);
    SaveCompanyAnswer(questionNumber, answer, Host().Plan(), ContextOf(Host()));
}

// The contact lines take the caret too (at their end), so that typing after Enter on the
// company name goes into them.
QList<QWidget*> CompanyPage::FocusOrder() const {
    return QuestionPage::FocusOrder() << contactText_;
}

void CompanyPage::PlaceExtraControls(int, int rightEdge) {
    // Aligns the box's right edge with rightEdge; with the 217 width set above, a rightEdge of 400
    // puts its left edge at 183.
    contactText_->move(rightEdge - contactText_->width(), kContactTop);
}

void CompanyPage::PlaceLabelBesideExtras(QLabel* label) {
    // A label goes beside the contact box, level with its top, only while the box is shown.
    if (!contactText_->isHidden()) PlaceLabelBeside(label, contactText_, contactText_->y());
}

void CompanyPage::ImportLinkClicked() {
    // The page moves on only when a command was given and it reports that an import happened;
    // otherwise it stays on this question.
    if (importCompany_ && importCompany_()) NextButton()->click();
}

bool CompanyPage::PreviewKey(QKeyEvent* event) {
    // The number box takes no paging keys.
    if (focusWidget() == Num1() && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) return true;
    return QuestionPage::PreviewKey(event);
}

}  // namespace cindral
