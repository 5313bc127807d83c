#pragma once
// The "Surface Fuel Model" page: the surface fuels table (what the crowns
// leave, the current surface fuel profile, their total, and the applied
// fuel model's loads), the fuel model list with its set and category filter,
// and the suggestion of models like the profile.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QString>
#include <QWidget>

#include "surface_fire/FuelModel.h"
#include "surface_fire/FuelModelList.h"
#include "surface_fire/FuelModelSuggestion.h"
#include "surface_fire/SurfaceProfile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class CalcState;
class KeyedHeadingSort;
struct CrownSurfaceRow;
struct DepthConstants;

// The set and categories chosen for the fuel model list.
struct FuelModelSetChoice {
    QString setName;
    std::array<bool, 5> shownCategories{};  // by category code 1 to 4
};

class SurfaceFuelView : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceFuelView(CalcState& calc, QWidget* parent = nullptr);
    ~SurfaceFuelView() override;

    // ---- The fuel model list ----
    FuelModelSetChoice SetChoice() const;
    std::vector<QString> SetNames() const;
    // The set list refilled, with the set loaded chosen (none when the list
    // lacks it).
    void ShowSetNames(const std::vector<std::string>& names, const QString& chosen);
    // With no set chosen, the first is; false when there is none to choose
    // or one was chosen already.
    bool ChooseFirstSetIfNone();
    // The position of the set chosen in the set list (-1: none), and a
    // choice by position, the first when the list is shorter now; neither
    // loads a set.
    int ChosenSetPosition() const;
    void ChooseSetAt(int position);
    // The rows of a loaded set. The model applied before stays applied when
    // the set lists it; otherwise none is, and the page says so. Either way
    // the fire results are out of date.
    void ShowModels(const std::vector<FuelModelListRow>& rows);
    bool HasModels() const;
    // The applied model as its row shows it; none while none is applied.
    // Raises KavarinError naming the column when its row holds no number there.
    std::optional<FuelModel> AppliedModel() const;
    // The identifier of the applied model; none while none is.
    std::optional<QString> AppliedModelId() const;
    // Applies the model of that identifier (letters' case ignored), as a click
    // on its row does; false when the list has none.
    bool ApplyModel(const QString& id);
    // Applies the list's first model; false for an empty list.
    bool ApplyFirstModel();
    // The list in the order of the set.
    void SortByDefaultOrder();
    // The applied model again (a fire page was entered).
    void ApplySelectedModelAgain();
    // The applied model's name as the page shows it.
    QString AppliedModelCaption() const;

    // ---- The suggestion ----
    // Scores every row against the total dead and down fuel, sorts the list
    // best first and applies the best. Weights that do not add up to 1 are
    // refused on the status line.
    void Suggest(const SuggestionWeights& weights, int primaryCarrier);
    void SetSuggestionAvailable(bool available, const QString& caption);
    // The suggestion key as the total 0 to 3 in loading with foliage allows:
    // "Can't Suggest Fuel Models", with the reason on the status line, while
    // it is 0; "Suggest Fuel Models" otherwise.
    void OfferSuggestion();
    // "Suggest Fuel Models", on.
    void EnableSuggestion();
    // The suggestion weights changed: "Suggest Fuel Models", on, while they
    // add up to 1; "Fix Weighting Factors", off, otherwise.
    void EnableSuggestionByWeights(bool addUpToOne);
    // As the canopy page is entered: the key off while the total is 0 (the
    // status line says so), on otherwise; its caption stays.
    void EnableSuggestionByTotal();

    // ---- The surface fuels table ----
    SurfaceProfile Profile() const;
    // A stored profile: the values with two decimals (an empty box for none),
    // and the source.
    void ShowProfile(const SurfaceProfile& profile, const std::array<bool, 10>& shown);
    void ShowProfileSource(const SurfaceProfileSource& source, const QString& description);
    // A new project's: no source and empty loading boxes.
    void ShowNoProfile();
    // At start-up: the first six loads of each row and the fuel model's row empty.
    void EmptyLoadTable();
    // The loads a loading source gave, as it shows them.
    void ShowTakenProfile(const std::array<QString, 10>& shown);
    // The 0 to 3 in loading with foliage of a stored profile; none empties it.
    void ShowSmallLoadWithFoliage(const std::optional<double>& load);
    double TotalSmallLoadWithFoliage() const;
    // The numbers a row of the table shows, by box index (0 for an empty box).
    enum class TableRow { Crown, Profile, Total };
    std::array<double, 10> RowShown(TableRow row) const;
    // The fuel-bed depth the user accepted for the total row.
    void EnterTotalDepth(double depth);
    void FocusProfileSource();
    // The crown row and the total row but its woody box emptied (a project
    // is about to be opened).
    void ClearCrownAndTotalRows();
    // Fire-only mode: the first three rows "0.00", the profile open to typing
    // in every box. Tree-list mode: the profile open but for its two sums.
    void ShowFireOnlyMode(bool fireOnly);
    // No fuel-bed depth to offer (a project is being opened).
    void HideFuelbedDepthSuggestion();

    // ---- The crown calculation's side of the table (SurfaceFuelCrownSide.cpp) ----
    // The row of fuel the crowns, boles and tops leave (t/ac); its depth "0"
    // until the depths are worked out.
    void ShowCrownRow(const CrownSurfaceRow& row);
    // The fuel-bed depths of the crown and the total row from their 10-hr
    // loads, and the dead and down and total sums. In fire-only mode the total
    // row keeps the depth given with the dead and down fuel; the computed one
    // goes to `suggestedDepth` and the suggest key shows while it is above 0.
    // Without a predominant species (no depth) nothing is written.
    void ShowFuelbedDepthsAndTotals(const DepthConstants& constants, double slopePercent, bool fireOnly,
                                    double& suggestedDepth);

