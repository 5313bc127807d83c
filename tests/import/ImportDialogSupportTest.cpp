// The dialog's start folder, variant list and the check of the chosen file.
#include <algorithm>

#include <QFileInfo>

#include "ImportFixture.h"
#include "support/QtPrinters.h"
#include "import/ImportDialogSupport.h"

namespace kv::test {
namespace {

using ImportDialogSupportTest = ImportFixture;

// The second call checks that an existing Import folder is returned at the same path instead of
// failing.
TEST_F(ImportDialogSupportTest, ImportFolderIsCreatedWhenMissing) {
    const QString folder = PrepareImportFolder(dir.path());
    EXPECT_EQ(folder, dir.filePath("Import"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(PrepareImportFolder(dir.path()), folder);
}

// The translation file is removed first, so the 26 sorted variants must come without it;
// FvsColumnName trims the code and prefixes "FVS", so " IE " gives "FVSIE".
TEST_F(ImportDialogSupportTest, VariantsComeFromTheTranslationTable) {
    QFile::remove(dir.filePath(FvsTranslationFileName));
    const QStringList variants = FvsVariantList(dir.path());
    EXPECT_EQ(variants.size(), 26);
    EXPECT_TRUE(std::is_sorted(variants.begin(), variants.end()));
    EXPECT_EQ(FvsColumnName(" IE "), "FVSIE");
}

// An empty name gives a message that depends on the import flag, a missing file gives one message
// for both, and an existing file gives no problem and resolves inside the folder.
TEST_F(ImportDialogSupportTest, ChosenFileChecks) {
    WriteFile("trees.txt", "KV,STD,03.01\n");
    EXPECT_EQ(ChosenFileProblem(dir.path(), "", true).value_or(""), "Please select a file to import");
    EXPECT_EQ(ChosenFileProblem(dir.path(), "", false).value_or(""), "Please select a file to scan");
    EXPECT_EQ(ChosenFileProblem(dir.path(), "gone.trl", false).value_or(""), "File does not exist, can't import");
    EXPECT_FALSE(ChosenFileProblem(dir.path(), "trees.txt", true));
    EXPECT_EQ(ChosenFilePath(dir.path(), "trees.txt"), dir.filePath("trees.txt"));
}

}  // namespace
}  // namespace kv::test
