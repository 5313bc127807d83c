#pragma once
// The preferences dialog: the organisation, equation set and fuel model set
// proposed for new projects, the species offered in the main window, the
// species left out of the canopy calculations (Super User Mode) and the
// user's additional species.
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kv {

class TreeSpecies;

struct PreferencesContext {
    TreeSpecies* catalogue = nullptr;
    bool superUserMode = false;
    // The names of the main window's fuel model set list, in its order.
    QStringList fuelModelSetNames;
    // The version-2 flag of the open dialog.
    int16_t* allowVersion2Files = nullptr;
    // After the fuel model program has ended: reload the main window's sets.
    std::function<void()> reloadFuelModelSets;
};

// Starts the fuel model program and waits for it to end. Tells the user when
// none is installed or it could not be started; true when it ran. Either
// way the caller reads the sets again.
bool RunFuelModelProgram(QWidget* parent);

class frmPrefer : public QDialog {
    Q_OBJECT
public:
    explicit frmPrefer(PreferencesContext context, QWidget* parent = nullptr);

    // Fills the equation set, the organisation and both species lists from
    // the settings and the catalogue.
    void LoadPrefSpecies();

    QTabWidget* tabPref;
    QLineEdit* txtOrg;
    QComboBox* cboFMset;
    QPushButton* cmdManageFMs;
    QRadioButton* optSide_0;  // "Northwest Pacific Coast"
    QRadioButton* optSide_1;  // "Intermountain"
    QCheckBox* chkVer2Files;
    QListWidget* lstSpecies;
    QPushButton* cmdAll;
    QPushButton* cmdAddSpecies;
    QPushButton* cmdDeleteSpecies;
    QPushButton* cmdEditSpecies;
    QLabel* lblMessage;
    QListWidget* lstExclude;
    QPushButton* cmdReset;
    QPushButton* cmdResetAll;
    QPushButton* cmdClose;

protected:
    void reject() override;  // no control box: only "Close" leaves

private:
    QWidget* BuildDefaultsTab();
    QWidget* BuildSpeciesTab();
    QWidget* BuildExclusionTab();
    void SelectFuelModelSet();
    void CloseDialog();
    void ManageFuelModels();
    void AddSpecies();
    void EditSpecies();
    void DeleteSpecies();
    // The species of lstSpecies' current row; nullptr when none.
    class Species* SelectedSpecies() const;

    PreferencesContext context_;
};

}  // namespace kv
