#pragma once
// Fonts of the reports. The reports name the font they were designed with;
// they print with a font the setup script installs on every machine, so
// that a report looks the same everywhere.
#include <QFont>
#include <QString>

#include "reports/ReportDocument.h"

namespace kv {

// The installed family that stands in for a font the reports name.
QString InstalledReportFamily(const QString& requested);

// A font whose sizes are in twips, for painting in twips: 8 pt is 160 units.
QFont TwipsFont(const ReportFont& font);

}  // namespace kv
