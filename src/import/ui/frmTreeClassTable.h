#pragma once
// The tree class scenario manager: the scenarios of the lookup database in
// a list, the classes of the selected one in a grid, and the buttons that
// add and delete them, save, or choose a scenario for the project.
#include <QDialog>

class QLabel;
class QListWidget;
class QModelIndex;
class QPushButton;

namespace kv {

class ImportSession;
class TreeClassGridView;
class TreeClassModel;

class frmTreeClassTable : public QDialog {
    Q_OBJECT
public:
    frmTreeClassTable(ImportSession& session, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QListWidget* lstSet = nullptr;
    TreeClassGridView* grdTreeClass = nullptr;
    QListWidget* lstCrownClass = nullptr;
    QListWidget* lstPropCrwn = nullptr;
    QPushButton* cmdDeleteSet = nullptr;
    QPushButton* cmdAddSet = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdDeleteClass = nullptr;
    QPushButton* cmdAddClass = nullptr;
    QPushButton* cmdSaveClose = nullptr;

    TreeClassModel* Classes() const { return classes_; }

    // Handlers, run by the controls and by tests.
    void RefreshSet(const QString& name);
    void SetSelected();
    void CellButtonClicked(const QModelIndex& index);
    void CrownClassChosen(int row);
    void FractionChosen(int row);
    void AddSet();
    void DeleteSet();
    void AddClass();
    void DeleteClass();
    void SaveAndClose();
    void AcceptScenario();
    bool ValidTC();

private:
    void Build();
    void FormLoad();
    void CommitClasses();
    int SelectedSetId() const;
    bool NoneSelected() const;
    void ShowPicker(QListWidget* picker, const QModelIndex& index);
    void WriteChosen(QListWidget* picker, int row, int characters);

    ImportSession& session_;
    TreeClassModel* classes_ = nullptr;
};

}  // namespace kv
