/*
 * Converts the BoundaryUnit row to and from AreaSettings. ReadBoundaryUnit splits the first row
 * into identity, crown factors and fire-only canopy. Each value backed by a list is snapped to an
 * existing entry, and the read raises, naming the column, when none fits. BoundaryUnitRow writes
 * the settings back as column values, with list entries stored by name and empty texts replaced.
 */
#include "project_settings/BoundaryUnitTransfer.h"

#include <cmath>

#include <QDate>

#include "common/KavarinError.h"
#include "common/Numbers.h"

namespace kv {

using namespace settings;

namespace {

const QString kTable = QStringLiteral("BoundaryUnit");

// An empty text is stored as a single blank.
QString OrBlank(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// A stored date shown as "mm/dd/yyyy"; any other text as it is.
QString DateText(const QString& text) {
    // The forms are tried in turn. The first that yields a valid date is rewritten with a
    // two-digit month and day.
    for (const char* form : {"M/d/yyyy", "yyyy-MM-dd", "yyyy-MM-ddTHH:mm:ss"}) {
        const QDate date = QDate::fromString(text.trimmed(), form);
        if (date.isValid()) return date.toString("MM/dd/yyyy");
    }
    return text;
}

// The list position a stored value stands for (rounded half to even), which
// must be one of the list's `count` entries.
int ListPosition(double position, int count, const QString& column) {
    // ToInt16 turns the value into an integer before the range test.
    const int i = ToInt16(position);
    if (i < 0 || i >= count)
        RaiseError(err::InvalidArgument,
                   QString("%1: the value of %2 gives the list position %3, which its list does not have")
                       .arg(kTable, column)
                       .arg(i)
                       .toStdString());
    return i;
}

// A factor of the lists 0, 0.1, ..., 1 (eleven entries, entry k is k/10).
double TenthsFactor(const QSqlRecord& row, const QString& column) {
    // The factor times ten is a position among 11 entries. 0.7 gives position 7 and so returns
    // 0.7; 1.2 gives 12 and raises.
    return ListPosition(RequiredNumber(row, kTable, column) * 10, 11, column) / 10.0;
}

// Window w of the list 3, 5, ..., 29 sits at position int(w / 2) - 1.
int Window(double window, const QString& column) {
    // The number of odd windows from kFirstWindow to kLastWindow.
    const int count = (kLastWindow - kFirstWindow) / 2 + 1;
    // A stored 7 gives floor(3.5) - 1 = 2, so the result is kFirstWindow + 4. The position must
    // lie inside the list.
    return kFirstWindow + 2 * ListPosition(std::floor(window / 2) - 1, count, column);
}

// An entry of a fixed list named by its text; position 0 for a Null.
int NamedEntry(const QSqlRecord& row, const QString& column, const QStringList& names) {
    if (IsNull(row, column)) return 0;
    // The text is matched against the names ignoring case. Text that no name matches raises.
    const QString text = RequiredText(row, kTable, column);
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(text, Qt::CaseInsensitive) == 0) return i;
    RaiseError(err::InvalidArgument,
               QString("%1: the column %2 holds \"%3\", which its list does not offer").arg(kTable, column, text)
                   .toStdString());
}

// A canopy adjustment factor; a text whose number is 0 (or none) is 1.
double Adjustment(const QSqlRecord& row, const QString& column) {
    const double factor = LeadingNumber(TextOrEmpty(row, kTable, column));
    return factor == 0 ? 1.0 : factor;
}

AnalysisAreaIdentity IdentityOf(const QSqlRecord& row) {
    AnalysisAreaIdentity a;
    a.name = TextOrEmpty(row, kTable, "Name");
    a.organization = TextOrEmpty(row, kTable, "Organization");
    a.takenBy = TextOrEmpty(row, kTable, "TakenBy");
    a.dateTaken = DateText(TextOrEmpty(row, kTable, "DateTaken"));
    a.slopePercent = LeadingNumber(TextOrEmpty(row, kTable, "Slope"));
    // 0 selects the Intermountain equations. Any other value selects the Northwest Pacific Coast
    // set.
    a.equationSet = RequiredNumber(row, kTable, "EastWest") == 0 ? EquationSet::Intermountain
                                                                 : EquationSet::NorthwestPacificCoast;
    return a;
}

CrownFactors FactorsOf(const QSqlRecord& row) {
    CrownFactors f;
    f.coDominantAdjust = TenthsFactor(row, "CoDominantBiomassAdjust");
    f.intermediateAdjust = TenthsFactor(row, "IntermediateBiomassAdjust");
    f.suppressedAdjust = TenthsFactor(row, "SuppressedBiomassAdjust");
    f.criticalBulkDensity = RequiredNumber(row, kTable, "CriticalBulkDensity");
    f.cbdAdjust = Adjustment(row, "cbdadjust");
    f.cbhAdjust = Adjustment(row, "cbHadjust");
    f.crownProportion = TenthsFactor(row, "Proportion1hourFuelsCrowningContribution");
    // Projects from before the separate bulk density window hold 0 there.
    const double general = RequiredNumber(row, kTable, "RunningAverageMeanWindow");
    const double cbd = RequiredNumber(row, kTable, "RunningAveragemeanwindowCBD");
    // A 0 in the bulk density window falls back to the general window, so both running means then
    // agree.
    f.runningMeanCBD = cbd == 0 ? Window(general, "RunningAverageMeanWindow")
                                : Window(cbd, "RunningAveragemeanwindowCBD");
    f.runningMean = Window(general, "RunningAverageMeanWindow");
    f.activity = NamedEntry(row, "Activity", ActivityNames());
    f.predominantSpecies = NamedEntry(row, "predominantspecies", PredominantSpeciesNames());
    // A top the list lacks, or a project without the column, is 4 in.
    f.minimumTopDIB = 4;
    if (!IsNull(row, "MinimumTopDIB")) {
        const double top = LeadingNumber(TextOrEmpty(row, kTable, "MinimumTopDIB"));
        // Only a whole number that TipDiameters contains is kept. For example, 4.5 or an unlisted
        // size leaves 4.
        if (TipDiameters().contains(static_cast<int>(top)) && top == std::floor(top))
            f.minimumTopDIB = static_cast<int>(top);
    }
    return f;
}

StoredFireOnlyCanopy CanopyOf(const QSqlRecord& row) {
    StoredFireOnlyCanopy c;
    // Any non-zero fireonly value means fire-only mode.
    c.fireOnly = RequiredNumber(row, kTable, "fireonly") != 0;
    if (c.fireOnly) {
        // The three canopy values are required only in fire-only mode.
        c.baseHeight = ToInt16(RequiredNumber(row, kTable, "FOCanopyBaseHeight"));
        c.bulkDensity = RequiredNumber(row, kTable, "FOCanopyBulkDensity");
        c.ceilingHeight = ToInt16(RequiredNumber(row, kTable, "FOCanopyCeilingHeight"));
    } else {
        // Outside fire-only mode only the base height is read, as 0 when Null. The other canopy
        // fields keep their defaults.
        c.baseHeight = IsNull(row, "FOCanopyBaseHeight") ? 0 : ToInt16(RequiredNumber(row, kTable, "FOCanopyBaseHeight"));
    }
    return c;
}

}  // namespace

RowValues BoundaryUnitRow(const AreaSettings& s) {
    const AnalysisAreaIdentity& a = s.identity;
    const CrownFactors& f = s.factors;
    const StoredFireOnlyCanopy& c = s.canopy;
    // Stores the name at a list position, or a Null when the position falls outside the list.
    auto listText = [](const QStringList& names, int position) {
        return position >= 0 && position < names.size() ? QVariant(names[position]) : QVariant();
    };
    // An empty name is stored as "Untitled". Bulk density and ceiling height are written as 0
    // outside fire-only mode, while the base height is written either way. DominantBiomassAdjust
    // is always 1.
    return {
        {"Name", a.name.isEmpty() ? QStringLiteral("Untitled") : a.name},
        {"fireonly", c.fireOnly ? 1 : 0},
        {"FOCanopyBaseHeight", c.baseHeight},
        {"FOCanopyBulkDensity", c.fireOnly ? c.bulkDensity : 0.0},
        {"FOCanopyCeilingHeight", c.fireOnly ? c.ceilingHeight : 0.0},
        {"Slope", PlainText(a.slopePercent)},
        {"DominantBiomassAdjust", 1.0},
        {"CoDominantBiomassAdjust", f.coDominantAdjust},
        {"IntermediateBiomassAdjust", f.intermediateAdjust},
        {"SuppressedBiomassAdjust", f.suppressedAdjust},
        {"CriticalBulkDensity", f.criticalBulkDensity},
        {"Activity", listText(ActivityNames(), f.activity)},
        {"predominantspecies", listText(PredominantSpeciesNames(), f.predominantSpecies)},
        {"RunningAverageMeanWindow", f.runningMean},
        {"RunningAveragemeanwindowCBD", f.runningMeanCBD},
        {"EastWest", a.equationSet == EquationSet::NorthwestPacificCoast ? 1 : 0},
        {"Proportion1hourFuelsCrowningContribution", f.crownProportion},
        {"TakenBy", OrBlank(a.takenBy)},
        {"Organization", OrBlank(a.organization)},
        {"DateTaken", OrBlank(a.dateTaken)},
        {"MinimumTopDIB", f.minimumTopDIB},
        {"cbHadjust", AdjustmentText(f.cbhAdjust)},
        {"cbdadjust", AdjustmentText(f.cbdAdjust)},
    };
}

// Only the first row counts, and a table with no row raises.
AreaSettings ReadBoundaryUnit(QSqlDatabase db) {
    const std::optional<QSqlRecord> row = FirstRow(db, kTable);
    if (!row) RaiseError(err::InvalidArgument, "The project's table BoundaryUnit has no row");
    AreaSettings s;
    s.identity = IdentityOf(*row);
    s.factors = FactorsOf(*row);
    s.canopy = CanopyOf(*row);
    return s;
}

}  // namespace kv
