/*
 * Builds the texts of the fuel model list. Each row has visible columns 0 to 18 and, in columns 19
 * to 37, hidden zero-padded sort keys that sort correctly as text. MakeFuelModelListRows numbers
 * the models from 1 in collection order and makes each row with MakeFuelModelListRow.
 * ListedFuelModel rounds a model with the same two-decimal pattern the row uses, so values worked
 * out from it agree with what the list shows. Columns 1 and 20 are not set here and stay empty.
 */
#include "surface_fire/FuelModelList.h"

#include "common/Format.h"
#include "common/Numbers.h"

namespace kv {

namespace {
// Depth and loads show two decimals.
constexpr char kLoadPattern[] = "####0.00";
}  // namespace

// The array is built once; header i belongs to row index i.
const std::array<const char*, FuelModelListColumnCount>& FuelModelListHeaders() {
    static const std::array<const char*, FuelModelListColumnCount> headers = {
        "Fuel Model", "Wt. % Diff.", "ID", "Total", "Fuelbed Depth",
        "1-hr", "10-hr", "100-hr", "Live Herb", "Live Shrub",
        "1-hr SA/V", "Live Herb SA/V", "Live Shrub SA/V", "Moist. of Extinction",
        "Dead Heat Content", "Herb Heat Content", "Shrub Heat Content",
        "Fuel Model Category", "Herb Type",
        "Desc Sort", "Score Sort", "ID Sort", "Tot Sort", "BD Sort",
        "1hr Sort", "10hr Sort", "100 Sort", "LH Sort", "LW Sort",
        "SV1 Sort", "SVH Sort", "SVW Sort", "MOE Sort", "HCD Sort",
        "HCLH Sort", "HCLW Sort", "FC Sort", "Seq"};
    return headers;
}

// The comparison is exact: 2.0 gives 2, while 2.5, 0 or 5 give 0.
int KnownFuelCategory(double category) {
    for (int code = 1; code <= 4; ++code)
        if (category == code) return code;
    return 0;
}

// Slot 0 is the unknown text, so the 0 from KnownFuelCategory indexes it directly.
std::string FuelCategoryText(double category) {
    static const char* const texts[] = {"5 - Unknown", "1 - Grass", "2 - Brush", "3 - Timber/Litter",
                                        "4 - Slash"};
    return texts[KnownFuelCategory(category)];
}

FuelModelListRow MakeFuelModelListRow(const FuelModel& m, int sequence) {
    const std::string title = m.FuelModelID + " - " + m.Description;
    const double loads[5] = {m.Loading1Hour, m.Loading10Hour, m.Loading100Hour, m.LoadingLiveHerb,
                             m.LoadingLiveWoody};
    const double total = TotalLoad(m);
    const double savs[3] = {m.SurfaceToVolume1Hour, m.SurfaceToVolumeLiveHerb, m.SurfaceToVolumeLiveWoody};
    const double heats[3] = {m.HeatContentDead, m.HeatContentLiveHerb, m.HeatContentLiveWoody};
    auto twoDecimals = [](double v) { return FormatNumber(v, kLoadPattern); };

    FuelModelListRow row;
    // Dynamic models (herb type 2) get the prefix "d: " in the visible text only; the sort key at
    // 19 uses the bare title.
    row[0] = (m.HerbType == 2 ? "d: " : "") + title;
    row[2] = m.FuelModelID;
    row[3] = twoDecimals(total);
    row[4] = twoDecimals(m.BulkDensityDepth);
    for (int i = 0; i < 5; ++i) row[5 + i] = twoDecimals(loads[i]);
    // SA/V, moisture of extinction and heat contents show as general number text, not with fixed
    // decimals.
    for (int i = 0; i < 3; ++i) row[10 + i] = GeneralNumberText(savs[i]);
    row[13] = GeneralNumberText(m.MoistureOfExtinction);
    for (int i = 0; i < 3; ++i) row[14 + i] = GeneralNumberText(heats[i]);
    row[17] = FuelCategoryText(m.FuelCat);
    row[18] = GeneralNumberText(m.HerbType);

    row[19] = title;
    row[21] = m.FuelModelID;
    // Sort keys pad to a fixed width, so a total of 12.5 gives "000000012.50" and sorts before
    // "000000100.00" as text.
    row[22] = FormatNumber(total, "000000000.00");
    row[23] = FormatNumber(m.BulkDensityDepth, "00000.00");
    for (int i = 0; i < 5; ++i) row[24 + i] = FormatNumber(loads[i], "00000.00");
    for (int i = 0; i < 3; ++i) row[29 + i] = FormatNumber(savs[i], "000000.00");
    row[32] = FormatNumber(m.MoistureOfExtinction, "000000.00");
    for (int i = 0; i < 3; ++i) row[33 + i] = FormatNumber(heats[i], "000000.00");
    row[36] = GeneralNumberText(m.FuelCat);
    // The sequence keeps the original collection order: 7 gives "00007".
    row[37] = FormatNumber(sequence, "00000");
    return row;
}

// Depth and loads round with the display pattern, so 1.234 becomes 1.23 exactly as its row shows
// it.
FuelModel ListedFuelModel(const FuelModel& model) {
    FuelModel m = model;
    for (double* load : {&m.BulkDensityDepth, &m.Loading1Hour, &m.Loading10Hour, &m.Loading100Hour,
                         &m.LoadingLiveHerb, &m.LoadingLiveWoody})
        *load = RoundToPattern(*load, kLoadPattern);
    for (double* value : {&m.SurfaceToVolume1Hour, &m.SurfaceToVolumeLiveHerb,
                          &m.SurfaceToVolumeLiveWoody, &m.MoistureOfExtinction, &m.HeatContentDead,
                          &m.HeatContentLiveHerb, &m.HeatContentLiveWoody, &m.HerbType})
        *value = GeneralNumberValue(*value);
    return m;
}

// The pre-increment starts the sequence at 1 for the first model.
std::vector<FuelModelListRow> MakeFuelModelListRows(const FuelModels& models) {
    std::vector<FuelModelListRow> rows;
    rows.reserve(models.Count());
    int sequence = 0;
    for (const FuelModel& m : models) rows.push_back(MakeFuelModelListRow(m, ++sequence));
    return rows;
}

}  // namespace kv
