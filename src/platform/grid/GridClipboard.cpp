/*
 * Converts cell rows to and from clipboard text. Decode reads the line feed that Encode writes
 * after the last row as no extra row.
 */
#include "platform/grid/GridClipboard.h"

#include <QRegularExpression>

namespace cindral {

QString EncodeTabSeparated(const std::vector<QStringList>& rows) {
    static const QRegularExpression breaks(QStringLiteral("[\\t\\r\\n]"));
    QString text;
    for (const QStringList& row : rows) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QString& cell : row) cells.append(QString(cell).replace(breaks, QStringLiteral(" ")));
        text += cells.join(QLatin1Char('\t'));
        text += QLatin1Char('\n');
    }
    return text;
}

std::vector<QStringList> DecodeTabSeparated(const QString& text) {
    std::vector<QStringList> rows;
    if (text.isEmpty()) return rows;
    QString normalized = text;
    // CRLF is folded first so that it does not count as two row ends.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one final line end is dropped, so text of just a line feed gives one row with one empty
    // cell.
    if (normalized.endsWith(QLatin1Char('\n'))) normalized.chop(1);
    for (const QString& line : normalized.split(QLatin1Char('\n'))) rows.push_back(line.split(QLatin1Char('\t')));
    return rows;
}

}  // namespace cindral
