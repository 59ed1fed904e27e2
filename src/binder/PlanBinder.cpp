// The build of the bound plan: sections and topics, the Appendix and the page facts.
#include "binder/PlanBinder.h"

#include "binder/BinderText.h"

#include "binder/logic/Appendix.h"
#include "model/Error.h"
#include "model/FileNames.h"
#include "model/PlanChunk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace cindral {

PageLayout BinderPageLayout(int pageWidth, int pageHeight) {
    return PageLayout{pageWidth, pageHeight, 1440, 1440, 1440, 1455};
}

PlanBinder::PlanBinder(PlanBindInput input, PlanObjectBuilders& builders)
    : input_(std::move(input)), builders_(builders) {
    document_.SetUndoEnabled(false);
    document_.SetLayout(input_.Page);
    QObject::connect(&document_, &RichTextDocument::TableCreated, [this](int* id) { OnTableCreated(id); });
}

QString PlanBinder::TempPath(std::string_view name) const {
    return QDir(input_.TempFolder).filePath(binder::Utf8(name));
}

// ---- Styles

// Plain, the plan's font at base size + FontSizing, bold; the heading's paragraph at the indent
// with 120 % spacing and nothing else, whatever the paragraph it was written after ended with
// (a list's hanging first line and tab stops, a centred line, a frame).
void PlanBinder::ApplyHeadingStyle(int baseSize, int leftIndent) {
    document_.SetBold(false);
    document_.SetUnderline(false);
    document_.SetItalic(false);
    document_.SetFontName(input_.FontName);
    document_.SetFontSize(baseSize + input_.FontSizing);
    document_.SetBold(true);
    ParagraphSettings heading;
    heading.leftIndent = leftIndent;
    heading.lineSpacing = 120;
    document_.SetParagraphFormat(heading);
}

void PlanBinder::SetSectionHeadingStyle() {
    ApplyHeadingStyle(16, 0);
}

void PlanBinder::SetTopicHeadingStyle() {
    ApplyHeadingStyle(12, 360);
}

ParagraphSettings PlanBinder::BodyParagraph(BodyIndent indent) const {
    ParagraphSettings body;
    body.leftIndent = indent == BodyIndent::UnderSectionHeading ? 360 : 720;
    body.lineSpacing = input_.DoubleSpace ? 150 : 100;
    return body;
}

void PlanBinder::SetBodyStyle(BodyIndent indentFrom, OwnIndents own) {
    // A selection (a whole topic, tables and all) takes the font, and then the paragraph format,
    // in one change each.
    document_.SetFont(input_.FontName, 12 + input_.FontSizing);
    const ParagraphSettings body = BodyParagraph(indentFrom);
    const int indent = body.leftIndent;
    const int spacing = body.lineSpacing;
    if (own == OwnIndents::None) {
        document_.SetParagraphFormat(body);
    } else if (document_.SelectionLength() == 0) {
        caret_.SetLeftIndent(indent);
        caret_.SetLineSpacing(spacing);
    } else if (own == OwnIndents::Kept) {
        // The topic's text stands in from the body as it does in the editor from the page: a
        // list's items, their hanging first lines and their tab stops keep their places.
        document_.AddLeftIndentAndSetLineSpacing(indent, spacing);
    } else {
        document_.SetLeftIndentAndLineSpacing(indent, spacing);
    }
    // The body's own indent, which a topic's last paragraph may go beyond.
    bodyIndent_ = own == OwnIndents::Kept ? indent : document_.LeftIndent();
}

PlanBinder::BodyIndent PlanBinder::TopicBodyIndent() const {
    return underSectionHeading_ ? BodyIndent::UnderSectionHeading : BodyIndent::UnderTopicHeading;
}

// Remembers the caret, inserts, applies the style to what was inserted with single spacing and
// leaves the caret after it.
void PlanBinder::InsertStyled(const QString& text, const std::function<void()>& style) {
    const int start = document_.SelectionStart();
    caret_.Insert(text);
    ApplyStyleTo(start, style);
}

