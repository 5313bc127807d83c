// A report that fails ends with one message and leaves no half-made
// document, table state or files behind.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "FixtureArea.h"
#include "project/ProgramFolder.h"
#include "reports/FuelLoadingInputs.h"
#include "reports/FuelLoadingOutputs.h"
#include "reports/ReportCommand.h"
#include "reports/ReportFile.h"
#include "reports/ReportModule.h"
#include "support/ScriptedDialogs.h"

namespace kv {
namespace {

// Before each test, SetUp writes a known RTF into the kept report copy. KeptCopy then shows
// whether a report wrote over it.
class ReportCommandTest : public test::FixtureReportTest {
protected:
    void SetUp() override {
        QFile kept(ProgramFile(kReportRtfCopy));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("{\\rtf1 earlier report}");
    }
    QByteArray KeptCopy() const {
        QFile kept(ProgramFile(kReportRtfCopy));
        // Returns an empty array when the copy cannot be opened.
        return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
    }
};

TEST_F(ReportCommandTest, UnknownSpeciesEndsTheReportWithOneMessageAndNothingLeftHalfMade) {
    // An unknown species code on plot 2, tree 2 makes the inputs report raise an error partway
    // through composing.
    unit->Plots.Item(2).Trees.Item(2).SpeciesCode = "ZZZZ";
    const bool ran = RunReportCommand(nullptr, "The Fuel Loading Inputs report", [&] {
        ReportFuelLoadingInputs(*unit, *species, area, {});
    });
    EXPECT_FALSE(ran);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message is the name given to RunReportCommand, then ":\n", then the error's own text.
    EXPECT_EQ(dialogs.messages[0].text, "The Fuel Loading Inputs report could not be made:\n"
                                        "Plot 2, tree 2: the species code \"ZZZZ\" is not in the species list");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(dialogs.modalSteps.empty());
    // After the failure, the shared report state is back to its idle values: no document, not
    // composing, table name "None" and no repeated header.
    EXPECT_FALSE(Reports().surface.IsComposing());
    EXPECT_FALSE(Reports().surface.HasDocument());
    EXPECT_EQ(Reports().ReportTableName, "None");
    EXPECT_FALSE(Reports().RepeatTableHeader);
    EXPECT_EQ(KeptCopy(), "{\\rtf1 earlier report}");

    // The next report runs as if nothing had happened.
    bool previewed = false;
    // The next report's preview consumes this step, so `previewed` is the proof that it reached
    // the preview.
    dialogs.modalSteps.push_back([&](QDialog&) { previewed = true; });
    EXPECT_TRUE(RunReportCommand(nullptr, "The Fuel Loading Outputs report",
                                 [&] { ReportFuelLoadingOutputs(*unit, area); }));
    EXPECT_TRUE(previewed);
    // A finished report replaces the kept copy with its own RTF.
    EXPECT_TRUE(KeptCopy().startsWith("{\\rtf1\\ansi"));
}

TEST_F(ReportCommandTest, ExportThatCannotBeWrittenEndsTheReportBeforeThePreview) {
    // A folder where the export goes: no file can take its place, even for
    // a user whom permissions do not stop.
    ASSERT_TRUE(QDir().mkpath(ProgramFile(kReportExportFile)));
    bool previewed = false;
    dialogs.modalSteps.push_back([&](QDialog&) { previewed = true; });
    EXPECT_FALSE(RunReportCommand(nullptr, "The Fuel Loading Outputs report",
                                  [&] { ReportFuelLoadingOutputs(*unit, area); }));
    EXPECT_FALSE(previewed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The Fuel Loading Outputs report could not be made:\n"))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages[0].text.contains(ProgramFile(kReportExportFile)));
    // The message names the export path and ends with the system's reason for the failure.
    EXPECT_TRUE(dialogs.messages[0].text.endsWith("Is a directory")) << dialogs.messages[0].text.toStdString();
    EXPECT_FALSE(Reports().surface.HasDocument());
    EXPECT_EQ(KeptCopy(), "{\\rtf1 earlier report}");
}

}  // namespace
}  // namespace kv
