#include "charts/ChartDrawing.h"

#include "model/Error.h"
#include "model/SystemLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <variant>

namespace cindral {

namespace {

// Where the module is: installed, in the library folder beside the program's; else where the
// build made it (the programs, tests and tools run from the build folder).
QString ModuleFile() {
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/" CINDRAL_CHART_DRAWING_FROM_PROGRAM);
    if (QFileInfo::exists(installed)) return installed;
    return QStringLiteral(CINDRAL_CHART_DRAWING_BUILT);
}

std::variant<const ChartDrawing*, std::string> OpenModule() {
    std::string error;
    const QByteArray file = QFile::encodeName(ModuleFile());
    void* module = OpenSystemLibrary(file.constData(), error);
    ChartDrawingEntry* entry = nullptr;
    if (module == nullptr || !FindFunction(module, kChartDrawingEntry, entry, error)) return error;
    return entry();
}

}  // namespace

const ChartDrawing& TheChartDrawing() {
    static const std::variant<const ChartDrawing*, std::string> module = OpenModule();
    if (const auto* error = std::get_if<std::string>(&module)) {
        throw Error("Charts cannot be drawn. " + *error);
    }
    return *std::get<const ChartDrawing*>(module);
}

bool ChartDrawingFound() {
    return QFileInfo::exists(ModuleFile());
}

}  // namespace cindral
