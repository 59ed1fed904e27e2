// The front pages of the bound plan: contents, title page and non-disclosure page, each put
// in front of what is there. Each page is made in a document of its own on the binder's page
// (where it paginates as it will at the front); PutFrontPagesInFront then puts them all before
// the body in one step, so the body is laid out again once rather than once per change.
#include "binder/PlanBinder.h"

#include "binder/BinderText.h"
#include "binder/logic/FrontPageText.h"
#include "model/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <memory>

namespace cindral {

namespace {

// Every occurrence from `from` on, searching on after the text just put in, so a replacement
// that holds the placeholder itself is not taken up again.
void ReplaceFrom(RichTextDocument& document, int from, const QString& placeholder, const QString& replacement) {
    for (;;) {
        const int found = document.Find(placeholder, from, FindOptions{true, false});
        if (found < 0) break;
        document.ReplaceSelection(replacement);
        from = found + static_cast<int>(replacement.size());
    }
}

}  // namespace

void PlanBinder::ReplaceInFrontAndBody(const QString& placeholder, const QString& replacement) {
    for (const std::unique_ptr<RichTextDocument>& page : frontPages_) ReplaceFrom(*page, 0, placeholder, replacement);
    ReplaceFrom(document_, 0, placeholder, replacement);
}

void PlanBinder::PutFrontPagesInFront() {
    if (frontPages_.empty()) return;
    // Each page made goes in front of those made before it, with a page break after it (the
    // break belongs to the paragraph after it, which the page's own paragraphs leave alone).
    for (const std::unique_ptr<RichTextDocument>& page : frontPages_) {
        document_.SetSelectionStart(0);
        caret_.Insert(QStringLiteral("\f"));
        document_.SetSelectionStart(0);
        document_.InsertRtf(page->ToRtf());
        // The contents page's section lines stand where they stood on it: it went in at the start.
        if (page.get() != contentsPage_) continue;
        for (int& line : contentsSectionLines_) {
            const int at = page->KeptPosition(line);
            line = at >= 0 ? document_.KeepPosition(at) : 0;
        }
    }
    frontPages_.clear();
    contentsPage_ = nullptr;
    document_.SetSelectionStart(1);
}

void PlanBinder::InsertTableOfContents() {
    if (!input_.ContentsPage) return;
    auto made = std::make_unique<RichTextDocument>();
    RichTextDocument& page = *made;
    page.SetUndoEnabled(false);
    page.SetLayout(input_.Page);
    const RichTextDocument::EditScope scope(page);
    BinderCaret caret(page);
    page.SetLineSpacing(100);
    page.SetFontName(input_.FontName);
    page.SetFontSize(12 + input_.FontSizing);
    page.SetBold(true);
    page.SetAlignment(TextAlignment::Center);
    caret.Insert(binder::Utf8(binder::kContentsTitle) + QStringLiteral("\n\n"));
    page.SetFontSize(12 + input_.FontSizing);
    page.SetBold(false);
    page.SetUnderline(false);
    page.SetAlignment(TextAlignment::Left);
    for (int stop = 14; stop >= 1; --stop) page.SetTabStop(stop, TabKind::Left, 13000);
    const PageLayout layout = page.Layout();
    page.SetTabStop(1, TabKind::Right, layout.width - layout.marginLeft - layout.marginRight - 1);
    caret.Insert(binder::Utf8(contents_.Text()));

    // A topic title that wraps goes on under its own first letter: its blanks' width in the
    // contents' font, measured on a device of 1440 dots an inch (twips).
    QImage twipDevice(1, 1, QImage::Format_RGB32);
    twipDevice.setDotsPerMeterX(static_cast<int>(std::lround(1440 / 0.0254)));
    twipDevice.setDotsPerMeterY(twipDevice.dotsPerMeterX());
    QFont contentsFont(input_.FontName);
    contentsFont.setPointSizeF(12 + input_.FontSizing);
    const QFontMetricsF blanks(contentsFont, &twipDevice);

    // Each line is looked for after the one before it, so a topic title that occurs twice is
    // found where it stands.
    int sinceSection = 0;
    int from = 0;
    contentsSectionLines_.clear();
    for (const std::string& line : binder::ContentsLines(contents_.Text())) {
        const int found = page.Find(binder::Utf8(line), from, FindOptions{true, false});
        if (binder::IsContentsSectionLine(line))
            contentsSectionLines_.push_back(found >= 0 ? page.KeepPosition(found) : 0);
        if (found < 0) continue;
        from = found + 1;
        if (!binder::IsContentsSectionLine(line)) {
            ++sinceSection;
            if (binder::HoldsMoreThanBlanks(line)) {
                const std::size_t indent = line.find_first_not_of(' ');
                page.SetHangingIndent(static_cast<int>(
                    std::lround(blanks.horizontalAdvance(QString(static_cast<qsizetype>(indent), QLatin1Char(' '))))));
            }
            if (binder::HoldsMoreThanBlanks(line) && found > 0 && sinceSection == 1) {
                int offset = 1;
                caret.InsertPageAnchor(offset);
                from = page.SelectionStart();
            }
        } else {
            sinceSection = 0;
            if (found > 0) {
                page.SetFrame(ParagraphFrame{kFrameTop, 3});
                page.SetBold(true);
                caret.MarkCaretPage();
            }
        }
    }
    contentsPage_ = made.get();
    frontPages_.push_back(std::move(made));
}

// A template read whole on the binder's page (nothing changes when it is missing or unreadable);
// false when there is none.
bool PlanBinder::LoadTemplate(const QString& name, RichTextDocument& page) const {
    const QString path = QDir(input_.TextFolder).filePath(name);
    if (!QFileInfo(path).isFile()) return false;
    // It is laid out on the binder's page as it is read, unless it names a page of its own.
    page.SetLayout(input_.Page);
    try {
        page.Load(path);
    } catch (const Error&) {
        return false;
    }
    page.SetUndoEnabled(false);
    page.SetLayout(input_.Page);
    return true;
}

void PlanBinder::ApplyPlanFont(RichTextDocument& page) const {
    page.Select(0, page.Length());
    page.SetFontName(input_.FontName);
    page.SetSelectionStart(-1);
}

void PlanBinder::InsertTitlePage() {
    if (!input_.TitlePage) return;
    auto made = std::make_unique<RichTextDocument>();
    RichTextDocument& page = *made;
    if (!LoadTemplate(QStringLiteral("BPTitle.wtf"), page)) return;
    // Nothing asks where its text stands: it is laid out once, when it is complete.
    const RichTextDocument::EditScope scope(page);
    ApplyPlanFont(page);
    const QString company = binder::Utf8(binder::FrontPageCompanyName(input_.CompanyName));
    const QString placeholder = binder::Utf8(binder::kCompanyPlaceholder);
    ReplaceFrom(page, 0, placeholder, company);
    ReplaceInFrontAndBody(placeholder, company);
    const std::vector<std::string> lines = binder::TitleLines(input_.TitlePageInfo);
    for (int n = 1; n <= binder::kTitleLineCount; ++n) {
        if (page.Find(binder::Utf8(binder::InfoPlaceholder(n)), 0, FindOptions{true, false}) < 0) continue;
        const std::size_t index = static_cast<std::size_t>(n - 1);
        page.ReplaceSelection(index < lines.size() ? binder::Utf8(lines[index]) : QString());
    }
    frontPages_.push_back(std::move(made));
}

void PlanBinder::InsertNonDisclosurePage() {
    if (!input_.NonDisclosurePage) return;
    auto made = std::make_unique<RichTextDocument>();
    RichTextDocument& page = *made;
    if (!LoadTemplate(QStringLiteral("NonDisc.wtf"), page)) return;
    const RichTextDocument::EditScope scope(page);
    ApplyPlanFont(page);
    const std::string name = binder::FrontPageCompanyName(input_.CompanyName);
    const QString company = binder::Utf8(name);
    const QString placeholder = binder::Utf8(binder::kCompanyPlaceholder);
    // A name ending in a full stop takes the sentence's full stop with the placeholder.
    const bool fullStop = binder::EndsWithFullStop(name);
    frontPages_.push_back(std::move(made));
    if (fullStop) ReplaceInFrontAndBody(placeholder + QLatin1Char('.'), company);
    ReplaceInFrontAndBody(placeholder, company);
}

}  // namespace cindral
