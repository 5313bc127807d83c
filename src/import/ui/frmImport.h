#pragma once
// The import dialog: a Standard import file or an FVS tree list chosen from
// the Import folder, the FVS stand, variant and plot identifier, and the
// tree class scenario that fills the new trees' crown fractions.
#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kv {

class ImportSession;

class frmImport : public QDialog {
    Q_OBJECT
public:
    frmImport(ImportSession& session, QWidget* parent = nullptr);

    QComboBox* drvDDW = nullptr;
    QListWidget* dirDDW = nullptr;
    QListWidget* filDDW = nullptr;
    std::array<QRadioButton*, 2> optType{};
    QGroupBox* Frame1 = nullptr;
    QLabel* lblFVS = nullptr;
    QComboBox* cboFVS = nullptr;
    QLabel* lblPN = nullptr;
    QLineEdit* txtPLot = nullptr;
    QLabel* lblArea = nullptr;
    QComboBox* cboFVSArea = nullptr;
    QPushButton* cmdScan = nullptr;
    QGroupBox* freFVS = nullptr;
    QLabel* lblTreeClass = nullptr;
    QComboBox* cboTreeClassSelected = nullptr;
    QPushButton* cmdTreeClasses = nullptr;
    QLabel* lblFile = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The folder the file list shows.
    QString Folder() const { return folder_; }
    void SetFolder(const QString& folder);

    // Handlers, run by the controls and by tests.
    void TypeSwitched(bool fvs);
    void FileChosen();
    void Scan();
    void Import();
    void ScenarioChosen();
    void OpenScenarioManager();

private:
    void Build();
    void FormLoad();
    void RefreshFiles();
    QString SelectedFileName() const;
    bool StandardMode() const;
    bool ChosenFileUsable();

    ImportSession& session_;
    QString folder_;
};

}  // namespace kv
