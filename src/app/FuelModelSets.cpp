#include "app/FuelModelSets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "app/services/ProgramFolder.h"
#include "app/services/UserDialogs.h"
#include "app/services/UserSettings.h"
#include "common/KavarinError.h"
#include "main_window/ProgramState.h"
#include "main_window/frmKV2.h"
#include "surface_fire/FuelModelSetLoader.h"

namespace kv {
namespace {

std::shared_ptr<FuelModels>& Held() {
    static std::shared_ptr<FuelModels> models;
    return models;
}

void ShowRows(QTreeWidget* list, const std::vector<FuelModelListRow>& rows) {
    if (!list) return;
    list->clear();
    for (const FuelModelListRow& row : rows) {
        auto* item = new QTreeWidgetItem(list);
        for (int column = 0; column < FuelModelListColumnCount; ++column)
            item->setText(column, QString::fromStdString(row[static_cast<size_t>(column)]));
    }
}

}  // namespace

std::shared_ptr<FuelModels> CurrentFuelModels() { return Held(); }

void LoadProjectFuelModelSet(frmKV2& window, const QString& setName) {
    QComboBox* setList = window.cboFuelModelSet;
    LoadNamedSet(window, setName);
    if (setList && setList->currentIndex() < 0 && setList->count() > 0) {
        setList->setCurrentIndex(0);
        ReloadFuelModelSets(window);
    }
}

void ReloadFuelModelSets(frmKV2& window) {
    QComboBox* setList = window.cboFuelModelSet;
    LoadNamedSet(window, setList ? setList->currentText() : QString());
}

void LoadNamedSet(frmKV2& window, const QString& setName) {
    QComboBox* setList = window.cboFuelModelSet;
    const QString stored = GetSetting(settings::General, settings::FuelModelSet, settings::DefaultFuelModelSet);
    FuelModelSetRequest request;
    request.SetName = (!setName.trimmed().isEmpty() ? setName : stored).toStdString();
    request.RefillSetList = true;
    request.ProgramFolder = WindowsProgramFolder().toStdString();
    if (setList)
        for (int i = 0; i < setList->count(); ++i) request.SetList.push_back(setList->itemText(i).toStdString());
    for (size_t code = 1; code < request.ShowCategory.size(); ++code)
        if (QCheckBox* box = window.chkFMDisplay[code]) request.ShowCategory[code] = box->isChecked();
    request.SuperUserMode = Program().SuperUserMode;
    request.StoredDefaultSetName = stored.toStdString();

    FuelModelSetLoad load;
    try {
        load = LoadFuelModelSet(request);
    } catch (const KavarinError& error) {
        ShowMessage(&window, QString::fromStdString(error.Description()), MessageIcon::Critical);
        return;
    }
    Held() = load.Models;
    if (setList) {
        const QSignalBlocker blocker(setList);
        setList->clear();
        for (const std::string& name : load.SetList) setList->addItem(QString::fromStdString(name));
        setList->setCurrentIndex(setList->findText(QString::fromStdString(load.SetName).trimmed(), Qt::MatchFixedString));
    }
    ShowRows(window.lstView, load.Rows);
    if (load.ShowNoSetWarning)
        ShowMessage(&window, QString::fromStdString(NoFuelModelSetWarningText()), MessageIcon::Exclamation);
}

}  // namespace kv
