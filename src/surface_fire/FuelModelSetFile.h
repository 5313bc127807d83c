#pragma once
// The fuel model set file: per set a quoted header field
// "[FuelModelSet:<name>,Count:<n>[,Locked][,SuperUser]]" followed by n model
// records of 17 fields, and the end field "[End]" after the last set. The
// file is read as one stream of fields, so where its lines break does not
// matter; every place named in an error is a file and a line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/RecordFile.h"
#include "surface_fire/FuelModelRecord.h"

namespace kv {

inline constexpr const char* FuelModelSetEndField = "[End]";

// A field is a set header when it begins with exactly "[FuelModelSet:".
bool IsFuelModelSetHeader(std::string_view field);
// The name between "[FuelModelSet:" and the first ",Count:", untrimmed;
// none when the header has no ",Count:".
std::optional<std::string> FuelModelSetHeaderName(std::string_view header);
// The whole number after ",Count:" up to the next comma or "]"; none when
// that text is not a whole number of zero or more.
std::optional<std::size_t> FuelModelSetHeaderCount(std::string_view header);
// Marked for Super User Mode: "SuperUser" anywhere after the first character.
bool IsSuperUserFuelModelSetHeader(std::string_view header);
// Set names match with blanks at both ends removed and letter case ignored.
bool SameFuelModelSetName(std::string_view a, std::string_view b);

// The header written as one quoted record line, CR LF included.
std::string FuelModelSetHeaderLine(std::string_view name, std::size_t count,
                                   const std::vector<std::string>& markers);
// A model as one record line: identifier and description quoted, numbers plain.
std::string FuelModelRecordLine(const FuelModelRecord& model);
Record FuelModelRecordFields(const FuelModelRecord& model);

// The lines of a text, without their line ends (CR LF or LF).
std::vector<std::string_view> SetFileLines(std::string_view text);

// The fields of one or more set texts read as one stream, each field knowing
// the file and line it came from.
class FuelModelSetFields {
public:
    // Appends the lines of a text; `source` names it in messages. With
    // `dropEndLines` every line that contains "[End]" is left out (the
    // built-in sets give up their end field when the user's sets follow).
    void Append(const std::string& source, std::string_view text, bool dropEndLines = false);

    // Whether a field is left. A line that cannot be taken apart raises
    // BadFileFormat naming the file and line, unless `skipBadLines`.
    bool HasNext();
    const RecordField& Peek();
    RecordField Next();  // InputPastEndOfFile, naming the place, when none is left

    // Where the field read last came from: "MyFuelModels.TMX, line 12".
    std::string Place() const;
    // Where the next field comes from (or the end of the last text).
    std::string NextPlace();

    void SkipBadLines(bool skip) { skipBadLines_ = skip; }

private:
    struct Line {
        std::string text;
        std::size_t source;  // index into sources_
        int number;          // line number within its source
    };
    bool Fill();

    std::vector<std::string> sources_;
    std::vector<Line> lines_;
    std::size_t nextLine_ = 0;
    Record pending_;
    std::size_t pendingIndex_ = 0;
    std::size_t currentLine_ = 0;   // line of the pending fields
    std::size_t lastFieldLine_ = 0; // line of the field read last
    bool skipBadLines_ = false;
};

// Whether a field is an empty text.
bool IsEmptyField(const RecordField& field);
// Whether a field is the text "[End]".
bool IsEndField(const RecordField& field);
// The field's text, or none when it is no text.
const std::string* FieldString(const RecordField& field);

// Reads one model record of 17 fields. A numeric field that is not a number
// raises TypeMismatch, a file that ends inside the record InputPastEndOfFile,
// and a set header or "[End]" in place of a field BadFileFormat; each message
// names the file, the line and the field.
FuelModelRecord ReadFuelModelRecord(FuelModelSetFields& fields);

}  // namespace kv
