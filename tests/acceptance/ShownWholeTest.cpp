// Captions, headings and values that were cut: each shows whole where the
// user reads it, at the window's own size.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTreeWidget>

#include "ProgramUnderTest.h"
#include "fire_run/ui/frmFBRuns.h"
#include "import/LookupDatabases.h"
#include "import/ui/frmImport.h"
#include "main_window/frmKV2.h"
#include "project/Database.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

using ShownWhole = ProgramUnderTest;

// The room a list's or a box's text has, against what the text needs.
void ExpectWhole(QComboBox* list) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    EXPECT_GE(field.width(), list->fontMetrics().horizontalAdvance(list->currentText()))
        << list->objectName().toStdString() << ": " << list->currentText().toStdString();
}
void ExpectWhole(QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    EXPECT_GE(contents.width() - 4, box->fontMetrics().horizontalAdvance(box->text()))
        << box->objectName().toStdString() << ": " << box->text().toStdString();
}
// Every value, and every word of every heading, within its column; every
// column within the list.
void ExpectWhole(QTreeWidget* list) {
    const QFontMetrics values(list->font()), headings(list->header()->font());
    int total = 0;
    for (int c = 0; c < list->columnCount(); ++c) {
        const int width = list->columnWidth(c);
        total += width;
        for (const QString& word : list->headerItem()->text(c).split(' '))
            EXPECT_LE(headings.horizontalAdvance(word), width) << word.toStdString();
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            EXPECT_LE(values.horizontalAdvance(list->topLevelItem(row)->text(c)), width)
                << list->topLevelItem(row)->text(c).toStdString();
        // The heading's lines all within the heading.
        const QRect lines = headings.boundingRect(QRect(0, 0, width - 8, 1000), Qt::TextWordWrap,
                                                  list->headerItem()->text(c));
        EXPECT_LE(lines.height(), list->header()->height()) << list->headerItem()->text(c).toStdString();
    }
    EXPECT_LE(total, list->viewport()->width() + list->columnWidth(list->columnCount() - 1));
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
}

TEST_F(ShownWhole, ListsHeadingsAndBoxesShowTheirTextWhole) {
    // A scenario for the project, for its tree class list.
    {
        Database lookup(EnsureTreeClassLookup(Home()), ConnectionRules{DatabaseKind::TreeClassLookup});
        const int set = lookup.Exec("INSERT INTO Sets (SetName) VALUES ('Thinned')").lastInsertId().toInt();
        lookup.Exec("INSERT INTO Classes (SetID, treeclassid, StructStage, PropFoliage, Prop1hr, Prop10hr, "
                    "Prop100hr, Prop1000hr) VALUES (?, 12, 'CD', 0.25, 0.5, 0.75, 1, 1.25)",
                    {set});
    }
    frmKV2& window = StartWithNewProject("Whole.kv3");
    window.resize(1280, 860);
    Pump();

    // The 10-hour depth lists with their longest entries.
    ShowPagesOf("cboActivity");
    Choose("cboPreDomSpecies", "Douglas-fir, Grand Fir, Lodgepole Pine, Larch & Spruce");
    Choose("cboActivity", "Pre-commercial Thinning, Others");
    for (const char* list : {"cboPreDomSpecies", "cboActivity"}) ExpectWhole(Control<QComboBox>(list));
    Choose("cboTreeClassSelected", "Thinned");

    // The species and the tree class lists.
    int lists = 0;
    dialogs.modalSteps.push_back([&](QDialog& d) {
        ++lists;
        ExpectWhole(d.findChild<QTreeWidget*>("lstView"));
        Screenshot("species-list.png", &d);
        Click(d.findChild<QPushButton*>("cmdClose"));
    });
    Trigger("mnuViewTreeSpecies");
    dialogs.modalSteps.push_back([&](QDialog& d) {
        ++lists;
        ExpectWhole(d.findChild<QTreeWidget*>("lstView"));
        Screenshot("tree-class-list.png", &d);
        Click(d.findChild<QPushButton*>("cmdClose"));
    });
    Trigger("mnuViewTreeClass");
    EXPECT_EQ(lists, 2);

    // A stand of an FVS file that two runs printed: its date and time too.
    const QString folder = QDir(Home()).filePath("Import");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(QStringLiteral(IMPORT_SAMPLES "/Example4DBS.trl.save"), folder + "/stands.trl"));
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        Click(dialog.optType[1]);
        ClickListItem(dialog.filDDW, "stands.trl");
        Click(dialog.cmdScan);
        EXPECT_EQ(dialog.cboFVS->currentText().toStdString(), "Example_4  2004  (run 1, 05-09-2013 16:01:13)");
        ExpectWhole(dialog.cboFVS);
        Screenshot("import-stands.png", &d);
        Click(dialog.cmdCancel);
    });
    Trigger("mnuImport");

    // The run log's path, from its start to its end.
    const QString log = QDir(Home()).filePath("Logs/A log with a name long enough to need the room.mdb");
    dialogs.files.push_back({log, QString()});
    dialogs.modalSteps.push_back([this, log](QDialog& d) {
        auto& settings = static_cast<frmFBRuns&>(d);
        Click(settings.cmdNew);
        ASSERT_EQ(settings.txtFile->text().toStdString(), log.toStdString());
        ExpectWhole(settings.txtFile);
        Screenshot("run-log.png", &d);
        Click(settings.cmdClose);
    });
    Trigger("mnuLog");
    EXPECT_TRUE(dialogs.modalSteps.empty());
}

}  // namespace
}  // namespace kv::test
