// The titles a user reads: the main window's caption has one form whether a
// project was just created, opened or the window activated; every message
// box carries the program's title; the import's error report names itself.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include "ProgramUnderTest.h"
#include "StandFixture.h"
#include "import/ui/frmImport.h"
#include "main_window/KeyedToolBar.h"
#include "main_window/frmKV2.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

using Titles = ProgramUnderTest;

QString CaptionFor(const QString& path) { return "KV3 EXE (" + path + ")  Ver. 3.0.58"; }

TEST_F(Titles, OneCaptionForTheMainWindowAndOneTitleForEveryMessage) {
    const QString wide = DataFile("Wide.kv3");
    // A tree whose DBH is past 99 in: the crown calculation warns.
    CreateProjectWithTrees(wide, {StandTree("1", 1, "PSME", 120, 80, 10, "D")});
    frmKV2& window = StartWithNewProject("Titled.kv3");
    EXPECT_EQ(window.windowTitle().toStdString(), CaptionFor(DataFile("Titled.kv3")).toStdString());
    Activate(&window);
    EXPECT_EQ(window.windowTitle().toStdString(), CaptionFor(DataFile("Titled.kv3")).toStdString());

    // New over an existing file: "Save Changes?", then "... exists. Do you wish to replace it?".
    dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
    dialogs.files.push_back({wide, QString()});
    Trigger("mnuNew");
    EXPECT_EQ(window.windowTitle().toStdString(), CaptionFor(wide).toStdString());

    dialogs.answers = {MessageAnswer::No};
    dialogs.files.push_back({wide, QString()});
    Trigger("mnuOpen");
    EXPECT_EQ(window.windowTitle().toStdString(), CaptionFor(wide).toStdString());
    dialogs.answers = {MessageAnswer::Yes};  // the DBH warning: go on
    Key("CalcCrown");
    Trigger("mnuLoadingGraph");  // no printer: a notice

    ASSERT_GE(dialogs.messages.size(), 4u);
    for (const MessageRequest& message : dialogs.messages)
        EXPECT_EQ(message.title.toStdString(), "KV") << message.text.toStdString();
}

// The import's error report names itself in its window's title; an empty
// title would show the program's settings name in its place.
TEST_F(Titles, TheImportErrorReportIsTitledByItsReport) {
    const QString folder = QDir(Home()).filePath("Import");
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath("errors.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("KV,STD,03.01\r\n1,North,Org,2024-05-01,0,Me\r\n"
               "2,1,1,12,NOPE,80,0,0.5,25,0,D,1,1,1,1,1,0,1,1,1,1,1,0,0\r\n");
    file.close();
    StartWithNewProject("Imports.kv3");

    QString previewName;
    QString previewTitle;
    dialogs.answers = {MessageAnswer::Yes};  // "... Do you view these errors?"
    dialogs.modalSteps.push_back([&](QDialog& d) {
        auto& dialog = static_cast<frmImport&>(d);
        dialogs.modalSteps.push_front([&](QDialog& preview) {
            previewName = preview.objectName();
            previewTitle = preview.windowTitle();
            Screenshot("import-error-report.png", &preview);
            Click(preview.findChild<QPushButton*>("cmdCancel"));
        });
        const QList<QListWidgetItem*> found = dialog.filDDW->findItems("errors.txt", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        ClickItem(dialog.filDDW, dialog.filDDW->model()->index(dialog.filDDW->row(found.front()), 0));
        Click(dialog.cmdImport);
    });
    Trigger("mnuImport");
    EXPECT_EQ(previewName, "sfrmViewRpt");
    EXPECT_EQ(previewTitle.toStdString(), "Error Report for Import File: " + path.toStdString());
}

}  // namespace
}  // namespace kv::test
