#pragma once
// The calculation state of the program: whether the crown calculation and
// the fire calculation are current. Pages and commands report edits and
// finished runs here; the state shows itself in the enabled state and
// tooltip of the toolbar keys and of the calculate, report and graph menus.
#include <cstdint>
#include <functional>

#include <QObject>

class QAction;

namespace kv {

struct ProgramState;

class CalcState : public QObject {
    Q_OBJECT
public:
    static constexpr int16_t kResultsCurrent = -1;
    static constexpr int16_t kCalculationNeeded = 0;

    // The commands that carry the state, and what happens to the fire pages
    // when the crown results go stale.
    struct Commands {
        QAction* calcCrownKey = nullptr;
        QAction* calcFireKey = nullptr;
        QAction* logKey = nullptr;
        QAction* calculateCrown = nullptr;
        QAction* calculateFire = nullptr;
        QAction* reportsInput = nullptr;
        QAction* reportsOutputs = nullptr;
        QAction* loadingGraph = nullptr;
        QAction* bulkDensityGraph = nullptr;
        QAction* fireBehaviorReports = nullptr;
        std::function<void()> showSurfaceFuelModelTab;
        std::function<void()> clearStatus;
    };

    // `program` tells the modes and whether a run log is open.
    CalcState(Commands commands, const ProgramState& program, QObject* parent = nullptr);

    // -1: the results are current; any other value: the calculation is needed.
    void SetCrownCalcState(int16_t state);
    void SetFireCalcState(int16_t state);

    // An edit of what the calculation reads.
    void MarkCrownNeeded() { SetCrownCalcState(kCalculationNeeded); }
    void MarkFireNeeded() { SetFireCalcState(kCalculationNeeded); }
    // The key "CalcCrown" and the crown calculation menu are enabled (the
    // tree list has become empty), whatever the state.
    void EnableCrownCalculation();

    // The key "CalcCrown" is enabled (never in fire-only mode).
    bool CrownCalculationNeeded() const;
    // The key "CalcFire" is enabled.
    bool FireCalculationNeeded() const;

signals:
    void crownStateSet(int16_t state);
    void fireStateSet(int16_t state);

private:
    Commands c_;
    const ProgramState& program_;
};

}  // namespace kv
