// Chart pictures for the plan document: the hidden window, the picture of the object's period
// in colour or grey, the block "RPChart.RTF" as another program reads it, and failures that
// leave nothing half-written.
#include "ChartFixture.h"

#include "charts/ChartBuilders.h"
#include "charts/ChartRenderer.h"
#include "charts/ChartWindow.h"
#include "model/Error.h"
#include "model/FileNames.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "support/ExternalReader.h"
#include "support/StatementFixtures.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>

namespace cindral::testing {
namespace {

class ChartExport : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        folder = shell->State().Env.TempFolder;
        ASSERT_TRUE(folder.endsWith('/'));
    }
    QString BlockPath() const { return folder + QString::fromLatin1(ChartBlockFile.data()); }
    QByteArray Block() const {
        QFile file(BlockPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static bool AllGrey(const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) return false;
            }
        }
        return true;
    }
    QString folder;
};

TEST_F(ChartExport, ThePictureOfThePeriodAndItsBlockGoToTheTemporaryFolder) {
    shell->State().Window.CurrentReportForm = "RCash";
    shell->State().Opts.PlanChartsInColor = false;
    ExportChartPicture(Context(), 2, ChartOutputMode::PlanExport(4, 1), PageObjectAlignment{});

    // Nothing on screen, and the user's report window name untouched.
    EXPECT_TRUE(Main().Windows().LoadedWindows().size() >= 1);
    EXPECT_FALSE(Main().Windows().IsLoaded("ChtPL"));
    EXPECT_EQ(shell->State().Window.CurrentReportForm, "RCash");
    EXPECT_TRUE(QFile::exists(folder + "KRTWMF0.WMF"));
    EXPECT_EQ(shell->State().Session.PlanPictureCounter, 1);

    // The picture: PNG content under its name, grey all over. The window shrinks from 6990
    // twips to 6800, so that the picture stands inside its block's 6920-twip frame: 907 x 491
    // dots.
    const QImage picture(folder + "KRTWMF0.WMF");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(907, 491));
    EXPECT_EQ(picture.dotsPerMeterX(), PictureDotsPerMeter());
    EXPECT_TRUE(AllGrey(picture));

    const QByteArray block = Block();
    ASSERT_FALSE(block.isEmpty());
    EXPECT_TRUE(block.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(block.endsWith("\\row}\r\n"));
    EXPECT_EQ(block.count('\n'), 1);
    EXPECT_TRUE(block.contains("\\trleft1255 "));  // centred on a letter page, 6920 wide
    EXPECT_TRUE(block.contains("\\cellx8175 "));
    EXPECT_TRUE(block.contains("\\par\\qc\\b Profit & Loss\\b0\\par\\i For years ending October - 2027, 2028, 2029"));
    EXPECT_TRUE(block.contains(("INCLUDEPICTURE \"" + folder + "KRTWMF0.WMF\"").toUtf8()));

    // Another program reads the block: its title and period line.
    const ReaderRun unrtf = RunExternalReader("unrtf", {"--text", BlockPath().toStdString()});
    ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Errors;
    const QString text = QString::fromLocal8Bit(unrtf.Output);
    EXPECT_TRUE(text.contains("Profit & Loss")) << text.toStdString();
    EXPECT_TRUE(text.contains("For years ending October - 2027, 2028, 2029")) << text.toStdString();
}

TEST_F(ChartExport, ColourFollowsTheOptionAndEachExportCountsOn) {
    shell->State().Opts.PlanChartsInColor = true;
    ExportChartPicture(Context(), 7, ChartOutputMode::PlanExport(1, 0), PageObjectAlignment{});
    const QImage colour(folder + "KRTWMF0.WMF");
    ASSERT_FALSE(colour.isNull());
    EXPECT_FALSE(AllGrey(colour));
    EXPECT_TRUE(Block().contains("\\par\\qc\\b Income by Category\\b0\\par\\i For year ending October 2027"));
    EXPECT_TRUE(Block().contains("\\trleft70 "));

    shell->State().Opts.PlanChartsInColor = false;
    ExportChartPicture(Context(), 7, ChartOutputMode::PlanExport(2, 2), PageObjectAlignment{});
    EXPECT_TRUE(QFile::exists(folder + "KRTWMF1.WMF"));
    EXPECT_TRUE(AllGrey(QImage(folder + "KRTWMF1.WMF")));
    EXPECT_TRUE(Block().contains("For year ending October 2028"));
    EXPECT_TRUE(Block().contains("KRTWMF1.WMF"));
}

