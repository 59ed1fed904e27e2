/*
 * Registers each of the five chart windows with the window registry and, when a builder table is
 * given, adds a builder for each window name. Each factory and builder holds its own copy of the
 * window context, and a builder turns any standard exception from building the chart into a
 * critical message box.
 */
#include "charts/ChartWindows.h"

#include "charts/ChartBuilders.h"
#include "charts/ChartWindow.h"
#include "platform/forms/AppState.h"
#include "platform/forms/WindowContext.h"
#include "platform/forms/WindowRegistry.h"
#include "platform/services/MessageService.h"

#include <exception>

namespace cindral {

void RegisterChartWindows(WindowRegistry& registry, const WindowContext& context, ReportBuilderTable* builders) {
    for (const ChartWindowId id : {ChartWindowId::ChtLine1, ChartWindowId::ChtBrk1, ChartWindowId::ChtPL,
                                   ChartWindowId::ChtBar1, ChartWindowId::ChtPie1}) {
        const std::string_view rawName = ChartWindowDesignOf(id).Name;
        const QString name = QString::fromLatin1(rawName.data(), static_cast<qsizetype>(rawName.size()));
        // The lambda captures id and the context by value, so the factory still works after this
        // call returns.
        registry.Register(name, [id, context]() -> std::unique_ptr<ChildWindow> {
            return std::make_unique<ChartWindow>(id, context);
        });
        // With no builder table only the registry entries are made.
        if (builders == nullptr) continue;
        (*builders)[name] = [name, context] {
            try {
                ShowChartWindow(name, context);
            } catch (const std::exception& error) {
                // The message box title is the product name taken from the shared state.
                context.Svc.Messages.Show(QString::fromStdString(error.what()), MessageIcon::Critical,
                                          context.State.Env.ProductName);
            }
        };
    }
}

}  // namespace cindral
