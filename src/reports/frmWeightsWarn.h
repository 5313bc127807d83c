#pragma once
// "Important Notice": leads the user through resetting the surface
// deposition proportions of one project database whose trees were entered
// under version 2: print the current tree inputs, choose how the
// proportions are reset, continue.
#include <QDialog>
#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kv {

class Database;

class frmWeightsWarn : public QDialog {
    Q_OBJECT
public:
    // Opens the database at `dbName` (its tree table is read for the report
    // and reset by Continue). Raises when it cannot be opened.
    explicit frmWeightsWarn(const QString& dbName, QWidget* parent = nullptr);
    ~frmWeightsWarn() override;

    // Step 1: the version 2 inputs report; afterwards Continue is enabled.
    void cmdView_Click();
    // Step 3: resets the proportions as chosen, all trees or none, and
    // closes the window.
    void cmdOK_Click();

protected:
    // The window has no close box: only Continue closes it.
    void reject() override {}

private:
    QString dbName_;
    std::unique_ptr<Database> db_;
    QRadioButton* optSettoOnes_ = nullptr;
    QRadioButton* optLeave_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QList<QGroupBox*> steps_;
};

// The reset itself: every tree's five surface deposition proportions
// become 1 (allTrees), or only those of trees whose proportion cut is 0.
// One transaction: on failure no tree is changed.
void ResetSurfaceDeposition(Database& db, bool allTrees);

// The case the notice is written for: at least one tree has a surface
// deposition proportion that differs from its proportion cut.
bool SurfaceDepositionDiffersFromCut(Database& db);

}  // namespace kv