void PlanBinder::ApplyStyleTo(int start, const std::function<void()>& style) {
    const int end = document_.SelectionStart();
    document_.Select(start, end - start);
    style();
    caret_.SetLineSpacing(100);
    document_.SetSelectionStart(end);
}

// ---- Section headings

// When the caret is not on the last page (a line feed left after it opened a page of its
// own), the text from the start of the last page on goes, provided it is only line feeds.
void PlanBinder::TrimTrailingPage() {
    document_.SetSelectionStart(-1);
    const int end = document_.SelectionStart();
    const int lastPage = document_.CaretPage();
    int start = end;
    while (start > 0 && document_.PageOfPosition(start - 1) == lastPage) --start;
    const QString tail = document_.TextRange(start, end - start);
    for (QChar c : tail) {
        if (c != QLatin1Char('\n') && c != QLatin1Char('\f')) return;
    }
    if (start < end) {
        document_.Select(start, end - start);
        document_.ReplaceSelection(QString());
    }
}

void PlanBinder::AppendSectionHeading(const std::string& title) {
    if (document_.CaretPage() != document_.PageCount()) TrimTrailingPage();
    ++sectionNumber_;
    if (!atDocumentStart_) {
        const CaretLocation where = document_.LocateCaret();
        if (where.line != 1 || where.column != 0) {
            // A page opened at the very end holds nothing yet: there is nothing to trim.
            const bool atEnd = document_.SelectionStart() == document_.Length();
            caret_.Insert(QStringLiteral("\f"));
            if (!atEnd) TrimTrailingPage();
        }
        // The heading begins its page, whatever the lines above it come to when the plan is
        // laid out whole.
        document_.SetPageBreakBefore();
    }
    atDocumentStart_ = false;
    SetSectionHeadingStyle();
    const QString heading = binder::Utf8(binder::SectionHeadingText(sectionNumber_, title));
    const int at = document_.SelectionStart();
    caret_.Insert(heading + QLatin1Char('\n'));
    sectionHeadings_.push_back(WrittenHeading{heading, document_.KeepPosition(at)});
    underSectionHeading_ = true;
    topicNumber_ = -1;
    sectionPages_.push_back(document_.CaretPage());
    contents_.AddSection(sectionNumber_, title, sectionPages_.back());
}

// ---- Pages of the finished body

std::vector<int> PlanBinder::PlacesOf(const std::vector<WrittenHeading>& headings) const {
    std::vector<int> places;
    places.reserve(headings.size());
    for (const WrittenHeading& heading : headings) places.push_back(document_.KeptPosition(heading.place));
    return places;
}

// The steps of the build ask where lines stand as they go, on the layout of the moment; the
// paragraph marks then drop their formats (so that the plan paginates as its file reads), and a
// later break can move the lines before it. So the body is looked over once more on the finished
// layout, and a contents line whose section moved to another page is given that page.
void PlanBinder::SettleBodyPages(int& bodyStart) {
    const std::vector<int> sections = SettleBodyBreaks(bodyStart);
    // Sections whose headings were not all found keep the pages they were written on.
    if (std::find(sections.begin(), sections.end(), -1) != sections.end()) return;
    const int frontPages = bodyStart > 0 ? document_.PageOfPosition(bodyStart) - 1 : 0;
    std::vector<int> pages;
    for (const int position : sections) pages.push_back(document_.PageOfPosition(position) - frontPages);
    if (pages == sectionPages_) return;
    // The contents page's lines take the new numbers where they stand (no line grows a line).
    for (std::size_t i = 0; i < pages.size() && i < sectionPages_.size() && i < contentsSectionLines_.size(); ++i) {
        if (pages[i] == sectionPages_[i]) continue;
        const QString line = sectionHeadings_[i].text + QStringLiteral("\t ");
        const QString old = line + QString::number(sectionPages_[i]);
        const int at = document_.KeptPosition(contentsSectionLines_[i]);
        if (at < 0 || at >= bodyStart || document_.TextRange(at, static_cast<int>(old.size())) != old) continue;
        document_.Select(at + static_cast<int>(line.size()), static_cast<int>(old.size() - line.size()));
        document_.ReplaceSelection(QString::number(pages[i]));
        const int grown = static_cast<int>(QString::number(pages[i]).size() - (old.size() - line.size()));
        bodyStart += grown;
    }
    contents_.SetSectionPages(pages);
    sectionPages_ = pages;
    document_.SetSelectionStart(0);
}

