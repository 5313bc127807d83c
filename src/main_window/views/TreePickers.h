#pragma once
// The five pop-up pickers of the tree-list grid: plain lists shown under the
// current cell, hidden again by a pick, by Escape and when they lose the
// focus. A pick is any change of the list's current row while it is shown
// and not being opened, a click on the row already current, and Enter on
// the highlighted row. A pick or Escape gives the keys back to the grid.
#include <array>
#include <optional>

#include <QObject>
#include <QStringList>

class QListWidget;
class QPoint;
class QWidget;

namespace kv {

enum class Picker { Species, TreeClass, CrownClass, Proportion, CrownProportion };

class TreePickers : public QObject {
    Q_OBJECT
public:
    // The lists are created hidden as children of `owner`, over `grid`.
    TreePickers(QWidget* owner, QWidget* grid);

    QListWidget* List(Picker picker) const;
    // The picker a column's picker key names; none for "".
    static std::optional<Picker> OfKey(const QString& pickerKey);

    // The fixed lists (start-up): crown classes "D  - Dominant" ..., the
    // proportions 0.00 ... 1.00 and the crown fractions 0.00 ... 2.00.
    void FillCrownClasses();
    void FillProportions();
    void FillTreeClasses(const QStringList& classNumbers);
    QStringList TreeClasses() const;

    // Opening: the list is being prepared (a preselection is no pick).
    bool Opening() const { return opening_; }
    void SetOpening(bool opening) { opening_ = opening; }
    // Shows the list with its top left corner at `at` of `anchor`, in front,
    // with the focus.
    void Show(Picker picker, QWidget* anchor, const QPoint& at);
    void Hide(std::initializer_list<Picker> pickers);
    void HideAll();

signals:
    void picked(Picker picker, int row);

private:
    void Pick(Picker picker, int row);

    QWidget* grid_;
    std::array<QListWidget*, 5> lists_{};
    bool opening_ = false;
    int pressedRow_ = -1;
};

}  // namespace kv
