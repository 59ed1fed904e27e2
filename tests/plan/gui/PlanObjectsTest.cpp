// Reports, graphs and pictures inserted into a topic: the insert commands, the object dialog,
// the editor's rules for objects, and objects kept through save and reopen.
#include "PlanEditorFixture.h"

#include "binder/AppBinding.h"
#include "binder/BinderSession.h"
#include "binder/PlanBinder.h"
#include "model/ObjectDescriptor.h"
#include "plan/ObjectDialog.h"
#include "platform/forms/WindowContext.h"
#include "platform/richtext/rtf/RtfReader.h"
#include "support/PageTextRuns.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cindral::testing {
namespace {

class PlanObjects : public PlanEditorFixture {
protected:
    void SetUp() override {
        PlanEditorFixture::SetUp();
        if (const char* root = std::getenv("CINDRAL_SOURCE_DIR"))
            State().Env.DataFolder = QString::fromLocal8Bit(root) + QStringLiteral("/data/");
        State().Env.ProgramFolder = Folder(QStringLiteral("program"));
        QDir().mkpath(State().Env.ProgramFolder);
        NewPlanInEditor();
    }

    RichTextDocument& Text() { return Editor().Editor()->Document(); }

    // The next object dialog is handled by this function instead of the user.
    void OnDialog(std::function<void(ObjectDialog&)> handle) {
        Editor().RunDialog = [handle](QDialog& dialog) {
            auto& objectDialog = dynamic_cast<ObjectDialog&>(dialog);
            handle(objectDialog);
            return objectDialog.result();
        };
    }
    static void Ok(ObjectDialog& dialog) { dialog.OkButton()->click(); }