signals:
    // A model was applied: its name for the results page.
    void modelApplied(const QString& caption);
    // The list lost the applied model: none is applied now.
    void modelWithdrawn();
    void setChosen();
    void categoriesChanged();
    void loadingSourcesRequested();
    void suggestionRequested();
    void fuelbedDepthSuggestionRequested();
    // A box of the current surface fuel profile changed: the totals and the
    // fuel-bed depths are to be worked out again.
    void profileChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildTable();
    QWidget* BuildListBar();
    void Connect();
    void ConnectTable();

    void ItemClicked(QTreeWidgetItem* item);
    void SelectionMoved();
    void ShowAppliedModel(const QTreeWidgetItem* item);
    void ShowAppliedCaption(const QString& caption);
    void DefaultSort();
    void Clear();
    bool ProfileKey(QLineEdit* box, const QString& typed);
    void ProfileKeyReleased(QLineEdit* box);
    void Reformat(QLineEdit* box);

    CalcState& calc_;
    bool reformatting_ = false;
    QString lastProfileText_;
    // The identifier of the model the page shows as applied (empty: none).
    QString shownModelId_;

    std::array<QLineEdit*, 10> txtKVSurf_{};
    std::array<QLineEdit*, 10> txtDDWSurf_{};
    std::array<QLineEdit*, 10> txtTotSurf_{};
    std::array<QLineEdit*, 10> txtFMSurf_{};
    QLabel* lblModelSelected0_ = nullptr;
    QLineEdit* txtDDWPCFile_ = nullptr;
    QPushButton* cmdDDW_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdSuggestFBD_ = nullptr;
    QTreeWidget* lstView_ = nullptr;
    std::unique_ptr<KeyedHeadingSort> headingSort_;
    QComboBox* cboFuelModelSet_ = nullptr;
    std::array<QCheckBox*, 5> chkFMDisplay_{};  // 1 to 4
    QPushButton* cmdDefaultSort_ = nullptr;
    QPushButton* cmdSmartFind_ = nullptr;
};

}  // namespace kv
