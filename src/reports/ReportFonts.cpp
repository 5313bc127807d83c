#include "reports/ReportFonts.h"

#include <QFontDatabase>
#include <cmath>

namespace kv {

QString InstalledReportFamily(const QString& requested) {
    // As narrow as the font the reports' column widths were made for, so
    // that a caption such as "Foliage" fits its column.
    static const QString installed = "DejaVu Sans Condensed";
    if (requested.compare("Tahoma", Qt::CaseInsensitive) == 0 ||
        requested.compare("MS Sans Serif", Qt::CaseInsensitive) == 0)
        return installed;
    return QFontDatabase::hasFamily(requested) ? requested : installed;
}

QFont TwipsFont(const ReportFont& font) {
    QFont result(InstalledReportFamily(font.name));
    // Pixel sizes keep the metrics free of the screen's resolution; without
    // hinting they scale exactly from the preview to the printer.
    result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20))));
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setKerning(false);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

}  // namespace kv
