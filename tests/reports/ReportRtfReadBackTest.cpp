// Every report's RTF read back by an RTF reader that is not ours: its text
// is the report's, user text with braces, backslashes and names beyond
// ASCII intact.
#include <QFile>
#include <gtest/gtest.h>

#include "DocumentContents.h"
#include "FixtureArea.h"
#include "FixtureFireRun.h"
#include "RtfReader.h"
#include "project/ProgramFolder.h"
#include "reports/FireBehaviorSummary.h"
#include "reports/FuelLoadingInputs.h"
#include "reports/FuelLoadingOutputs.h"
#include "reports/ReportModule.h"
#include "reports/RtfWriter.h"
#include "support/ScriptedDialogs.h"
#include "support/UnrtfReader.h"

namespace kv {
namespace {

// The document's texts in print order: paragraphs and the cells that
// carry text, row by row.
QString DocumentText(const ReportDocument& document) {
    QStringList texts;
    for (const ReportBlock& block : document.blocks) {
        if (auto* paragraph = std::get_if<ParagraphBlock>(&block)) texts << paragraph->text;
        if (auto* table = std::get_if<TableBlock>(&block))
            for (int r = 1; r <= table->table.Rows(); ++r) texts << test::RowTexts(table->table, r);
    }
    return test::Collapsed(texts.join(' '));
}

class ReportRtfReadBackTest : public test::FixtureReportTest {
protected:
    // Ends the composed report as the menu does, and reads its saved RTF.
    void CheckReadBack(const QString& name, bool notes = true) {
        dialogs.modalSteps.push_back([](QDialog& preview) { preview.reject(); });
        const ReportDocument document = [] {
            Reports().surface.EndDocument();
            return Reports().surface.Document();
        }();
        const QByteArray rtf = ReportRtf(document);
        const QString path = settings.Home() + "/" + name + ".rtf";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rtf);
        file.close();

        const test::RtfReading groups = test::ReadRtf(rtf);
        EXPECT_TRUE(groups.wellFormed) << groups.error.toStdString();
        const test::UnrtfReading read = test::ReadWithUnrtf(path);
        ASSERT_TRUE(read.ran) << read.error.toStdString();
        const QString expected = DocumentText(document);
        EXPECT_TRUE(read.text.contains(expected)) << "read:\n" << read.text.toStdString() << "\nexpected:\n"
                                                  << expected.toStdString();
        if (notes) EXPECT_TRUE(read.text.contains(test::kFixtureNotes));
        // The page header (which the reader does not show) names the area
        // as typed.
        EXPECT_TRUE(rtf.contains("Site:\\tab \\tab Ridge \\{Unit 7\\} \\\\ S\\u252\\'3fd\\par"));
    }
};

TEST_F(ReportRtfReadBackTest, FuelLoadingOutputs) {
    ComposeFuelLoadingOutputs(*unit, area);
    CheckReadBack("outputs");
}

TEST_F(ReportRtfReadBackTest, FuelLoadingInputs) {
    ComposeFuelLoadingInputs(*unit, *species, area, {});
    CheckReadBack("inputs");
}

TEST_F(ReportRtfReadBackTest, FireBehaviorSummary) {
    const test::FixtureFireRun run = test::MakeFixtureFireRun();
    ComposeFireBehaviorSummary(run.request, run.result, run.shown);
    CheckReadBack("fire", false);
}

}  // namespace
}  // namespace kv
