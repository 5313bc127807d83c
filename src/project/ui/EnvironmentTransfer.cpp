/*
 * Moves the fire environment between one Environment row and the main window's controls.
 * LoadEnvironment fills the controls from a row (LoadRow) or with a new project's defaults
 * (LoadDefaults). Both paths load a fuel model set through the caller's loadSet callback and only
 * then read lstView, so the callback must refill that list first. EnvironmentValues goes the other
 * way and reads the same controls back into column and value pairs. The surface source travels in
 * the tags of txtDDWPCFile (the file) and cmdDDW (the area), not in the text the user sees.
 */
#include "project/ui/EnvironmentTransfer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "app/services/FileHelpers.h"
#include "common/Format.h"
#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "main_window/frmKV2.h"
#include "main_window/views/AnalysisAreaView.h"

namespace kv {

using namespace settings;

namespace {

const QString kTable = QStringLiteral("Environment");
// The set loaded when the row's fuelmodelset is empty or "?".
const QString kMasterSet = QStringLiteral("The TMK Master Fuel Model Set");

// The loading columns and the txtDDWSurf index each fills (8 is not stored).
const std::pair<const char*, int> kLoadings[] = {
    {"DDWFuelbedDepth", 1}, {"ddwFoliage", 2}, {"DDW1Hour", 3}, {"DDW10Hour", 4},
    {"DDW100Hour", 5},      {"DDW1000Hour", 6}, {"DDWHerb", 7}, {"DDWwoody", 9},
};

// Renders a number through FormatNumber with a picture such as "##0.0" and returns it as a QString
// for a text box.
QString Formatted(double value, const char* pattern) {
    return QString::fromStdString(FormatNumber(value, pattern));
}

// The hours box recomputes the fire size on a change unless its tag says "Skip".
void SetHoursQuietly(QLineEdit* hours, const QString& text) {
    // The tag must be in place before setText fires the change handler. It is cleared right after,
    // so a later edit by the user recomputes again.
    SetTag(hours, "Skip");
    hours->setText(text);
    SetTag(hours, QString());
}

// The midflame wind is the leading number of the wind adjustment combo times that of the wind
// speed box. With ".3" and "10" it is 3, shown with the given pattern. Call it only after both
// controls are set.
void ShowMidflameWind(frmKV2& w, const char* pattern) {
    w.txtMidFlameWind->setText(
        Formatted(LeadingNumber(w.cboWindReduce->currentText()) * LeadingNumber(w.txtWS->text()), pattern));
}

// Gives a new project fixed moistures, wind, hours, slope and foliar moisture, an empty surface
// profile with no source file, and the user's default fuel model set. The first model of that set
// is named as selected.
void LoadDefaults(frmKV2& w, const FuelModelSetLoading& sets) {
    w.txt1HrFM->setText("5");
    w.txt1HrFMReference->setText("4");
    w.txt10hrFM->setText("6");
    w.txt100hrFM->setText("7");
    w.txtHerbFM->setText("75");
    w.txtWoodyFM->setText("90");
    w.txtWS->setText("10");
    SetComboText(w.cboWindReduce, ".3");
    // Going through SetHoursQuietly keeps this default from triggering a fire size recomputation.
    SetHoursQuietly(w.txtHours, "1");
    w.AnalysisArea().ShowSlope(0);
    SetComboText(w.cboSlope[1], "0");
    SetComboText(w.cboMoistContent, "105");
    w.optCBDMethod[0]->setChecked(true);
    // Comes after txtWS and cboWindReduce are set, so it multiplies the new defaults and not the
    // previous project's values.
    ShowMidflameWind(w, "##0.0");

    w.txtDDWPCFile->setText("None");
    // Empty tags mean no source, so EnvironmentValues stores "None" for this project.
    SetTag(w.txtDDWPCFile, QString());
    SetTag(w.cmdDDW, QString());
    // Box 8 is left alone, matching kLoadings, which stores no column for it.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9}) w.txtDDWSurf[i]->clear();
    w.txtTemp->setText("85");

    // An empty name loads the stored default set. This must run before lstView is read, because
    // the callback refills that list.
    if (sets.loadSet) sets.loadSet(QString());
    QTreeWidgetItem* first = w.lstView->topLevelItem(0);
    if (!first) RaiseError(err::InvalidArgument, "The fuel model set holds no fuel model");
    w.lblModelSelected[0]->setText(first->text(0));
    w.lblModelSelected[1]->setText(first->text(0));
}

// Each spotting box takes its column's text, or a fixed fallback when the column is Null. The two
// combos take a stored position, 0 when Null. For example, a Null SpotWS shows "10".
void LoadSpotting(frmKV2& w, const QSqlRecord& row) {
    auto text = [&](QLineEdit* box, const char* column, const char* fallback) {
        box->setText(IsNull(row, column) ? QString(fallback) : RequiredText(row, kTable, column));
    };
    auto position = [&](QComboBox* box, const char* column) {
        SetPosition(box, IsNull(row, column) ? 0 : RequiredNumber(row, kTable, column), column);
    };
    text(w.txt1HrFMSpotIgnite, "Spot1HrFM", "4");
    text(w.txtTempSpotIgnite, "SpotTemp", "85");
    // Shading is chosen by its text rather than by position. Null picks the first entry.
    if (IsNull(row, "SpotShading")) w.cboShading->setCurrentIndex(0);
    else SetComboText(w.cboShading, RequiredText(row, kTable, "SpotShading"));
    text(w.txtWSSpotIgnite, "SpotWS", "10");
    text(w.txtTreeHeightSpotIgnite, "SpotTreeHeight", "10");
    text(w.txtCoverHeightSpot, "SpotCoverHeight", "10");
    position(w.cboCanopyDownWind, "SpotCanopyDownWind");
    text(w.txt1HrFMSpotIgniteRef, "Spot1HrFMSpotIgniteRef", "0");
    position(w.cboSpeciesSpot, "SpotSpecies");
    text(w.txtDBHSpot, "SpotDBH", "5");
    text(w.txtTreesTorch, "SpotTreesTorch", "1");
}

// The loadings and their source; a value the boxes cannot take leaves them as
// they were, since an older project may lack some of these columns.
void LoadSurfaceSource(frmKV2& w, const QSqlRecord& row) {
    // A column the row lacks leaves its box untouched. A Null clears the box; any other value is
    // shown with two decimals.
    for (const auto& [column, index] : kLoadings) {
        if (!Has(row, column)) continue;
        w.txtDDWSurf[index]->setText(IsNull(row, column) ? QString()
                                                          : FormatTwoDecimals(RequiredText(row, kTable, column)));
        // A Null foliage loading also clears box 0, the small-fuel total, which the sum below may
        // refill.
        if (index == 2 && IsNull(row, column)) w.txtDDWSurf[0]->clear();
    }
    // Box 0 shows the foliage, 1-, 10- and 100-hour loadings added together, but only when none of
    // the four is Null. For example, 0.5, 0.2, 1.0 and 2.3 give 4.00.
    bool whole = true;
    double sum = 0;
    for (const char* column : {"ddwFoliage", "DDW1Hour", "DDW10Hour", "DDW100Hour"}) {
        if (IsNull(row, column)) whole = false;
        else sum += LeadingNumber(RequiredText(row, kTable, column));
    }
    if (whole) w.txtDDWSurf[0]->setText(Formatted(sum, "###0.00"));

    if (Has(row, "DDWFile")) {
        const QString file = TextOrEmpty(row, kTable, "DDWFile");
        const QString trimmed = file.trimmed();
        // Null, "None" in any case, "?" and a single blank all count as no source file.
        const bool none = IsNull(row, "DDWFile") || trimmed.compare("None", Qt::CaseInsensitive) == 0 ||
                          trimmed == "?" || file == " ";
        if (none) {
            w.txtDDWPCFile->setText("None");
            // The tag is a single blank, not empty. EnvironmentValues still stores no source,
            // because the shown text is "None".
            SetTag(w.txtDDWPCFile, " ");
            SetTag(w.cmdDDW, " ");
        } else {
            const QString area = Has(row, "DDWArea") ? TextOrEmpty(row, kTable, "DDWArea") : QString();
            // The shown text is for the user only. The tags below keep the file and the area
            // apart, and EnvironmentValues reads them back from there.
            w.txtDDWPCFile->setText("Area: " + area + ", File: " + file);
            SetTag(w.txtDDWPCFile, file);
            SetTag(w.cmdDDW, area);
        }
    }
    // When the row has no Temp column, or a Null one, the box keeps what it showed before.
    if (Has(row, "Temp") && !IsNull(row, "Temp")) w.txtTemp->setText(RequiredText(row, kTable, "Temp"));
}

// Looks for the first top-level item whose third column matches the id after trimming, ignoring
// case. A match fills the fuel model boxes from the item: columns 3 and 4 go to boxes 0 and 1, box
// 2 gets "0.00", and columns 5 to 9 go to boxes 3 to 7.
void SelectFuelModel(frmKV2& w, const QString& id, const FuelModelSetLoading& sets) {
    for (int i = 0; i < w.lstView->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = w.lstView->topLevelItem(i);
        if (item->text(2).trimmed().compare(id, Qt::CaseInsensitive) != 0) continue;
        w.lstView->setCurrentItem(item);
        w.txtFMSurf[0]->setText(item->text(3));
        w.txtFMSurf[1]->setText(item->text(4));
        w.txtFMSurf[2]->setText("0.00");
        // k + 2 sends column 5 to box 3, and so on up to column 9 to box 7.
        for (int k = 3; k <= 7; ++k) w.txtFMSurf[k]->setText(item->text(k + 2));
        w.lblModelSelected[0]->setText(item->text(0));
        w.lblModelSelected[1]->setText(item->text(0));
        return;
    }
    // With no match, the first model is selected and handled as if clicked, through applyModel
    // when one is given.
    QTreeWidgetItem* first = w.lstView->topLevelItem(0);
    if (!first) RaiseError(err::InvalidArgument, "The fuel model set holds no fuel model");
    w.lstView->setCurrentItem(first);
    if (sets.applyModel) sets.applyModel(first);
}

// The spotting results from before are reset to "N/C". Moisture, wind, hours, slope and foliar
// moisture are required columns. The fuel model set and the model come last, because they depend
// on the list the set fills.
void LoadRow(frmKV2& w, const QSqlRecord& row, const FuelModelSetLoading& sets) {
    w.chkCalcSpot->setChecked(false);
    w.txtSpotDistSurf->setText("N/C");
    w.txtSpotDistTrees->setText("N/C");
    w.txtProbIgnite->setText("N/C");

    w.txt1HrFM->setText(RequiredText(row, kTable, "FuelMoist1Hour"));
    w.txt1HrFMReference->setText(RequiredText(row, kTable, "RefFuelMoist1Hour"));
    w.txt10hrFM->setText(RequiredText(row, kTable, "FuelMoist10Hour"));
    w.txt100hrFM->setText(RequiredText(row, kTable, "FuelMoist100Hour"));
    w.txtHerbFM->setText(RequiredText(row, kTable, "FuelMoistHerb"));
    w.txtWoodyFM->setText(RequiredText(row, kTable, "FuelMoistWoody"));
    w.txtWS->setText(RequiredText(row, kTable, "WindSpeed"));
    SetComboText(w.cboWindReduce, RequiredText(row, kTable, "Windreduction"));
    SetHoursQuietly(w.txtHours, RequiredText(row, kTable, "FireHours"));
    SetComboText(w.cboSlope[1], RequiredText(row, kTable, "Slope"));
    SetComboText(w.cboMoistContent, RequiredText(row, kTable, "FoliarMoist"));
    w.optCBDMethod[0]->setChecked(true);
    // The midflame wind is shown with two decimals here, but with one for a new project's
    // defaults.
    ShowMidflameWind(w, "##0.00");

    LoadSurfaceSource(w, row);
    LoadSpotting(w, row);

    QString setName = TextOrEmpty(row, kTable, "fuelmodelset").trimmed();
    if (setName.isEmpty() || setName == "?") setName = kMasterSet;
    SetPosition(w.cboCFBMethod, IsNull(row, "cfbmethod") ? 0 : RequiredNumber(row, kTable, "cfbmethod"), "cfbmethod");
    // Must come before SelectFuelModel, which searches the lstView this callback fills.
    if (sets.loadSet) sets.loadSet(setName);

    // A Null model id selects "1A". An id the set lacks falls back to the first model.
    const QString id = IsNull(row, "FuelModelID") ? QStringLiteral("1A") : TextOrEmpty(row, kTable, "FuelModelID");
    SelectFuelModel(w, id, sets);
}

}  // namespace

// Reads the controls into column and value pairs, in write order. Number boxes go through
// BoxNumber. All spotting boxes but the reference moisture are read through LeadingNumber instead.
RowValues EnvironmentValues(frmKV2& w) {
    auto box = [](QLineEdit* b, const QString& what) { return BoxNumber(b->text(), what, b); };
    auto list = [](QComboBox* b, const QString& what) { return BoxNumber(b->currentText(), what, b); };

    // CanopyBulkDensMethod is 1 when the first method option is checked, otherwise 0.
    RowValues values = {
        {"cfbmethod", ToInt16(w.cboCFBMethod->currentIndex())},
        {"FuelMoist1Hour", box(w.txt1HrFM, "The 1-hr fuel moisture")},
        {"RefFuelMoist1Hour", box(w.txt1HrFMReference, "The reference 1-hr fuel moisture")},
        {"FuelMoist10Hour", box(w.txt10hrFM, "The 10-hr fuel moisture")},
        {"FuelMoist100Hour", box(w.txt100hrFM, "The 100-hr fuel moisture")},
        {"FuelMoistHerb", box(w.txtHerbFM, "The live herbaceous fuel moisture")},
        {"FuelMoistWoody", box(w.txtWoodyFM, "The live woody fuel moisture")},
        {"WindSpeed", box(w.txtWS, "The wind speed")},
        {"Windreduction", list(w.cboWindReduce, "The wind adjustment factor")},
        {"FireHours", box(w.txtHours, "The hours of fire growth")},
        {"Slope", list(w.cboSlope[1], "The slope")},
        {"FoliarMoist", list(w.cboMoistContent, "The foliar moisture")},
        {"CanopyBulkDensMethod", w.optCBDMethod[0]->isChecked() ? 1 : 0},
    };
    QTreeWidgetItem* selected = w.lstView->currentItem();
    // With no current item, the model id "2" is stored.
    values.emplace_back("FuelModelID", selected ? selected->text(2) : QStringLiteral("2"));
    for (const auto& [column, index] : kLoadings)
        values.emplace_back(column, LeadingNumber(w.txtDDWSurf[index]->text()));

    const QString shown = w.txtDDWPCFile->text();
    // The source counts as none when the shown text is empty or "None", or when cmdDDW carries no
    // area tag. A blank area and "None" are then stored, whatever the file tag holds.
    const bool noSource = shown.isEmpty() || shown.compare("None", Qt::CaseInsensitive) == 0 || Tag(w.cmdDDW).isEmpty();
    values.emplace_back("DDWArea", noSource ? QStringLiteral(" ") : Tag(w.cmdDDW));
    values.emplace_back("DDWFile", noSource ? QStringLiteral("None") : Tag(w.txtDDWPCFile));

    values.emplace_back("Temp", box(w.txtTemp, "The air temperature"));
    // The set is stored under the name the combo shows.
    values.emplace_back("fuelmodelset", w.cboFuelModelSet->currentText());
    values.emplace_back("SpotTemp", LeadingNumber(w.txtTempSpotIgnite->text()));
    values.emplace_back("Spot1HrFM", LeadingNumber(w.txt1HrFMSpotIgnite->text()));
    values.emplace_back("SpotShading", LeadingNumber(w.cboShading->currentText()));
    values.emplace_back("SpotWS", LeadingNumber(w.txtWSSpotIgnite->text()));
    values.emplace_back("SpotTreeHeight", LeadingNumber(w.txtTreeHeightSpotIgnite->text()));
    values.emplace_back("SpotCoverHeight", LeadingNumber(w.txtCoverHeightSpot->text()));
    values.emplace_back("SpotDBH", LeadingNumber(w.txtDBHSpot->text()));
    values.emplace_back("SpotTreesTorch", LeadingNumber(w.txtTreesTorch->text()));
    values.emplace_back("SpotSpecies", ToInt16(w.cboSpeciesSpot->currentIndex()));
    values.emplace_back("SpotCanopyDownWind", ToInt16(w.cboCanopyDownWind->currentIndex()));
    // This is the only spotting value read through BoxNumber, so it raises when its box holds no
    // number.
    values.emplace_back("Spot1HrFMSpotIgniteRef", box(w.txt1HrFMSpotIgniteRef, "The reference 1-hr moisture for spotting"));
    return values;
}

// A present row is loaded. An absent one, as in a new project, gets the defaults.
void LoadEnvironment(frmKV2& w, const std::optional<QSqlRecord>& row, const FuelModelSetLoading& sets) {
    if (row) LoadRow(w, *row, sets);
    else LoadDefaults(w, sets);
}

}  // namespace kv
