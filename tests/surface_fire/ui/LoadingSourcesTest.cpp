// The surface loading sources dialog: inventory databases, photo series
// profiles and the built-in fuel model sets, and what Accept writes.
#include "support/NamedControl.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "SurfaceFireDialogFixture.h"
#include "surface_fire/ui/DialogParts.h"
#include "surface_fire/ui/frmDDWSelect.h"

namespace kv::test {
namespace {

// One InventoryArea row with the defaults most tests use. Name and herb are typed QVariants
// without a value, so they bind as SQL NULL.
struct Inventory {
    QVariant depth = 12, needles = 0.5, brk1 = 1, brk2 = 2, brk3 = 3.25;
    QVariant brk4 = 1, brk5 = 2, brk6 = 3, brk7 = 4;
    QVariant name = QVariant(QMetaType(QMetaType::QString));  // no value
    QVariant herb = QVariant(QMetaType(QMetaType::Double));
    QVariant woody = 1.5;
};

// Creates the InventoryArea table in a new SQLite file and inserts one row, binding the twelve
// values in column order.
void WriteInventory(const QString& path, const Inventory& row) {
    {
        // The connection and query live in this inner block so both are destroyed before
        // removeDatabase below. Qt warns when a connection is removed while still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "write-inventory");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(
            "CREATE TABLE InventoryArea (fuelbeddepthavg REAL, tpaneedles REAL, tpabrk1 REAL, tpabrk2 REAL,"
            " tpabrk3 REAL, tpabrk4 REAL, tpabrk5 REAL, tpabrk6 REAL, tpabrk7 REAL, locationname TEXT,"
            " Herbtonsperacre REAL, Woodytonsperacre REAL)"));
        query.prepare("INSERT INTO InventoryArea VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");
        for (const QVariant& value : {row.depth, row.needles, row.brk1, row.brk2, row.brk3, row.brk4, row.brk5,
                                      row.brk6, row.brk7, row.name, row.herb, row.woody})
            query.addBindValue(value);
        ASSERT_TRUE(query.exec());
    }
    QSqlDatabase::removeDatabase("write-inventory");
}

// Writes raw bytes. The QFile closes when it goes out of scope, so the file is complete before the
// dialog reads it.
void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Adds a temporary folder, removed with the fixture, that holds the files each test writes.
class LoadingSourcesTest : public SurfaceFireDialogTest {
protected:
    QString Data() const { return folder.path(); }
    QTemporaryDir folder;
};

// Reads the dialog's nine loading boxes, txtDDWSurf_0 to txtDDWSurf_8, in order.
QStringList Boxes(QDialog& d) {
    QStringList texts;
    for (int i = 0; i < 9; ++i) texts << BoxText(d, qPrintable(QString("txtDDWSurf_%1").arg(i)));
    return texts;
}

// Chooses the kind and, for a file kind, the file in `folder`.
void ChooseFile(QDialog& d, int kind, const QString& folder, const QString& file) {
    // The opened dialog is taken to be frmDDWSelect. The kind is set first, then the folder, and
    // the file must appear exactly once in the list; choosing it is what loads the boxes.
    auto& dialog = static_cast<frmDDWSelect&>(d);
    dialog.cboType->setCurrentIndex(kind);
    dialog.SetFolder(folder);
    const auto found = dialog.filDDW->findItems(file, Qt::MatchExactly);
    // An ASSERT in a void helper only leaves the helper; the calling test goes on.
    ASSERT_EQ(found.size(), 1) << file.toStdString();
    dialog.filDDW->setCurrentItem(found.front());
}

