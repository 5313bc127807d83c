// Both windows at their sizes in twips, drawn to pictures in the temporary
// folder so that they can be looked at.
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>

#include "ImportUiFixture.h"
#include "import/ui/WindowLayout.h"
#include "import/ui/frmImport.h"
#include "import/ui/frmTreeClassTable.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

// Builds a project with two scenarios and imported stand and tree files, then opens the import
// window and the tree class window from it. Each window is checked against its size converted from
// twips, and a picture of it is saved in the temporary folder. The modal handlers nest: the outer
// one is registered before ImportTreeList opens the import window, and the inner one before the
// tree class button opens the second window.
class WindowPicturesTest : public ImportUiTest {};

TEST_F(WindowPicturesTest, BothWindowsDrawAtTheirSizes) {
    AddScenario("Thinning 2024", {{1, "D", 1, 1, 1, 1, 1}, {2, "CD", 0.5, 0.75, 1, 1, 1}, {3, "S", 0, 0, 0.25, 1, 1}});
    AddScenario("Fire", {{1, "I", 0.5, 0.5, 0.5, 0.5, 0.5}});
    ImportFile("stands.trl", "");
    ImportFile("trees.txt", "");
    LoadProjectScenario();
    OnModal([&](QDialog& dialog) {
        auto& d = static_cast<frmImport&>(dialog);
        kv::test::Click(d.optType[1]);
        d.filDDW->setCurrentRow(0);
        EXPECT_EQ(d.size(), QSize(TwipsToPixels(7155), TwipsToPixels(6705)));
        EXPECT_FALSE(d.grab().isNull());
        d.grab().save(QDir::temp().filePath("kavarin_frmImport.png"));
        // Registered before the tree class button is clicked, since that click opens the second
        // window modally; reject closes it and hands control back to the outer handler, whose
        // Cancel then closes the import window.
        OnModal([&](QDialog& manager) {
            auto& m = static_cast<frmTreeClassTable&>(manager);
            m.lstSet->setCurrentRow(1);
            EXPECT_EQ(m.size(), QSize(TwipsToPixels(11235), TwipsToPixels(5115)));
            m.grab().save(QDir::temp().filePath("kavarin_frmTreeClassTable.png"));
            m.reject();
        });
        kv::test::Click(d.cmdTreeClasses);
        kv::test::Click(d.cmdCancel);
    });
    imports->ImportTreeList();
}

}  // namespace
}  // namespace kv::test
