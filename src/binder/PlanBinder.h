#pragma once

#include "binder/BinderCaret.h"
#include "binder/PlanBindInput.h"
#include "binder/PlanObjectBuilders.h"
#include "binder/logic/ContentsText.h"
#include "binder/logic/ObjectAlignment.h"
#include "binder/logic/PageFacts.h"
#include "model/ObjectDescriptor.h"
#include "platform/richtext/RichTextDocument.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace cindral {

// Binds the plan into one rich-text document: the numbered sections and topics marked for
// printing with their reports, graphs and pictures rendered in place, the Appendix with its
// list and report pages, then the contents, title and non-disclosure pages in front. Records
// the page facts. The bound plan stays in memory: Export writes it when the user asks. One build per binder; it runs on
// the caller's thread and reports through the progress callback, which may cancel it.
class PlanBinder {
public:
    // Percent done (counting outline nodes) and the page count so far; false cancels the build.
    using Progress = std::function<bool(int percent, int pageCount)>;

    PlanBinder(PlanBindInput input, PlanObjectBuilders& builders);

    // False when cancelled, or stopped at a topic that could not be read: then the document is
    // incomplete.
    bool BuildPlanDocument(const Progress& progress = {});

    RichTextDocument& Document() { return document_; }
    const binder::PageFacts& Facts() const { return facts_; }
    const std::string& ContentsText() const { return contents_.Text(); }

    // The left edge of an object's table (see binder::ObjectAlignment) at the caret.
    std::int32_t ObjectAlignment(int alignment, bool& indent, std::int32_t width) const;
    // After an object block: keeps the block with its topic heading on one page (a form feed
    // for the offset -1 the binder passes).
    void CheckPageAnchor2(int& offset);

    // The caret and the last topic heading's place, for the tests that keep a block with its
    // heading (CheckPageAnchor2).
    BinderCaret& Caret() { return caret_; }
    // Whether the blocks that can stay held do so in the finished document (see
    // RichTextDocument::IsHeldTable): its pages are drawn and its RTF written as with the blocks
    // back in, and laying it out costs less, but its text has their stand-ins in their places.
    // On for the binder window, which only draws, prints and publishes the plan.
    void SetKeepBlocksHeld(bool keep) { keepBlocksHeld_ = keep; }
    void SetHeadingPosition(int position) { headingPosition_ = position; }

private:
    // The pieces of the build.
    void AppendSectionHeading(const std::string& title);
    void AppendTopic(const std::string& title, const QString& topicFile);
    void SetSectionHeadingStyle();
    void SetTopicHeadingStyle();
    // How far body text stands in: 360 twips right under a section heading (the first topic of
    // a section, the Appendix's own text), 720 under a topic heading.
    enum class BodyIndent { UnderSectionHeading, UnderTopicHeading };
    // What becomes of the paragraphs' own formats. None: the binder's own paragraphs take the
    // whole format of body text (the body indent, the plan's spacing, and nothing else of the
    // paragraph they were written after). Replaced: the paragraph where an object was takes
    // the body indent. Kept: a topic's text keeps its indents, and its tab stops, added to it.
    enum class OwnIndents { None, Replaced, Kept };
    void SetBodyStyle(BodyIndent indent, OwnIndents own = OwnIndents::Replaced);
    // The indent of the topic being bound.
    BodyIndent TopicBodyIndent() const;
    void InsertTableOfContents();
    void InsertTitlePage();
    void InsertNonDisclosurePage();
    // Puts the front pages made by the three above before the body, the last made first.
    void PutFrontPagesInFront();
    bool Step(const Progress& progress);
    void AppendSections(const Progress& progress, bool& cancelled);
    void AppendAppendix();
    void AppendAppendixReportPage(const binder::AppendixPage& page);
    void TrimTrailingPage();
    void ApplyHeadingStyle(int baseSize, int leftIndent);
    // The whole format of a paragraph of body text the binder writes.
    ParagraphSettings BodyParagraph(BodyIndent indent) const;
    void InsertStyled(const QString& text, const std::function<void()>& style);
    void ApplyStyleTo(int start, const std::function<void()>& style);

