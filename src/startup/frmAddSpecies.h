#pragma once
// The dialog that adds one additional species to the catalogue or changes
// one, and keeps the additional species file in step.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

class TreeSpecies;
class Species;

class frmAddSpecies : public QDialog {
    Q_OBJECT
public:
    // Adding a species ("Add Species"), or, with `edited`, changing that
    // additional species ("Edit Species").
    frmAddSpecies(TreeSpecies& catalogue, const Species* edited, QWidget* parent = nullptr);

    bool Editing() const { return editing_; }
    // True from the dialog's creation until it is first shown: choosing a
    // surrogate then copies nothing.
    bool SurrogateListLoading() const { return surrogateListLoading_; }

    QLineEdit* txtSpeciesCode;
    QLineEdit* txtSpeciesName;
    QComboBox* cboNativeSpecies;
    QLineEdit* txtPoundsPerCubicFoot;
    QRadioButton* optInclude;
    QRadioButton* optExclude;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QLabel* lblMessage;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;  // no control box: only "Close" leaves

private:
    void FillSurrogates();
    void SelectSurrogateByName(const QString& name);
    void SurrogateChosen();
    void Save();

    TreeSpecies& catalogue_;
    bool editing_;
    bool surrogateListLoading_ = true;
};

}  // namespace kv
