#pragma once
// Project files: New, Open, Save and Save As through the work copy, and the
// file dialogs and the replace question in front of them.
//
// The program never edits a project file in place: the work copy
// KV_W_O_R_K.MDB in the program folder is what is open, and a save writes a
// complete copy of it next to the project file and renames it over the file.
// CurrentProjectFile always names the project the work copy really holds.
#include <memory>
#include <optional>

#include <QSqlDatabase>
#include <QString>

#include "common/Version.h"
#include "project/FileCopy.h"
#include "project/FileIdentity.h"
#include "project/ProjectDialogs.h"
#include "project/ProjectWindow.h"

namespace kv {

class Database;

// Answers of the dialogs as the callers test them.
constexpr int DialogCancelled = 32755;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;

inline const QString ApplicationTitle = QString(kApplicationTitle);
inline const QString ProductName = QStringLiteral("KV3 EXE");
inline const QString ProgramVersion = QString::fromStdString(ProgramVersionText());
// The main window's caption while `projectFile` is open, whether it was just
// created, opened or the window activated.
inline QString MainWindowCaption(const QString& projectFile) {
    return ProductName + " (" + projectFile + ")  Ver. " + ProgramVersion;
}

// The address the master-version message refers the user to: the setting
// "Support Web Site" of section General under "Tamarok 3", by default the
// program's help folder.
QString SupportWebSite(const QString& programFolder);

class ProjectFiles {
public:
    ProjectFiles(QString programFolder, ProjectDialogs& dialogs, ProjectWindow& window);
    ~ProjectFiles();
    ProjectFiles(const ProjectFiles&) = delete;
    ProjectFiles& operator=(const ProjectFiles&) = delete;

    const QString& CurrentProjectFile() const { return currentProjectFile_; }
    QString WorkCopyPath() const;
    QString DataFolderPath() const;
    QString MasterPath() const;
    int AllowVersion2Files = 1;

    // The open connection to the work copy (invalid while no project is open).
    QSqlDatabase ProjectConnection() const;
    bool IsOpen() const { return workCopy_ != nullptr; }

    // Tests make a save fail after any step.
    void SetSaveStepHook(SaveStepHook hook) { saveHook_ = std::move(hook); }

    // The dialogs: 0 with the chosen path, or DialogCancelled. None of them
    // changes CurrentProjectFile: only a project that is really opened,
    // created or saved under a name does.
    int ChooseFileToOpen(QString& chosen);
    int ChooseSaveAsFile(QString& chosen);
    int ChooseNewFileName(QString& chosen);
    // AnswerYes without asking when no such file exists (a symbolic link
    // that leads nowhere counts as one).
    int ConfirmReplaceFile(const QString& path);
    // KavarinN.kv3, the first N whose file is not in the Data folder.
    QString ProposeNewFileName() const;

    // A fresh copy of the master template becomes the open project; `path`
    // is the name its first save will write. False when nothing changed.
    bool NewProjectFile(const QString& path);
    // Opens a project file (a version-2 file, also one a link leads to,
    // through a converted copy). Copies that killed saves of the project
    // left beside it are removed.
    // A file that is not a project, is damaged, is of a structure version
    // this program cannot convert, or whose settings the window cannot take
    // is refused with a message naming it once and saying that it was left
    // as it was, and the project that was open stays open as it was, window
    // and work copy alike. False on failure.
    bool OpenProjectFile(const QString& path);
    // Writes the window's settings into the work copy and the work copy over
    // the project file. A failure is reported and leaves the file as it was.
    // The work copy is checked first as any file the program opens: one that
    // another program changed, or that is damaged or gone, is never copied;
    // the user is told, and a new work copy holding what the window shows
    // takes its place (WorkCopyRecovery.h).
    // A project file that changed since it was opened or last saved here
    // (another program saved it) is replaced only when the user agrees.
    // A project opened through a symbolic link is written into the file the
    // link named when it was opened; the link stays as it is.
    bool SaveProjectFile();
    // Saves to `target` (already confirmed; through a link, into the file
    // it names unless that is a version-2 file) and opens it afresh.
    bool SaveProjectFileAs(const QString& target);

    // The name under which a version-2 file is opened: C_ + its name with
    // the extension kv3, in its folder, never one that already exists.
    static QString ConvertedCopyPath(const QString& version2Path);
    static bool IsVersion2File(const QString& path);

private:
    void OpenWorkCopy();
    void CloseWorkCopy();
    // The work copy becomes a copy of `source`, without the journal of what
    // it held before.
    void ReplaceWorkCopy(const QString& source);
    // Where the open project's work copy waits while another is opened.
    QString PreviousWorkCopyPath() const;
    void SetPreviousProjectAside();
    // False when the previous project could not be opened again.
    bool BringBackPreviousProject(const QString& caption);
    // The checked (and, for an older structure, converted) file to copy onto
    // the work copy; none after the master-version message.
    // `convertedInPlace` tells whether `path` itself was rewritten.
    std::optional<QString> FileToOpen(const QString& path, bool& convertedInPlace);
    // False after the master-version message (the program must end).
    bool PrepareMaster();
    enum class OpenFailureMessage { Open, Save };
    bool OpenProject(const QString& path, OpenFailureMessage message);
    // The first step of both saves: the grid's edit, the work copy's check
    // and the window's settings into the work copy. False after the save
    // error message, or after the work copy was refused and made again.
    bool WriteSettingsForSave();
    // False when the work copy cannot be saved: the user has been told, and
    // a new work copy made from the last good state is open.
    bool WorkCopyIsSound();
    void ReplaceRefusedWorkCopy(const QString& reason);
    // The last good state of the project: its file as this program last
    // opened or saved it, when it still is; none (the master template is
    // the base) for a project not yet saved, or whose file changed since.
    std::optional<QString> LastGoodProjectFile();
    // The work copy goes back to the window after a save, whatever happened
    // to the copy, and a written file goes into the family file list; false
    // when the work copy could not be opened again.
    bool ReopenAfterSave(const QString& savedPath);
    void ReportSaveError(int number, const QString& description);
    // True when `target` is as this program last opened or saved it, or gone,
    // or the user agrees to replace what another program saved in it.
    bool ConfirmReplacingChangedFile(const QString& target);
    void RecordInFileList(const QString& path);
    void Hook(SaveStep step);

    QString programFolder_;
    ProjectDialogs& dialogs_;
    ProjectWindow& window_;
    QString currentProjectFile_;
    // The file a save writes: the project file, or the file it linked to
    // when it was opened through a symbolic link (the link stays a link).
    QString fileWritten_;
    // The project file as this program last opened, chose or saved it.
    std::optional<FileIdentity> fileAsKnown_;
    // Whether that file holds this project: not the file a new project is to
    // replace (the user agreed to) before its first save.
    bool fileHoldsProject_ = false;
    std::unique_ptr<Database> workCopy_;
    // The file the work copy's connection has open: the name may come to
    // name another file, or none.
    std::optional<FileIdentity> workCopyFile_;
    SaveStepHook saveHook_;
};

// Blanks around plot identifiers, species codes, crown classes and species
// names go, and empty ones become empty texts.
void TrimTreeTableTexts(Database& db);

}  // namespace kv