// A topic heading that ends a page, its topic's text on the next, begins the next one. A block (report, graph or
// picture) that begins on one page and ends on another, though it would fit on one, begins the next page whole: with
// the topic heading it follows within 50 characters, else after the line before it. Gives where the section headings
// stand then.
std::vector<int> PlanBinder::SettleBodyBreaks(int bodyStart) {
    // The headings stand where they were written, moved on with the text put in before them.
    std::vector<int> headings = PlacesOf(topicHeadings_);
    std::vector<int> sections = PlacesOf(sectionHeadings_);
    const PageLayout page = document_.Layout();
    const int bodyHeight = page.height - page.marginTop - page.marginBottom;
    std::size_t nextHeading = 0;
    // A heading is kept with its own topic's first line: a topic without text ends where the
    // next heading begins, and its heading stays where it falls.
    const auto topicEnd = [&](std::size_t index) {
        int end = document_.Length();
        const int at = headings[index];
        for (std::size_t i = index + 1; i < headings.size(); ++i) {
            if (headings[i] > at) {
                end = headings[i];
                break;
            }
        }
        for (const int section : sections) {
            if (section > at) end = std::min(end, section);
        }
        return end;
    };
    const auto keepHeading = [&](std::size_t index) {
        const int at = headings[index];
        const int end = topicEnd(index);
        int next = at + static_cast<int>(topicHeadings_[index].text.size());
        while (next < end && (document_.Character(next).isSpace() ||
                              document_.Character(next) == QChar::ObjectReplacementCharacter)) {
            ++next;
        }
        if (next >= end || document_.PageOfPosition(at) == document_.PageOfPosition(next)) return;
        document_.SetSelectionStart(at);
        document_.SetPageBreakBefore();
    };
    QList<int> tables = document_.Tables();
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const int table = tables[t];
        const int first = document_.CellStart(table, 1, 1);
        // The headings before the block first.
        for (; nextHeading < headings.size() && headings[nextHeading] < first; ++nextHeading) {
            if (headings[nextHeading] >= 0) keepHeading(nextHeading);
        }
        // A block still held stays so where its stand-in stands whole on a page, as the block
        // would. Else it goes back in and is settled as any other, its tables among the rest.
        if (document_.IsHeldTable(table)) {
            if (document_.KeepHeldTableIfWhole(table)) continue;
            tables = document_.Tables();
            t = tables.indexOf(table);
            if (t < 0) break;
        }
        const PageSpan span = document_.TableSpan(table);
        if (span.firstPage == span.lastPage) continue;
        const int height = (span.lastPage - span.firstPage) * bodyHeight + span.bottom - span.top;
        if (height > bodyHeight) continue;  // it cannot stand on one page
        // The topic heading it follows closely goes with it.
        const std::size_t before = nextHeading;
        if (before > 0 && headings[before - 1] >= 0 && first - headings[before - 1] < 50) {
            document_.SetSelectionStart(headings[before - 1]);
            document_.SetPageBreakBefore();
            continue;
        }
        const int lineEnd = first - 2;
        if (lineEnd < bodyStart || document_.TableAt(lineEnd) != 0 ||
            document_.Character(lineEnd) != QLatin1Char('\n')) {
            continue;
        }
        document_.SetSelectionStart(lineEnd);
        document_.ReplaceSelection(QStringLiteral("\f"));
        // The headings after it moved on with the form feed.
        headings = PlacesOf(topicHeadings_);
        sections = PlacesOf(sectionHeadings_);
    }
    for (; nextHeading < headings.size(); ++nextHeading) {
        if (headings[nextHeading] >= 0) keepHeading(nextHeading);
    }
    return sections;
}

