/*
 * Checks the report frame through the shared Reports() state. PrepareReportPage sets the page and
 * fonts and warns about a missing printer. PrintReportParagraph and SetReportHeaderFooter add to
 * the composed document, and EndReportAndPreview writes the export and the kept RTF copy before
 * showing the sfrmViewRpt preview. test::ScriptedDialogs stands in for message boxes, file boxes
 * and modal windows: it records what was asked and replays queued answers, so each test can assert
 * on the dialogs it set off. PreviewSaveTest composes and ends a sample report first, then drives
 * the preview's Save button with a scripted file choice.
 */
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

#include "SampleReport.h"
#include "project/ProgramFolder.h"
#include "reports/ReportFile.h"
#include "reports/ReportView.h"
#include "reports/sfrmViewRpt.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

namespace kv {
namespace {

// A missing or unreadable file reads as an empty array, so a comparison on it fails instead of the
// test throwing.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE inside a void helper only returns from the helper; the calling test goes on, but it
// is already marked failed.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ReportFrameTest : public ::testing::Test {
protected:
    // Each test starts with a printer reported as present, so PrepareReportPage warns only where a
    // test swaps this out.
    void SetUp() override { Reports().printerInstalled = [] { return true; }; }
    test::ScriptedDialogs dialogs;
    test::TemporarySettings settings;
};

TEST_F(ReportFrameTest, WithoutPrinterTheReportWarnsOnceAndIsStillComposed) {
    Reports().printerInstalled = [] { return false; };
    // true asks for a landscape page; with no printer the warning is shown, yet composing still
    // starts.
    PrepareReportPage(true);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Printer is not connected");
    EXPECT_EQ(dialogs.messages[0].title, "KV");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(Reports().surface.IsComposing());
    EXPECT_TRUE(Reports().surface.Page().landscape);

    Reports().printerInstalled = [] { return true; };
    // With the printer back, the second call adds no message, and false turns the page back to
    // portrait.
    PrepareReportPage(false);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_FALSE(Reports().surface.Page().landscape);
}

TEST_F(ReportFrameTest, PageIsLetterWithTheFixedMarginsAndFonts) {
    // A font size set before preparing does not survive, because PrepareReportPage resets the text
    // font to Tahoma 10.
    Reports().surface.textFont.size = 6;
    PrepareReportPage(false);
    const PageSetup& page = Reports().surface.Page();
    // At 1440 twips per inch, 12240 x 15840 is 8.5 x 11 in, US Letter.
    EXPECT_EQ(page.paperWidth, 12240);
    EXPECT_EQ(page.paperHeight, 15840);
    EXPECT_EQ(page.marginLeft, 1000);
    EXPECT_EQ(page.marginRight, 1000);
    EXPECT_EQ(page.marginTop, 2200);
    EXPECT_EQ(page.marginBottom, 1440);
    EXPECT_EQ(Reports().surface.textFont.name, "Tahoma");
    EXPECT_EQ(Reports().surface.textFont.size, 10);
    EXPECT_EQ(Reports().surface.HeaderFont().size, 10);
}

TEST_F(ReportFrameTest, ParagraphTurnsCaretsIntoQuotesInTheCallersTextAndPrintsAt8Points) {
    PrepareReportPage(false);
    QString text = "^abc^";
    // The text is passed by reference and rewritten in place, so the caller's own string has its
    // carets turned into double quotes too.
    PrintReportParagraph(text);
    EXPECT_EQ(text, "\"abc\"");
    const auto& blocks = Reports().surface.Document().blocks;
    ASSERT_EQ(blocks.size(), 1u);
    const auto& paragraph = std::get<ParagraphBlock>(blocks[0]);
    EXPECT_EQ(paragraph.text, "\"abc\"");
    EXPECT_EQ(paragraph.font.size, 8);
    // A table composed now takes the 8 pt the paragraph left.
    Reports().surface.StartTable().SetColumns(1);
    Reports().surface.EndTable();
    EXPECT_EQ(std::get<TableBlock>(blocks[1]).table.defaultFontSize, 8);
}

TEST_F(ReportFrameTest, HeaderNamesTheReportAndTheSiteAndFooterThePage) {
    PrepareReportPage(false);
    // The header string is kept raw here; the backslash and braces in the site name are escaped
    // only when the RTF is written.
    SetReportHeaderFooter("Kavarin - Fuel Loading Inputs Report", test::SampleSite());
    const ReportDocument& document = Reports().surface.Document();
    // Lines are joined with \r and labels are parted from values by tabs (two after Site:), and a
    // rule of 90 underscores ends the header.
    EXPECT_EQ(document.headerText, "Kavarin - Fuel Loading Inputs Report\rSite:\t\tNorth Ridge \\ {Unit 7}\r"
                                   "Organization:\tForest Service\rTaken By:\tJ. Doe\rDate Taken:\t6/1/2026\r" +
                                       QString(90, '_'));
    // Bars part the footer into tab columns: after two bars, "Page: %d" falls at the right stop,
    // and %d becomes a page-number field in the RTF.
    EXPECT_EQ(document.footerText, "|| Page: %d");
    ASSERT_EQ(document.blocks.size(), 1u);
    // The header and footer enter as one raw RTF block, the only block so far.
    EXPECT_TRUE(std::holds_alternative<RawRtfBlock>(document.blocks[0]));
}

TEST_F(ReportFrameTest, EndWritesTheExportAndReplacesTheKeptCopyThenPreviews) {
    const QString exportFile = ProgramFile(kReportExportFile);
    const QString keptCopy = ProgramFile(kReportRtfCopy);
    // Both files are given stale content, so the test can tell that they were replaced.
    Write(exportFile, "old export");
    Write(keptCopy, "old copy");
    test::ComposeSampleReport(3);
    EXPECT_FALSE(QFile::exists(exportFile));  // dropped before the new document starts

    int pages = 0;
    bool saveShown = false;
    // The queued step runs when the preview opens modally; it records what the window shows and
    // then clicks Close, which ends the modal loop and lets EndReportAndPreview return.
    dialogs.modalSteps.push_back([&](QDialog& window) {
        EXPECT_EQ(window.objectName(), "sfrmViewRpt");
        EXPECT_EQ(window.windowTitle(), "Sample Report");
        auto* view = window.findChild<ReportView*>("vspView");
        ASSERT_NE(view, nullptr);
        pages = view->PageCount();
        auto* save = window.findChild<QPushButton*>("cmdSave");
        ASSERT_NE(save, nullptr);
        saveShown = save->isVisibleTo(&window);
        EXPECT_EQ(save->text(), "Save Report...");
        EXPECT_EQ(save->toolTip(), "Save Report to RTF or PDF format");
        auto* close = window.findChild<QPushButton*>("cmdCancel");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->text(), "Close");
        kv::test::Click(close);
    });
    EndReportAndPreview(nullptr, "Sample Report");
    // An empty queue shows that the preview was opened and the step was used up.
    EXPECT_TRUE(dialogs.modalSteps.empty());
    // Three plot rows fit on a single page.
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(saveShown);
    const QByteArray rtf = Read(keptCopy);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    // The export file holds the same bytes as the kept copy.
    EXPECT_EQ(Read(exportFile), rtf);
    EXPECT_FALSE(Reports().surface.HasDocument());  // unloaded with the preview
}

