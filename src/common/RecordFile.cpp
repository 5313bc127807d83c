/*
 * Writes and reads the record form: RecordLine writes one record, ParseRecordLine splits one line
 * into typed fields, and RecordReader walks the text of a whole file line by line for either. The
 * reader keeps the read position and the line number; NextRecord and NextField share its pending
 * fields, and NextRecord drops any fields NextField left unread. The whole-file functions take
 * every line as a record, and the Field functions convert one field to the type asked.
 */
#include "common/RecordFile.h"

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/TextCase.h"
#include "common/TextFile.h"

namespace kv {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string LineError(int lineNumber, const std::string& what) {
    return "Line " + std::to_string(lineNumber) + ": " + what;
}

RecordField UnquotedField(std::string_view raw) {
    const std::string text = Trim(raw);
    // Booleans are matched in any case before a number is tried; a text that is neither stays a
    // text after trimming.
    if (EqualsNoCase(text, "#TRUE#")) return true;
    if (EqualsNoCase(text, "#FALSE#")) return false;
    if (text.find(',') == std::string::npos)
        if (auto number = TryStrictValue(text)) return *number;
    return text;
}

}  // namespace

std::string RecordLine(const Record& record) {
    std::string line;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (i > 0) line.push_back(',');
        const RecordField& field = record[i];
        if (const auto* text = std::get_if<std::string>(&field)) {
            // Refused because the reader ends a quoted text at the first quote after the opening
            // one and splits lines at LF.
            if (text->find_first_of("\"\r\n") != std::string::npos)
                RaiseError(err::InvalidArgument,
                           "A text of a record cannot hold a double quote or a line break: " + *text);
            line += '"' + *text + '"';
        } else if (const auto* number = std::get_if<double>(&field)) {
            // Never in exponent form, so the value reads back taken to 15 significant digits.
            line += PlainNumberText(*number);
        } else {
            line += std::get<bool>(field) ? "#TRUE#" : "#FALSE#";
        }
    }
    return line + "\r\n";
}

Record ParseRecordLine(std::string_view line, int lineNumber) {
    Record record;
    // Only spaces count as blank here; a line of tabs gives one empty field.
    if (Trim(line).empty()) return record;
    std::size_t pos = 0;
    const std::size_t length = line.size();
    while (true) {
        while (pos < length && IsBlank(line[pos])) ++pos;
        if (pos < length && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos)
                RaiseError(err::BadFileFormat, LineError(lineNumber, "a text has no closing quote"));
            // Taken as it stands, blanks and commas inside included; with no escape, the text
            // cannot hold a quote.
            record.emplace_back(std::string(line.substr(pos + 1, close - pos - 1)));
            pos = close + 1;
            while (pos < length && IsBlank(line[pos])) ++pos;
            // Only blanks may follow the closing quote before the comma or the line end.
            if (pos < length && line[pos] != ',')
                RaiseError(err::BadFileFormat,
                           LineError(lineNumber, "characters after a quoted text: " +
                                                     std::string(line.substr(pos))));
        } else {
            // The field runs to the next comma: a, 12 ,"x" gives the text a, the number 12 and the
            // text x.
            std::size_t comma = line.find(',', pos);
            if (comma == std::string_view::npos) comma = length;
            record.push_back(UnquotedField(line.substr(pos, comma - pos)));
            pos = comma;
        }
        if (pos >= length) break;
        ++pos;  // the comma; a comma at the end leaves one more, empty field
    }
    return record;
}

RecordReader::RecordReader(std::string content) : content_(std::move(content)) {}

RecordReader RecordReader::FromFile(const std::filesystem::path& path) {
    return RecordReader(ReadTextFile(path));
}

bool RecordReader::AtEnd() const { return position_ >= content_.size(); }

bool RecordReader::NextLine(std::string_view& line) {
    if (AtEnd()) return false;
    std::size_t end = content_.find('\n', position_);
    std::size_t next = end == std::string::npos ? content_.size() : end + 1;
    if (end == std::string::npos) end = content_.size();
    std::size_t stop = end;
    // The line ends at LF, a CR just before it is dropped, and the last line may lack an LF;
    // content ending in LF gives no extra empty line, since the position then reaches the end.
    if (stop > position_ && content_[stop - 1] == '\r') --stop;
    line = std::string_view(content_).substr(position_, stop - position_);
    position_ = next;
    ++lineNumber_;
    return true;
}

Record RecordReader::NextRecord() {
    std::string_view line;
    if (!NextLine(line)) RaiseError(err::InputPastEndOfFile, "Input past end of file");
    // A line that NextField had begun is given up, and its remaining fields are lost.
    pending_.clear();
    pendingIndex_ = 0;
    return ParseRecordLine(line, lineNumber_);
}

RecordField RecordReader::NextField() {
    // Loops so that blank lines, which parse to no fields, are skipped.
    while (pendingIndex_ >= pending_.size()) {
        std::string_view line;
        if (!NextLine(line)) RaiseError(err::InputPastEndOfFile, "Input past end of file");
        pending_ = ParseRecordLine(line, lineNumber_);
        pendingIndex_ = 0;
    }
    return pending_[pendingIndex_++];
}

std::vector<Record> ParseRecords(std::string_view content) {
    RecordReader reader{std::string(content)};
    std::vector<Record> records;
    while (!reader.AtEnd()) records.push_back(reader.NextRecord());
    return records;
}

std::vector<Record> ReadRecordFile(const std::filesystem::path& path) {
    RecordReader reader = RecordReader::FromFile(path);
    std::vector<Record> records;
    while (!reader.AtEnd()) records.push_back(reader.NextRecord());
    return records;
}

void WriteRecordFile(const std::filesystem::path& path, const std::vector<Record>& records) {
    std::string content;
    for (const Record& record : records) content += RecordLine(record);
    ReplaceTextFile(path, content);
}

std::string FieldText(const RecordField& field) {
    if (const auto* text = std::get_if<std::string>(&field)) return *text;
    if (const auto* number = std::get_if<double>(&field)) return PlainNumberText(*number);
    return std::get<bool>(field) ? "True" : "False";
}

double FieldNumber(const RecordField& field) {
    if (const auto* text = std::get_if<std::string>(&field)) return StrictValue(*text);
    if (const auto* number = std::get_if<double>(&field)) return *number;
    return std::get<bool>(field) ? -1.0 : 0.0;
}

bool FieldBoolean(const RecordField& field) {
    if (const auto* text = std::get_if<std::string>(&field)) {
        const std::string trimmed = Trim(*text);
        if (EqualsNoCase(trimmed, "True") || EqualsNoCase(trimmed, "#TRUE#")) return true;
        if (EqualsNoCase(trimmed, "False") || EqualsNoCase(trimmed, "#FALSE#")) return false;
        // Any other text must read wholly as a number, nonzero being true; TypeMismatch otherwise.
        return StrictValue(trimmed) != 0.0;
    }
    if (const auto* number = std::get_if<double>(&field)) return *number != 0.0;
    return std::get<bool>(field);
}

}  // namespace kv
