/*
 * Turns a calculated analysis area into two texts: a summary of the area averages in tons per acre
 * for a label, and the CR LF diagnostic dump that WriteDiagnosticDump saves as Crown.txt. The dump
 * is built top to bottom in one DumpLines buffer. The area's defaults and averages come first.
 * Then WritePlot writes each plot, first each of its trees through WriteTree, then the plot's own
 * output and, on request, its canopy segments. The whole dump text is composed before any file is
 * written, and the returned record carries either that text or the write error's description.
 */
#include "crown_run/ui/AreaSummary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/PrintForm.h"
#include "crown_run/ui/AreaTotals.h"
#include "crown_run/ui/WindowText.h"
#include "model/BoundaryUnit.h"
#include "project/FileCopy.h"

namespace kv {

namespace {
// Pounds to tons, at 2,000 lb to the ton, so 4,000 lb/ac shows as 4.00 in the summary.
constexpr double kTons = 0.0005;
const char* const kTab = "\t";

QString Tons(double pounds) { return Formatted(pounds * kTons, "###0.00"); }

// Lines of the dump, each ended by CR LF.
class DumpLines {
public:
    // Each call adds one line ending in CR LF. With no argument it adds a bare CR LF, one blank
    // line. Returning *this lets a whole section be written as one chain.
    DumpLines& Line(const std::string& text = std::string()) {
        text_ += text;
        text_ += "\r\n";
        return *this;
    }
    // The label keeps its own tabs and spacing, and the number follows it directly, formatted by
    // `pattern`.
    DumpLines& Value(const std::string& label, double value, const char* pattern) {
        return Line(label + FormatNumber(value, pattern));
    }
    // Adds text with no CR LF of its own; WriteTree uses it for each PrintFormWriter block.
    void Append(const std::string& text) { text_ += text; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Writes one tree in this order: its number, a column heading, the inputs row with its ten fuel
// shares, its per-acre crown results, then the surface, bole and top loads from cutting, and a
// closing blank line.
void WriteTree(DumpLines& out, const tree& t) {
    PrintFormWriter title;
    title.Text("Tree: ").Number(LeadingValue(t.TreeNum)).EndLine();
    out.Append(title.Content());
    PrintFormWriter heading;
    heading.Text(" dbh").Tab(6).Text("species").Tab(15).Text("height").Tab(24)
        .Text("cd  ").Text("  cr  ").Text("   trees  ").Text("tcls  ").Text("ccls")
        .Text("\tcfol\tc1\tc10\tc100\tc1000\tffol\tf1\tf10\tf100\tf1000").EndLine();
    out.Append(heading.Content());
    out.Line();
    const TreeShares& s = t.Shares();
    PrintFormWriter inputs;
    inputs.Number(t.DBH).Tab(7).Text(t.SpeciesCode).Tab(18).Number(t.Height).Tab(28)
        .Text(t.CrownDiaText()).Text("  ").Number(t.CrownRatio).Text("  ").Number(t.TreesPerAcre)
        .Text("  ").Number(s.TreeClass).Text("  ").Text(t.CrownClass + kTab);
    // The ten shares in the heading's order: the five canopy classes (needles, 1, 10, 100, 1000
    // hour), then the five fuel-bed classes.
    const double proportions[10] = {s.CanopyNeedlesProportion, s.Canopy1HourProportion,
                                    s.Canopy10HourProportion, s.Canopy100HourProportion,
                                    s.Canopy1000HourProportion, s.FuelBedNeedlesProportion,
                                    s.FuelBed1HourProportion, s.FuelBed10HourProportion,
                                    s.FuelBed100HourProportion, s.FuelBed1000HourProportion};
    // The first share follows the tab already placed after the crown class, so only the other nine
    // get a tab in front: ten values, nine separators.
    for (int i = 0; i < 10; ++i) inputs.Text((i ? kTab : "") + GeneralNumberText(proportions[i]));
    // The inputs row ends with a CR before the writer ends the line.
    inputs.Text("\r").EndLine();
    out.Append(inputs.Content());
    out.Line();
    const TreeOutput& r = t.TreeOutput;
    const CutTreeLoads& cut = r.Cut();
    const char* p = "#####0.0##";
    // Total Net Crown adds the five size classes of net crown weight.
    out.Value("Crown Base Height: \t\t\t", r.CrownBaseHeight, "##0.0##")
        .Value("Basal Area: \t\t", r.BasalArea, p)
        .Value("Foliage Weight PA: \t\t", r.WeightNetCrownPerAcreFoliage, p)
        .Value("Foliage Weight PA Seg: \t", r.WeightNetPerAcreFoliageSegment, p)
        .Value("Net Crown Weight Needles: \t", r.WeightNetCrownPerAcreFoliage, p)
        .Value("Net Crown Weight 1-hr: \t", r.WeightNetCrownPerAcre1Hour, p)
        .Value("Net Crown Weight 10-hr: \t", r.WeightNetCrownPerAcre10Hour, p)
        .Value("Net Crown Weight 100-hr: \t", r.WeightNetCrownPerAcre100Hour, p)
        .Value("Net Crown Weight 1000-hr: \t", r.WeightNetCrownPerAcre1000Hour, p)
        .Value("Total Net Crown: \t\t",
               r.WeightNetCrownPerAcre1000Hour + r.WeightNetCrownPerAcre100Hour + r.WeightNetCrownPerAcre10Hour +
                   r.WeightNetCrownPerAcre1Hour + r.WeightNetCrownPerAcreFoliage, p)
        .Value("Surface Weight Needles: \t", cut.WeightCrownSurfacePerAcreFoliage, p)
        .Value("Surface Weight 1-hr: \t", cut.WeightCrownSurfacePerAcre1Hour, p)
        .Value("Surface Weight 10-hr: \t", cut.WeightCrownSurfacePerAcre10Hour, p)
        .Value("Surface Weight 100-hr: \t", cut.WeightCrownSurfacePerAcre100Hour, p)
        .Value("Surface Weight 1000-hr: \t", cut.WeightCrownSurfacePerAcre1000Hour, p)
        .Value("Boles PA 1000-hr: \t\t", cut.WeightBolePerAcre1000Hour, "###0.0###")
        .Value("Tops PA 10-hr: \t\t", cut.WeightTopPerAcre10Hour, "###0.0###")
        .Value("Tops PA 100-hr: \t\t", cut.WeightTopPerAcre100Hour, "###0.0###")
        .Value("Tops PA 1000-hr: \t\t", cut.WeightTopPerAcre1000Hour, "###0.0###")
        .Line();
}

// Writes one plot: a header, every tree in the plot's order, the plot's summed loads, its canopy
// heights and its density. The segment table follows only when `withSegments` is set.
void WritePlot(DumpLines& out, const bplot& plot, bool withSegments) {
    out.Line("Plot: " + plot.PlotNum).Line();
    for (const tree& t : plot.Trees) WriteTree(out, t);
    out.Line().Line("Plot " + plot.PlotNum + " Output").Line().Line();
    const PlotOutput& o = plot.PlotOutput;
    const char* p = "###0.0###";
    out.Value("Basal Area: \t\t", o.BasalArea, "#####0.0##")
        .Value("Crwn PA 1-hr: \t\t", o.WeightNetCrownPerAcre1Hour, p)
        .Value("Crwn PA 10-hr: \t\t", o.WeightNetCrownPerAcre10Hour, p)
        .Value("Crwn PA 100-hr: \t\t", o.WeightNetCrownPerAcre100Hour, p)
        .Value("Crwn PA 1000-hr: \t\t", o.WeightNetCrownPerAcre1000Hour, p)
        .Value("Crwn PA Foliage: \t\t", o.WeightNetCrownPerAcreFoliage, p)
        .Value("Surf PA 1-hr: \t\t", o.WeightCrownSurfacePerAcre1Hour, p)
        .Value("Surf PA 10-hr: \t\t", o.WeightCrownSurfacePerAcre10Hour, p)
        .Value("Surf PA 100-hr: \t\t", o.WeightCrownSurfacePerAcre100Hour, p)
        .Value("Surf PA 1000-hr: \t\t", o.WeightCrownSurfacePerAcre1000Hour, p)
        .Value("Surf PA Foliage: \t\t", o.WeightCrownSurfacePerAcreFoliage, p)
        .Value("Boles PA 1000-hr: \t\t", o.WeightBolePerAcre1000Hour, p)
        .Value("Tops PA 10-hr: \t\t", o.WeightTopPerAcre10Hour, p)
        .Value("Tops PA 100-hr: \t\t", o.WeightTopPerAcre100Hour, p)
        .Value("Tops PA 1000-hr: \t\t", o.WeightTopPerAcre1000Hour, p)
        .Line("Canopy Base Height: \t" + GeneralNumberText(o.CanopyBaseHeight))
        .Line("Canopy Ceiling Height: \t" + GeneralNumberText(o.CanopyCeilingHeight))
        .Value("Canopy bulkdensity: \t", o.CanopyBulkDensity, "#.0####")
        .Line();
    // Without segments, the plot ends with the blank line just written.
    if (!withSegments) return;
    out.Line("Segment values").Line("Seg\tWeight\tB Dens\tR Mean\tMaxBD\t > CBD");
    // One row per canopy segment: its number, foliage-and-1-hour weight, bulk density, running
    // mean, then the two flags spelled True or False. The row is tab-separated to match the
    // heading row above.
    for (const Segment& s : o.Segments)
        out.Line(GeneralNumberText(s.SegmentNumber) + kTab + FormatNumber(s.WeightPerAcreFoliageand1Hour, "######0.0##") +
                 kTab + FormatNumber(s.BulkDensityFoliageAnd1Hour, "######0.0###") + kTab +
                 FormatNumber(s.RunningMean, "######0.0###") + kTab + (s.MaxCrownBulkDensityFlag ? "True" : "False") +
                 kTab + (s.CriticalCrownBulkDensityFlag ? "True" : "False"));
    out.Line();
}
}  // namespace

QString AreaSummaryText(const BoundaryUnit& unit) {
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    const double c = CanopyTotal(o);
    const double s = SurfaceTotal(o);
    const QStringList lines = {
        "",
        "   Analysis Area Averages",
        "   Basal Area:     " + Formatted(o.BasalArea, "###0.0"),
        "",
        "   Canopy Net Loadings (t/ac): ",
        "     Foliage:           " + Tons(o.WeightNetCrownPerAcreFoliage),
        "     1 hour:            " + Tons(o.WeightNetCrownPerAcre1Hour),
        "     10 hour:          " + Tons(o.WeightNetCrownPerAcre10Hour),
        "     100 hour:        " + Tons(o.WeightNetCrownPerAcre100Hour),
        "     1000 hour:      " + Tons(o.WeightNetCrownPerAcre1000Hour),
        "     Canopy Total",
        "     (w/o foliage):   " + Tons(c - o.WeightNetCrownPerAcreFoliage),
        "     Canopy Total:   " + Tons(c),
        "",
        "   Surface Loadings (t/ac)",
        "   (from crowns, boles, and tops) : ",
        "     Foliage:           " + Tons(o.WeightCrownSurfacePerAcreFoliage),
        "     1 hour:            " + Tons(o.WeightCrownSurfacePerAcre1Hour),
        "     10 hour:          " + Tons(o.WeightCrownSurfacePerAcre10Hour + o.WeightTopPerAcre10Hour),
        "     100 hour:        " + Tons(o.WeightCrownSurfacePerAcre100Hour + o.WeightTopPerAcre100Hour),
        "     1000 hour:      " + Tons(o.WeightCrownSurfacePerAcre1000Hour + o.WeightTopPerAcre1000Hour +
                                       o.WeightBolePerAcre1000Hour),
        "     Surface Total    ",
        "     (w/o foliage):   " + Tons(s - o.WeightCrownSurfacePerAcreFoliage),
        "     Surface Total: " + Tons(s),
        "",
        "   Total:                 " + Tons(s + c),
        ""};
    // The text begins with the end of the empty first line. A label breaks
    // lines at line feeds only, so every line ends with one.
    QString text;
    for (const QString& line : lines) text += line + "\n";
    return text;
}

// Builds the dump in reading order: the title and stamp, the area's assumption defaults, the area
// averages, then each plot in the unit's order.
std::string DiagnosticDumpText(const BoundaryUnit& unit, bool withSegments, const std::string& stamp) {
    DumpLines out;
    const char* p = "###0.0###";
    // The title line ends in CR before the CR LF that Line adds. EQ Set and Min Top DIB are shown
    // as whole numbers; the other defaults have one to four decimals.
    out.Line("Kavarin - " + stamp + "\r").Line().Line("Analysis Area Defaults").Line()
        .Value("Dom Bio Adjust: \t\t", unit.DominantBiomassAdjust, p)
        .Value("CoDom Bio Adjust: \t\t", unit.CoDominantBiomassAdjust, p)
        .Value("Int Bio Adjust: \t\t", unit.IntermediateBiomassAdjust, p)
        .Value("Sup Bio Adjust: \t\t", unit.SuppressedBiomassAdjust, p)
        .Value("Critical BD: \t\t", unit.CriticalBulkDensity, p)
        .Value("Run Mean Window: \t", unit.RunningAverageMeanWindow, p)
        .Value("1hr prop contrib: \t\t", unit.Proportion1hourFuelsCrowningContribution, p)
        .Value("EQ Set: \t\t\t", unit.EastWest, "#0")
        .Value("Min Top DIB: \t\t\t", unit.MinimumTopDIB, "#0")
        .Line().Line("Analysis Area Output, Averages").Line();
    const BoundaryUnitOutput& o = unit.BoundaryUnitOutput;
    out.Value("Basal Area:\t\t", o.BasalArea, p)
        .Value("Canopy Base Height: \t", o.CanopyBaseHeight, p)
        .Value("Canopy Bulk Density: \t", o.CanopyBulkDensity, p)
        .Value("Crwn PA Foliage: \t\t", o.WeightNetCrownPerAcreFoliage, p)
        .Value("Crwn PA 1-hr: \t\t", o.WeightNetCrownPerAcre1Hour, p)
        .Value("Crwn PA 10-hr: \t\t", o.WeightNetCrownPerAcre10Hour, p)
        .Value("Crwn PA 100-hr: \t\t", o.WeightNetCrownPerAcre100Hour, p)
        .Value("Crwn PA 1000-hr: \t\t", o.WeightNetCrownPerAcre1000Hour, p)
        .Value("Surf PA Foliage: \t\t", o.WeightCrownSurfacePerAcreFoliage, p)
        .Value("Surf PA 1-hr: \t\t", o.WeightCrownSurfacePerAcre1Hour, p)
        .Value("Surf PA 10-hr: \t\t", o.WeightCrownSurfacePerAcre10Hour, p)
        .Value("Surf PA 100-hr: \t\t", o.WeightCrownSurfacePerAcre100Hour, p)
        .Value("Surf PA 1000-hr: \t\t", o.WeightCrownSurfacePerAcre1000Hour, p)
        .Value("Boles PA 1000-hr: \t\t", o.WeightBolePerAcre1000Hour, p)
        .Value("Tops PA 10-hr: \t\t", o.WeightTopPerAcre10Hour, p)
        .Value("Tops PA 100-hr: \t\t", o.WeightTopPerAcre100Hour, p)
        .Value("Tops PA 1000-hr: \t\t", o.WeightTopPerAcre1000Hour, p)
        .Line();
    for (const bplot& plot : unit.Plots) WritePlot(out, plot, withSegments);
    return out.Text();
}

// Makes the Reports folder if it is missing and raises a file access error when it cannot. Only a
// failed write of Crown.txt itself comes back as a result rather than an error.
DiagnosticDump WriteDiagnosticDump(const BoundaryUnit& unit, bool withSegments, const QString& reportsFolder) {
    if (!QDir().mkpath(reportsFolder))
        RaiseError(err::FileAccess, "Path/File access error");
    const QString path = QDir(reportsFolder).filePath("Crown.txt");
    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    // The local short date, then "- " and the long time, as the dump's title line shows them.
    const std::string stamp = locale.toString(now.date(), QLocale::ShortFormat).toStdString() + "- " +
                              locale.toString(now.time(), QLocale::LongFormat).toStdString();
    const std::string text = DiagnosticDumpText(unit, withSegments, stamp);
    // The new dump takes the old one's place only once it is written whole.
    try {
        WriteFileAtomically(path, QByteArray::fromStdString(text));
    } catch (const KavarinError& error) {
        // The error's description becomes the failure; `written` stays false and `text` stays
        // empty.
        return {false, QString(), QString::fromStdString(error.Description())};
    }
    // The returned text is the text that went into the file, as a QString.
    return {true, QString::fromStdString(text), QString()};
}

}  // namespace kv
