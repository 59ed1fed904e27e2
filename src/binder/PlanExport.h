#pragma once

#include "binder/PlanPrinting.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace cindral {

// The table of an Appendix report page: a complete RTF document whose body is one table (the
// report table writer's), its page's text `width` twips wide.
using AppendixTableMaker = std::function<std::string(const binder::AppendixPage& page, long width)>;

// The bound plan as a word processor takes it: the bound document, every page after the front
// pages under the header the printed pages carry (the company name, and the page number counted
// from the first body page), and each Appendix report page holding its report's own table,
// landscape where the printed report is, with half-inch side margins. The front pages carry no header. What the
// document shows for the preview in place of the reports is left out.
QByteArray PlanExportRtf(const BoundPlan& plan, const AppendixTableMaker& tableOf);

// The program's Appendix tables: the report of the page built as the report window builds it,
// in the page's year view, each column as wide as its widest text in the table's font; a table
// wider than the page's text stands centred, reaching into the side margins.
AppendixTableMaker AppendixTablesFor(const WindowContext& context);

// The permission bits of the plan file, which its PDF and RTF take (as its backup does);
// nothing for a plan never saved. The owner may always write them, so that a read-only plan
// can be published and exported again.
std::optional<unsigned> PlanOutputPermissions(const WindowContext& context);

// Writes the exported plan, with the program's Appendix tables, whole to path (beside it first,
// then renamed over it), as private as the open plan's file. Throws cindral::Error; the open plan
// and a read-only file are refused with RefusedTarget.
void SavePlanExport(const WindowContext& context, const BoundPlan& plan, const QString& path);

}  // namespace cindral
