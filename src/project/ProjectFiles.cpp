#include "project/ProjectFiles.h"

#include <exception>
#include <functional>
#include <string_view>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStorageInfo>

#include "common/KavarinError.h"
#include "project/Database.h"
#include "project/FamilyFileList.h"
#include "project/FileRefusal.h"
#include "project/GuardedConnection.h"
#include "project/MasterDatabases.h"
#include "project/ProjectDatabase.h"
#include "project/SqliteStatement.h"
#include "project/StaleFiles.h"
#include "project/StorageError.h"
#include "project/WorkCopyRecovery.h"

namespace kv {

namespace {

const QString ProjectFilter = QStringLiteral("Kavarin Files(*.kv3)");
const QString Version2Filter = QStringLiteral("Kavarin Files v2(*.kvi)");

struct Failure {
    int number = 0;
    QString description;
};

// The number and text of the exception being handled.
Failure CurrentFailure() {
    try {
        throw;
    } catch (const KavarinError& e) {
        return {e.Number(), QString::fromStdString(e.Description())};
    } catch (const std::exception& e) {
        return {0, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {0, QStringLiteral("Unknown failure")};
    }
}

class BusyPointer {
public:
    explicit BusyPointer(ProjectWindow& window) : window_(window) { window_.SetBusy(true); }
    ~BusyPointer() { window_.SetBusy(false); }
private:
    ProjectWindow& window_;
};

// Files on optical discs cannot be worked on: the work copy and the saves
// need a writable folder beside them.
bool IsOnOpticalDisc(const QString& path) {
    const QByteArray type = QStorageInfo(QFileInfo(path).absolutePath()).fileSystemType();
    return type == "iso9660" || type == "udf";
}

QString WithKv3Ending(const QString& path) { return path.left(path.size() - 3) + "kv3"; }

// The file that saves under the name `path` write: the file a symbolic link
// names, so that the link stays a link; but never a version-2 file a link
// names: that link itself is replaced, as the user agreed to.
QString FileToWrite(const QString& path) {
    const QString named = FileNamedBy(path);
    return ProjectFiles::IsVersion2File(named) ? path : named;
}

}  // namespace

QString SupportWebSite(const QString& programFolder) {
    // The same per-user store as every other setting of the program.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Tamarok 3", "Tamarok 3");
    const QVariant value = settings.value("General/Support Web Site");
    return value.isValid() ? value.toString() : QDir(programFolder).filePath("help");
}

ProjectFiles::ProjectFiles(QString programFolder, ProjectDialogs& dialogs, ProjectWindow& window)
    : programFolder_(std::move(programFolder)), dialogs_(dialogs), window_(window) {}

ProjectFiles::~ProjectFiles() = default;

QString ProjectFiles::WorkCopyPath() const { return QDir(programFolder_).filePath(WorkCopyFileName); }
QString ProjectFiles::DataFolderPath() const { return QDir(programFolder_).filePath("Data"); }
QString ProjectFiles::MasterPath() const { return QDir(programFolder_).filePath(MasterProjectFileName); }
QString ProjectFiles::PreviousWorkCopyPath() const { return WorkCopyPath() + TemporaryNameMark + "previous"; }

QSqlDatabase ProjectFiles::ProjectConnection() const {
    return workCopy_ ? workCopy_->Handle() : QSqlDatabase();
}

bool ProjectFiles::IsVersion2File(const QString& path) {
    return path.endsWith(".kvi", Qt::CaseInsensitive);
}

QString ProjectFiles::ConvertedCopyPath(const QString& version2Path) {
    const QFileInfo info(WithKv3Ending(version2Path));
    const QDir folder = info.absoluteDir();
    // An earlier converted copy may hold work saved since: never replace it.
    QString candidate = folder.filePath("C_" + info.fileName());
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = folder.filePath(QString("C_%1_%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    return candidate;
}

void ProjectFiles::OpenWorkCopy() {
    if (workCopy_) return;
    auto workCopy = std::make_unique<Database>(WorkCopyPath());
    // Nothing ever reads the work copy back after a crash: every new and open
    // replaces it, and start-up throws its journal away. So its commits wait
    // for the system to take the pages, not for the disk: a killed program
    // still leaves every commit whole, and what the user keeps reaches the
    // disk when a save copies the work copy over the project file.
    workCopy->Exec("PRAGMA synchronous = OFF");
    workCopy_ = std::move(workCopy);
    workCopyFile_ = FileIdentity::Of(WorkCopyPath());
}

void ProjectFiles::CloseWorkCopy() { workCopy_.reset(); }

void ProjectFiles::Hook(SaveStep step) {
    if (saveHook_) saveHook_(step);
}

// ---- dialogs ----

int ProjectFiles::ChooseFileToOpen(QString& chosen) {
    FileDialogRequest request{"Open Existing File",
                              AllowVersion2Files == 1 ? ProjectFilter + ";;" + Version2Filter : ProjectFilter,
                              DataFolderPath(), QString()};
    const auto answer = dialogs_.ChooseFileToOpen(request);
    if (!answer) return DialogCancelled;
    if (IsOnOpticalDisc(*answer)) {
        dialogs_.ShowMessage("You cannot open a file stored on a CD-ROM.\rCopy the file to the "
                             "computer's hard drive\rand open it from there.",
                             ApplicationTitle, MessageIcon::Exclamation);
        return DialogCancelled;
    }
    chosen = *answer;
    return 0;
}

int ProjectFiles::ChooseSaveAsFile(QString& chosen) {
    if (currentProjectFile_.endsWith("kvi", Qt::CaseInsensitive))
        currentProjectFile_ = WithKv3Ending(currentProjectFile_);
    const auto answer = dialogs_.ChooseFileToSave(
        {"Save File as ...", ProjectFilter, DataFolderPath(), currentProjectFile_});
    if (!answer) return DialogCancelled;
    chosen = *answer;
    return 0;
}

int ProjectFiles::ChooseNewFileName(QString& chosen) {
    const auto answer = dialogs_.ChooseFileToSave(
        {"Create New File, Save as ...", ProjectFilter, DataFolderPath(), ProposeNewFileName()});
    if (!answer) return DialogCancelled;
    chosen = *answer;
    return 0;
}

QString ProjectFiles::ProposeNewFileName() const {
    const QDir data(DataFolderPath());
    for (int n = 1; n <= 32767; ++n) {
        const QString name = QString("Kavarin%1.kv3").arg(n);
        if (!QFileInfo::exists(data.filePath(name))) return name;
    }
    return QString();
}

int ProjectFiles::ConfirmReplaceFile(const QString& path) {
    // A link that leads nowhere is a name in use all the same: a save would
    // put a file in its place.
    const QFileInfo existing(path);
    if (!existing.exists() && !existing.isSymLink()) return AnswerYes;
    return dialogs_.AskYesNo(path + " exists. Do you wish to replace it?", ApplicationTitle,
                             MessageIcon::Exclamation, QuestionDefault::No)
               ? AnswerYes
               : AnswerNo;
}

// ---- new and open ----

bool ProjectFiles::PrepareMaster() {
    UpgradeMasterDatabase(MasterPath());
    const QString version = CheckProjectFile(MasterPath());
    if (StructureVersionsEqual(version, CurrentStructureVersion)) return true;
    dialogs_.ShowMessage(
        "Warning - You do not have the correct version of the KV3 master file installed\r"
        "which is version 3.9. Please refer to the website " + SupportWebSite(programFolder_) +
            " for more information, closing KV3",
        ApplicationTitle, MessageIcon::Critical);
    window_.EndProgram();
    return false;
}

bool ProjectFiles::NewProjectFile(const QString& path) {
    if (!QFileInfo::exists(MasterPath())) {
        dialogs_.ShowMessage("Unable to create new file due to\rmissing master KV database(" +
                                 MasterProjectFileName + ".)",
                             ApplicationTitle, MessageIcon::None);
        return false;
    }
    BusyPointer busy(window_);
    const bool hadProject = IsOpen();
    try {
        if (!PrepareMaster()) return false;
        window_.ReleaseTreeTable();
        CloseWorkCopy();
        ReplaceWorkCopy(MasterPath());
    } catch (...) {
        const Failure failure = CurrentFailure();
        // The work copy is replaced in one rename, so it still holds the
        // previous project: keep that one open.
        if (hadProject) {
            try {
                OpenWorkCopy();
                window_.BindTreeTable(ProjectConnection());
            } catch (...) {
            }
        }
        dialogs_.ShowMessage("Unable to create a new project:\r" + failure.description,
                             ApplicationTitle, MessageIcon::Exclamation);
        return false;
    }
    currentProjectFile_ = path;
    fileWritten_ = FileToWrite(path);
    // A file of that name is one the user agreed to replace; it holds
    // another project until the first save.
    fileAsKnown_ = FileIdentity::Of(fileWritten_);
    fileHoldsProject_ = false;
    // From here each step goes on when one before it failed: the work copy
    // already is the new project.
    auto step = [](auto&& action) {
        try {
            action();
        } catch (...) {
        }
    };
    step([&] { window_.ForgetPreviousProject(); });
    step([&] { OpenWorkCopy(); });
    step([&] { window_.BindTreeTable(ProjectConnection()); });
    step([&] { window_.SetCaption(MainWindowCaption(currentProjectFile_)); });
    step([&] { window_.LoadSettings(ProjectConnection()); });
    step([&] { window_.KeepNotes(); });
    step([&] { window_.ApplyNewProjectPreferences(); });
    return true;
}

bool ProjectFiles::OpenProjectFile(const QString& path) {
    return OpenProject(path, OpenFailureMessage::Open);
}

std::optional<QString> ProjectFiles::FileToOpen(const QString& path, bool& convertedInPlace) {
    const QString version = CheckProjectFile(path);
    const bool current = StructureVersionsEqual(version, CurrentStructureVersion);
    if (!current) CheckConvertibleStructure(path, version);
    QString file = path;
    // A version-2 file is never written, also when a link of a project's
    // name leads to it: it is converted into a copy beside it.
    const QString named = FileNamedBy(path);
    if (IsVersion2File(path) || IsVersion2File(named)) {
        if (!PrepareMaster()) return std::nullopt;
        file = ConvertedCopyPath(IsVersion2File(path) ? path : named);
        if (current) {
            CopyFileAtomically(path, file);
        } else {
            ConvertProjectDatabase(path, MasterPath(), file);
            window_.ShowStatus(0, "Database Converted to New Structure");
        }
        window_.ReviewSurfaceDeposition(file);
    } else if (!current) {
        if (!PrepareMaster()) return std::nullopt;
        ConvertProjectDatabase(path, MasterPath(), named);
        convertedInPlace = true;
        window_.ShowStatus(0, "Database Converted to New Structure");
    }
    return file;
}

void ProjectFiles::SetPreviousProjectAside() {
    // What the window shows goes into the work copy first, so that a refused
    // open can show it again as it was. A box that cannot be written is no
    // reason to refuse the open: the work copy then keeps what it held.
    try {
        window_.CommitGridEdit();
        window_.SaveSettings(ProjectConnection());
    } catch (...) {
    }
    window_.ReleaseTreeTable();
    CloseWorkCopy();
    try {
        RemoveDatabaseSideFiles(WorkCopyPath());
        RenameOver(WorkCopyPath(), PreviousWorkCopyPath());
    } catch (...) {
        // Nothing was replaced: the open project goes on as it was.
        try {
            OpenWorkCopy();
            window_.BindTreeTable(ProjectConnection());
        } catch (...) {
        }
        throw;
    }
}

bool ProjectFiles::BringBackPreviousProject(const QString& caption) {
    window_.ReleaseTreeTable();
    CloseWorkCopy();
    try {
        RemoveDatabaseSideFiles(WorkCopyPath());
        RenameOver(PreviousWorkCopyPath(), WorkCopyPath());
        OpenWorkCopy();
    } catch (...) {
        return false;
    }
    // The window shows the previous project again; each step is tried.
    for (const auto& step : std::initializer_list<std::function<void()>>{
             [&] { window_.LoadSettings(ProjectConnection()); },
             [&] { window_.KeepNotes(); },
             [&] { window_.BindTreeTable(ProjectConnection()); },
             [&] { window_.SetCaption(caption); }}) {
        try {
            step();
        } catch (...) {
        }
    }
    return true;
}

bool ProjectFiles::OpenProject(const QString& path, OpenFailureMessage message) {
    BusyPointer busy(window_);
    // Only a conversion in place writes the file being opened; a file a save
    // as just wrote is the save's.
    bool convertedInPlace = false;
    auto report = [&](const Failure& failure) {
        if (message == OpenFailureMessage::Save)
            ReportSaveError(failure.number, NamingFileOnce(path, failure.description));
        else
            dialogs_.ShowMessage(convertedInPlace ? NamingFileOnce(path, failure.description)
                                                  : RefusalMessage(path, failure.description),
                                 ApplicationTitle, MessageIcon::Exclamation);
    };

    // Everything that can refuse the file on its own runs before anything
    // changes.
    QString file;
    QString written;
    const bool hadProject = IsOpen();
    const QString previousCaption = window_.Caption();
    try {
        const std::optional<QString> checked = FileToOpen(path, convertedInPlace);
        if (!checked) return false;
        file = *checked;
        // Once, here: a link pointed elsewhere later does not move the saves.
        written = FileToWrite(file);
        // Copies that killed saves of this project left beside it.
        RemoveStaleCopiesOf(written);
        if (hadProject) SetPreviousProjectAside();
    } catch (...) {
        report(CurrentFailure());
        return false;
    }

    // A failure from here on (settings the window cannot take, a tree table
    // that cannot be trimmed) brings the previous project back, unchanged:
    // the refused file never becomes the project a save would write.
    try {
        window_.PrepareOpen();
        window_.ForgetPreviousProject();
        ReplaceWorkCopy(file);
        OpenWorkCopy();
        window_.LoadSettings(ProjectConnection());
        window_.KeepNotes();
        TrimTreeTableTexts(*workCopy_);
        window_.BindTreeTable(ProjectConnection());
        window_.SetCaption(MainWindowCaption(file));
        window_.ProjectOpened();
    } catch (...) {
        Failure failure = CurrentFailure();
        if (!hadProject) {
            window_.ReleaseTreeTable();
            CloseWorkCopy();
        } else if (!BringBackPreviousProject(previousCaption)) {
            failure.description += "\rThe project that was open could not be opened again: open " +
                                   currentProjectFile_ + " again from its file.";
        }
        report(failure);
        return false;
    }
    currentProjectFile_ = file;
    fileWritten_ = written;
    fileAsKnown_ = FileIdentity::Of(written);
    fileHoldsProject_ = true;
    QFile::remove(PreviousWorkCopyPath());
    return true;
}

void ProjectFiles::ReplaceWorkCopy(const QString& source) {
    // A journal left beside the work copy by a killed run belongs to the old
    // content: SQLite would roll it back into the new one.
    RemoveDatabaseSideFiles(WorkCopyPath());
    CopyFileAtomically(source, WorkCopyPath(), {}, Durability::ForThisRun);
}

// ---- save ----

void ProjectFiles::ReportSaveError(int number, const QString& description) {
    dialogs_.ShowMessage(QString("Error while saving file: \rError: %1 %2").arg(number).arg(description),
                         ApplicationTitle, MessageIcon::None);
}

void ProjectFiles::RecordInFileList(const QString& path) {
    AddToFileList(programFolder_, path, "kv3", [this](const QString& message) {
        dialogs_.ShowMessage(message, ApplicationTitle, MessageIcon::None);
    });
}

bool ProjectFiles::WriteSettingsForSave() {
    if (!workCopy_) {
        ReportSaveError(err::FileFailure, "No project is open.");
        return false;
    }
    try {
        window_.CommitGridEdit();
        // Checked before anything more is written into it: a work copy that
        // is gone takes no writes.
        if (!WorkCopyIsSound()) return false;
        window_.KeepNotes();
        window_.SaveSettings(ProjectConnection());
        Hook(SaveStep::SettingsWritten);
        return true;
    } catch (...) {
        const Failure failure = CurrentFailure();
        ReportSaveError(failure.number, failure.description);
        return false;
    }
}

bool ProjectFiles::WorkCopyIsSound() {
    try {
        const std::optional<FileIdentity> now = FileIdentity::Of(WorkCopyPath());
        if (!now || !workCopyFile_ || now->device != workCopyFile_->device || now->inode != workCopyFile_->inode)
            RaiseStorageError(err::FileFailure,
                              QString("%1 is gone: another program removed or replaced it.").arg(WorkCopyPath()));
        CheckSchema(ProjectConnection(), DatabaseKind::Project, Completeness::Whole, WorkCopyPath());
        CheckIntegrity(ProjectConnection(), WorkCopyPath());
        return true;
    } catch (...) {
        ReplaceRefusedWorkCopy(CurrentFailure().description);
        return false;
    }
}

std::optional<QString> ProjectFiles::LastGoodProjectFile() {
    if (fileHoldsProject_ && fileAsKnown_ && FileIdentity::Of(fileWritten_) == fileAsKnown_) {
        try {
            if (StructureVersionsEqual(CheckProjectFile(fileWritten_), CurrentStructureVersion)) return fileWritten_;
        } catch (const KavarinError&) {
        }
    }
    return std::nullopt;
}

void ProjectFiles::ReplaceRefusedWorkCopy(const QString& reason) {
    // The work copy is named once: most reasons begin with its path.
    const QString workCopy = reason.contains(WorkCopyPath()) ? QString("the work copy")
                                                              : "the work copy " + WorkCopyPath();
    QString said = "The project was not saved: " + workCopy + " cannot be used.\r" + reason;
    const std::optional<QString> saved = LastGoodProjectFile();
    const QString built = WorkCopyPath() + TemporaryNameMark + "rebuilt";
    try {
        QFile::remove(built);
        const QStringList carried = BuildWorkCopyFrom(saved.value_or(MasterPath()), ProjectConnection(), built);
        bool notesKept = false;
        {
            Database rebuilt(built);
            window_.SaveSettings(rebuilt.Handle());
            if (!carried.contains("BoundaryUnit")) notesKept = window_.SaveKeptNotes(rebuilt.Handle());
        }
        window_.ReleaseTreeTable();
        CloseWorkCopy();
        RemoveDatabaseSideFiles(WorkCopyPath());
        RenameOver(built, WorkCopyPath());
        OpenWorkCopy();
        window_.BindTreeTable(ProjectConnection());
        window_.KeepNotes();
        said += "\r" + RebuiltWorkCopyContents(carried, notesKept, saved);
    } catch (...) {
        QFile::remove(built);
        said += "\rNo new work copy could be made: " + CurrentFailure().description;
        // The tree list shows what it can; the old work copy stays open.
        if (workCopy_ == nullptr) {
            try {
                OpenWorkCopy();
                window_.BindTreeTable(ProjectConnection());
            } catch (...) {
            }
        }
    }
    dialogs_.ShowMessage(said, ApplicationTitle, MessageIcon::Exclamation);
}

bool ProjectFiles::ReopenAfterSave(const QString& savedPath) {
    // Whatever happened to the copy, the work copy still holds the whole
    // project: open it again.
    bool reopened = true;
    try {
        OpenWorkCopy();
        Hook(SaveStep::WorkCopyReopened);
    } catch (...) {
        const Failure failure = CurrentFailure();
        ReportSaveError(failure.number, failure.description);
        reopened = false;
    }
    if (!savedPath.isEmpty()) RecordInFileList(savedPath);
    if (workCopy_) window_.BindTreeTable(ProjectConnection());
    return reopened;
}

bool ProjectFiles::ConfirmReplacingChangedFile(const QString& target) {
    const std::optional<FileIdentity> now = FileIdentity::Of(target);
    if (!now || now == fileAsKnown_) return true;
    if (dialogs_.AskYesNo(target + " has been changed since it was opened or last saved here: another user or "
                                   "program has saved it.\rReplace it with this project, losing what was saved "
                                   "there?\r(No keeps it; Save As keeps this project under another name.)",
                          ApplicationTitle, MessageIcon::Exclamation, QuestionDefault::No))
        return true;
    window_.ShowStatus(0, "The project was not saved: " + target + " keeps what was saved there");
    return false;
}

bool ProjectFiles::SaveProjectFile() {
    QString target = fileWritten_;
    if (IsVersion2File(target)) target = WithKv3Ending(target);  // never write a version-2 file
    if (workCopy_ && !ConfirmReplacingChangedFile(target)) return false;

    BusyPointer busy(window_);
    if (!WriteSettingsForSave()) return false;
    bool saved = false;
    window_.ReleaseTreeTable();
    CloseWorkCopy();
    try {
        Hook(SaveStep::ConnectionClosed);
        // The file is ours from the moment the copy is renamed over it,
        // whatever fails after.
        CopyFileAtomically(WorkCopyPath(), target, [&](SaveStep step) {
            if (step == SaveStep::CopyRenamed) {
                fileAsKnown_ = FileIdentity::Of(target);
                fileHoldsProject_ = true;
            }
            Hook(step);
        });
        saved = true;
        if (target != fileWritten_) currentProjectFile_ = fileWritten_ = target;
    } catch (...) {
        const Failure failure = CurrentFailure();
        ReportSaveError(failure.number, failure.description);
    }
    const bool reopened = ReopenAfterSave(saved ? currentProjectFile_ : QString());
    return saved && reopened;
}

bool ProjectFiles::SaveProjectFileAs(const QString& target) {
    {
        BusyPointer busy(window_);
        if (!WriteSettingsForSave()) return false;
        window_.ReleaseTreeTable();
        CloseWorkCopy();
        bool saved = false;
        try {
            Hook(SaveStep::ConnectionClosed);
            // The replaced file (the user agreed) goes only when its
            // replacement is complete; a link chosen keeps pointing to it.
            CopyFileAtomically(WorkCopyPath(), FileToWrite(target), saveHook_);
            saved = true;
        } catch (...) {
            const Failure failure = CurrentFailure();
            ReportSaveError(failure.number, failure.description);
        }
        ReopenAfterSave(saved ? target : QString());
        if (!saved) return false;
    }
    // A failure while opening the saved file is a failure of the save as.
    return OpenProject(target, OpenFailureMessage::Save);
}

namespace {

// Whether the trim below would change a cell of the tree table's four texts:
// an empty cell, a text with a blank at either end, or a cell that holds
// bytes (the trim makes a text of it).
bool WantsTrim(const SqliteStatement& row, int column) {
    if (row.KindOf(column) != SqliteStatement::Kind::Text) return true;
    const std::string_view text = row.Text(column);
    return !text.empty() && (text.front() == ' ' || text.back() == ' ');
}

bool TreeTableWantsTrim(Database& db) {
    SqliteStatement texts(db.Handle(), "SELECT PlotID, SpeciesCode, CrownClass, SpeciesText FROM EditTrees",
                          QString("read the tree table of %1").arg(db.Path()));
    while (texts.Step())
        for (int column = 0; column < 4; ++column)
            if (WantsTrim(texts, column)) return true;
    return false;
}

}  // namespace

void TrimTreeTableTexts(Database& db) {
    // Nearly every table is trimmed already, and reading its four texts
    // costs less than the update's own search through them.
    if (!TreeTableWantsTrim(db)) return;
    db.Exec(
        "UPDATE EditTrees SET PlotID = TRIM(COALESCE(PlotID, '')), "
        "SpeciesCode = TRIM(COALESCE(SpeciesCode, '')), CrownClass = TRIM(COALESCE(CrownClass, '')), "
        "SpeciesText = TRIM(COALESCE(SpeciesText, '')) "
        "WHERE PlotID IS NULL OR SpeciesCode IS NULL OR CrownClass IS NULL OR SpeciesText IS NULL "
        "OR PlotID <> TRIM(PlotID) OR SpeciesCode <> TRIM(SpeciesCode) "
        "OR CrownClass <> TRIM(CrownClass) OR SpeciesText <> TRIM(SpeciesText)");
}

}  // namespace kv
