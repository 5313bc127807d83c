// The family file list: one record per saved path, other lines untouched.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "project/FamilyFileList.h"

namespace kv::test {
namespace {

// Each test gets its own temporary folder for the list file; Add passes the fixed `when` and
// collects reported messages instead of letting a failure escape.
class FamilyList : public ::testing::Test {
protected:
    QString ListPath() const { return QDir(dir.path()).filePath("TMKFileList3.txt"); }
    // A list that is missing or cannot be opened reads as an empty array, so a test can tell "no
    // list" from a list with content without failing inside the helper.
    QByteArray Content() const {
        QFile file(ListPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Seeds raw bytes, so tests can put in lines AddToFileList would never write itself, such as a
    // line with an unclosed quote.
    void Write(const QByteArray& bytes) {
        QFile file(ListPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void Add(const QString& path, const QString& kind = "kv3") {
        AddToFileList(dir.path(), path, kind, [this](const QString& m) { messages << m; }, when);
    }
    QTemporaryDir dir;
    QStringList messages;
    // A fixed time, so the time field of every expected record is a known constant and the
    // comparisons can be byte-exact.
    QDateTime when{QDate(2024, 3, 5), QTime(14, 7, 9)};
};

TEST_F(FamilyList, FirstSaveCreatesTheListWithOneRecord) {
    Add("/home/ann/Data/Stand.kv3");
    // A record is kind, path and time, each in double quotes, separated by commas and ended by CR
    // LF.
    EXPECT_EQ(Content(), QByteArray("\"kv3\",\"/home/ann/Data/Stand.kv3\",\"03/05/2024 14:07:09\"\r\n"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FamilyList, KnownPathIsUpdatedInPlaceAndOtherLinesStay) {
    // The second record differs from the path added below only in letter case, and its kind is
    // "kv2"; the last record has no time field.
    Write("\"fmx\",\"/x/a.fmx\",\"01/01/2020\"\r\n"
          "\"kv2\",\"/HOME/ann/data/stand.KV3\",\"old time\"\r\n"
          "broken line without \"closing\r\n"
          "\"tmk\",\"/x/b.tmk\"\r\n");
    Add("/home/ann/Data/Stand.kv3");
    // The matching record is rewritten in place with the new spelling of the path and the new
    // time, but keeps its own kind "kv2"; the broken line and the short record are copied
    // unchanged.
    EXPECT_EQ(Content(), QByteArray("\"fmx\",\"/x/a.fmx\",\"01/01/2020\"\r\n"
                                    "\"kv2\",\"/home/ann/Data/Stand.kv3\",\"03/05/2024 14:07:09\"\r\n"
                                    "broken line without \"closing\r\n"
                                    "\"tmk\",\"/x/b.tmk\"\r\n"));
    Add("/home/ann/Data/New.kv3");
    // A path with no matching record gets a new record appended after the last existing line.
    EXPECT_TRUE(Content().endsWith("\"tmk\",\"/x/b.tmk\"\r\n\"kv3\",\"/home/ann/Data/New.kv3\",\"03/05/2024 14:07:09\"\r\n"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FamilyList, EveryRecordOfThePathIsUpdatedAndNoneAdded) {
    Write("\"kv3\",\"/d/A.kv3\",\"t1\"\r\n"
          "\"fmx\",\"/d/b.fmx\",\"t2\"\r\n"
          "\"tmk\",\"/D/a.KV3\",\"t3\"\r\n");
    // Both records of the path match without regard to case; neither takes the kind "other", and
    // no new record is added because at least one matched.
    Add("/d/a.kv3", "other");
    EXPECT_EQ(Content(), QByteArray("\"kv3\",\"/d/a.kv3\",\"03/05/2024 14:07:09\"\r\n"
                                    "\"fmx\",\"/d/b.fmx\",\"t2\"\r\n"
                                    "\"tmk\",\"/d/a.kv3\",\"03/05/2024 14:07:09\"\r\n"));
}

TEST_F(FamilyList, FailureIsReportedNeverRaised) {
    // A list that is a folder cannot be read or replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir("TMKFileList3.txt"));
    // The list name is a folder here, so reading or replacing it fails; the failure comes back
    // through the callback as one message.
    Add("/b.kv3");
    ASSERT_EQ(messages.size(), 1);
    // A message is the fixed prefix and CR, then the error code, then a dash and the description.
    EXPECT_TRUE(messages.first().startsWith(QString("Problem saving to TMK list\r%1-").arg(err::NotARegularFile)))
        << messages.first().toStdString();
    EXPECT_TRUE(QFileInfo(ListPath()).isDir());
}

}  // namespace
}  // namespace kv::test
