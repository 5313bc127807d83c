#pragma once
// "Select Loading": fills the main window's surface fuel profile from a
// dead-and-down woody inventory database, a photo series profile or a model
// of one of the built-in fuel model sets, and records the source.
#include <QDialog>
#include <optional>

#include "surface_fire/SurfaceProfile.h"
#include <QString>
#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kv {

class FuelModels;
struct LoadingBoxes;

class frmDDWSelect : public QDialog {
    Q_OBJECT
public:
    // Loads the master fuel model set with the categories shown (by
    // category code 1 to 4); a set that cannot be read raises KavarinError.
    // `superUserMode` offers the fuel model sets kept for super users too.
    frmDDWSelect(const std::array<bool, 5>& shownCategories, bool superUserMode, QWidget* parent = nullptr);

    struct Taken {
        SurfaceProfile profile;  // the loads and depth, and the source
        // The loads and depth as the source gives them ("N/A" where it
        // has none), by the page's box index.
        std::array<QString, 10> shown;
        QString description;  // how the page names the source
    };
    // What "Accept" took.
    std::optional<Taken> Accepted() const { return taken_; }
    ~frmDDWSelect() override;

    // The folder the file list shows.
    QString CurrentFolder() const { return folder_; }
    void SetFolder(const QString& folder);

    QComboBox* cboType;
    QComboBox* drvDDW;
    QListWidget* dirDDW;
    QListWidget* filDDW;
    QListWidget* lstModels;
    std::array<QLineEdit*, 9> txtDDWSurf{};
    QLineEdit* txtName;
    QLineEdit* lblStatus;
    QPushButton* cmdAccept;
    QPushButton* cmdCancel;

private:
    void TypeChosen(int index);
    void LoadBuiltInSet(const QString& setName);
    void FolderActivated();
    void FileChosen();
    void ModelChosen();
    void Show(const LoadingBoxes& boxes);
    void Accept();
    void FillFolderList();
    void FillFileList();

    std::array<bool, 5> shownCategories_;
    bool superUserMode_;
    std::optional<Taken> taken_;
    std::shared_ptr<FuelModels> models_;
    QString folder_;
    QString pattern_;
};

}  // namespace kv
