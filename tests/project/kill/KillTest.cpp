// The project files killed at random moments: a driver process (driver/)
// opens, edits and saves two projects of one program folder until it is
// killed with SIGKILL, in and out of commits and copies. After each kill the
// program starts again: its start-up clean-up runs, and its own open must
// find each project file and the work copy holding exactly the last saved
// content (or the content of the save under way), in full.
//
// KAVARIN_KILL_COUNT sets the number of kills (200 by default) and
// KAVARIN_KILL_SEED the seed, to repeat a run.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "KillContent.h"
#include "project/ProjectFixture.h"
#include "project/StaleFiles.h"

namespace kv::test {
namespace {

using namespace kv::killtest;

unsigned long Setting(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::stoul(text) : fallback;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool HoldsData(const QString& path) { return QFileInfo(path).size() > 0; }

// Starts the driver and kills it `delayUs` after it says, on its standard
// output, that its start-up is done: timed from the start of the process, the
// kills of a busy machine (or a sanitizer build) all fell into the start-up
// and none into a save. The driver's exit code when it ended by itself before
// the kill, else none; -1 when it could not be started.
std::optional<int> RunAndKill(const QString& folder, const QString& log, const QString& errors, unsigned seed,
                              useconds_t delayUs) {
    const QByteArray driver = KILL_DRIVER;
    const QByteArray folderArg = QFile::encodeName(folder);
    const QByteArray logArg = QFile::encodeName(log);
    const QByteArray seedArg = QByteArray::number(seed);
    const QByteArray errorsArg = QFile::encodeName(errors);
    int started[2];
    if (pipe(started) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(started[0]);
        dup2(started[1], STDOUT_FILENO);
        close(started[1]);
        const int fd = ::open(errorsArg.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) dup2(fd, STDERR_FILENO);
        execl(driver.constData(), driver.constData(), folderArg.constData(), logArg.constData(),
              seedArg.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(started[1]);
    // Returns with the driver's word, or at the end of its output when it
    // ended before saying it.
    char word;
    while (read(started[0], &word, 1) < 0 && errno == EINTR) {
    }
    close(started[0]);
    usleep(delayUs);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return std::nullopt;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The next start of the program: its clean-up, then its own open of each
// project in turn. What is wrong, in words.
QStringList CheckAfterKill(const QString& folder, const QString& log, std::mt19937& random) {
    QStringList problems;
    const QMap<QString, SaveRecord> records = ReadLog(log);
    RemoveStaleTemporaryFiles(folder);

    ScriptedDialogs dialogs;
    PlainWindow window;
    ProjectFiles files(folder, dialogs, window);
    QStringList order = ProjectNames;
    if (random() % 2) std::swap(order[0], order[1]);
    for (const QString& project : order) {
        const QString path = QDir(folder).filePath("Data/" + project);
        const SaveRecord record = records.value(project);
        if (!QFileInfo::exists(path)) {
            if (record.knownGeneration > 0)
                problems << project + " is gone after generation " + QString::number(record.knownGeneration);
            continue;
        }
        QSet<QByteArray> accepted(record.startedHashes.begin(), record.startedHashes.end());
        if (record.knownGeneration > 0) accepted << record.knownHash;
        const QByteArray before = FileBytes(path);
        if (!files.OpenProjectFile(path)) {
            problems << project + " was refused: " + dialogs.messages.join(" / ");
            continue;
        }
        const QByteArray fileHash = ContentHash(path);
        if (!accepted.contains(fileHash)) {
            QString what = project + " holds neither generation " + QString::number(record.knownGeneration);
            for (int started : record.startedGenerations) what += " nor " + QString::number(started);
            const int named = GenerationIn(files.ProjectConnection(), project);
            what += ": it names generation " + QString::number(named) + " (" +
                    Difference(files.ProjectConnection(), project, named) + ")";
            problems << what;
        }
        if (ContentHash(files.ProjectConnection()) != fileHash)
            problems << "the work copy of " + project + " differs from the file: " +
                            Difference(files.ProjectConnection(), project,
                                       GenerationIn(files.ProjectConnection(), project));
        if (FileBytes(path) != before) problems << "opening changed " + project;
    }
    return problems;
}

// Files that must not be left once the start-up has cleaned up and the
// projects are open.
QStringList Leftovers(const QString& folder) {
    QStringList left;
    const QStringList kept{"KV_W_O_R_K.MDB", "MasterKV3.Mdb", "KV3FBLogMaster.mdb", "TMKFileList3.txt"};
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (!kept.contains(name)) left << name;
    for (const QString& name : QDir(QDir(folder).filePath("Data")).entryList(QDir::Files | QDir::Hidden))
        if (!ProjectNames.contains(name)) left << "Data/" + name;
    return left;
}

TEST(KillTest, KilledRunsLoseNothingSaved) {
    const unsigned long kills = Setting("KAVARIN_KILL_COUNT", 200);
    const unsigned seed = static_cast<unsigned>(Setting("KAVARIN_KILL_SEED", std::random_device{}()));
    SCOPED_TRACE("KAVARIN_KILL_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("program");
    QDir().mkpath(QDir(folder).filePath("Data"));
    WriteMissingMasterDatabases(folder);
    const QString log = dir.filePath("saves.log");
    const QString errors = dir.filePath("driver-errors.txt");
    const QString workCopy = QDir(folder).filePath(WorkCopyFileName);

    int inCommit = 0;
    int withTemporaryFile = 0;
    std::uniform_int_distribution<useconds_t> delay(20'000, 400'000);
    for (unsigned long k = 1; k <= kills; ++k) {
        const std::optional<int> ended = RunAndKill(folder, log, errors, seed + k, delay(random));
        ASSERT_FALSE(ended) << "kill " << k << ": the driver ended by itself with " << *ended << ": "
                            << FileBytes(errors).toStdString();
        if (HoldsData(workCopy + "-journal")) ++inCommit;
        for (const QString& where : {folder, QDir(folder).filePath("Data")})
            if (!QDir(where).entryList({"*" + TemporaryNameMark + "*"}, QDir::Files).isEmpty()) {
                ++withTemporaryFile;
                break;
            }
        const QStringList problems = CheckAfterKill(folder, log, random);
        ASSERT_TRUE(problems.isEmpty()) << "kill " << k << ": " << problems.join("\n").toStdString();
        const QStringList left = Leftovers(folder);
        ASSERT_TRUE(left.isEmpty()) << "kill " << k << " left " << left.join(", ").toStdString();
    }
    int generations = 0;
    for (const SaveRecord& record : ReadLog(log)) generations += record.knownGeneration;
    std::printf("%lu kills, %d inside a commit, %d during a file write, %d generations saved; 0 lost or wrong\n",
                kills, inCommit, withTemporaryFile, generations);
    RecordProperty("killsInsideACommit", inCommit);
    // The kills must have hit the moments that matter.
    EXPECT_GT(inCommit, 0);
    EXPECT_GT(generations, 0);
}

}  // namespace
}  // namespace kv::test
