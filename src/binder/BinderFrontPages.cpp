// The front pages of the bound plan: contents, title page and non-disclosure page, each put
// in front of what is there.
#include "binder/PlanBinder.h"

#include "binder/BinderText.h"

#include "binder/logic/FrontPageText.h"
#include "model/Error.h"

#include <QDir>
#include <QFileInfo>

namespace cindral {

namespace {

// Puts a page break at the start and leaves the caret before it, on an empty paragraph of its
// own, so the page goes in front without touching the formats of what follows.
void OpenFrontPage(RichTextDocument& document, BinderCaret& caret) {
    document.SetSelectionStart(0);
    caret.Insert(QStringLiteral("\f"));
    document.SetSelectionStart(0);
}

}  // namespace

void PlanBinder::InsertTableOfContents() {
    if (!input_.ContentsPage) return;
    OpenFrontPage(document_, caret_);
    document_.SetLineSpacing(100);
    document_.SetFontName(input_.FontName);
    document_.SetFontSize(12 + input_.FontSizing);
    document_.SetBold(true);
    document_.SetItalic(false);
    document_.SetUnderline(false);
    document_.SetLeftIndent(0);
    document_.SetFrame({});
    document_.SetAlignment(TextAlignment::Center);
    caret_.Insert(binder::Utf8(binder::kContentsTitle) + QStringLiteral("\n\n"));
    document_.SetFontSize(12 + input_.FontSizing);
    document_.SetBold(false);
    document_.SetUnderline(false);
    document_.SetAlignment(TextAlignment::Left);
    for (int stop = 14; stop >= 1; --stop) document_.SetTabStop(stop, TabKind::Left, 13000);
    const PageLayout page = document_.Layout();
    document_.SetTabStop(1, TabKind::Right, page.width - page.marginLeft - page.marginRight - 1);
    caret_.Insert(binder::Utf8(contents_.Text()));

    // Each line is looked for after the one before it, so a topic title that occurs twice is
    // found where it stands.
    int sinceSection = 0;
    int from = 0;
    for (const std::string& line : binder::ContentsLines(contents_.Text())) {
        const int found = document_.Find(binder::Utf8(line), from, FindOptions{true, false});
        if (found < 0) continue;
        from = found + 1;
        if (!binder::IsContentsSectionLine(line)) {
            ++sinceSection;
            if (binder::HoldsMoreThanBlanks(line) && found > 0 && sinceSection == 1) {
                int offset = 1;
                caret_.InsertPageAnchor(offset);
                from = document_.SelectionStart();
            }
        } else {
            sinceSection = 0;
            if (found > 0) {
                document_.SetFrame(ParagraphFrame{kFrameTop, 3});
                document_.SetBold(true);
                caret_.MarkCaretPage();
            }
        }
    }
    document_.SetSelectionStart(1);
}

// Loads a template at the start of the document, in front of a page break, in the plan's font;
// the caret ends after it. False when the template is missing or unreadable (nothing changes).
int PlanBinder::InsertTemplateAtStart(const QString& path) {
    if (!QFileInfo(path).isFile()) return -1;
    RichTextDocument probe;
    try {
        probe.Load(path);  // read it whole first: a damaged template leaves the document alone
    } catch (const Error&) {
        return -1;
    }
    OpenFrontPage(document_, caret_);
    document_.InsertFile(path);
    const int end = document_.SelectionStart();
    document_.Select(0, end);
    document_.SetFontName(input_.FontName);
    document_.SetSelectionStart(end);
    return end;
}

// Replaces every occurrence, searching on after the text just put in, so a replacement that
// holds the placeholder itself is not taken up again.
void PlanBinder::ReplaceEverywhere(const QString& placeholder, const QString& replacement) {
    int from = 0;
    for (;;) {
        const int found = document_.Find(placeholder, from, FindOptions{true, false});
        if (found < 0) break;
        document_.ReplaceSelection(replacement);
        from = found + static_cast<int>(replacement.size());
    }
}

void PlanBinder::InsertTitlePage() {
    if (!input_.TitlePage) return;
    const std::vector<std::string> lines = binder::TitleLines(input_.TitlePageInfo);
    if (InsertTemplateAtStart(QDir(input_.TextFolder).filePath(QStringLiteral("BPTitle.wtf"))) < 0) return;
    ReplaceEverywhere(binder::Utf8(binder::kCompanyPlaceholder),
                      binder::Utf8(binder::FrontPageCompanyName(input_.CompanyName)));
    for (int n = 1; n <= binder::kTitleLineCount; ++n) {
        if (document_.Find(binder::Utf8(binder::InfoPlaceholder(n)), 0, FindOptions{true, false}) < 0) continue;
        const std::size_t index = static_cast<std::size_t>(n - 1);
        document_.ReplaceSelection(index < lines.size() ? binder::Utf8(lines[index]) : QString());
    }
}

void PlanBinder::InsertNonDisclosurePage() {
    if (!input_.NonDisclosurePage) return;
    const std::string name = binder::FrontPageCompanyName(input_.CompanyName);
    if (InsertTemplateAtStart(QDir(input_.TextFolder).filePath(QStringLiteral("NonDisc.wtf"))) < 0) return;
    const QString placeholder = binder::Utf8(binder::kCompanyPlaceholder);
    if (binder::EndsWithFullStop(name)) ReplaceEverywhere(placeholder + QLatin1Char('.'), binder::Utf8(name));
    ReplaceEverywhere(placeholder, binder::Utf8(name));
}

}  // namespace cindral
