// Chart pictures of the plan document: the hidden window, the picture of the object's period
// in colour or grey, and the block that names it as another program reads it.
#include "ChartFixture.h"

#include "charts/ChartBuilders.h"
#include "charts/ChartRenderer.h"
#include "charts/ChartWindow.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "support/ExternalReader.h"
#include "support/StatementFixtures.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace cindral::testing {
namespace {

class ChartExport : public ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        folder = shell->State().Env.TempFolder;
        ASSERT_TRUE(folder.endsWith('/'));
    }
    ChartBlock Block(int chartCode, int period, int alignment, int picture = 0) {
        return MakeChartBlock(Context(), chartCode, ChartOutputMode::PlanExport(period, alignment), picture,
                              PageObjectAlignment{});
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

TEST_F(ChartExport, ThePictureOfThePeriodAndTheBlockThatNamesIt) {
    shell->State().Window.CurrentReportForm = "RCash";
    shell->State().Opts.PlanChartsInColor = false;
    const ChartBlock chart = Block(2, 4, 1);

    // Nothing on screen, nothing written, and the user's report window name untouched.
    EXPECT_FALSE(Main().Windows().IsLoaded("ChtPL"));
    EXPECT_EQ(shell->State().Window.CurrentReportForm, "RCash");
    EXPECT_EQ(chart.PicturePath, folder + "KRTWMF0.WMF");
    EXPECT_FALSE(QFile::exists(chart.PicturePath));

    // The picture, grey all over. The window shrinks from 6990 twips to 6800, so that the
    // picture stands inside its block's 6920-twip frame: 907 x 491 dots.
    const QImage picture = QImage::fromData(chart.Picture.Png());
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(907, 491));
    EXPECT_EQ(picture.dotsPerMeterX(), PictureDotsPerMeter());
    EXPECT_TRUE(AllGrey(picture));

    const QByteArray block = QByteArray::fromStdString(chart.Rtf);
    EXPECT_TRUE(block.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(block.endsWith("\\row}\r\n"));
    EXPECT_EQ(block.count('\n'), 1);
    EXPECT_TRUE(block.contains("\\trleft1255 "));  // centred on a letter page, 6920 wide
    EXPECT_TRUE(block.contains("\\cellx8175 "));
    EXPECT_TRUE(block.contains("\\par\\qc\\b Profit & Loss\\b0\\par\\i For years ending October - 2027, 2028, 2029"));
    EXPECT_TRUE(block.contains(("INCLUDEPICTURE \"" + folder + "KRTWMF0.WMF\"").toUtf8()));

    // Another program reads the block: its title and period line.
    const QTemporaryDir reading;
    const QString file = reading.filePath(QStringLiteral("block.rtf"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(block);
    out.close();
    const ReaderRun unrtf = RunExternalReader("unrtf", {"--text", file.toStdString()});
    ASSERT_TRUE(unrtf.Succeeded()) << unrtf.Errors;
    const QString text = QString::fromLocal8Bit(unrtf.Output);
    EXPECT_TRUE(text.contains("Profit & Loss")) << text.toStdString();
    EXPECT_TRUE(text.contains("For years ending October - 2027, 2028, 2029")) << text.toStdString();
}

TEST_F(ChartExport, ColourFollowsTheOptionAndThePictureItsNumber) {
    shell->State().Opts.PlanChartsInColor = true;
    const ChartBlock colour = Block(7, 1, 0);
    EXPECT_FALSE(AllGrey(QImage::fromData(colour.Picture.Png())));
    EXPECT_TRUE(colour.Rtf.find("\\par\\qc\\b Income by Category\\b0\\par\\i For year ending October 2027") !=
                std::string::npos);
    EXPECT_TRUE(colour.Rtf.find("\\trleft70 ") != std::string::npos);

    shell->State().Opts.PlanChartsInColor = false;
    const ChartBlock grey = Block(7, 2, 2, 1);
    EXPECT_TRUE(AllGrey(QImage::fromData(grey.Picture.Png())));
    EXPECT_TRUE(grey.Rtf.find("For year ending October 2028") != std::string::npos);
    EXPECT_EQ(grey.PicturePath, folder + "KRTWMF1.WMF");
    EXPECT_TRUE(grey.Rtf.find("KRTWMF1.WMF") != std::string::npos);
}

// The block kept in memory hands its picture over decoded as well, exactly as reading its PNG
// content gives it, in grey and in colour.
TEST_F(ChartExport, TheBlockInMemoryHandsOverItsPictureDecoded) {
    for (const bool colour : {false, true}) {
        shell->State().Opts.PlanChartsInColor = colour;
        const ChartBlock block = Block(2, 4, 1);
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
    const ChartBlock block = Block(3, 4, 1);
    EXPECT_EQ(Main().Windows().Find("ChtBar1"), open);
    EXPECT_EQ(open->Graph(3).Legend(1), "Change in cash  ");
    EXPECT_EQ(open->ShownTitle(), "      Cash Summary (Year 1)");
    EXPECT_EQ(shell->State().Window.ChartVariant, 1);
    EXPECT_EQ(shell->State().Window.CurrentReportForm, "ChtBar1");
    EXPECT_TRUE(block.Rtf.find("Financial Position") != std::string::npos);
}

}  // namespace
}  // namespace cindral::testing
