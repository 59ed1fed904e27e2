#pragma once

#include "interview/shell/QuestionPage.h"
#include "platform/forms/WindowNames.h"

#include <QString>
#include <functional>
#include <string>

class QPlainTextEdit;

namespace cindral {

struct CompanyQuestionView;

// The company page: the eleven questions of the company section, from the company's name to
// the month the forecast starts. Its answers land in the plan as soon as they are stored.
class CompanyPage : public QuestionPage {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = WindowNames::Company;

    explicit CompanyPage(PageHost& host, QWidget* parent = nullptr);
    ~CompanyPage() override;

    // The question index moves the page with it.
    void GenLink(int newQuery) { JumpTo(newQuery); }

    QPlainTextEdit* ContactText() const { return contactText_; }

    // The import behind the link on question 1 (given by the shell): true when the company data
    // was imported, which moves the page on to the company name.
    void SetImportCommand(std::function<bool()> command) { importCompany_ = std::move(command); }

protected:
    int TallAnswerHeight() const override { return 158; }
    bool EnterMovesOn(int questionNumber) const override { return questionNumber != 3; }
    void PlaceExtraControls(int nextTop, int rightEdge) override;
    void PlaceLabelBesideExtras(QLabel* label) override;
    bool PreviewKey(QKeyEvent* event) override;
    QList<QWidget*> FocusOrder() const override;

    void ResetAnswerControls() override;
    bool ShowQuestionContent(int questionNumber) override;
    void LoadQuestionGuidance(int questionNumber) override;
    void SaveAnswer(int questionNumber) override;
    void LeaveForward() override { SelectSectionLater(SectionTab::Sales); }
    void LeaveBackward() override { SelectSectionLater(SectionTab::Welcome); }
    void ImportLinkClicked() override;

private:
    void ShowView(const CompanyQuestionView& view);

    QPlainTextEdit* contactText_;
    std::string guidanceFile_;
    std::function<bool()> importCompany_;
};

}  // namespace cindral
