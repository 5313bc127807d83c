#pragma once
// Text files in the record form: one record a line, fields separated by
// commas, texts in double quotes (no escapes), numbers in plain decimal with
// ".", Booleans as #TRUE# or #FALSE#. Records are written ending in CR LF;
// reading accepts CR LF or LF.
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kv {

using RecordField = std::variant<std::string, double, bool>;
using Record = std::vector<RecordField>;

// One record as written, CR LF included: "ABC","My Fir","PSME",30.5,#FALSE#
// A text holding a double quote or a line break cannot be stored in this form
// and raises InvalidArgument; a number must be finite (Overflow otherwise).
std::string RecordLine(const Record& record);

// The fields of one line (without its line end). A quoted field is a text
// (commas inside allowed); an unquoted field is #TRUE#/#FALSE#, a number, or
// else its text with blanks around it dropped. A blank line gives no fields.
// A quote left open, or characters between a closing quote and the next
// comma, raise BadFileFormat naming `lineNumber`.
Record ParseRecordLine(std::string_view line, int lineNumber = 1);

// Reads records or single fields from the text of a whole file.
class RecordReader {
public:
    explicit RecordReader(std::string content);
    // The file's content; FileNotFound when it cannot be opened.
    static RecordReader FromFile(const std::filesystem::path& path);

    bool AtEnd() const;
    // The fields of the next line; InputPastEndOfFile when none is left.
    Record NextRecord();
    // The next field of the file read as one stream of fields, across line
    // ends (blank lines hold no field); InputPastEndOfFile when none is left.
    RecordField NextField();
    // Line number (from 1) of the line read last.
    int LineNumber() const { return lineNumber_; }

private:
    bool NextLine(std::string_view& line);

    std::string content_;
    std::size_t position_ = 0;
    int lineNumber_ = 0;
    Record pending_;               // fields of the current line not yet taken
    std::size_t pendingIndex_ = 0;
};

// Every line of the text as a record.
std::vector<Record> ParseRecords(std::string_view content);
std::vector<Record> ReadRecordFile(const std::filesystem::path& path);

// Replaces (or creates) the file with the records: writes a temporary file in
// the same folder and renames it over the old one, so a failed write leaves
// the old file as it was. FileAccess when the file cannot be written.
void WriteRecordFile(const std::filesystem::path& path, const std::vector<Record>& records);

// Reading a field as the type the caller expects, as the sequential read
// converts: a text to a number reads the whole text (TypeMismatch when it is
// none), a Boolean is -1 or 0 as a number and "True" or "False" as text.
std::string FieldText(const RecordField& field);
double FieldNumber(const RecordField& field);
bool FieldBoolean(const RecordField& field);

}  // namespace kv
