#pragma once

#include "platform/forms/ChildWindow.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowNames.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QListWidget;
class QToolButton;

namespace cindral {

class QuestionPage;
struct SectionIndexEntry;
using SectionIndex = std::vector<SectionIndexEntry>;  // interview/index/SectionIndex.h

// The question index: a small window in the top right corner of the main window's client
// area, over the right end of the section page's title bar. It lists the questions of the
// section page that was active when it opened (the company page or the interview) which apply
// to the plan now, and moves that page to the question picked; the page shows it directly.
// It stays open for any number of picks and closes on Esc, its close box, the page's
// activation or unloading, and the main window's resizing or unloading.
//
// IndexWindowOpen in the window state is true from the end of its construction until it is
// unloaded.
class QuestionIndexWindow : public ChildWindow {
    Q_OBJECT

public:
    // The window's name, by which the program stores and finds it.
    inline static const QString kWindowName = WindowNames::QuestionIndex;

    // Sizes in pixels of 15 twips.
    static constexpr int kOuterWidth = 265;
    static constexpr int kOuterHeight = 150;
    static constexpr int kListMargin = 8;

    explicit QuestionIndexWindow(const WindowContext& context, QWidget* parent = nullptr);
    ~QuestionIndexWindow() override;

    QListWidget* List1() const { return list_; }
    QLabel* CaptionBar() const { return caption_; }
    QToolButton* CloseBox() const { return closeBox_; }
    const SectionIndex& Entries() const { return entries_; }
    bool IsInterviewIndex() const { return isInterviewIndex_; }
    bool JumpInProgress() const { return jumpInProgress_; }
    // The section page the index moves (null once it is gone).
    QuestionPage* SectionPage() const { return page_.data(); }

    bool FillsClientArea() const override { return false; }
    // The help topic follows the question the page shows; the list takes the keyboard.
    void Activated() override;
    void Unload() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayOut(int clientWidth);
    // A pick of the list's selected entry: the page shows that question.
    void PickSelected();
    void TakeHelpFromPage();
    // Every way of closing goes through the registry, which runs Unload.
    void Close();
    // The user went back to the section page: it becomes the active window, which closes the
    // index.
    void ReturnToPage();

    AppState& state_;
    MainFrame& main_;
    QPointer<QuestionPage> page_;
    std::function<void(int)> link_;  // the page's LaunchLink or GenLink
    SectionIndex entries_;
    bool isInterviewIndex_ = false;
    bool jumpInProgress_ = false;
    bool unloaded_ = false;

    QLabel* caption_;
    QToolButton* closeBox_;
    QListWidget* list_;
};

}  // namespace cindral
