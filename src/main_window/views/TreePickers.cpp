/*
 * Manages five floating lists, one per Picker value, created hidden and sized from twips at 15 to
 * the pixel. Three routes lead to a pick: keys handled by WatchPickListKeys, a change of current
 * row, and a click on the row that is already current. All of them go through Pick, which ignores
 * picks while opening_ is set, for negative rows, or from hidden lists. A valid pick hands the
 * keys back to the grid and emits picked. Show floats a list over the window without changing its
 * current row, and Hide and HideAll hand each list back to the grid.
 */
#include "main_window/views/TreePickers.h"

#include <QListWidget>
#include <optional>

#include "common/Format.h"
#include "main_window/views/Floating.h"
#include "window_conventions/PickListKeys.h"

namespace kv {

namespace {

constexpr int kTwipsPerPixel = 15;

struct PickerLayout {
    const char* name;
    const char* key;
    int widthTwips, heightTwips;
};
// The order must match the Picker enumeration: the list for value i is built from entry i, and
// OfKey maps a key back by position.
constexpr PickerLayout kPickers[] = {
    {"lstSpecies", "SpeciesDD", 3795, 2370},   {"lstTreeClass", "ClassDD", 780, 810},
    {"lstCrownClass", "CrownDD", 1725, 1200},  {"lstProp", "PropDD", 780, 1200},
    {"lstPropCrwn", "PropCrownDD", 780, 1200},
};

// The value is formatted with the pattern "0.00", so 0.1 * 3 appears as "0.30" despite its binary
// rounding.
QString Hundredths(double value) { return QString::fromStdString(FormatNumber(value, "0.00")); }

}  // namespace

TreePickers::TreePickers(QWidget* owner, QWidget* grid) : QObject(owner), grid_(grid) {
    for (int i = 0; i < 5; ++i) {
        const PickerLayout& layout = kPickers[i];
        auto* list = new QListWidget(owner);
        list->setObjectName(layout.name);
        // Integer division: the species list's 3795 by 2370 twips gives 253 by 158 pixels.
        list->resize(layout.widthTwips / kTwipsPerPixel, layout.heightTwips / kTwipsPerPixel);
        list->hide();
        lists_[static_cast<std::size_t>(i)] = list;
        const auto picker = static_cast<Picker>(i);
        WatchPickListKeys(list, grid, [this, picker](int row) { Pick(picker, row); });
        connect(list, &QListWidget::currentRowChanged, this, [this, picker](int row) { Pick(picker, row); });
        // A click on the row that is already current picks it again.
        connect(list, &QListWidget::itemPressed, this, [this, list](QListWidgetItem* item) {
            // Pressing a row that is not current changes the current row, and that change picks
            // it. In that case -1 is stored, so the click that follows does not pick a second
            // time.
            pressedRow_ = list->currentRow() == list->row(item) ? list->row(item) : -1;
        });
        connect(list, &QListWidget::itemClicked, this, [this, picker, list](QListWidgetItem* item) {
            if (pressedRow_ >= 0 && pressedRow_ == list->row(item)) Pick(picker, pressedRow_);
            pressedRow_ = -1;
        });
    }
    // The species list is sorted by its texts (the species list routine fills it).
}

QListWidget* TreePickers::List(Picker picker) const { return lists_[static_cast<std::size_t>(picker)]; }

std::optional<Picker> TreePickers::OfKey(const QString& pickerKey) {
    for (int i = 0; i < 5; ++i)
        if (pickerKey == kPickers[i].key) return static_cast<Picker>(i);
    // An unknown key gives no picker.
    return std::nullopt;
}

void TreePickers::FillCrownClasses() {
    List(Picker::CrownClass)->addItems({"D  - Dominant", "CD - Co-dominant", "I  - Intermediate", "S  - Suppressed"});
}

// Proportion gets 21 values, from 0.00 to 1.00 by 0.05, and CrownProportion gets 41, from 0.00 to
// 2.00.
void TreePickers::FillProportions() {
    // Each tenth, then the half step after it.
    for (int i = 0; i <= 10; ++i) {
        List(Picker::Proportion)->addItem(Hundredths(0.1 * i));
        if (i != 10) List(Picker::Proportion)->addItem(Hundredths(0.1 * i + 0.05));
    }
    for (int i = 0; i <= 20; ++i) {
        List(Picker::CrownProportion)->addItem(Hundredths(0.1 * i));
        if (i != 20) List(Picker::CrownProportion)->addItem(Hundredths(0.1 * i + 0.05));
    }
}

void TreePickers::FillTreeClasses(const QStringList& classNumbers) {
    QListWidget* list = List(Picker::TreeClass);
    const bool wasOpening = opening_;
    // The earlier state is restored instead of cleared, so a refill during an opening leaves the
    // opening in effect.
    opening_ = true;  // refilling picks nothing
    list->clear();
    list->addItems(classNumbers);
    opening_ = wasOpening;
}

QStringList TreePickers::TreeClasses() const {
    QStringList classes;
    const QListWidget* list = List(Picker::TreeClass);
    for (int i = 0; i < list->count(); ++i) classes << list->item(i)->text();
    return classes;
}

void TreePickers::Show(Picker picker, QWidget* anchor, const QPoint& at) {
    QListWidget* list = List(picker);
    // The row is read before the focus change, which could otherwise make the first row current.
    const int row = list->currentRow();
    FloatOverWindow(list, anchor, at);
    list->setFocus();
    // The focus must not choose a first row for a list that shows none.
    if (list->currentRow() != row) list->setCurrentRow(row);
}

void TreePickers::Hide(std::initializer_list<Picker> pickers) {
    // HidePickList takes the grid along, so the keys can go back to it.
    for (Picker picker : pickers) HidePickList(List(picker), grid_);
}

void TreePickers::HideAll() {
    for (QListWidget* list : lists_) HidePickList(list, grid_);
}

void TreePickers::Pick(Picker picker, int row) {
    // Refilling, a cleared selection (row -1) and a hidden list all pick nothing.
    if (opening_ || row < 0 || !List(picker)->isVisible()) return;
    // The next keys act on the cell picked for.
    LeavePickList(List(picker), grid_);
    emit picked(picker, row);
}

}  // namespace kv
