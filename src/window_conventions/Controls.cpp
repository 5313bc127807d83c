/*
 * Factories for the widgets of the program's forms: each sets the object name, adds a tooltip only
 * when one is given, then applies a shared look or rule. Number boxes and editable combos get the
 * overflow guard from BoxGuards. Lock and Unlock switch a box between a grey read-only display and
 * an editable one, and Chart and ClearChart manage a chart view's chart.
 */
#include "window_conventions/Controls.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "window_conventions/BoxGuards.h"
#include "window_conventions/QtColor.h"

namespace kv::controls {

namespace {
// Light grey of the locked boxes.
const QColor kLockedBackground = ColorFromBgr(0xE0E0E0);
}  // namespace

QString ArrayName(const QString& base, int index) {
    // Example: ("txtFM", 2) gives "txtFM_2".
    return base + QLatin1Char('_') + QString::number(index);
}

QLineEdit* Text(const QString& name, const QString& initial, const QString& tooltip) {
    auto* box = new QLineEdit(initial);
    box->setObjectName(name);
    if (!tooltip.isEmpty()) box->setToolTip(tooltip);
    box->setMinimumWidth(40);
    return box;
}

QLineEdit* Number(const QString& name, const QString& initial, const QString& tooltip) {
    QLineEdit* box = Text(name, initial, tooltip);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaximumWidth(90);
    // Typed or pasted numbers beyond a double's range are refused at the box.
    RefuseNumbersBeyondRange(box);
    return box;
}

void Lock(QLineEdit* box) {
    box->setReadOnly(true);
    // With no focus, Tab skips a locked box.
    box->setFocusPolicy(Qt::NoFocus);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kLockedBackground);
    box->setPalette(palette);
}

void Unlock(QLineEdit* box) {
    box->setReadOnly(false);
    box->setFocusPolicy(Qt::StrongFocus);
    QPalette palette = box->palette();
    // Unlock always sets white, not the base the box had before Lock.
    palette.setColor(QPalette::Base, Qt::white);
    box->setPalette(palette);
}

QLineEdit* Display(const QString& name, const QString& initial) {
    QLineEdit* box = Number(name, initial);
    // The box still carries Number's validator; locking only stops editing.
    Lock(box);
    return box;
}

QComboBox* Combo(const QString& name, bool editable, const QString& tooltip) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    if (editable) {
        MakeEditable(combo);
        // Only an editable combo has a line edit to guard, so this waits until after MakeEditable.
        RefuseNumbersBeyondRange(combo->lineEdit());
    }
    if (!tooltip.isEmpty()) combo->setToolTip(tooltip);
    // The width comes from six characters, not from the longest item.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(6);
    return combo;
}

void MakeEditable(QComboBox* combo, QComboBox::InsertPolicy insert) {
    // The combo is made editable first, so it has the line edit that the completer setting applies
    // to.
    combo->setEditable(true);
    combo->setInsertPolicy(insert);
    // With no completer, typed text is not auto-completed from the items.
    combo->setCompleter(nullptr);
}

QPushButton* Button(const QString& name, const QString& caption, const QString& tooltip) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    if (!tooltip.isEmpty()) button->setToolTip(tooltip);
    return button;
}

QPushButton* PictureButton(const QString& name, const QString& tooltip) {
    QPushButton* button = Button(name, QString(), tooltip);
    button->setIcon(button->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // As wide as the picture with the button's frame needs, never squeezed.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QCheckBox* Check(const QString& name, const QString& caption, bool ticked,
                 const QString& tooltip) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(ticked);
    if (!tooltip.isEmpty()) box->setToolTip(tooltip);
    return box;
}

QRadioButton* Option(const QString& name, const QString& caption) {
    auto* option = new QRadioButton(caption);
    option->setObjectName(name);
    return option;
}

QLabel* Caption(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    if (!name.isEmpty()) label->setObjectName(name);
    return label;
}

QString KeepWordsWhole(const QString& text) {
    // The U+2060 word joiners stop a line break on either side, so "ft/min" wraps as one word.
    static const QString joinedSlash = QStringLiteral("\u2060/\u2060");  // word joiners around it
    QString kept = text;
    return kept.replace(QLatin1Char('/'), joinedSlash);
}

QLabel* WrappedCaption(const QString& text, const QString& name) {
    QLabel* label = Caption(KeepWordsWhole(text), name);
    label->setWordWrap(true);
    return label;
}

QGroupBox* Frame(const QString& name, const QString& caption) {
    auto* frame = new QGroupBox(caption);
    if (!name.isEmpty()) frame->setObjectName(name);
    return frame;
}

QFrame* Panel(const QString& name, QWidget* content) {
    auto* panel = new QFrame;
    panel->setObjectName(name);
    auto* layout = new QVBoxLayout(panel);
    // No margins, so the content fills the panel's frame.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return panel;
}

QChartView* Chart(const QString& name, const QSize& minimum) {
    auto* view = new QChartView(new QChart);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(minimum);
    return view;
}

void ClearChart(QChartView* view) {
    QChart* old = view->chart();
    // setChart releases the old chart without deleting it; the view takes the new one before the
    // old is deleted, so it never points at a freed chart.
    view->setChart(new QChart);
    delete old;
}

QTreeWidget* ReportList(const QString& name) {
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    // A flat list, with no branch indent in the first column.
    list->setRootIsDecorated(false);
    list->setAlternatingRowColors(true);
    return list;
}

}  // namespace kv::controls
