/*
 * Applies a FireRunOutput to the main window. Each ControlWrite is matched to a control by its
 * object name and applies only the properties it sets. The tree effects rows replace the list, and
 * the status lines, notices and failure are then reported. The spread calculations and crown
 * fraction burned go into the shared LastFireRun state first, for later runs. A name the window
 * lacks is logged as a warning and skipped.
 */
#include "fire_run/ui/ShowFireRunOutput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QtDebug>

#include "app/services/StatusLine.h"
#include "app/services/UserDialogs.h"
#include "fire_run/ui/FireRunState.h"
#include "main_window/frmKV2.h"

namespace kv {

namespace {

// A RunColor without an RGB value falls back to the application's button colour.
QColor QtColorOf(RunColor color) {
    if (const std::optional<Rgb> rgb = RgbOf(color)) return QColor(rgb->red, rgb->green, rgb->blue);
    return QApplication::palette().color(QPalette::Button);
}

// Only line edits, labels and combo boxes take text; for any other control the text is ignored.
void SetText(QWidget* control, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(text);
        box->setCursorPosition(0);  // a long text shows from its start
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // Writes the combo's edit text; no list item is picked.
        combo->setEditText(text);
    }
}

// Line edits are coloured through their Base and Text roles, other controls through Window and
// WindowText. A background on a non-edit needs auto-fill, or the Window colour would not paint.
void SetColor(QWidget* control, RunColor color, bool background) {
    const bool isBox = qobject_cast<QLineEdit*>(control) != nullptr;
    QPalette palette = control->palette();
    if (background) {
        palette.setColor(isBox ? QPalette::Base : QPalette::Window, QtColorOf(color));
        if (!isBox) control->setAutoFillBackground(true);
    } else {
        palette.setColor(isBox ? QPalette::Text : QPalette::WindowText, QtColorOf(color));
    }
    control->setPalette(palette);
}

// An option button of an exclusive group can be cleared by code only with
// the group's exclusiveness lifted for the moment (the run leaves none of
// the two base height options selected in fire-only mode).
void SetSelected(QAbstractButton* option, bool selected) {
    QButtonGroup* group = option->group();
    const bool groupExclusive = group && group->exclusive();
    const bool autoExclusive = option->autoExclusive();
    if (!selected) {
        if (groupExclusive) group->setExclusive(false);
        option->setAutoExclusive(false);
    }
    // With exclusiveness lifted, unchecking can leave no option of the group checked; both
    // settings are then restored as they were.
    option->setChecked(selected);
    option->setAutoExclusive(autoExclusive);
    if (groupExclusive) group->setExclusive(true);
}

}  // namespace

void ApplyControlWrite(QWidget* control, const ControlWrite& write) {
    // Signals stay blocked for the whole write; the blocker restores them on return.
    const QSignalBlocker quiet(control);
    if (write.text) SetText(control, QString::fromStdString(*write.text));
    if (write.foreColor) SetColor(control, *write.foreColor, false);
    if (write.backColor) SetColor(control, *write.backColor, true);
    if (write.toolTip) control->setToolTip(QString::fromStdString(*write.toolTip));
    if (write.visible) control->setVisible(*write.visible);
    if (write.enabled) control->setEnabled(*write.enabled);
    // Selection applies only to buttons; for other controls it is ignored.
    if (write.selected) {
        if (auto* option = qobject_cast<QAbstractButton*>(control)) SetSelected(option, *write.selected);
    }
}

void ShowTreeEffectsRows(QTreeWidget* list, const std::vector<TreeEffectsRow>& rows) {
    // Sorting is switched off while the rows go in, so the items keep the run's order until
    // sorting is restored.
    const bool sorted = list->isSortingEnabled();
    list->setSortingEnabled(false);
    list->clear();
    const QTreeWidgetItem* header = list->headerItem();
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<int>(rows.size()));
    for (const TreeEffectsRow& row : rows) {
        auto* item = new QTreeWidgetItem;
        for (int column = 0; column < static_cast<int>(row.cells.size()); ++column) {
            item->setText(column, QString::fromStdString(row.cells[column]));
            // Each cell takes its column header's alignment.
            item->setTextAlignment(column, Qt::Alignment(header->textAlignment(column)));
        }
        items.append(item);
    }
    list->addTopLevelItems(items);
    // Sorting again puts the new rows in the order the user last chose.
    list->setSortingEnabled(sorted);
}

void ShowFireRunOutput(frmKV2& window, const FireRunOutput& output) {
    FireRunState& state = LastFireRun();
    state.CrownFireSpread = output.crownFireSpread;
    // An output without a surface spread keeps the previous one; the crown spread and last crown
    // fraction burned are always replaced.
    if (output.surfaceFireSpread) state.SurfaceFireSpread = output.surfaceFireSpread;
    state.LastCrownFractionBurned = output.lastCrownFractionBurned;

    for (const auto& [name, write] : output.controls) {
        QWidget* control = window.findChild<QWidget*>(QString::fromStdString(name));
        if (control)
            ApplyControlWrite(control, write);
        else
            qWarning() << "The fire behaviour run wrote a control the window lacks:" << name.c_str();
    }
    if (output.treeEffects) ShowTreeEffectsRows(window.lstTreeEffects, *output.treeEffects);

    // Reported only after the controls and list are written.
    for (const StatusMessage& message : output.status)
        ShowStatus(static_cast<int16_t>(message.kind), QString::fromStdString(message.text));
    for (const std::string& notice : output.messages)
        ShowMessage(&window, QString::fromStdString(notice));
    if (output.failure) ShowStatus(status::Error, QString::fromStdString(*output.failure));
    // Only a completed run marks the fire results current; otherwise the previous state stays.
    if (output.completed) window.SetFireCalcState(-1);
    window.update();
}

}  // namespace kv