// ---- The build

bool PlanBinder::Step(const Progress& progress) {
    ++visitedNodes_;
    if (!progress) return true;
    return progress(visitedNodes_ * 100 / totalNodes_, document_.PageCount());
}

void PlanBinder::AppendSections(const Progress& progress, bool& cancelled) {
    if (input_.Outline.empty()) return;
    if (!Step(progress)) {  // the first section found
        cancelled = true;
        return;
    }
    for (const OutlineSection& section : input_.Outline) {
        const bool printed = IsSectionPrinted(section.Node.Tag);
        bool loneTopic = true;
        if (printed) AppendSectionHeading(section.Node.Text);
        for (std::size_t i = 0; i < section.Topics.size(); ++i) {
            if (!Step(progress)) {
                cancelled = true;
                return;
            }
            const OutlineNode& topic = section.Topics[i];
            if (!printed || (i != 0 && !IsSectionPrinted(topic.Tag))) continue;
            lastTopicInSection_ = i + 1 == section.Topics.size();
            QString file;
            try {
                file = TempPath(TopicFileName(topic.Key));
            } catch (const Error&) {
                file.clear();  // a key that names no file: the topic has no text
            }
            AppendTopic(topic.Text, file);
            // A topic whose text could not be read went in without it, if the caller goes on.
            if (unreadableTopic_) {
                const QString reason = *std::exchange(unreadableTopic_, std::nullopt);
                if (!input_.UnreadableTopic) {
                    throw Error(UnreadableTopicText(section.Node.Text, topic.Text, reason).toStdString());
                }
                if (!input_.UnreadableTopic(section.Node.Text, topic.Text, reason)) {
                    cancelled = true;
                    return;
                }
            }
            if (i != 0) loneTopic = false;
        }
        if (printed) {
            if (loneTopic) contents_.AddLoneTopicSpacer();
            contents_.AddSectionEnd();
        }
    }
}

void PlanBinder::AppendAppendix() {
    AppendSectionHeading("Appendix");
    caret_.SetPlainStyle();
    const std::vector<binder::AppendixPage> pages = binder::AppendixPages(input_.AppendixReports);
    const std::vector<std::string> items = binder::AppendixItems(input_.AppendixReports, input_.AppendixText);
    QString bullets;
    for (const std::string& item : items) {
        contents_.AddTopic(item);
        bullets += binder::Utf8(binder::kBullet) + binder::Utf8(item) + QLatin1Char('\n');
    }
    const auto underSection = [this] { SetBodyStyle(BodyIndent::UnderSectionHeading, OwnIndents::None); };
    if (!items.empty()) {
        InsertStyled(binder::Utf8(binder::AppendixIntroduction(!pages.empty())) + QStringLiteral("\n\n"), underSection);
        InsertStyled(bullets, [this] { SetBodyStyle(BodyIndent::UnderTopicHeading, OwnIndents::None); });
    } else {
        InsertStyled(binder::Utf8(binder::kNoItemsText) + QLatin1Char('\n'), underSection);
    }
    caret_.DeleteBlankLines();
    facts_.FirstReportPage = 0;
    facts_.AppendixPageTable.clear();
    for (const binder::AppendixPage& page : pages) AppendAppendixReportPage(page);
}

