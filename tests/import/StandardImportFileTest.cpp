// The check pass of the Standard import file: every error listed with its
// line number, and the refusals that end the import at once.
#include <gtest/gtest.h>

#include "common/KavarinError.h"
#include "import/StandardImportFile.h"
#include "model/TreeSpecies.h"

namespace kv {
namespace {

// A sound tree record; `changes` replaces fields by number.
QString Tree(std::initializer_list<std::pair<int, QString>> changes = {}) {
    // Twenty-four sound fields; field 1 is the record type, 2 the plot, 3 the tree number, 4 the
    // DBH, 5 the species and 11 the crown class, as the error texts below name them.
    QStringList fields{"2", "1", "7", "12.5", "PSME", "80", "10", "0.4", "25", "1", "D",
                       "1", "1", "1", "1", "1", "0", "1", "1", "1", "1", "1", "0", "0"};
    // Field numbers count from 1, so number 4 replaces the fourth field, the DBH.
    for (const auto& [number, text] : changes) fields[number - 1] = text;
    return fields.join(',');
}

const QString Header = "KV,STD,03.01";
// Six fields, with the slope as the fifth.
const QString Area = "1,North Ridge,Forest Org,2024-05-01,15,J. Doe";

// Checks against a default TreeSpecies, whose codes include PSME and PIPO.
StandardCheck Check(const QStringList& lines) { return CheckStandardFile(lines, TreeSpecies()); }

// Case is ignored and extra fields after the third are allowed, but a leading blank or quotes make
// the header invalid, and the version must read "03.01" exactly, so "3.01" is refused.
TEST(StandardImportFileTest, HeaderIsComparedWithoutCaseButWithBlanks) {
    struct Case {
        QString header;
        QString refusal;  // empty: accepted
    };
    const Case cases[] = {
        {"kv,std,03.01", ""},
        {"KV,STD,03.01,anything", ""},
        {" KV,STD,03.01", "The file is not a valid Kavarin Version 3 import file"},
        {"\"KV\",STD,03.01", "The file is not a valid Kavarin Version 3 import file"},
        {"KV,TXT,03.01", "The import file is not a Standard Import type"},
        {"KV,STD,3.01", "The file is not of the correct Kavarin Version 3 format version of 03.01"},
    };
    for (const Case& c : cases) {
        // Each header is followed by a sound area record and tree, so any refusal comes from the
        // header alone.
        const StandardCheck check = Check({c.header, Area, Tree()});
        EXPECT_EQ(check.refusal.value_or(""), c.refusal) << c.header.toStdString();
    }
}

TEST(StandardImportFileTest, AreaRecordErrorsAndRefusal) {
    // Five fields are too few; in the next line the comma inside "North, Ridge" splits the name,
    // giving seven fields.
    EXPECT_EQ(Check({Header, "1,North,Org,2024,15", Tree()}).errors,
              QStringList{"Line 2: Incorrect number of data fields for record type 1"});
    EXPECT_EQ(Check({Header, "1,North, Ridge,Org,2024,15,Doe", Tree()}).errors,
              QStringList{"Line 2: Incorrect number of data fields for record type 1"});
    EXPECT_EQ(Check({Header, "1,North,Org,2024,steep,Doe"}).errors,
              QStringList{"Line 2: Record Type 1 - Slope  not numeric"});
    // An empty slope passes, while a non-numeric one is listed with the double blank that the
    // message text carries.
    EXPECT_TRUE(Check({Header, "1,North,Org,2024,,Doe"}).errors.isEmpty());

    // Record type 2 on line 2 ends before any tree line is read.
    const StandardCheck refused = Check({Header, "2,North,Org,2024,15,Doe", Tree({{4, "x"}})});
    EXPECT_EQ(refused.refusal.value_or(""), NoAreaRecordWarning);
    EXPECT_TRUE(refused.errors.isEmpty());
}

// A missing line or header field is a read error that says which.
TEST(StandardImportFileTest, MissingLinesOrFieldsAreReadErrors) {
    // Each case throws a KavarinError whose number and description say which line or field is
    // missing.
    const struct {
        QStringList lines;
        int number;
        const char* description;
    } cases[] = {
        {{}, err::InputPastEndOfFile, "the file is empty: a Standard import file begins with the line KV,STD,03.01"},
        {{"KV"}, err::SubscriptOutOfRange,
         "line 1 has no field 2: a Standard import file begins with the line KV,STD,03.01"},
        {{"KV,STD"}, err::SubscriptOutOfRange,
         "line 1 has no field 3: a Standard import file begins with the line KV,STD,03.01"},
        {{Header}, err::InputPastEndOfFile,
         "the file ends after line 1: line 2 must hold the analysis area record (record type 1)"},
    };
    for (const auto& c : cases) {
        try {
            Check(c.lines);
            ADD_FAILURE() << c.description;
        } catch (const KavarinError& e) {
            EXPECT_EQ(e.Number(), c.number);
            EXPECT_EQ(e.Description(), c.description);
        }
    }
    // A short area record is listed as an error, not read past its end.
    EXPECT_EQ(Check({Header, "1,North,Org"}).errors,
              QStringList{"Line 2: Incorrect number of data fields for record type 1"});
}

TEST(StandardImportFileTest, EveryTreeErrorIsListedInFileOrder) {
    const StandardCheck check = Check({
        Header, Area,
        Tree({{4, ""}, {6, ""}, {12, ""}}),              // empty numbers pass
        Tree({{4, "12a"}, {11, "C"}, {24, " "}}),        // three errors on one line
        Tree({{5, "psme"}, {11, " cd "}}),               // lower case passes
        Tree({{5, " PSME"}, {11, ""}}),
        Tree({{3, "seven"}, {8, "lots"}}),               // tree number and crown ratio are not checked
        Tree({{2, "A"}, {5, "NOPE"}, {7, "wide"}, {9, "-"}, {10, "1.5.2"}, {17, "x"}}),
        "1,2,3",
        "",
    });
    EXPECT_FALSE(check.refusal);
    EXPECT_EQ(check.recordCount, 8);
    // Errors follow the file's line order and, within a line, field order: DBH (4), crown class
    // (11), rotten proportion (24); the blank " " in field 24 is not empty, so it fails, and a
    // leading blank in " PSME" makes the species invalid.
    EXPECT_EQ(check.errors, (QStringList{
                                "Line 4, Plot 1, Tree 7: Record Type 2 - DBH  not numeric",
                                "Line 4, Plot 1, Tree 7: Record Type 2 - Crown Class must be  D, CD , I, or S",
                                "Line 4, Plot 1, Tree 7: Record Type 2 - Rotten Proportion not numeric",
                                "Line 6, Plot 1, Tree 7: Record Type 2 - Invalid Species Code",
                                "Line 6, Plot 1, Tree 7: Record Type 2 - Crown Class must be  D, CD , I, or S",
                                "Line 8, Plot A, Tree 7: Record Type 2 - Invalid Species Code",
                                "Line 8, Plot A, Tree 7: Record Type 2 - Crown Diameter not numeric",
                                "Line 8, Plot A, Tree 7: Record Type 2 - Trees per Acre  not numeric",
                                "Line 8, Plot A, Tree 7: Record Type 2 - Tree Class not numeric",
                                "Line 8, Plot A, Tree 7: Record Type 2 - Cut Proportion not numeric",
                                "Line 9: Incorrect number of data fields for record type 2",
                                "Line 10: Incorrect number of data fields for record type 2",
                            }));
    // Each error is put after a newline, so the list starts with one.
    EXPECT_EQ(StandardErrorList({"a", "b"}), "\na\nb");
}

TEST(StandardImportFileTest, ImportPassDropsBlanksAndQuotes) {
    const TreeSpecies species;
    // The import pass strips blanks and quotes from the plot, reads an empty DBH as 0, upper-cases
    // species and crown class, and fills the species text.
    const TreeRow row = ReadStandardTree(Tree({{2, " \"A1\" "}, {4, ""}, {5, "psme"}, {11, "cd"}}), 3, species);
    EXPECT_EQ(row.PlotID, "A1");
    EXPECT_EQ(row.DBH, 0);
    EXPECT_EQ(row.SpeciesCode, "PSME");
    EXPECT_EQ(row.SpeciesText, "Douglas-fir");
    EXPECT_EQ(row.CrownClass, "CD");
    EXPECT_EQ(row.TreeNum, 7);
    try {
        // A crown ratio the check pass let through fails here, with a description naming the
        // field.
        ReadStandardTree(Tree({{8, "0.4.1"}}), 3, species);
        ADD_FAILURE();
    } catch (const KavarinError& e) {
        EXPECT_EQ(e.Description(), "field 8 (the crown ratio) \"0.4.1\" is not a number");
    }

    // The area's name loses its quotes and blanks, and an empty slope is read as 0.
    const auto area = ReadStandardArea({Header, "1, \"North\" ,Org,2024-05-01,,Doe"});
    ASSERT_TRUE(area);
    EXPECT_EQ(area->name, "North");
    EXPECT_EQ(area->slope, 0);
}

}  // namespace
}  // namespace kv
