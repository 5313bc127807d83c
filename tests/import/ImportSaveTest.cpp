// The save at the end of an import closes the work copy and opens it again:
// the import holds no connection to it by then.
#include "FvsLines.h"
#include "ImportFixture.h"

namespace kv::test {
namespace {

using ImportSave = ImportFixture;

TEST_F(ImportSave, NoConnectionIsInUseWhenTheSaveClosesTheWorkCopy) {
    const QString standard = WriteFile("trees.txt", "KV,STD,03.01\r\n1,North,Org,2024-05-01,10,Me\r\n"
                                                    "2,1,1,12.5,PSME,80,10,0.4,25,1,D,1,1,1,1,1,0,1,1,1,1,1,0,0\r\n");
    const QString fvs = WriteFile(
        "stand.trl", (QStringList{FvsHeaderText("S1", "2020"), "  TREE   TREE SP SP", " NUMBER  INDX CD NO",
                                  "-------- ---- -- --",
                                  FvsTreeLineText("1", "DF", "1", "10.000", "0.000", "10.0", "40.0", "30")}
                          .join("\n") +
                      "\n")
                         .toUtf8());
    const ImportRequest requests[] = {{standard, "Standard", "", "", "", {}}, {fvs, "FVSImport", "7", "FVSIE", "S1  2020", {}}};
    for (const ImportRequest& request : requests) {
        SCOPED_TRACE(request.mode.toStdString());
        window.answers = {true};
        ImportContext context = ContextWhoseSaveReopensTheWorkCopy();
        ImportTreeList(request, context);
        EXPECT_EQ(saves, &request == requests ? 1 : 2);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
    EXPECT_EQ(TreeCount(), 2);
}

}  // namespace
}  // namespace kv::test
