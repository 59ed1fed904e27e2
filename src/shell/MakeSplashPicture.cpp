// Draws the splash window's picture, its copyright notice included, as the window would show
// it, and writes it as a C++ source holding its pixels: the program shows the picture without
// drawing any text or loading any font while it starts. Run while Cindral is built, without a
// display (QT_QPA_PLATFORM=offscreen).
//   make_splash_picture OUT.cpp
#include "shell/LegalNotice.h"
#include "shell/Pictures.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSaveFile>
#include <QWidget>

#include <cstdio>

namespace {

// The notice's place on the picture, in pixels.
constexpr int kNoticeLeft = 8;
constexpr int kNoticeTop = 144;
constexpr int kNoticeWidth = 209;
constexpr int kNoticeHeight = 121;

QImage DrawSplash() {
    const QPixmap picture = cindral::SplashPicture(QStringLiteral("Cindral"));
    QWidget window;
    window.setFixedSize(picture.size());
    auto* image = new QLabel(&window);
    image->setPixmap(picture);
    image->setGeometry(0, 0, picture.width(), picture.height());
    auto* notice = new QLabel(cindral::LegalNotice(), &window);
    notice->setGeometry(kNoticeLeft, kNoticeTop, kNoticeWidth, kNoticeHeight);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setStyleSheet(QStringLiteral("color: #d8e2ee;"));
    QFont font = notice->font();
    font.setPointSizeF(7.5);
    notice->setFont(font);
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QByteArray Source(const QImage& picture) {
    QByteArray text;
    text +=
        "// Made by make_splash_picture while Cindral is built: the splash window's picture.\n"
        "#include \"shell/SplashWindowPicture.h\"\n\n"
        "namespace cindral {\n\nnamespace {\n\n";
    text += "constexpr int kWidth = " + QByteArray::number(picture.width()) + ";\n";
    text += "constexpr int kHeight = " + QByteArray::number(picture.height()) + ";\n";
    text += "// Rows top to bottom, 0xffRRGGBB.\nconst unsigned kPixels[] = {\n";
    int written = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            text += "0x" + QByteArray::number(row[x], 16) + (++written % 12 == 0 ? ",\n" : ",");
        }
    }
    text +=
        "};\n\n}  // namespace\n\n"
        "QImage SplashWindowPicture() {\n"
        "    return QImage(reinterpret_cast<const uchar*>(kPixels), kWidth, kHeight, kWidth * 4,\n"
        "                  QImage::Format_RGB32);\n"
        "}\n\n}  // namespace cindral\n";
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_splash_picture OUT.cpp\n");
        return 2;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(Source(DrawSplash())) < 0 || !out.commit()) {
        std::fprintf(stderr, "make_splash_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
