#pragma once
// The "Fire Effects" page: the effects of the last fire behaviour run on
// every tree, the fire size after the hours the fire has been growing, and
// the scorch height. The hours are the page's one input: a change recomputes
// only the fire size.
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "fire_run/FireRunResult.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace kv {

struct FireRunShown;
class KeyedHeadingSort;

class FireEffectsView : public QWidget {
    Q_OBJECT
public:
    explicit FireEffectsView(QWidget* parent = nullptr);
    ~FireEffectsView() override;

    // The hours as the fire behaviour run takes them: below 1 as they are
    // (the run raises them to 1); others must be a number, else KavarinError
    // names the box.
    double HoursForRun() const;
    // The hours as the fire size takes them: none while the box holds no number.
    std::optional<double> Hours() const;
    // Hours stored with a project: shown without recomputing the fire size.
    void SetHours(double hours);

    // A run's tree effects (not in fire-only mode), fire size and scorch
    // height; a sort the user chose stays.
    void Show(const FireRunResult& result);
    // A fire size recomputed for new hours, with the spread rate it used as
    // its box shows it.
    void ShowFireSize(double acres, const QString& rateUsed);
    // The tree effects list emptied (fire-only mode).
    void ClearTreeEffects();
    // No run's effects: the list, the fire size and the scorch height empty;
    // the hours stay.
    void ClearResults();

    // What the page shows, for the reports: the trees in the list's order.
    std::vector<TreeEffect> TreeEffectsShown() const;
    std::optional<double> FireSizeShown() const { return acres_; }
    std::optional<double> ScorchHeightShown() const { return scorchHeight_; }

    // What the run log takes from the page: the texts as shown.
    void FillShownRun(FireRunShown& shown) const;

signals:
    // The hours changed to a number above 0: the fire size is to be recomputed.
    void hoursChanged();

private:
    void ShowTreeEffects(const std::vector<TreeEffect>& trees);
    void HoursEdited();
    void HoursFinished();

    std::vector<TreeEffect> treeEffects_;
    std::optional<double> acres_;
    std::optional<double> scorchHeight_;
    bool loadingHours_ = false;
    bool reformatting_ = false;
    QTreeWidget* lstTreeEffects_ = nullptr;
    std::unique_ptr<KeyedHeadingSort> headingSort_;
    QLineEdit* txtHours_ = nullptr;
    QLineEdit* txtAcresSE_ = nullptr;
    QLineEdit* txtAcresDE_ = nullptr;
    QLabel* lblROSUsed_ = nullptr;
    QLineEdit* txtScorchHeight_ = nullptr;
};

}  // namespace kv