// The block kept in memory hands its picture over decoded as well, exactly as reading its PNG
// content gives it, in grey and in colour.
TEST_F(ChartExport, TheBlockInMemoryHandsOverItsPictureDecoded) {
    for (const bool colour : {false, true}) {
        shell->State().Opts.PlanChartsInColor = colour;
        const ChartBlock block = MakeChartBlock(Context(), 2, ChartOutputMode::PlanExport(4, 1), PageObjectAlignment{});
        const QImage read = QImage::fromData(block.Picture.Png());
        ASSERT_FALSE(read.isNull()) << colour;
        EXPECT_EQ(block.Picture.Shown().format(), read.format()) << colour;
        EXPECT_EQ(block.Picture.Shown().dotsPerMeterX(), read.dotsPerMeterX()) << colour;
        EXPECT_TRUE(block.Picture.Shown() == read) << colour;
        EXPECT_EQ(AllGrey(read), !colour);
    }
}

// A window of pictures only, never shown, gives the pictures and the picture width of the
// window with its chart views, for every chart window, at a width where the text is drawn
// smaller; it has no views and shows none.
TEST_F(ChartExport, AWindowOfPicturesOnlyGivesTheSamePictures) {
    for (const ChartWindowId id : {ChartWindowId::ChtLine1, ChartWindowId::ChtBrk1, ChartWindowId::ChtPL,
                                   ChartWindowId::ChtBar1, ChartWindowId::ChtPie1}) {
        ChartWindow full(id, Context());
        ChartWindow pictures(id, Context(), ChartWindow::PicturesOnly{});
        for (ChartWindow* window : {&full, &pictures}) window->SetSizeTwips(12000, 4000);
        EXPECT_EQ(pictures.PictureWidthTwips(), full.PictureWidthTwips()) << static_cast<int>(id);
        for (const int k : {0, 3}) {
            EXPECT_TRUE(pictures.Picture(k).Shown() == full.Picture(k).Shown()) << static_cast<int>(id) << " " << k;
        }
        for (int k = 0; k < 4; ++k) EXPECT_EQ(pictures.GraphView(k), nullptr);
        pictures.ShowPressedYearView();
        EXPECT_EQ(pictures.ShownGraph(), -1);
    }
}

TEST_F(ChartExport, TheUsersOpenChartWindowIsNeverUsed) {
    shell->State().Window.ChartVariant = 1;
    Main().Menus().Item("Chart_CashSum")->trigger();
    Settle();
    auto* open = qobject_cast<ChartWindow*>(Main().Windows().Find("ChtBar1"));
    ASSERT_NE(open, nullptr);
    ExportChartPicture(Context(), 3, ChartOutputMode::PlanExport(4, 1), {});
    EXPECT_EQ(Main().Windows().Find("ChtBar1"), open);
    EXPECT_EQ(open->Graph(3).Legend(1), "Change in cash  ");
    EXPECT_EQ(open->ShownTitle(), "      Cash Summary (Year 1)");
    EXPECT_EQ(shell->State().Window.ChartVariant, 1);
    EXPECT_EQ(shell->State().Window.CurrentReportForm, "ChtBar1");
    EXPECT_TRUE(Block().contains("Financial Position"));
}

TEST_F(ChartExport, APictureThatCannotBeWrittenIsReportedAndNoBlockIsWritten) {
    QFile stale(BlockPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("earlier block");
    stale.close();
    ASSERT_TRUE(QDir(folder).mkdir("KRTWMF0.WMF"));  // the picture's name is taken by a folder
    EXPECT_THROW(ExportChartPicture(Context(), 0, ChartOutputMode::PlanExport(4, 1), {}), Error);
    EXPECT_EQ(Block(), "earlier block");
    EXPECT_FALSE(Main().Windows().IsLoaded("ChtLine1"));
}

}  // namespace
}  // namespace cindral::testing
