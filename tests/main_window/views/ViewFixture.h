#pragma once
// A page view under test with the calculation state it reports to: the
// toolbar keys and menu entries that carry the state are plain actions here.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "main_window/CalcState.h"
#include "main_window/ProgramState.h"
#include "support/UserInput.h"

namespace kv::test {

class ViewFixture : public ::testing::Test {
protected:
    ViewFixture() {
        calc.SetCrownCalcState(CalcState::kResultsCurrent);
        calc.SetFireCalcState(CalcState::kResultsCurrent);
    }

    bool FireNeeded() const { return calc.FireCalculationNeeded(); }
    // The view as a window on the screen and active, so that clicks and keys
    // reach it as a user's do.
    static void ShowForUser(QWidget& view) {
        view.resize(1280, 860);
        ShowWindow(&view);
    }
    // The text a box, label or combo box of a view shows.
    static QString Text(const QWidget& view, const char* name) {
        QWidget* control = view.findChild<QWidget*>(name);
        if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
        if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
        if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
        ADD_FAILURE() << "no text control " << name;
        return QString();
    }

    ProgramState program;
    QAction calcCrownKey, calcFireKey, logKey, calculateCrown, calculateFire, reportsInput, reportsOutputs,
        loadingGraph, bulkDensityGraph, fireBehaviorReports;
    CalcState calc{CalcState::Commands{&calcCrownKey, &calcFireKey, &logKey, &calculateCrown, &calculateFire,
                                       &reportsInput, &reportsOutputs, &loadingGraph, &bulkDensityGraph,
                                       &fireBehaviorReports, {}, {}},
                   program};
};

}  // namespace kv::test