    // Inserts a report with the dialog's defaults, or a graph chosen by its code.
    void InsertReport() {
        OnDialog(Ok);
        Editor().InsertReport();
    }
    void InsertGraph(int code, int period) {
        OnDialog([code, period](ObjectDialog& dialog) {
            dialog.Combo1()->setCurrentIndex(code);
            dialog.Period(period - 1)->setChecked(true);
            dialog.OkButton()->click();
        });
        Editor().InsertChart();
    }
    int FieldOf(int table) { return Editor().ObjectFieldId(table); }
    QString Descriptor(int table) { return Text().FieldData(FieldOf(table)); }
    QString Caption(int table) {
        const int field = FieldOf(table);
        return Text().Text().mid(Text().FieldStart(field) + 2, Text().FieldLength(field) - 2);
    }
    // Writes a small picture file; a ".bmp" through Qt.
    QString Picture(const QString& name, int width = 40, int height = 20, const char* format = "BMP") {
        const QString path = Folder(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(path, format);
        return path;
    }
};

TEST_F(PlanObjects, AReportAtTheStartOfAnEmptyTopicIsTableElevenWithARedCaption) {
    ASSERT_EQ(Text().Length(), 0);
    InsertReport();
    ASSERT_EQ(Text().Tables(), QList<int>{11});
    EXPECT_EQ(Text().CellStart(11, 1, 1), 1) << "no line feed before the table";
    EXPECT_EQ(Text().ColumnWidth(11, 1), 5760);
    EXPECT_EQ(Descriptor(11), "0041" + QString(20, u'0'));
    EXPECT_EQ(Caption(11), "Income Projection, Summary");
    const int field = FieldOf(11);
    EXPECT_FALSE(Text().FieldEditable(field));
    EXPECT_EQ(Text().FieldStart(field), Text().CellStart(11, 1, 1));
    EXPECT_GT(Text().PictureAt(Text().FieldStart(field)), 0) << "the placeholder picture opens the field";
    Text().Select(Text().FieldStart(field) + 2, 5);
    EXPECT_EQ(Text().TextColor(), QColor(255, 0, 0));
    EXPECT_FALSE(Text().Bold());
    EXPECT_FALSE(Text().CanUndo()) << "no step of the insertion can be undone alone";
    // The caret stands behind the caption, inside the cell: no second table goes there.
    Text().SetSelectionStart(Text().CellStart(11, 1, 1) + Text().CellLength(11, 1, 1));
    const int beeps = Editor().BeepCount();
    InsertReport();
    EXPECT_EQ(Editor().BeepCount(), beeps + 1);
    EXPECT_EQ(Text().Tables().size(), 1);
    // After the table the next object is number 12, its field kept under 12.
    Text().SetSelectionStart(-1);
    InsertGraph(4, 2);
    ASSERT_EQ(Text().Tables(), (QList<int>{11, 12}));
    EXPECT_EQ(Editor().LastObjectTableId(), 12);
    EXPECT_EQ(Descriptor(12), "1421" + QString(20, u'0'));
    EXPECT_EQ(Caption(12), "Cash Summary, Year 2");
    EXPECT_TRUE(Plan().PlanChanged);
    EXPECT_TRUE(State().Window.EditorUndoBlocked);
}

TEST_F(PlanObjects, CancelInsertsNothingAndALineFeedSeparatesTextFromTheTable) {
    OnDialog([](ObjectDialog& dialog) { dialog.CancelButton()->click(); });
    Editor().InsertReport();
    EXPECT_TRUE(Text().Tables().isEmpty());
    Type(QStringLiteral("Our sales"));
    Text().SetSelectionStart(-1);
    InsertReport();
    ASSERT_EQ(Text().Tables().size(), 1);
    EXPECT_TRUE(Text().Text().startsWith(QStringLiteral("Our sales")));
    EXPECT_EQ(Caption(Text().Tables().first()), "Income Projection, Summary");
}

TEST_F(PlanObjects, CanEditRefusesEverySelectionThatTakesPartOfAnObject) {
    Type(QStringLiteral("Before"));
    Text().SetSelectionStart(-1);
    InsertReport();
    const int cell = Text().CellStart(11, 1, 1);
    const int cellEnd = cell + Text().CellLength(11, 1, 1);
    Text().SetSelectionStart(-1);
    Text().ReplaceSelection(QStringLiteral("After"));
    struct Case {
        int start, length;
        bool canEdit;
    };
    const Case cases[] = {
        {0, 0, true},            // no selection
        {0, 3, true},            // ordinary text
        {0, cell + 1, false},    // holds the cell's first character
        {cell + 3, 4, false},    // begins inside the cell after its first character
        {cellEnd, 1, false},     // the table's own end
        {cellEnd + 2, 3, true},  // the text after it
    };
    for (const Case& c : cases) {
        Text().Select(c.start, c.length);
        EXPECT_EQ(Editor().CanEdit(), c.canEdit) << c.start << "+" << c.length;
    }
    // The Edit menu enables Cut, Copy and Delete by it.
    Editor().Editor()->FocusText();
    Text().Select(0, cell + 1);
    Main().Menus().Menu(QStringLiteral("Menu_Edit"))->aboutToShow();
    EXPECT_FALSE(Enabled("Edit_Cut"));
    EXPECT_FALSE(Enabled("Edit_Copy"));
    EXPECT_FALSE(Enabled("Edit_Delete"));
    Text().Select(0, 3);
    Main().Menus().Menu(QStringLiteral("Menu_Edit"))->aboutToShow();
    EXPECT_TRUE(Enabled("Edit_Cut"));
    EXPECT_TRUE(Enabled("Edit_Copy"));
    EXPECT_TRUE(Enabled("Edit_Delete"));
}

TEST_F(PlanObjects, ObjectsAreNumberedAgainAtEveryLoadAndTheCaretSkipsALeadingObject) {
    InsertReport();
    Text().SetSelectionStart(-1);
    InsertGraph(7, 4);
    Text().SetSelectionStart(-1);
    Text().ReplaceSelection(QStringLiteral("Closing words"));
    Go("I3");
    Go("I2");
    ASSERT_EQ(Text().Tables(), (QList<int>{11, 12}));
    EXPECT_EQ(Descriptor(11), "0041" + QString(20, u'0'));
    EXPECT_EQ(Descriptor(12), "1741" + QString(20, u'0'));
    EXPECT_EQ(Caption(12), "Income by Category, Summary");
    // In the paragraph after the object: what the user types there is body text.
    EXPECT_EQ(Text().SelectionStart(), Text().CellStart(11, 1, 1) + Text().CellLength(11, 1, 1) + 1);
    EXPECT_EQ(Text().TableAtCaret(), 0);
}

TEST_F(PlanObjects, PicturesOfALoadedTopicAreScaledOnALargeFontDisplay) {
    InsertReport();
    Go("I3");
    Editor().SetDisplayTwipsPerPixel(12);
    Go("I2");
    const int picture = Text().NextPicture(0);
    ASSERT_GT(picture, 0);
    EXPECT_EQ(Text().PictureScaleX(picture), 80);
    EXPECT_EQ(Text().PictureScaleY(picture), 80);
    Go("I3");
    Editor().SetDisplayTwipsPerPixel(15);
    Go("I2");
    EXPECT_EQ(Text().PictureScaleX(Text().NextPicture(0)), 100) << "left as stored at 15 twips a pixel";
}

TEST_F(PlanObjects, ExampleTextGoesInAfterALineFeedInTheCaretsFontBlackAndIndented) {
    Type(QStringLiteral("Our words"));
    Text().SetSelectionStart(-1);
    Text().Select(0, 9);
    Text().SetFontName(QStringLiteral("Courier New"));
    Text().SetFontSize(14);
    Text().SetTextColor(Qt::green);
    Text().SetSelectionStart(-1);
    Editor().InsertExample();
    const QString all = Text().Text();
    EXPECT_TRUE(all.startsWith(QStringLiteral("Our words\nExample of an introduction."))) << all.toStdString();
    const auto at = static_cast<int>(all.indexOf(QStringLiteral("Example")));
    // The caret ends behind the inserted text.
    EXPECT_GE(Text().SelectionStart(), at + QStringLiteral("Example of an introduction.").size());
    EXPECT_EQ(Text().SelectionLength(), 0);
    Text().Select(at, 7);
    EXPECT_EQ(Text().FontName(), "Courier New");
    EXPECT_EQ(Text().FontSize(), 14);
    EXPECT_EQ(Text().TextColor(), QColor(Qt::black));
    EXPECT_EQ(Text().LeftIndent(), 30);
    EXPECT_EQ(Text().RightIndent(), 30);
}

// The paragraphs of a document outside its tables, each with its text.
std::vector<std::pair<std::string, rtf::ParagraphFormat>> Paragraphs(const rtf::Document& document) {
    std::vector<std::pair<std::string, rtf::ParagraphFormat>> paragraphs;
    for (const rtf::Block& block : document.blocks) {
        const auto* paragraph = std::get_if<rtf::Paragraph>(&block);
        if (paragraph == nullptr) continue;
        std::string text;
        for (const rtf::Inline& run : paragraph->content) {
            if (const auto* words = std::get_if<std::string>(&run.content)) text += *words;
        }
        paragraphs.emplace_back(text, paragraph->format);
    }
    return paragraphs;
}

// The shipped examples' lists hang each item's mark from the item's left indent and set its
// text at a tab stop there. Inserted, every paragraph stands 30 twips further in on each side
// than the file has it, its first line and tab stops moving with its left indent, so that the
// items keep their marks in view; bound, the items hang from the body's text as a typed list.
TEST_F(PlanObjects, InsertedExampleListsKeepTheirMarksAndHangingIndents) {
    State().Env.TextFolder = QString::fromLocal8Bit(qgetenv("CINDRAL_SOURCE_DIR")) + QStringLiteral("/data/text/");
    std::vector<std::string> plainStarts;  // the first words of the examples' plain paragraphs
    int items = 0;
    for (int n = 2; n <= 52; ++n) {
        const std::string topic = "I" + std::to_string(n);
        QFile file(State().Env.TextFolder + QStringLiteral("E%1.wtf").arg(n));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << topic;
        const auto shipped = Paragraphs(rtf::ReadRtf(file.readAll().toStdString()));
        const auto isItem = [](const auto& paragraph) { return paragraph.second.firstLineIndent < 0; };
        if (std::none_of(shipped.begin(), shipped.end(), isItem)) continue;
        items += static_cast<int>(std::count_if(shipped.begin(), shipped.end(), isItem));
        Go(topic.c_str());
        Type(QStringLiteral("Our words"));
        Text().SetSelectionStart(-1);
        Editor().InsertExample();
        const auto inserted = Paragraphs(Text().ToRtfModel());
        ASSERT_GE(inserted.size(), shipped.size() + 1) << topic;
        for (std::size_t i = 0; i < shipped.size(); ++i) {
            const auto& [text, format] = inserted[i + 1];
            const auto& [ownText, own] = shipped[i];
            const std::string where = topic + " paragraph " + std::to_string(i);
            EXPECT_EQ(text, ownText) << where;
            EXPECT_EQ(format.leftIndent, own.leftIndent + 30) << where;
            EXPECT_EQ(format.firstLineIndent, own.firstLineIndent) << where;
            EXPECT_EQ(format.rightIndent, own.rightIndent + 30) << where;
            std::vector<rtf::TabStop> tabs = own.tabs;
            for (rtf::TabStop& tab : tabs) tab.position += 30;
            EXPECT_EQ(format.tabs, tabs) << where;
            if (own.leftIndent == 0 && own.firstLineIndent == 0 && !ownText.empty())
                plainStarts.push_back(ownText.substr(0, 30));
        }
    }
    ASSERT_GT(items, 0);

    const WindowContext context{shell->State(), Main(), shell->Svc()};
    AppObjectBuilders builders(context);
    Editor().SaveCurrentRTF();
    PlanBinder binder(PlanBindInputFor(context, &Editor()), builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    // Each item's mark and the start of its text, from where the plain text of its topic starts.
    std::optional<double> plain;
    int marks = 0;
    for (int page = 1; page <= binder.Document().PageCount(); ++page) {
        // A paragraph that runs over a page's foot is drawn on both pages, clipped to each.
        std::vector<TextRun> runs = TextRunsOnPage(binder.Document(), page);
        const double height = binder.Document().Layout().height;
        std::erase_if(runs, [height](const TextRun& run) { return run.y < 0 || run.y > height; });
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const std::string text = runs[i].text.trimmed().toStdString();
            if (std::any_of(plainStarts.begin(), plainStarts.end(),
                            [&text](const std::string& start) { return text.starts_with(start); }))
                plain = runs[i].x;
            const bool mark = text == "\u2022" || (text.size() == 2 && std::isdigit(text[0]) && text[1] == '.');
            if (!mark || !plain || i + 1 == runs.size()) continue;
            ++marks;
            EXPECT_NEAR(runs[i].x - *plain, 280, 3) << "page " << page << " mark " << text;
            EXPECT_NEAR(runs[i + 1].x - *plain, 560, 3)
                << "page " << page << " item " << runs[i + 1].text.toStdString();
        }
    }
    EXPECT_EQ(marks, items);
}

TEST_F(PlanObjects, ANewPictureNeedsAReadableFileAndMetafilesChooseTheirScale) {
    const QString bmp = Picture(QStringLiteral("LOGO.BMP"));
    bool checked = false;
    OnDialog([&](ObjectDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Insert Picture");
        EXPECT_FALSE(dialog.OkButton()->isEnabled());
        EXPECT_EQ(dialog.Combo2()->currentText(), "100%");
        EXPECT_FALSE(dialog.Combo2()->isEnabled());
        EXPECT_FALSE(dialog.RemoveButton()->isEnabled());
        EXPECT_TRUE(dialog.Label4()->isHidden()) << "no file chosen yet: nothing is missing";
        // Another extension is refused and the file dialog opens again.
        fakes.FileDialogs.ScriptPath(Folder(QStringLiteral("notes.txt")));
        fakes.FileDialogs.ScriptPath(bmp);
        dialog.BrowseButton()->click();
        EXPECT_EQ(fakes.Messages.Last().Text,
                  "The file selected is not a valid picture file.  Extension must be .bmp, wmf, png or jpg");
        EXPECT_EQ(fakes.Messages.Last().Title, "Insert Picture");
        EXPECT_EQ(fakes.FileDialogs.Count(), 2);
        EXPECT_EQ(dialog.Label2()->text(), bmp);
        EXPECT_TRUE(dialog.OkButton()->isEnabled());
        EXPECT_FALSE(dialog.Combo2()->isEnabled());
        EXPECT_FALSE(dialog.Image1()->isHidden());
        EXPECT_TRUE(dialog.Label4()->isHidden());
        EXPECT_EQ(dialog.Image1()->size(), QSize(40, 20)) << "smaller than the box: natural size";
        checked = true;
        // Enter, with the focus where the chooser left it, is OK's.
        dialog.show();
        QTest::keyClick(dialog.BrowseButton(), Qt::Key_Return);
        EXPECT_EQ(fakes.FileDialogs.Count(), 2);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    Editor().InsertPic();
    ASSERT_TRUE(checked);
    ASSERT_EQ(Text().Tables().size(), 1);
    EXPECT_EQ(Caption(11), "LOGO.BMP");
    const ObjectDescriptor object = DecodeObjectDescriptor(Descriptor(11).toStdString());
    EXPECT_EQ(object.Kind, PictureObject);
    EXPECT_EQ(object.Item, 9);
    EXPECT_EQ(object.Period, 1);
    EXPECT_EQ(QString::fromStdString(object.PicturePath), bmp);

    // A metafile enables the scale list; an empty one cannot be read.
    Text().SetSelectionStart(-1);
    OnDialog([&](ObjectDialog& dialog) {
        fakes.FileDialogs.ScriptPath(Folder(QStringLiteral("chart.wmf")));
        QFile(Folder(QStringLiteral("chart.wmf"))).open(QIODevice::WriteOnly);
        dialog.BrowseButton()->click();
        EXPECT_TRUE(dialog.Combo2()->isEnabled());
        EXPECT_TRUE(dialog.Label4()->isVisibleTo(&dialog)) << "an unreadable picture shows File not found";
        EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "and a new object cannot be made of it";
        dialog.CancelButton()->click();
    });
    Editor().InsertPic();
    EXPECT_EQ(Text().Tables().size(), 1);
}

TEST_F(PlanObjects, PngAndJpegPicturesAreInsertedUnderTheirOwnNames) {
    const QString files[] = {Picture(QStringLiteral("shop.png"), 40, 20, "PNG"),
                             Picture(QStringLiteral("Counter.JPG"), 40, 20, "JPEG"),
                             Picture(QStringLiteral("window.jpeg"), 40, 20, "JPEG")};
    int table = 11;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        Text().SetSelectionStart(-1);
        OnDialog([&](ObjectDialog& dialog) {
            fakes.FileDialogs.ScriptPath(file);
            dialog.BrowseButton()->click();
            EXPECT_EQ(dialog.Label2()->text(), file);
            EXPECT_FALSE(dialog.Image1()->isHidden());
            EXPECT_TRUE(dialog.OkButton()->isEnabled());
            dialog.OkButton()->click();
        });
        Editor().InsertPic();
        EXPECT_EQ(Caption(table), QFileInfo(file).fileName());
        EXPECT_EQ(QString::fromStdString(DecodeObjectDescriptor(Descriptor(table).toStdString()).PicturePath), file);
        ++table;
    }
    EXPECT_EQ(fakes.Messages.Count(), 0);
    EXPECT_EQ(Text().Tables().size(), 3);
}

TEST_F(PlanObjects, EditingRewritesDescriptorAndCaptionInPlaceAndRemoveDeletesTheObject) {
    OnDialog([](ObjectDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Insert Summary Report");
        dialog.OkButton()->click();
    });
    Editor().InsertReport();
    Text().SetSelectionStart(-1);
    Text().ReplaceSelection(QStringLiteral("Tail"));
    // Opened again with the caret in the object: the report keeps its stored period.
    Text().SetSelectionStart(Text().CellStart(11, 1, 1) + 3);
    OnDialog([](ObjectDialog& dialog) {
        EXPECT_TRUE(dialog.RemoveButton()->isEnabled());
        EXPECT_EQ(dialog.windowTitle(), "Change Summary Report");
        EXPECT_FALSE(dialog.Frame3()->isVisibleTo(&dialog));
        dialog.Combo1()->setCurrentIndex(5);
        dialog.Align1(2)->setChecked(true);
        dialog.OkButton()->click();
    });
    Editor().EditObject();
    ASSERT_EQ(Text().Tables(), QList<int>{11});
    EXPECT_EQ(Descriptor(11), "0542" + QString(20, u'0'));
    EXPECT_EQ(Caption(11), "Cash Plan, Summary");
    EXPECT_FALSE(Text().FieldEditable(FieldOf(11)));
    EXPECT_TRUE(Text().Text().endsWith(QStringLiteral("Tail")));

    // Cancel puts the caret back where it was.
    Text().SetSelectionStart(Text().CellStart(11, 1, 1) + 2);
    OnDialog([this](ObjectDialog& dialog) {
        Text().SetSelectionStart(0);
        dialog.CancelButton()->click();
    });
    Editor().EditObject();
    EXPECT_EQ(Descriptor(11), "0542" + QString(20, u'0'));

    Text().SetSelectionStart(Text().CellStart(11, 1, 1) + 2);
    OnDialog([](ObjectDialog& dialog) { dialog.RemoveButton()->click(); });
    Editor().EditObject();
    EXPECT_TRUE(Text().Tables().isEmpty());
    EXPECT_TRUE(Text().Text().contains(QStringLiteral("Tail")));
}

TEST_F(PlanObjects, AnUnreadableObjectGoesOnlyWhenTheUserAgrees) {
    InsertReport();
    Text().SetFieldData(FieldOf(11), QStringLiteral("9999"));
    Text().SetSelectionStart(Text().CellStart(11, 1, 1) + 2);
    bool shown = false;
    OnDialog([&shown](ObjectDialog&) { shown = true; });
    fakes.Messages.Script({MessageAnswer::No});
    Editor().EditObject();
    EXPECT_FALSE(shown);
    EXPECT_EQ(Text().Tables().size(), 1);
    fakes.Messages.Script({MessageAnswer::Yes});
    Text().SetSelectionStart(Text().CellStart(11, 1, 1) + 2);
    Editor().EditObject();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(Text().Tables().isEmpty());
}

TEST_F(PlanObjects, EditingAPictureWhoseFileMovedIntoTheProgramFolderStoresThatPath) {
    const QString bmp = Picture(QStringLiteral("shop.bmp"));
    OnDialog([&](ObjectDialog& dialog) {
        fakes.FileDialogs.ScriptPath(bmp);
        dialog.BrowseButton()->click();
        dialog.OkButton()->click();
    });
    Editor().InsertPic();
    // A picture moved into the program folder is found there.
    const QString moved = QDir(State().Env.ProgramFolder).filePath(QStringLiteral("shop.bmp"));
    ASSERT_TRUE(QFile::rename(bmp, moved));
    Text().SetSelectionStart(Text().CellStart(11, 1, 1) + 2);
    OnDialog([&](ObjectDialog& dialog) {
        EXPECT_EQ(dialog.Combo2()->currentText(), "100%");
        EXPECT_EQ(dialog.Label2()->text(), moved);
        dialog.OkButton()->click();
    });
    Editor().EditObject();
    EXPECT_EQ(QString::fromStdString(DecodeObjectDescriptor(Descriptor(11).toStdString()).PicturePath), moved);
    EXPECT_EQ(Caption(11), "shop.bmp");
}

// A picture found nowhere else is found beside the sample plans, as the binder finds it there.
TEST_F(PlanObjects, EditingAPictureFoundBesideTheSamplePlansStoresThatPath) {
    State().Env.SampleFolder = Folder(QStringLiteral("samples"));
    QDir().mkpath(State().Env.SampleFolder);
    const QString bmp = Picture(QStringLiteral("storefront.bmp"));
    OnDialog([&](ObjectDialog& dialog) {
        fakes.FileDialogs.ScriptPath(bmp);
        dialog.BrowseButton()->click();
        dialog.OkButton()->click();
    });
    Editor().InsertPic();
    const QString moved = QDir(State().Env.SampleFolder).filePath(QStringLiteral("storefront.bmp"));
    ASSERT_TRUE(QFile::rename(bmp, moved));
    Text().SetSelectionStart(Text().CellStart(11, 1, 1) + 2);
    OnDialog([&](ObjectDialog& dialog) {
        EXPECT_EQ(dialog.Label2()->text(), moved);
        dialog.OkButton()->click();
    });
    Editor().EditObject();
    EXPECT_EQ(QString::fromStdString(DecodeObjectDescriptor(Descriptor(11).toStdString()).PicturePath), moved);
}

}  // namespace
}  // namespace cindral::testing

namespace cindral::testing {
namespace {

// Topics with 3 and with 120 objects: every descriptor survives a plan save and reopen.
TEST_F(PlanObjects, ObjectsSurviveSaveAndReopen) {
    const auto fill = [this](int count) {
        QStringList descriptors;
        for (int i = 0; i < count; ++i) {
            Text().SetSelectionStart(-1);
            Text().ReplaceSelection(QStringLiteral("Paragraph %1 ").arg(i));
            if (i % 3 == 1) {
                InsertGraph(i % 9, i % 4 + 1);
            } else {
                OnDialog([i](ObjectDialog& dialog) {
                    dialog.Combo1()->setCurrentIndex(i % 7);
                    dialog.Align1(i % 3)->setChecked(true);
                    dialog.OkButton()->click();
                });
                Editor().InsertReport();
            }
        }
        for (int table : Text().Tables()) descriptors << Descriptor(table);
        return descriptors;
    };
    const QStringList three = fill(3);
    ASSERT_EQ(three.size(), 3);
    Go("I3");
    const QStringList many = fill(120);
    ASSERT_EQ(many.size(), 120);
    EXPECT_EQ(Editor().LastObjectTableId(), 130);

    SaveAs(Doc(QStringLiteral("Objects.bp1")));
    ASSERT_TRUE(Main().OpenPlanFile(Doc(QStringLiteral("Objects.bp1"))));
    Settle();
    OpenPlanTab();
    const auto descriptors = [this] {
        QStringList found;
        for (int table : Text().Tables()) found << Descriptor(table);
        return found;
    };
    Go("I2");
    EXPECT_EQ(descriptors(), three);
    Go("I3");
    EXPECT_EQ(descriptors(), many);
    EXPECT_EQ(Text().Tables().last(), 130);
    EXPECT_EQ(Caption(130),
              QString::fromStdString(plan::ReportOrGraphCaption(DecodeObjectDescriptor(many.last().toStdString()))));
}

}  // namespace
}  // namespace cindral::testing

namespace cindral::testing {
namespace {

// Text typed right after an object is inserted, at once or after Enter, is body text of the
// topic: it stays outside the object through save and reopen, and the bound plan holds it.
TEST_F(PlanObjects, TextTypedAfterAnInsertedObjectIsBodyTextOfTheBoundPlan) {
    const QString bmp = Picture(QStringLiteral("shop.png"), 40, 20, "PNG");
    const std::function<void()> inserts[] = {
        [this] { InsertReport(); },
        [this] { InsertGraph(2, 4); },
        [this, bmp] {
            OnDialog([this, bmp](ObjectDialog& dialog) {
                fakes.FileDialogs.ScriptPath(bmp);
                dialog.BrowseButton()->click();
                dialog.OkButton()->click();
            });
            Editor().InsertPic();
        },
    };
    QWidget* keys = Editor().Editor()->focusProxy();
    QStringList typed;
    int kind = 0;
    for (const auto& insert : inserts) {
        SCOPED_TRACE(kind);
        for (const bool enterFirst : {false, true}) {
            Text().SetSelectionStart(-1);
            const int tables = static_cast<int>(Text().Tables().size());
            const int beeps = Editor().BeepCount();
            insert();
            ASSERT_EQ(Text().Tables().size(), tables + 1);
            EXPECT_EQ(Text().TableAtCaret(), 0) << "the caret is outside the object";
            const QString sentence =
                QStringLiteral("Typed after object %1 %2.").arg(kind).arg(enterFirst ? "and Enter" : "at once");
            if (enterFirst) QTest::keyClick(keys, Qt::Key_Return);
            QTest::keyClicks(keys, sentence);
            typed << sentence;
            EXPECT_EQ(Editor().BeepCount(), beeps);
        }
        // Clicked back behind the caption and typed: the words still go after the object.
        const int table = Text().Tables().last();
        Text().SetSelectionStart(Text().CellStart(table, 1, 1) + Text().CellLength(table, 1, 1));
        ASSERT_EQ(Text().TableAtCaret(), table);
        const QString clicked = QStringLiteral("Typed behind caption %1.").arg(kind);
        QTest::keyClicks(keys, clicked);
        typed << clicked;
        ++kind;
    }
    const auto checkTopic = [this, &typed] {
        const QString all = Text().Text();
        for (const int table : Text().Tables()) {
            const QString cell = Text().CellText(table, 1, 1);
            EXPECT_FALSE(cell.contains(QStringLiteral("Typed"))) << "object " << table << ": " << cell.toStdString();
        }
        for (const QString& sentence : typed) EXPECT_TRUE(all.contains(sentence)) << sentence.toStdString();
    };
    checkTopic();

    SaveAs(Doc(QStringLiteral("Typed.bp1")));
    ASSERT_TRUE(Main().OpenPlanFile(Doc(QStringLiteral("Typed.bp1"))));
    Settle();
    OpenPlanTab();
    Go("I2");
    ASSERT_EQ(Text().Tables().size(), 6);
    checkTopic();

    const WindowContext context{shell->State(), Main(), shell->Svc()};
    AppObjectBuilders builders(context);
    Editor().SaveCurrentRTF();
    PlanBindInput input = PlanBindInputFor(context, &Editor());
    PlanBinder binder(std::move(input), builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    const QString bound = binder.Document().Text();
    for (const QString& sentence : typed) EXPECT_TRUE(bound.contains(sentence)) << sentence.toStdString();
}

}  // namespace
}  // namespace cindral::testing

namespace cindral::testing {
namespace {

// A topic without text, the user's own or a built-in one, is written in the plan's body
// format: the plan's font at 12 points, paragraphs spaced 120 twips, in the pane's text colour;
// also after the caret was put elsewhere before the first key.
TEST_F(PlanObjects, TheFirstTextOfAnEmptyTopicTakesThePlansBodyFormat) {
    State().Opts.PlanFontName = QStringLiteral("Georgia");
    QWidget* keys = Editor().Editor()->focusProxy();
    for (const bool added : {true, false}) {
        SCOPED_TRACE(added ? "added topic" : "built-in topic");
        if (added) {
            Editor().OutlineEdit(OutlineCommand::Add);
            ASSERT_EQ(Editor().CurrentTopicKey(), "I1001");
        } else {
            Go("I3");
        }
        ASSERT_EQ(Text().Length(), 0);
        Editor().Editor()->FocusText();
        Text().SetSelectionStart(0);
        QTest::keyClicks(keys, QStringLiteral("First."));
        QTest::keyClick(keys, Qt::Key_Return);
        QTest::keyClicks(keys, QStringLiteral("Second."));
        for (const int typed : {0, 7}) {
            Text().Select(typed, 5);
            EXPECT_EQ(Text().FontName(), "Georgia");
            EXPECT_EQ(Text().FontSize(), 12);
            EXPECT_FALSE(Text().HasTextColor());
            EXPECT_FALSE(Text().Bold());
            EXPECT_EQ(Text().SpaceAfter(), 120);
        }
    }
}

// Export binds the topic as it stands in the editor, its last words not yet stored.
TEST_F(PlanObjects, ExportBindsTheTopicBeingEdited) {
    QTest::keyClicks(Editor().Editor()->focusProxy(), QStringLiteral("Words still being typed."));
    auto* session = Main().findChild<BinderSession*>();
    ASSERT_NE(session, nullptr);
    const QString rtf = Folder(QStringLiteral("bound.rtf"));
    ASSERT_TRUE(session->ExportTo(rtf));
    QFile file(rtf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Words still being typed."));
}

// The paragraphs typed after an object look like the topic's text before it, not like the
// object's red caption: the same font, no colour of their own where the body has none (so that
// they follow the pane's text colour with it), and the body's paragraph spacing.
TEST_F(PlanObjects, TextTypedAfterAnObjectTakesTheTopicsBodyFormat) {
    QWidget* keys = Editor().Editor()->focusProxy();
    // The topic's text as a sample plan has it: a serif face, larger than the editor's own,
    // paragraphs spaced apart, in the pane's text colour.
    Text().SetRtf(
        QByteArrayLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}}"
                          "\\pard\\plain\\f0\\fs24\\sa120 Our words.\\par}"));
    Text().Select(0, 3);
    ASSERT_FALSE(Text().HasTextColor());
    const QString bodyFont = Text().FontName();
    const double bodySize = Text().FontSize();
    ASSERT_EQ(bodyFont, "Times New Roman");
    ASSERT_EQ(Text().SpaceAfter(), 120);
    Text().SetSelectionStart(10);
    InsertReport();
    const int table = Text().Tables().last();
    const int caption = Text().FieldStart(FieldOf(table)) + 2;
    QTest::keyClicks(keys, QStringLiteral("After."));
    QTest::keyClick(keys, Qt::Key_Return);
    QTest::keyClicks(keys, QStringLiteral("Next."));
    const int after = static_cast<int>(Text().Text().indexOf(QStringLiteral("After.")));
    const int next = static_cast<int>(Text().Text().indexOf(QStringLiteral("Next.")));
    ASSERT_GT(after, caption);
    Text().Select(caption, 4);
    EXPECT_EQ(Text().TextColor(), QColor(255, 0, 0));
    for (const int typed : {after, next}) {
        Text().Select(typed, 5);
        EXPECT_EQ(Text().FontName(), bodyFont);
        EXPECT_EQ(Text().FontSize(), bodySize);
        EXPECT_FALSE(Text().HasTextColor()) << "a colour of its own would not follow the pane's";
        EXPECT_FALSE(Text().Bold());
        EXPECT_EQ(Text().SpaceAfter(), 120);
    }

