// The additional species editor opened from the preferences: it offers only
// surrogates a species can be saved with, and its messages stay within it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "ProgramUnderTest.h"
#include "main_window/frmKV2.h"
#include "startup/frmAddSpecies.h"
#include "startup/frmPrefer.h"
#include "support/UserInput.h"

namespace kv::test {
namespace {

using SpeciesEditor = ProgramUnderTest;

TEST_F(SpeciesEditor, OffersOnlySurrogatesItCanSaveAndKeepsItsWidth) {
    StartWithNewProject("Species.kv3");
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& preferences = static_cast<frmPrefer&>(d);
        auto* add = preferences.findChild<QPushButton*>("cmdAddSpecies");
        kv::test::ShowPagesOf(add);
        Click(add);
        Click(preferences.cmdClose);
    });
    dialogs.modalSteps.push_back([this](QDialog& d) {
        auto& editor = static_cast<frmAddSpecies&>(d);
        editor.adjustSize();
        Pump();
        const int width = editor.width();
        EXPECT_NE(editor.cboNativeSpecies->currentText().trimmed(), "No Trees");
        EXPECT_EQ(editor.cboNativeSpecies->findText(" No Trees"), -1);
        EXPECT_EQ(editor.cboNativeSpecies->findText("No Trees"), -1);

        // The surrogate first offered saves; a refusal's message fits the dialog.
        TypeInto(editor.txtSpeciesCode, "zq1");
        Click(editor.cmdOK);
        EXPECT_EQ(editor.lblMessage->text().toStdString(), "Not saved - Specific Gravity not numeric");
        EXPECT_EQ(editor.width(), width);
        EXPECT_LE(editor.lblMessage->geometry().right(), editor.width());
        EXPECT_GE(editor.lblMessage->height(), editor.lblMessage->heightForWidth(editor.lblMessage->width()));
        Screenshot("species-editor.png", &editor);
        TypeInto(editor.txtPoundsPerCubicFoot, "30");
        Click(editor.cmdOK);
        EXPECT_EQ(editor.lblMessage->text().toStdString(), "  Added");  // the name box starts with a blank
        EXPECT_EQ(editor.width(), width);
        Click(editor.cmdCancel);
    });
    Trigger("mnuPreferences");
    EXPECT_TRUE(dialogs.modalSteps.empty());
}

}  // namespace
}  // namespace kv::test