// In the default opening there are seven source kinds with the version-3 inventory first, the area
// name is None, all nine boxes are empty, and the file list is shown instead of the model list.
// Cancel leaves txtDDWPCFile at None.
TEST_F(LoadingSourcesTest, OpensAfreshOnTheVersion3Inventory) {
    Open(NamedControl<QPushButton>(*window, "cmdDDW"), [](QDialog& d) {
        auto& dialog = static_cast<frmDDWSelect&>(d);
        EXPECT_EQ(d.windowTitle(), "Select Loading");
        EXPECT_EQ(dialog.cboType->count(), 7);
        EXPECT_EQ(dialog.cboType->currentText(), "Dead and Down Woody Inventory(*.ds3, *.di3)");
        EXPECT_EQ(BoxText(d, "txtName"), "None");
        EXPECT_EQ(Boxes(d), QStringList(9, QString()));
        EXPECT_FALSE(dialog.lstModels->isVisible());
        EXPECT_TRUE(dialog.filDDW->isVisible());
        Click(d, "cmdCancel");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWPCFile")->text(), "None");
}

// The dialog starts in the Data folder under the settings home. After Return opens Stands, kind 1
// lists only ridge.pr3 and kind 3 only ridge.pro, so changing the kind keeps the folder and
// refilters its files.
TEST_F(LoadingSourcesTest, StartsInTheDataFolderAndFollowsTheFolderList) {
    ASSERT_TRUE(QDir().mkpath(settings.Home() + "/Data/Stands"));
    WriteText(settings.Home() + "/Data/Stands/ridge.pr3", "\"Ridge\"\r\n");
    WriteText(settings.Home() + "/Data/Stands/ridge.pro", "\"Ridge\"\r\n");
    Open(NamedControl<QPushButton>(*window, "cmdDDW"), [this](QDialog& d) {
        auto& dialog = static_cast<frmDDWSelect&>(d);
        EXPECT_EQ(dialog.CurrentFolder(), QDir(settings.Home() + "/Data").absolutePath());
        ChooseEntry(dialog.cboType, dialog.cboType->itemText(1));
        ClickListItem(dialog.dirDDW, "Stands");
        PressKey(Qt::Key_Return);  // the folder opened
        ASSERT_EQ(dialog.filDDW->count(), 1);
        EXPECT_EQ(dialog.filDDW->item(0)->text(), "ridge.pr3");
        ChooseEntry(dialog.cboType, dialog.cboType->itemText(3));
        ASSERT_EQ(dialog.filDDW->count(), 1);
        EXPECT_EQ(dialog.filDDW->item(0)->text(), "ridge.pro");
        Click(d, "cmdCancel");
    });
}

TEST_F(LoadingSourcesTest, Version3InventoryWithoutNameOrHerbLoad) {
    WriteInventory(Data() + "/stand.ds3", Inventory{});
    Open(NamedControl<QPushButton>(*window, "cmdDDW"), [this](QDialog& d) {
        ChooseFile(d, 0, Data(), "stand.ds3");
        // With the default row, box 1 shows 1.0 for the stored depth of 12. Box 0 is 0.5 + 1 + 2 +
        // 3.25 = 6.75, from the needles and the first three breaks. Box 6 is 1 + 2 + 3 + 4 =
        // 10.00, from breaks 4 to 7, and the NULL herb load shows as 0.00.
        EXPECT_EQ(Boxes(d), QStringList({"6.75", "1.0", "0.50", "1.00", "2.00", "3.25", "10.00", "0.00", "1.50"}));
        // A NULL location name shows as No Name, and the status label holds a single space.
        EXPECT_EQ(BoxText(d, "txtName"), "No Name");
        EXPECT_EQ(BoxText(d, "lblStatus"), " ");
        Click(d, "cmdAccept");
    });
    QStringList copied;
    // Accept copies dialog boxes 1 to 8 into the window's txtDDWSurf_1 to _7 and _9, so the
    // dialog's box 8, woody 1.50, lands in _9.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 9}) copied << NamedControl<QLineEdit>(*window, ("txtDDWSurf_" + std::to_string(i)).c_str())->text();
    EXPECT_EQ(copied, QStringList({"1.0", "0.50", "1.00", "2.00", "3.25", "10.00", "0.00", "1.50"}));
    // The window shows the area and file name, tags the file box with the file name and tags the
    // cmdDDW button with the area name.
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWPCFile")->text(), "Area: No Name, File: stand.ds3");
    EXPECT_EQ(Tag(NamedControl<QLineEdit>(*window, "txtDDWPCFile")), "stand.ds3");
    EXPECT_EQ(Tag(NamedControl<QPushButton>(*window, "cmdDDW")), "No Name");
}

TEST_F(LoadingSourcesTest, Version2InventoryHasNoLiveLoads) {
    Inventory row;
    row.name = "Upper Creek";
    WriteInventory(Data() + "/old.dps", row);
    Open(NamedControl<QPushButton>(*window, "cmdDDW"), [this](QDialog& d) {
        // Kind 2 reads the .dps file as a version-2 inventory. The live boxes 7 and 8 show N/A,
        // and Accept copies N/A into txtDDWSurf_7 and txtDDWSurf_9.
        ChooseFile(d, 2, Data(), "old.dps");
        EXPECT_EQ(Boxes(d).mid(7), QStringList({"N/A", "N/A"}));
        EXPECT_EQ(BoxText(d, "txtName"), "Upper Creek");
        Click(d, "cmdAccept");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWSurf_7")->text(), "N/A");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWSurf_9")->text(), "N/A");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWPCFile")->text(), "Area: Upper Creek, File: old.dps");
}

TEST_F(LoadingSourcesTest, AFileThatIsNoInventoryIsReportedAndLeftAlone) {
    // There are two bad files: text that is no SQLite database, and a valid database whose only
    // row is deleted below.
    WriteText(Data() + "/notes.ds3", "these are notes, not an inventory\n");
    WriteInventory(Data() + "/empty.di3", Inventory{});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "empty-inventory");
        db.setDatabaseName(Data() + "/empty.di3");
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("DELETE FROM InventoryArea");
    }
    QSqlDatabase::removeDatabase("empty-inventory");
    // The text file's bytes are kept so the end of the test can show that loading did not change
    // them.
    const QByteArray before = [&] { QFile f(Data() + "/notes.ds3"); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    Open(NamedControl<QPushButton>(*window, "cmdDDW"), [this](QDialog& d) {
        ChooseFile(d, 0, Data(), "notes.ds3");
        // For the text file only the Error: prefix is checked, and the boxes stay empty.
        EXPECT_TRUE(BoxText(d, "lblStatus").startsWith("Error: ")) << BoxText(d, "lblStatus").toStdString();
        EXPECT_EQ(Boxes(d), QStringList(9, QString()));
        ChooseFile(d, 0, Data(), "empty.di3");
        EXPECT_EQ(BoxText(d, "lblStatus"), "Error: " + QDir(Data()).filePath("empty.di3") +
                                               ": InventoryArea holds no row - The file was left as it was.");
        Click(d, "cmdCancel");
    });
    QFile after(Data() + "/notes.ds3");
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

// Profiles are read by field position. In ridge.pr3, position 3 (1.234) shows as 1.23 in box 3,
// position 7 (4) shows as 4.00 in box 6, and positions 12 and 14 (0.4 and 0.6) fill boxes 7 and 8.
// Box 0 is 1.23 + 2 + 3 + 4 = 10.23.
TEST_F(LoadingSourcesTest, PhotoSeriesProfilesByPosition) {
    WriteText(Data() + "/ridge.pr3",
              "\"Ridge Top\",\"x\",\"y\",1.234,2,3,\"z\",4,5,6,7,12,0.4,8,0.6\r\n");
    WriteText(Data() + "/short.pro", "\"Short\",1,2,1.5,2.5,3.5,7,4.5,9,10,11\r\n");
    Open(NamedControl<QPushButton>(*window, "cmdDDW"), [this](QDialog& d) {
        ChooseFile(d, 1, Data(), "ridge.pr3");
        EXPECT_EQ(Boxes(d), QStringList({"10.23", "0.99", "0", "1.23", "2.00", "3.00", "4.00", "0.40", "0.60"}));
        EXPECT_EQ(BoxText(d, "txtName"), "Ridge Top");
        // short.pro has eleven fields, so reading fails before the live loads. Boxes 3 to 6 and
        // the name take its values, boxes 0, 1, 2, 7 and 8 keep ridge's, and Accept still takes
        // the file.
        ChooseFile(d, 3, Data(), "short.pro");
        EXPECT_EQ(BoxText(d, "lblStatus"),
                  "Error: " + QDir(Data()).filePath("short.pro") + ": Input past end of file - The file was left as it was.");
        // What was read before the end keeps its new values.
        EXPECT_EQ(Boxes(d), QStringList({"10.23", "0.99", "0", "1.50", "2.50", "3.50", "4.50", "0.40", "0.60"}));
        EXPECT_EQ(BoxText(d, "txtName"), "Short");
        Click(d, "cmdAccept");
    });
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWPCFile")->text(), "Area: Short, File: short.pro");
}

TEST_F(LoadingSourcesTest, AModelOfThe1982Set) {
    // With this box checked, kind 5 offers a model list in which 4 - Chaparral is found.
    NamedControl<QCheckBox>(*window, "chkFMDisplay_2")->setChecked(true);  // "Shrub"
    Open(NamedControl<QPushButton>(*window, "cmdDDW"), [](QDialog& d) {
        auto& dialog = static_cast<frmDDWSelect&>(d);
        dialog.cboType->setCurrentIndex(5);
        EXPECT_TRUE(dialog.lstModels->isVisible());
        EXPECT_FALSE(dialog.filDDW->isVisible());
        const auto found = dialog.lstModels->findItems("4 - Chaparral", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog.lstModels->setCurrentItem(found.front());
        // Chaparral fills box 0 with 0 + 5.01 + 4.01 + 2.00 = 11.02 and box 1 with 6.0, and the
        // area name stays None.
        EXPECT_EQ(Boxes(d), QStringList({"11.02", "6.0", "0", "5.01", "4.01", "2.00", "0.00", "0.00", "5.01"}));
        EXPECT_EQ(BoxText(d, "txtName"), "None");
        Click(d, "cmdAccept");
    });
    // For a model, Accept writes FBPS: plus the model name, tags the file box with the model and
    // tags cmdDDW with None.
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWPCFile")->text(), "FBPS: 4 - Chaparral");
    EXPECT_EQ(Tag(NamedControl<QLineEdit>(*window, "txtDDWPCFile")), "4 - Chaparral");
    EXPECT_EQ(Tag(NamedControl<QPushButton>(*window, "cmdDDW")), "None");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWSurf_1")->text(), "6.0");
    EXPECT_EQ(NamedControl<QLineEdit>(*window, "txtDDWSurf_9")->text(), "5.01");
}

TEST_F(LoadingSourcesTest, TheCategoryFilterOfTheMainWindowApplies) {
    // Only chkFMDisplay_1 is left checked, so the list for kind 6 must hold no entry outside that
    // category.
    for (int category = 1; category <= 4; ++category) NamedControl<QCheckBox>(*window, ("chkFMDisplay_" + std::to_string(category)).c_str())->setChecked(category == 1);
    Open(NamedControl<QPushButton>(*window, "cmdDDW"), [](QDialog& d) {
        auto& dialog = static_cast<frmDDWSelect&>(d);
        dialog.cboType->setCurrentIndex(6);
        ASSERT_GT(dialog.lstModels->count(), 0);
        // The 2005 grass models: the 1982 models 1 to 3 and the GR and GS groups.
        for (int line = 0; line < dialog.lstModels->count(); ++line) {
            const QString text = dialog.lstModels->item(line)->text();
            EXPECT_TRUE(text.startsWith("FB01") || text.startsWith("FB02") || text.startsWith("FB03") ||
                        text.startsWith("GR") || text.startsWith("GS"))
                << text.toStdString();
        }
        Click(d, "cmdCancel");
    });
}

}  // namespace
}  // namespace kv::test
