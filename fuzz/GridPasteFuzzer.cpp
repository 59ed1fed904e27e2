// Feeds clipboard text, which comes from any program, to what a paste does with it: the
// rows and cells of tab-separated text, and each cell type's reading of a cell's text.
// Whatever a cell accepts must lie within its type and read back as itself.
#include "platform/grid/CellType.h"
#include "platform/grid/GridClipboard.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace cindral;

const std::vector<CellType>& Types() {
    static const std::vector<CellType> types{
        CellType::Text(30),
        CellType::List({QStringLiteral("Standard"), QStringLiteral("One-pay")}),
        CellType::Integer(1, 36),
        CellType::Integer(-99999999, 99999999),
        CellType::Integer(0, 99999999, true),
        CellType::Number(2, 0, 999999.99),
        CellType::Check(),
    };
    return types;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German)};
    for (const QStringList& row : DecodeTabSeparated(text)) {
        for (const QString& cell : row) {
            for (const CellType& type : Types()) {
                // Numbers are read alike on every desktop; a typed figure is read as a pasted
                // one is, or refused.
                const auto typed = type.AcceptTyped(cell);
                const auto value = type.Accept(cell);
                if (typed) Check(value.has_value() && type.ValueText(*typed) == type.ValueText(*value));
                if (!value) continue;
                if (type.IsNumber() && value->HasNumber) {
                    Check(std::isfinite(value->Number));
                    Check(value->Number >= type.Minimum() - 1e-6 && value->Number <= type.Maximum() + 1e-6);
                }
                if (type.Kind() == CellKind::Text) Check(value->Text.size() <= type.MaxLength());
                // The unformatted value is what a copy puts on the clipboard: it pastes back the same.
                const auto again = type.Accept(type.ValueText(*value));
                Check(again.has_value() && type.ValueText(*again) == type.ValueText(*value));
                for (const QLocale& locale : locales) static_cast<void>(type.Display(*value, locale));
            }
        }
    }
    return 0;
}
