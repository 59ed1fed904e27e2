#pragma once

#include <QString>

#ifndef Q_MOC_RUN
#include "model/Outline.h"
#include "plan/tools/logic/PlanReview.h"
#endif

#include <QDialog>

#include <functional>
#include <vector>

class QPushButton;

namespace cindral {

struct AppState;
class FileDialogService;
class MessageService;
class PrintService;
class RichTextPane;

// What the review reads besides the plan: the outline with its tags (from the plan editor)
// and the main window's caption.
struct ReviewSources {
    std::function<std::vector<OutlineSection>()> Outline;
    std::function<QString()> MainCaption;
};

// "Review Plan": the report on the plan document before it is bound (topics not spell-checked
// since they changed, selected topics without text, loans whose values disagree), written
// when the window is shown, printed with "&Print Review". It changes nothing in the plan.
class PlanReviewDialog final : public QDialog {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = QStringLiteral("RevPlan");

    PlanReviewDialog(AppState& state, ReviewSources sources, PrintService& printing, MessageService& messages,
                     FileDialogService& fileDialogs, QWidget* mainWindow);

    // Clears the text and writes the whole review.
    void BuildReview();
    // Prints every page of the review on the current printer (into a PDF file the user names,
    // when that is the printer); false when the user cancelled the file's name, or (after a
    // message) when the printer refused the job.
    bool PrintReview();

    RichTextPane* ReviewPane() const { return text_; }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    plan::ReviewInputs Inputs() const;

    AppState& state_;
    ReviewSources sources_;
    PrintService& printing_;
    MessageService& messages_;
    FileDialogService& fileDialogs_;
    RichTextPane* text_;
    QPushButton* print_;
    QPushButton* close_;
};

}  // namespace cindral