void PlanBinder::AppendAppendixReportPage(const binder::AppendixPage& page) {
    facts_.AppendixPageTable.push_back(page);
    caret_.StartNewPage();
    caret_.SetPlainStyle();
    const QString period = input_.DateRange ? input_.DateRange(page.Year) : QString();
    const int start = document_.SelectionStart();
    caret_.Insert(binder::Utf8(binder::ReportTitle(page.Kind)) + QStringLiteral(" - ") + period +
                  QStringLiteral("\n\n\n"));
    try {
        document_.InsertPicture(QDir(input_.DataFolder).filePath(QStringLiteral("RPTINS.WBM")), 200, 200);
    } catch (const Error&) {
        // The placeholder is decoration: the page keeps its title and its text without it.
    }
    ApplyStyleTo(start, [this] {
        SetBodyStyle(BodyIndent::UnderSectionHeading, OwnIndents::None);
        document_.SetBold(true);
        document_.SetAlignment(TextAlignment::Center);
        caret_.SetLeftIndent(0);
    });
    InsertStyled(QStringLiteral("\n\n\n") + binder::Utf8(binder::kViewReportText) + QStringLiteral("\n\n") +
                     binder::Utf8(binder::kActualReportText) + QLatin1Char('\n'),
                 [this] {
                     SetBodyStyle(BodyIndent::UnderSectionHeading, OwnIndents::None);
                     document_.SetBold(false);
                     // Centred under the title and its picture, as the page's own lines are.
                     document_.SetAlignment(TextAlignment::Center);
                 });
    if (facts_.FirstReportPage == 0) {
        facts_.FirstReportPage = document_.PageCount();
        firstReportPlace_ = document_.KeepPosition(start);
    }
}

bool PlanBinder::BuildPlanDocument(const Progress& progress) {
    facts_ = binder::PageFacts{};
    firstReportPlace_ = 0;
    unreadableTopic_.reset();
    document_.SetText(QString());
    document_.SetLayout(input_.Page);
    totalNodes_ = 0;
    for (const OutlineSection& section : input_.Outline) totalNodes_ += 1 + static_cast<int>(section.Topics.size());
    totalNodes_ = std::max(totalNodes_, 1);
    if (progress && !progress(0, document_.PageCount())) return false;

    // The document is laid out only where a step asks where something stands on the pages.
    const RichTextDocument::EditScope scope(document_);
    bool cancelled = false;
    AppendSections(progress, cancelled);
    if (cancelled) {
        document_.ReleaseHeldTables();
        return false;
    }
    if (input_.Appendix) AppendAppendix();
    caret_.DeleteBlankLines();

    InsertTableOfContents();
    InsertTitlePage();
    InsertNonDisclosurePage();
    const int bodyLength = document_.Length();
    PutFrontPagesInFront();
    int bodyStart = document_.Length() - bodyLength;
    // The blocks held while the body was bound go back in, unless they can stay held: then their
    // pages are drawn from the layout they were measured in.
    document_.ReleaseHeldTables(keepBlocksHeld_ ? RichTextDocument::HeldTables::ToRelease
                                                : RichTextDocument::HeldTables::All);
    std::vector<binder::AppendixPage> table = std::move(facts_.AppendixPageTable);
    // The bound plan stays in memory: the preview, printing and publishing read it, Export
    // saves it. Its paragraph marks keep no format of their own, so that it paginates as its
    // file reads; then it is laid out whole, once.
    document_.ClearParagraphMarkFormats();
    // It is drawn page by page (preview, printing, publishing) after this layout.
    document_.KeepShapedText();
    SettleBodyPages(bodyStart);
    const int totalPages = document_.PageCount();
    if (progress && !progress(100, totalPages)) return false;
    const int frontPages = bodyStart > 0 ? document_.PageOfPosition(bodyStart) - 1 : 0;
    // The report pages are counted on the finished layout, whatever the pages before them came to.
    const int firstReport = document_.KeptPosition(firstReportPlace_);
    const int firstReportBodyPage = firstReport >= 0 ? document_.PageOfPosition(firstReport) - frontPages : 0;
    document_.SetSelectionStart(0);
    facts_ = binder::FinishPageFacts(totalPages - frontPages, totalPages, firstReportBodyPage, std::move(table));
    // The export takes its sections from here.
    facts_.BodyBlock = bodyStart > 0 ? document_.BlockOfPosition(bodyStart) : 0;
    if (firstReport >= 0) facts_.FirstReportBlock = document_.BlockOfPosition(firstReport);
    return true;
}

}  // namespace cindral