    // A topic heading at the foot of a page goes on to the next page with the line after it (a
    // line feed before it); asked once, after the heading went in, with the next layout the
    // topic needs. Gives the characters put in before the caret.
    int KeepHeadingWithNextLine();
    // The body (from bodyStart) as it is laid out once bound: no heading ends a page, and no
    // block that fits on a page goes on over the next. The section lines of the contents take
    // the pages the sections end up on (bodyStart follows when a number grows a digit).
    void SettleBodyPages(int& bodyStart);
    std::vector<int> SettleBodyBreaks(int bodyStart);
    void OnTableCreated(int* id);
    void RenderObject(int tableId);
    bool RenderBlock(const ObjectDescriptor& object);
    // The block of a picture object: it names the object's picture file, or a smaller copy of it
    // given with the block.
    PlanBlock PictureBlock(ObjectDescriptor& object);
    void InsertPictureBlock(const PlanBlock& block);
    int BlockTableAt(int position) const;
    void InsertUnavailableBlock(const ObjectDescriptor& object, const QString& caption);
    binder::ObjectPlacement Placement() const;
    QString TempPath(std::string_view name) const;
    // The front pages made so far, and the placeholders replaced in them and in the body.
    void ReplaceInFrontAndBody(const QString& placeholder, const QString& replacement);
    bool LoadTemplate(const QString& name, RichTextDocument& page) const;
    // The plan's font for the whole of a page read from a template.
    void ApplyPlanFont(RichTextDocument& page) const;

    PlanBindInput input_;
    PlanObjectBuilders& builders_;
    RichTextDocument document_;
    BinderCaret caret_{document_};
    binder::ContentsText contents_;
    binder::PageFacts facts_;
    std::vector<std::unique_ptr<RichTextDocument>> frontPages_;

    // Build state.
    int sectionNumber_ = 0;
    int topicNumber_ = 0;
    bool underSectionHeading_ = false;  // the topic being bound has no heading of its own
    bool lastTopicInSection_ = false;
    bool atDocumentStart_ = true;
    int bodyIndent_ = 0;
    int headingPosition_ = 0;
    int visitedNodes_ = 0;
    int totalNodes_ = 1;
    // Object numbering: the ids given to object tables while topic files load.
    int lastTableId_ = 9;
    int lastRenderedTableId_ = 9;
    bool loadingTopicFile_ = false;
    // Why the text of the topic just bound could not be read; it went in without it.
    std::optional<QString> unreadableTopic_;
    // The caret right after the last topic heading, until it is kept with the line after it.
    int headingEnd_ = -1;
    // A heading as written and where it stands: a position the document keeps, which moves with
    // every edit before it. It is never looked for by its text, which a topic may hold as well.
    struct WrittenHeading {
        QString text;
        int place = 0;  // the id of its kept position
    };
    // Where the headings stand now, in their order; -1 for one the document no longer keeps.
    std::vector<int> PlacesOf(const std::vector<WrittenHeading>& headings) const;
    // The topic headings and the section headings written, in their order.
    std::vector<WrittenHeading> topicHeadings_;
    std::vector<WrittenHeading> sectionHeadings_;
    std::vector<int> sectionPages_;  // the body pages the contents name for them
    // Where the contents page's section lines stand, in their order (0: a line not found): kept
    // positions of the contents page while it is made, then of the document once it is in front.
    std::vector<int> contentsSectionLines_;
    const RichTextDocument* contentsPage_ = nullptr;
    // Where the first Appendix report page begins: the id of its kept position; 0 when there is
    // none.
    int firstReportPlace_ = 0;
    bool keepBlocksHeld_ = false;
};

}  // namespace cindral
