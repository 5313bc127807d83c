#pragma once
// Reading surface fuel loadings from the files of other tools: the first row
// of a dead-and-down woody inventory database and a photo series profile.
// Each reader writes the dialog's boxes in its own order as it goes, so that
// when it fails part way the boxes written before the failure keep their new
// values, as the dialog shows them.
#include <QString>
#include <array>
#include <optional>

namespace kv {

struct FuelModel;

// Box 0 the 0-3" total, 1 depth (ft), 2 needles, 3 to 6 the 1- to 1000-hour
// loads, 7 herb, 8 shrub (t/ac); and the area or profile name.
struct LoadingBoxes {
    std::array<std::optional<QString>, 9> box;
    std::optional<QString> name;
};

// Inventory database (version 3 *.ds3/*.di3 or version 2 *.dps/*.dpi). Raises
// KavarinError, its text beginning with the file, when the file is no
// database, has no row in InventoryArea, lacks a column, or holds a text that
// is no number or binary data in a load or depth column (named with the
// table, the row and the column).
void ReadInventoryDatabase(const QString& path, bool version3, LoadingBoxes& boxes);

// Photo series profile: 15 fields (*.pr3) or 12 fields (*.pro) read by
// position. Raises KavarinError, its text beginning with the file ("<file>:
// Input past end of file", "<file>: Type mismatch"...).
void ReadPhotoSeriesProfile(const QString& path, bool version3, LoadingBoxes& boxes);

// The loads of a fuel model of a built-in set; the name is left alone.
void ShowFuelModelLoadings(const FuelModel& model, LoadingBoxes& boxes);

}  // namespace kv