    // And it is bound so.
    const WindowContext context{shell->State(), Main(), shell->Svc()};
    AppObjectBuilders builders(context);
    Editor().SaveCurrentRTF();
    PlanBinder binder(PlanBindInputFor(context, &Editor()), builders);
    ASSERT_TRUE(binder.BuildPlanDocument());
    RichTextDocument& bound = binder.Document();
    const int boundAfter = static_cast<int>(bound.Text().indexOf(QStringLiteral("After.")));
    ASSERT_GE(boundAfter, 0);
    bound.Select(boundAfter, 6);
    EXPECT_EQ(bound.FontName(), bodyFont);
    EXPECT_EQ(bound.FontSize(), bodySize);
}

// Wherever the caret goes after an inserted report or graph, the paragraph typed there is body
// text as the bound plan sets it: the plan's font at the body size, the body's paragraph
// spacing, no colour of its own, plain.
TEST_F(PlanObjects, TheParagraphTypedAfterAnObjectIsBodyTextWhereverTheCaretGoes) {
    State().Opts.PlanFontName = QStringLiteral("Georgia");
    QWidget* keys = Editor().Editor()->focusProxy();
    const auto key = [keys](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keys, k, modifiers);
    };
    struct Way {
        const char* name;
        std::function<void()> go;
        const char* between;  // what stands between the object and the typed text
    };
    const Way ways[] = {
        {"typed at once", [] {}, ""},
        {"Enter", [&key] { key(Qt::Key_Return); }, "\n"},
        {"Enter twice", [&key] { key(Qt::Key_Return), key(Qt::Key_Return); }, "\n\n"},
        {"a space and Enter", [&key] { key(Qt::Key_Space), key(Qt::Key_Return); }, " \n"},
        {"Ctrl+End from the top",
         [&key] { key(Qt::Key_Home, Qt::ControlModifier), key(Qt::Key_End, Qt::ControlModifier); }, ""},
        {"a click where the caret stands after the object",
         [this, keys] {
             // At the end of the text the caret after a table stands at the table's foot;
             // the click there lands in the object's cell, and typing goes on after it.
             auto* view = qobject_cast<QTextEdit*>(keys);
             ASSERT_NE(view, nullptr);
             const QPoint caret = view->cursorRect().center();
             Text().SetSelectionStart(0);
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, caret);
             ASSERT_GT(Text().SelectionStart(), 0);
         },
         ""},
        {"the topic opened again",
         [this, &key] {
             Go("I3");
             Go("I2");
             Editor().Editor()->FocusText();
             key(Qt::Key_End, Qt::ControlModifier);
         },
         ""},
    };
    const std::pair<const char*, std::function<void()>> objects[] = {
        {"report", [this] { InsertReport(); }},
        {"graph", [this] { InsertGraph(2, 4); }},
    };
    for (const auto& [object, insert] : objects) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(object) + ", " + way.name);
            Go("I2");
            // The topic's text as a sample plan has it: the plan's font, 12 points, spaced.
            Text().SetRtf(
                QByteArrayLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Georgia;}}"
                                  "\\pard\\plain\\f0\\fs24\\sa120 Our words.\\par}"));
            Editor().Editor()->FocusText();
            key(Qt::Key_End, Qt::ControlModifier);
            key(Qt::Key_Return);
            insert();
            const int table = Text().Tables().last();
            const int after = Text().CellStart(table, 1, 1) + Text().CellLength(table, 1, 1) + 1;
            ASSERT_EQ(Text().SelectionStart(), after);
            way.go();
            QTest::keyClicks(keys, QStringLiteral("Typed after."));
            const QString all = Text().Text();
            EXPECT_EQ(all.mid(after), QString::fromLatin1(way.between) + QStringLiteral("Typed after."));
            Text().Select(static_cast<int>(all.lastIndexOf(QStringLiteral("Typed after."))), 5);
            EXPECT_EQ(Text().FontName(), "Georgia");
            EXPECT_EQ(Text().FontSize(), 12);
            EXPECT_EQ(Text().SpaceAfter(), 120);
            EXPECT_FALSE(Text().HasTextColor());
            EXPECT_FALSE(Text().Bold());
            EXPECT_FALSE(Text().Underline());
        }
    }
}

}  // namespace
}  // namespace cindral::testing
