/*
 * Checks the record text form. RecordLine writes one record as comma-separated fields ending in
 * CRLF, ParseRecordLine and ParseRecords read lines back, RecordReader yields fields as one stream
 * across lines, and the Field helpers convert a field as a sequential read would. WriteRecordFile
 * and ReadRecordFile run against a temporary folder for each test. Writes that fail before or
 * during the write must leave the earlier file and no other file. Failures are compared by their
 * KavarinError number and, where it matters, by their description.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/KavarinError.h"
#include "common/RecordFile.h"
#include "support/FileSizeLimit.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Runs the call and returns the number of the KavarinError it throws, or 0 when it returns
// normally. The description is copied only when a target is given; other exception types pass
// through.
int ErrorNumberOf(auto&& call, std::string* description = nullptr) {
    try {
        call();
    } catch (const KavarinError& e) {
        if (description) *description = e.Description();
        return e.Number();
    }
    return 0;
}

// Binary mode keeps each CR of a CRLF, so comparisons see the bytes exactly as written.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test's name, so tests don't share a
        // folder. The folder is emptied before use and removed afterwards.
        folder_ = fs::temp_directory_path() /
                  ("kv_record_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

const Record kSpecies{std::string("ABC"), std::string("My Fir"), std::string("PSME"), 30.5, false};

TEST(RecordLine, WritesTheRecordFormByteForByte) {
    EXPECT_EQ(RecordLine(kSpecies), "\"ABC\",\"My Fir\",\"PSME\",30.5,#FALSE#\r\n");
    // Numbers are written without exponent or needless zeros: -3.0 as -3 and 1e-5 as 0.00001,
    // while texts are quoted even when empty.
    EXPECT_EQ(RecordLine({0.5, -3.0, 1e-5, true, std::string("Fir, Grand"), std::string()}),
              "0.5,-3,0.00001,#TRUE#,\"Fir, Grand\",\"\"\r\n");
    // 0.1 * 3 is 0.30000000000000004 in binary, yet it is written as 0.3.
    EXPECT_EQ(RecordLine({0.1 * 3}), "0.3\r\n");
    EXPECT_EQ(RecordLine({}), "\r\n");
}

TEST(RecordLine, RefusesWhatTheFormCannotHold) {
    // A quoted field cannot hold a double quote, LF or CR, so each is refused with
    // InvalidArgument.
    for (const char* text : {"My \"Fir\"", "two\nlines", "cr\r"})
        EXPECT_EQ(ErrorNumberOf([&] { RecordLine({std::string(text)}); }), err::InvalidArgument) << text;
    // NaN and infinity are refused with Overflow rather than InvalidArgument.
    EXPECT_EQ(ErrorNumberOf([] { RecordLine({std::nan("")}); }), err::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { RecordLine({HUGE_VAL}); }), err::Overflow);
}

TEST(ParseRecordLine, ReadsEachKindOfField) {
    EXPECT_EQ(ParseRecordLine("\"ABC\",\"My Fir\",\"PSME\",30.5,#FALSE#"), kSpecies);
    // Blanks around each field and around the whole line are dropped.
    EXPECT_EQ(ParseRecordLine(" \"ABC\" , \"My Fir\",\"PSME\", 30.5 ,#FALSE# "), kSpecies);
    // numbers without a leading zero or with trailing zeros; quoted numbers stay texts
    EXPECT_EQ(ParseRecordLine(".15,2000.00,\"12\",-1e2,#true#"),
              (Record{0.15, 2000.0, std::string("12"), -100.0, true}));
    EXPECT_EQ(ParseRecordLine("\"[FuelModelSet:Mine,Count:2,Locked]\""),
              (Record{std::string("[FuelModelSet:Mine,Count:2,Locked]")}));
    // Unquoted text reads as text with its inner blanks kept and its outer ones trimmed. The
    // trailing comma adds one empty text field.
    EXPECT_EQ(ParseRecordLine("kv3, C:\\a b.kv3 ,"),
              (Record{std::string("kv3"), std::string("C:\\a b.kv3"), std::string()}));
    EXPECT_EQ(ParseRecordLine("a,,b"), (Record{std::string("a"), std::string(), std::string("b")}));
    EXPECT_TRUE(ParseRecordLine("").empty());
    EXPECT_TRUE(ParseRecordLine("   ").empty());
}

TEST(ParseRecords, AcceptsCrLfOrLfAndNamesTheMalformedLine) {
    const Record second{std::string("XY"), std::string("Other"), std::string("ABGR"), 24.3, true};
    for (const char* text : {"\"ABC\",\"My Fir\",\"PSME\",30.5,#FALSE#\r\n\"XY\",\"Other\",\"ABGR\",24.3,#TRUE#\r\n",
                             "\"ABC\",\"My Fir\",\"PSME\",30.5,#FALSE#\n\"XY\",\"Other\",\"ABGR\",24.3,#TRUE#",
                             "\"ABC\",\"My Fir\",\"PSME\",30.5,#FALSE#\r\n\"XY\",\"Other\",\"ABGR\",24.3,#TRUE#\n"}) {
        auto records = ParseRecords(text);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0], kSpecies);
        EXPECT_EQ(records[1], second);
    }
    // A blank last line is a record without fields, for the reader to refuse.
    auto records = ParseRecords("\"A\",\"B\",\"C\",1,#FALSE#\r\n\r\n");
    // Only one final line end is dropped, so "\r\n\r\n" leaves a second record with no fields.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[1].empty());
    EXPECT_TRUE(ParseRecords("").empty());

    std::string description;
    EXPECT_EQ(ErrorNumberOf([] { ParseRecords("\"a\"\r\n\"b\"\r\n\"open,1\r\n\"d\""); }, &description),
              err::BadFileFormat);
    EXPECT_NE(description.find("Line 3"), std::string::npos) << description;
    // Here the second line has text straight after a closing quote.
    EXPECT_EQ(ErrorNumberOf([] { ParseRecords("1\n\"a\"b,2\n"); }, &description), err::BadFileFormat);
    EXPECT_NE(description.find("Line 2"), std::string::npos) << description;
}

TEST(RecordReader, ReadsFieldsAsOneStreamAcrossLines) {
    RecordReader reader("\"[FuelModelSet:S,Count:1]\"\r\n\"1\",\"Short grass\",1,.034,\r\n0,0\r\n\r\n\"[End]\"\r\n");
    EXPECT_EQ(FieldText(reader.NextField()), "[FuelModelSet:S,Count:1]");
    EXPECT_EQ(FieldText(reader.NextField()), "1");
    EXPECT_EQ(FieldText(reader.NextField()), "Short grass");
    EXPECT_EQ(FieldNumber(reader.NextField()), 1.0);
    EXPECT_EQ(FieldNumber(reader.NextField()), 0.034);
    EXPECT_EQ(FieldText(reader.NextField()), "");  // the trailing comma's empty field
    EXPECT_EQ(FieldNumber(reader.NextField()), 0.0);
    EXPECT_EQ(FieldNumber(reader.NextField()), 0.0);
    EXPECT_EQ(reader.LineNumber(), 3);
    EXPECT_EQ(FieldText(reader.NextField()), "[End]");
    EXPECT_EQ(reader.LineNumber(), 5);
    EXPECT_TRUE(reader.AtEnd());
    // Reading past the last field raises InputPastEndOfFile, whether the read asks for a field or
    // for a record.
    EXPECT_EQ(ErrorNumberOf([&] { reader.NextField(); }), err::InputPastEndOfFile);
    EXPECT_EQ(ErrorNumberOf([&] { reader.NextRecord(); }), err::InputPastEndOfFile);
}

TEST(RecordFields, ConvertAsTheSequentialReadDoes) {
    EXPECT_EQ(FieldText(RecordField{30.5}), "30.5");
    EXPECT_EQ(FieldText(RecordField{true}), "True");
    EXPECT_EQ(FieldNumber(RecordField{std::string(" 12.5 ")}), 12.5);
    // True converts to the number -1, and -1 converts back to True.
    EXPECT_EQ(FieldNumber(RecordField{true}), -1.0);
    EXPECT_EQ(ErrorNumberOf([] { FieldNumber(RecordField{std::string("abc")}); }), err::TypeMismatch);
    EXPECT_TRUE(FieldBoolean(RecordField{std::string("True")}));
    EXPECT_FALSE(FieldBoolean(RecordField{std::string("#FALSE#")}));
    EXPECT_TRUE(FieldBoolean(RecordField{-1.0}));
    EXPECT_FALSE(FieldBoolean(RecordField{0.0}));
    EXPECT_EQ(ErrorNumberOf([] { FieldBoolean(RecordField{std::string("maybe")}); }), err::TypeMismatch);
}

TEST_F(RecordFileTest, WritesAndReadsAWholeFile) {
    const fs::path path = folder_ / "addspecies3.txt";
    WriteRecordFile(path, {kSpecies});
    EXPECT_EQ(FileBytes(path), "\"ABC\",\"My Fir\",\"PSME\",30.5,#FALSE#\r\n");
    auto records = ReadRecordFile(path);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], kSpecies);

    // Replacing keeps no temporary file behind; an empty list gives an empty file.
    WriteRecordFile(path, {});
    EXPECT_EQ(FileBytes(path), "");
    // One entry in the folder shows that the replacement left no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(RecordFileTest, AFailedWriteLeavesTheOldFile) {
    const fs::path path = folder_ / "list.txt";
    WriteRecordFile(path, {kSpecies});
    // A record that can't be written is refused before the target is touched, so the earlier
    // contents stay byte for byte.
    EXPECT_EQ(ErrorNumberOf([&] { WriteRecordFile(path, {{std::string("bad \" quote")}}); }),
              err::InvalidArgument);
    EXPECT_EQ(FileBytes(path), "\"ABC\",\"My Fir\",\"PSME\",30.5,#FALSE#\r\n");
    // A missing parent folder fails with FileAccess, and the folder is not created.
    EXPECT_EQ(ErrorNumberOf([&] { WriteRecordFile(folder_ / "missing" / "x.txt", {kSpecies}); }),
              err::FileAccess);
    EXPECT_FALSE(fs::exists(folder_ / "missing"));
    EXPECT_EQ(ErrorNumberOf([&] { ReadRecordFile(folder_ / "none.txt"); }), err::FileNotFound);
}

// A disk that fills during the write: the write comes up short (here past a
// file size limit, as on a full disk). The old file stays, no part of the new
// one is left, and the failure gives the file and the system's reason.
TEST_F(RecordFileTest, AWriteThatComesUpShortLeavesTheOldFile) {
    const fs::path path = folder_ / "addspecies3.txt";
    WriteRecordFile(path, {kSpecies});
    const std::vector<Record> many(2000, kSpecies);
    try {
        // The 4096-byte limit holds only inside this block. 2000 records of 36 bytes each come to
        // 72000 bytes, so the write stops short; the limit ends with the block, before the old
        // file is read back.
        test::FileSizeLimit full(4096);
        WriteRecordFile(path, many);
        ADD_FAILURE() << "the list was written";
    } catch (const KavarinError& e) {
        EXPECT_EQ(e.Number(), err::FileAccess);
        EXPECT_NE(e.Description().find(path.string()), std::string::npos) << e.Description();
        EXPECT_NE(e.Description().find("File too large"), std::string::npos) << e.Description();
    }
    EXPECT_EQ(FileBytes(path), "\"ABC\",\"My Fir\",\"PSME\",30.5,#FALSE#\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kv
