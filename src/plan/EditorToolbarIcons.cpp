#include "plan/EditorToolbarIcons.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <utility>

namespace cindral {

namespace {

constexpr int kSize = 16;

struct IconName {
    const char* Key;
    const char* Theme;
};

const IconName kNames[] = {
    {"BOLD", "format-text-bold"},
    {"ITALIC", "format-text-italic"},
    {"UNDERLINE", "format-text-underline"},
    {"REPORT", "x-office-spreadsheet"},
    {"CHART", "x-office-presentation"},
    {"PICTURE", "insert-image"},
    {"EXAMPLE", "edit-paste"},
    {"FIND", "edit-find"},
    {"SPELL", "tools-check-spelling"},
    {"PRINT", "document-print"},
};

QPixmap Canvas() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap Letter(const QString& text, bool bold, bool italic, bool underline) {
    QPixmap pixmap = Canvas();
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Serif"), 11);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return pixmap;
}

// Our own picture of a button, drawn on 16 by 16 pixels.
QPixmap Drawn(const QString& key) {
    if (key == QLatin1String("BOLD")) return Letter(QStringLiteral("B"), true, false, false);
    if (key == QLatin1String("ITALIC")) return Letter(QStringLiteral("I"), false, true, false);
    if (key == QLatin1String("UNDERLINE")) return Letter(QStringLiteral("U"), false, false, true);
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(QColor(0x30, 0x30, 0x30), 1);
    p.setPen(ink);
    if (key == QLatin1String("REPORT")) {  // a sheet of rows and columns
        p.fillRect(QRect(2, 2, 12, 12), Qt::white);
        p.drawRect(QRect(2, 2, 12, 12));
        for (int y = 5; y < 14; y += 3) p.drawLine(2, y, 14, y);
        p.drawLine(6, 2, 6, 14);
    } else if (key == QLatin1String("CHART")) {  // three bars
        p.fillRect(QRect(2, 9, 3, 5), QColor(0x2a, 0x8c, 0x82));
        p.fillRect(QRect(7, 5, 3, 9), QColor(0xe0, 0xa4, 0x3a));
        p.fillRect(QRect(12, 2, 3, 12), QColor(0x1f, 0x3a, 0x5f));
        p.drawLine(1, 14, 15, 14);
    } else if (key == QLatin1String("PICTURE")) {  // a landscape in a frame
        p.fillRect(QRect(1, 3, 14, 10), QColor(0xcf, 0xe8, 0xff));
        p.drawRect(QRect(1, 3, 14, 10));
        QPainterPath hill;
        hill.moveTo(2, 12);
        hill.lineTo(6, 7);
        hill.lineTo(9, 10);
        hill.lineTo(11, 8);
        hill.lineTo(14, 12);
        hill.closeSubpath();
        p.fillPath(hill, QColor(0x3c, 0x8d, 0x3c));
        p.setBrush(QColor(0xf0, 0xc0, 0x30));
        p.drawEllipse(QPointF(11.5, 5.5), 1.5, 1.5);
    } else if (key == QLatin1String("EXAMPLE")) {  // a page of text going into the topic
        p.fillRect(QRect(4, 1, 10, 13), Qt::white);
        p.drawRect(QRect(4, 1, 10, 13));
        for (int y = 4; y < 13; y += 3) p.drawLine(6, y, 12, y);
        p.setPen(QPen(QColor(0x1f, 0x3a, 0x5f), 2));
        p.drawLine(1, 10, 5, 14);
    } else if (key == QLatin1String("FIND")) {  // a magnifying glass
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.5));
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    } else if (key == QLatin1String("SPELL")) {  // letters with a tick
        QFont font(QStringLiteral("Sans"), 6);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, kSize, 8), Qt::AlignCenter, QStringLiteral("abc"));
        p.setPen(QPen(QColor(0x2a, 0x8c, 0x2a), 2));
        p.drawLine(QPointF(4, 11), QPointF(7, 14));
        p.drawLine(QPointF(7, 14), QPointF(13, 8));
    } else if (key == QLatin1String("PRINT")) {  // a printer with its sheet
        p.fillRect(QRect(4, 1, 8, 5), Qt::white);
        p.drawRect(QRect(4, 1, 8, 5));
        p.fillRect(QRect(1, 6, 14, 6), QColor(0x80, 0x80, 0x80));
        p.drawRect(QRect(1, 6, 14, 6));
        p.fillRect(QRect(4, 10, 8, 5), Qt::white);
        p.drawRect(QRect(4, 10, 8, 5));
    }
    return pixmap;
}

// Our own picture, drawn the first time it is asked for: the toolbar of an editor that is never
// shown (the plan bound and published without a display) draws none, and loads no font for it.
class DrawnIconEngine final : public QIconEngine {
public:
    explicit DrawnIconEngine(QString key) : key_(std::move(key)) {}

    QIconEngine* clone() const override { return new DrawnIconEngine(key_); }
    bool isNull() override { return false; }
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return size.boundedTo(QSize(kSize, kSize));
    }
    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override { return {QSize(kSize, kSize)}; }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Picture().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Picture().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Picture().pixmap(size, scale, mode, state);
    }

private:
    const QIcon& Picture() {
        if (picture_.isNull()) picture_ = QIcon(Drawn(key_));
        return picture_;
    }

    QString key_;
    QIcon picture_;
};

// The icons made so far, by theme and key: made once per run, not each time an editor is built
// (each plan opened), which drew the pictures again and kept each new copy in Qt's pixmap cache.
// Dropped with the application object, whose theme they were made for.
QHash<QString, QIcon>& MadeToolbarIcons() {
    static QHash<QString, QIcon> icons;
    return icons;
}

void ForgetMadeToolbarIcons() {
    MadeToolbarIcons().clear();
}

}  // namespace

QString EditorToolbarIconName(const QString& key) {
    for (const IconName& name : kNames) {
        if (key == QLatin1String(name.Key)) return QLatin1String(name.Theme);
    }
    return {};
}

QIcon EditorToolbarIcon(const QString& key) {
    QHash<QString, QIcon>& icons = MadeToolbarIcons();
    const QString madeKey = QIcon::themeName() + QLatin1Char('/') + key;
    if (const auto made = icons.constFind(madeKey); made != icons.cend()) return *made;
    if (icons.isEmpty()) qAddPostRoutine(ForgetMadeToolbarIcons);
    const QIcon own(new DrawnIconEngine(key));
    const QString name = EditorToolbarIconName(key);
    const QIcon icon = name.isEmpty() ? own : QIcon::fromTheme(name, own);
    icons.insert(madeKey, icon);
    return icon;
}

}  // namespace cindral
