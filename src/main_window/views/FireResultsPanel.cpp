// The handlers of the results page: the crown fire panel's choices, which
// rerun the fire behaviour at once, and the result boxes that show what is
// written into them in their display form.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

#include "common/Format.h"
#include "common/Numbers.h"
#include "main_window/CalcState.h"
#include "main_window/ProgramState.h"
#include "main_window/views/FireResultsView.h"
#include "main_window/views/KeyFilters.h"
#include "window_conventions/BoxGuards.h"
#include "window_conventions/FileHelpers.h"
#include "window_conventions/StatusLine.h"

namespace kv {

namespace {

double ValueOf(const QString& text) { return LeadingValue(text.toStdString()); }

}  // namespace

void FireResultsView::Connect() {
    // A method chosen by the user or set by code reruns.
    connect(cboCFBMethod_, &QComboBox::currentIndexChanged, this, [this] { emit rerunRequested(); });
    // The choice changes the base height the run takes: until a run with it
    // completes, the results shown are not its own.
    for (QRadioButton* option : {optCalcCBH_, optOverRideCBH_}) {
        connect(option, &QRadioButton::clicked, this, [this] {
            calc_.MarkFireNeeded();
            emit rerunRequested();
            emit heightMessageRequested();
        });
    }
    // `activated` is the user's choice from the list; filling a list is none.
    connect(cboCBHPlay_, &QComboBox::activated, this, &FireResultsView::BaseHeightChosen);
    connect(cboCCHPlay_, &QComboBox::activated, this, &FireResultsView::CeilingHeightChosen);
    connect(txtCBDUsed_, &QLineEdit::textChanged, this,
            [this] { GuardBoxHandler(*txtCBDUsed_, [this] { BulkDensityUsedChanged(); }); });
    txtCBDUsed_->installEventFilter(this);
    connect(cmdCCBD1_, &QPushButton::clicked, this, [this] { emit criticalDensityTableRequested(); });

    // Result boxes that others write as well: the surface figures copied
    // into the crown fire comparison, the display forms.
    connect(txtFLI0_, &QLineEdit::textChanged, txtFLI1_, &QLineEdit::setText);
    connect(txtFlameLen0_, &QLineEdit::textChanged, txtFlameLen1_, &QLineEdit::setText);
    connect(txtWSMet_, &QLineEdit::textChanged, this,
            [this](const QString& text) { Reformat(txtWSMet_, QString::fromStdString(FormatText(text.toStdString(), "Yes/No"))); });
    connect(txtCrownFractBurnt_, &QLineEdit::textChanged, this, &FireResultsView::CrownFractionChanged);
}

void FireResultsView::Reformat(QLineEdit* box, const QString& text) {
    if (reformatting_ || box->text() == text) return;
    reformatting_ = true;
    box->setText(text);
    reformatting_ = false;
}

void FireResultsView::CrownFractionChanged() {
    const QString text = txtCrownFractBurnt_->text();
    if (text != "N/C") Reformat(txtCrownFractBurnt_, FormatTwoDecimals(text));
}

// A base height chosen by hand; in fire-only mode it is the base height
// used, and a ceiling not above it moves up to one foot above it. In
// tree-list mode it is the override height the project keeps.
void FireResultsView::BaseHeightChosen() {
    calc_.MarkFireNeeded();
    const double base = ValueOf(cboCBHPlay_->currentText());
    if (program_.FireOnlyMode) {
        txtCBHUsed_->setText(QString::fromStdString(GeneralNumberText(base)));
        if (cboCCHPlay_->count() > 0 && base >= ValueOf(cboCCHPlay_->currentText())) {
            cboCCHPlay_->setCurrentIndex(cboCBHPlay_->currentIndex());
            CeilingHeightChosen();
        }
    } else {
        emit overrideBaseHeightChosen(base);
    }
    emit rerunRequested();
}

// A ceiling height chosen by hand (fire-only mode); a base not below it
// moves down to one foot below it.
void FireResultsView::CeilingHeightChosen() {
    calc_.MarkFireNeeded();
    emit manualCeilingChosen(cboCCHPlay_->currentText());
    auto baseNotBelow = [this] {
        return ValueOf(cboCBHPlay_->currentText()) >= ValueOf(cboCCHPlay_->currentText());
    };
    if (baseNotBelow() && cboCCHPlay_->currentIndex() < cboCBHPlay_->count()) {
        cboCBHPlay_->setCurrentIndex(cboCCHPlay_->currentIndex());
        BaseHeightChosen();
    }
    if (baseNotBelow()) {
        ShowStatus(1, "Canopy Ceiling Height must be greater than Canopy Base Height");
        return;
    }
    emit rerunRequested();
}

void FireResultsView::BulkDensityUsedChanged() {
    if (reformatting_) return;
    const double density = BoxLeadingValue(*txtCBDUsed_);
    if (!program_.FireOnlyMode) {
        Reformat(txtCBDUsed_, QString::fromStdString(FormatNumber(density, "###0.0###")));
    } else {
        calc_.MarkFireNeeded();
        // The manual heights take a density other than 0.
        cboCBHPlay_->setEnabled(density != 0);
        cboCCHPlay_->setEnabled(density != 0);
    }
    lblCBDkgFB_->setText(QString::fromStdString(FormatNumber(density * 16.01848281, "###0.0###")) + " (kg/m3)");
}

// Digits, Backspace and one point; Enter reruns in fire-only mode and keeps
// the focus in the box.
bool FireResultsView::BulkDensityKey(QKeyEvent* key) {
    ShowStatus(2, QString());
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (program_.FireOnlyMode) emit rerunRequested();
        // The window moves the focus on after Enter; this box keeps it.
        QTimer::singleShot(0, txtCBDUsed_, [this] { txtCBDUsed_->setFocus(); });
        return true;
    }
    return !KeyAccepted(*txtCBDUsed_, KeyRule::Decimal, key->text());
}

bool FireResultsView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtCBDUsed_) return BulkDensityKey(key);
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv
