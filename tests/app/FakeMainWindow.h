/*
 * Controls are made by Add, which names each one and stacks it in a single vertical layout on the
 * central widget, so Get reaches it by name through findChild. Items reads back the texts a combo
 * box or list holds, so a test can see what start-up put there.
 */
#pragma once
// A window holding, under their names, the controls of the main window that
// start-up fills, so start-up can be driven without the whole main window.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv::test {

class FakeMainWindow : public QMainWindow {
public:
    FakeMainWindow() {
        // Named frmKV2, as the main window class is.
        setObjectName("frmKV2");
        auto* central = new QWidget;
        layout_ = new QVBoxLayout(central);
        setCentralWidget(central);
        Add<QTableView>("grdinput");
        for (const char* name : {"lstView", "lstTreeEffects"}) Add<QTreeWidget>(name);
        for (const char* name : {"cboFireCarry", "cboShading", "cboSpeciesSpot", "cboCanopyDownWind",
                                 "cboActivity", "cboPreDomSpecies", "cboBioAdjust_1", "cboBioAdjust_2",
                                 "cboBioAdjust_3", "cboCBDAdjust", "cboCBHAdjust", "cboRunMean",
                                 "cboRunMeanCBD", "cboCrownProp", "cboSlope_0", "cboSlope_1",
                                 "cboMoistContent", "cboCrownFireMOdel", "cboTip", "cboCanopyBaseHeightPlay"})
            Add<QComboBox>(name);
        // Only this combo box is editable, so only it has a line edit that typed text can reach.
        Add<QComboBox>("cboWindReduce")->setEditable(true);
        for (const char* name : {"lstProp", "lstPropCrwn", "lstSpecies", "lstCrownClass"}) Add<QListWidget>(name);
        Tabs("tabStats", {"Summary", "Percent Error", " Standard Error", " Standard Deviation"});
        // Starts on index 2, Fire Behavior Assessment.
        Tabs("tabMain", {"Inputs", "Quick Results", "Fire Behavior Assessment", "Report"})->setCurrentIndex(2);
        Tabs("tabBU", {"Assumptions", "Analysis Area and Plots"});
        Add<QPushButton>("cmdSmartFind");
        // Forty boxes, indexes 0 to 9 under each of the four prefixes (txtKVSurf_0 up to
        // txtFMSurf_9), each holding the text 9.
        for (int i = 0; i <= 9; ++i)
            for (const char* row : {"txtKVSurf", "txtDDWSurf", "txtTotSurf", "txtFMSurf"})
                Add<QLineEdit>(QString("%1_%2").arg(row).arg(i))->setText("9");
        Add<QLineEdit>("txtWS")->setText("10");
        Add<QLineEdit>("txtMidFlameWind");
    }

    template <typename T>
    T* Get(const QString& name) const { return findChild<T*>(name); }

    // An unknown name gives an empty list; a name held by both a combo box and a list would give
    // the combo box items first.
    QStringList Items(const QString& name) const {
        QStringList items;
        if (auto* combo = Get<QComboBox>(name))
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        if (auto* list = Get<QListWidget>(name))
            for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items;
    }

private:
    // Made without a parent; addWidget hands it to the central widget, which is what puts it
    // within reach of findChild.
    template <typename T>
    T* Add(const QString& name) {
        auto* control = new T;
        control->setObjectName(name);
        layout_->addWidget(control);
        return control;
    }
    QTabWidget* Tabs(const char* name, const QStringList& captions) {
        auto* tabs = Add<QTabWidget>(name);
        for (const QString& caption : captions) tabs->addTab(new QWidget, caption);
        return tabs;
    }

    QVBoxLayout* layout_;
};

}  // namespace kv::test