TEST_F(ReportFrameTest, ImportErrorPreviewOffersCloseOnly) {
    // The document is built straight on the surface, with no PrepareReportPage call.
    Reports().surface.StartDocument();
    Reports().surface.AddParagraph("Error Report for Import File: trees.txt");
    Reports().surface.EndDocument();
    bool saveShown = true;
    dialogs.modalSteps.push_back([&](QDialog& window) {
        saveShown = window.findChild<QPushButton*>("cmdSave")->isVisibleTo(&window);
    });
    // false hides the Save button; only Close is offered.
    PreviewReport(nullptr, false, "Error Report for Import File: trees.txt");
    EXPECT_FALSE(saveShown);
}

// Saving from the preview, by the file chosen in the save box.
class PreviewSaveTest : public ReportFrameTest {
protected:
    // The kept RTF copy is overwritten with a marker, so an RTF save can be told apart from a
    // freshly written document.
    void SetUp() override {
        ReportFrameTest::SetUp();
        test::ComposeSampleReport(3);
        Reports().surface.EndDocument();
        Write(ProgramFile(kReportRtfCopy), "{\\rtf1 kept}");
    }
    // The choice is queued before the window exists; cmdSave_Click then takes it from the scripted
    // file box.
    void Save(const FileChoice& choice) {
        dialogs.files.push_back(choice);
        sfrmViewRpt window(Reports().surface.Document());
        window.cmdSave_Click();
    }
    // Save targets sit in the Reports folder under the temporary home, the folder the file box
    // opens on.
    QString Target(const QString& name) const { return settings.Home() + "/Reports/" + name; }
};

TEST_F(PreviewSaveTest, RtfComesFromTheKeptCopyAndPdfIsDrawnFromTheDocument) {
    // The chosen filter picks the format; an .rtf target is a byte copy of the kept RTF file.
    Save({Target("a.rtf"), "WORD Richtext (*.rtf)"});
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].caption, "Save Report ...");
    EXPECT_EQ(dialogs.fileRequests[0].folder, settings.Home() + "/Reports");
    // No file name is proposed, and the filter lists RTF first, then PDF.
    EXPECT_EQ(dialogs.fileRequests[0].proposedName, "");
    EXPECT_EQ(dialogs.fileRequests[0].filter, "WORD Richtext (*.rtf);;Portable Document Format (*.pdf)");
    EXPECT_EQ(Read(Target("a.rtf")), "{\\rtf1 kept}");

    Save({Target("b.pdf"), "Portable Document Format (*.pdf)"});
    Save({Target("c"), ""});  // no extension: PDF
    // Both PDF targets are drawn from the document, so they begin with the %PDF signature.
    EXPECT_TRUE(Read(Target("b.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(Read(Target("c")).startsWith("%PDF"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PreviewSaveTest, CancelSavesNothingAndAFailureIsSaidNotHidden) {
    // An empty FileChoice is a cancelled file box: the Reports folder stays empty and no message
    // appears.
    Save({});
    EXPECT_TRUE(QDir(settings.Home() + "/Reports").isEmpty());
    EXPECT_TRUE(dialogs.messages.empty());

    // The folder does not exist, so writing fails; one message starting with the fixed prefix
    // appears, and no partial file is left.
    Save({settings.Home() + "/missing/folder/d.pdf", "Portable Document Format (*.pdf)"});
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The report was not saved:"));
    EXPECT_FALSE(QFile::exists(settings.Home() + "/missing/folder/d.pdf"));
}

}  // namespace
}  // namespace kv
