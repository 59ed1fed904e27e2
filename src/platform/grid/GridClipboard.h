#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace cindral {

// Cells as the clipboard carries them between spreadsheets: a tab between the cells of a
// row, a line feed after every row. Tabs and line breaks inside a cell become blanks.
QString EncodeTabSeparated(const std::vector<QStringList>& rows);

// The rows of tab-separated text; "\r\n", "\n" and "\r" end a row and a line end after the
// last row adds no empty row. Empty text gives no rows.
std::vector<QStringList> DecodeTabSeparated(const QString& text);

}  // namespace cindral
