/*
 * Converts an Environment row to and from EnvironmentSettings without touching any control.
 * ReadEnvironmentRow reads the required moisture, wind, hours, slope and foliar columns first. It
 * then reads the optional surface profile and temperature, the spotting inputs, and the fuel model
 * set and model. StoredEnvironment records which loading and source columns the row had.
 * EnvironmentRowValues writes the settings back as column and value pairs in write order, using
 * the same none rules as the window's transfer.
 */
#include "project_settings/EnvironmentTransfer.h"

#include "common/KavarinError.h"
#include "common/Numbers.h"

namespace kv {

using namespace settings;

namespace {

const QString kTable = QStringLiteral("Environment");
const QString kMasterSet = QStringLiteral("The TMK Master Fuel Model Set");

// The loading columns and the profile index each fills (8 is not stored).
const std::pair<const char*, int> kLoadings[] = {
    {"DDWFuelbedDepth", 1}, {"ddwFoliage", 2}, {"DDW1Hour", 3}, {"DDW10Hour", 4},
    {"DDW100Hour", 5},      {"DDW1000Hour", 6}, {"DDWHerb", 7}, {"DDWwoody", 9},
};

// Reads a number through RequiredNumber, under this table's name.
double Number(const QSqlRecord& row, const char* column) { return RequiredNumber(row, kTable, column); }

// The fallback replaces only a Null. Any other value still goes through Number.
double NumberOr(const QSqlRecord& row, const char* column, double fallback) {
    return IsNull(row, column) ? fallback : Number(row, column);
}

// A stored list position; out of the list's range is a failure.
int Position(const QSqlRecord& row, const char* column, int count) {
    // A Null reads as position 0.
    const int position = IsNull(row, column) ? 0 : ToInt16(Number(row, column));
    // -1 is accepted as no entry. With a count of 9, a stored 9 raises.
    if (position < -1 || position >= count)
        RaiseError(err::InvalidArgument,
                   QString("The value of %1 gives the position %2, which its list does not have")
                       .arg(column)
                       .arg(position)
                       .toStdString());
    return position;
}

void ReadSpotting(const QSqlRecord& row, SpottingInputs& s) {
    s.oneHourMoisture = NumberOr(row, "Spot1HrFM", 4);
    s.temperature = NumberOr(row, "SpotTemp", 85);
    s.shading = NumberOr(row, "SpotShading", 0);
    s.twentyFootWind = NumberOr(row, "SpotWS", 10);
    s.treeHeight = NumberOr(row, "SpotTreeHeight", 10);
    s.coverHeight = NumberOr(row, "SpotCoverHeight", 10);
    // Position 1 means a closed canopy downwind; 0 or -1 means open.
    s.canopyDownwind = Position(row, "SpotCanopyDownWind", 2) == 1 ? CanopyDownwind::Closed : CanopyDownwind::Open;
    s.referenceOneHourMoisture = NumberOr(row, "Spot1HrFMSpotIgniteRef", 0);
    s.speciesGroup = Position(row, "SpotSpecies", 9);
    s.dbh = NumberOr(row, "SpotDBH", 5);
    s.torchingTrees = NumberOr(row, "SpotTreesTorch", 1);
}

// The loadings and their source, leaving out columns an older project lacks.
void ReadSurfaceProfile(const QSqlRecord& row, StoredEnvironment& stored) {
    SurfaceProfile& profile = stored.settings.profile;
    for (const auto& [column, index] : kLoadings) {
        if (!Has(row, column)) continue;
        // Set even for a Null column, so a caller can tell a Null column from a missing one.
        stored.hasLoad[index] = true;
        // A Null loading leaves its value unset. A Null foliage loading also tells the caller to
        // clear the small-fuel total.
        if (!IsNull(row, column)) profile.values[index] = Number(row, column);
        else if (index == 2) stored.clearSmallLoadWithFoliage = true;
    }
    bool whole = true;
    double sum = 0;
    for (const char* column : {"ddwFoliage", "DDW1Hour", "DDW10Hour", "DDW100Hour"}) {
        if (IsNull(row, column)) whole = false;
        else sum += Number(row, column);
    }
    // Set only when all four columns are non-Null. For example, 0.5 + 0.2 + 1.0 + 2.3 = 4.0.
    if (whole) stored.smallLoadWithFoliage = sum;

    if (Has(row, "DDWFile")) {
        stored.hasSource = true;
        const QString file = TextOrEmpty(row, kTable, "DDWFile");
        const QString trimmed = file.trimmed();
        // Null, "None" in any case, "?" and a single blank all mean no source.
        profile.source.none = IsNull(row, "DDWFile") || trimmed.compare("None", Qt::CaseInsensitive) == 0 ||
                              trimmed == "?" || file == " ";
        // Area and file are kept only for a real source. A missing DDWArea column leaves the area
        // empty.
        if (!profile.source.none) {
            profile.source.area = Has(row, "DDWArea") ? TextOrEmpty(row, kTable, "DDWArea") : QString();
            profile.source.file = file;
        }
    }
}

}  // namespace

StoredEnvironment ReadEnvironmentRow(const QSqlRecord& row) {
    StoredEnvironment stored;
    EnvironmentSettings& s = stored.settings;
    FireEnvironment& e = s.environment;
    e.oneHourMoisture = Number(row, "FuelMoist1Hour");
    e.referenceOneHourMoisture = Number(row, "RefFuelMoist1Hour");
    e.tenHourMoisture = Number(row, "FuelMoist10Hour");
    e.hundredHourMoisture = Number(row, "FuelMoist100Hour");
    e.herbMoisture = Number(row, "FuelMoistHerb");
    e.woodyMoisture = Number(row, "FuelMoistWoody");
    e.twentyFootWind = Number(row, "WindSpeed");
    e.windAdjustment = Number(row, "Windreduction");
    // The midflame wind is derived from the wind and its adjustment, not read from the row.
    e.midflameWind = MidflameWindOf(e.twentyFootWind, e.windAdjustment);
    s.hours = Number(row, "FireHours");
    e.slope = Number(row, "Slope");
    e.foliarMoisture = Number(row, "FoliarMoist");

    // Steps that an older project's row may not support are passed over.
    try {
        // A failure in the profile keeps any values it already set and skips the temperature. The
        // spotting inputs and the later columns are still read.
        ReadSurfaceProfile(row, stored);
        if (Has(row, "Temp") && !IsNull(row, "Temp")) stored.temperature = Number(row, "Temp");
    } catch (const KavarinError&) {
    }
    ReadSpotting(row, s.spotting);

    s.fuelModelSet = TextOrEmpty(row, kTable, "fuelmodelset").trimmed();
    if (s.fuelModelSet.isEmpty() || s.fuelModelSet == "?") s.fuelModelSet = kMasterSet;
    // A stored 1 selects Exponential; 0 or -1 selects Linear.
    s.crownFractionMethod = Position(row, "cfbmethod", 2) == 1 ? CrownFractionMethod::Exponential
                                                               : CrownFractionMethod::Linear;
    // A Null model id becomes "1A".
    s.fuelModelId = IsNull(row, "FuelModelID") ? QStringLiteral("1A") : TextOrEmpty(row, kTable, "FuelModelID");
    return stored;
}

// Builds the row in write order. CanopyBulkDensMethod is 1 when maxDensityMethod is set.
RowValues EnvironmentRowValues(const EnvironmentSettings& s) {
    const FireEnvironment& e = s.environment;
    const SpottingInputs& spot = s.spotting;
    RowValues values = {
        {"cfbmethod", s.crownFractionMethod == CrownFractionMethod::Exponential ? 1 : 0},
        {"FuelMoist1Hour", e.oneHourMoisture},
        {"RefFuelMoist1Hour", e.referenceOneHourMoisture},
        {"FuelMoist10Hour", e.tenHourMoisture},
        {"FuelMoist100Hour", e.hundredHourMoisture},
        {"FuelMoistHerb", e.herbMoisture},
        {"FuelMoistWoody", e.woodyMoisture},
        {"WindSpeed", e.twentyFootWind},
        {"Windreduction", e.windAdjustment},
        {"FireHours", s.hours},
        {"Slope", e.slope},
        {"FoliarMoist", e.foliarMoisture},
        {"CanopyBulkDensMethod", s.maxDensityMethod ? 1 : 0},
        {"FuelModelID", s.fuelModelId},
    };
    // An empty loading box is stored as 0.
    for (const auto& [column, index] : kLoadings) values.emplace_back(column, s.profile.values[index].value_or(0));
    // The source counts as none when its flag is set or its area is empty. A blank area and "None"
    // are then written, whatever the file holds.
    const bool noSource = s.profile.source.none || s.profile.source.area.isEmpty();
    values.emplace_back("DDWArea", noSource ? QStringLiteral(" ") : s.profile.source.area);
    values.emplace_back("DDWFile", noSource ? QStringLiteral("None") : s.profile.source.file);
    // The temperature is written from the fire environment's value.
    values.emplace_back("Temp", e.temperature);
    values.emplace_back("fuelmodelset", s.fuelModelSet);
    values.emplace_back("SpotTemp", spot.temperature);
    values.emplace_back("Spot1HrFM", spot.oneHourMoisture);
    values.emplace_back("SpotShading", spot.shading);
    values.emplace_back("SpotWS", spot.twentyFootWind);
    values.emplace_back("SpotTreeHeight", spot.treeHeight);
    values.emplace_back("SpotCoverHeight", spot.coverHeight);
    values.emplace_back("SpotDBH", spot.dbh);
    values.emplace_back("SpotTreesTorch", spot.torchingTrees);
    // The species group is stored as its list position.
    values.emplace_back("SpotSpecies", spot.speciesGroup);
    values.emplace_back("SpotCanopyDownWind", spot.canopyDownwind == CanopyDownwind::Closed ? 1 : 0);
    values.emplace_back("Spot1HrFMSpotIgniteRef", spot.referenceOneHourMoisture);
    return values;
}

}  // namespace kv
