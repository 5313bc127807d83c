/*
 * Reads and writes fuel model set files. A file holds headers of the form
 * "[FuelModelSet:<name>,Count:<n>,markers…]", then records of 17 fields each, and ends with an end
 * field. FuelModelSetFields keeps the lines of one or more appended sources and parses one line at
 * a time into fields, only when a field is needed. It hands out fields one by one, so a record may
 * span lines or share one, and it remembers which line gave the last field so errors can name the
 * source and line. ReadFuelModelRecord pulls 17 fields and turns fields 2 to 16 into numbers. The
 * writers build header and record lines through RecordLine.
 */
#include "surface_fire/FuelModelSetFile.h"

#include <cmath>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/TextCase.h"

namespace kv {
namespace {

// The prefix is compared case-sensitively, so "[fuelmodelset:" is not a header.
constexpr std::string_view HeaderStart = "[FuelModelSet:";
constexpr std::string_view CountTag = ",Count:";

// The names are in record order and appear in error messages for field i.
const char* const FieldNames[FuelModelRecordFieldCount] = {
    "identifier",           "description",         "fuel bed depth",
    "1-hr load",            "10-hr load",          "100-hr load",
    "live herbaceous load", "live woody load",     "1-hr SA/V",
    "live herbaceous SA/V", "live woody SA/V",     "moisture of extinction",
    "dead heat content",    "live herbaceous heat content", "live woody heat content",
    "category",             "herb type",
};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

bool IsFuelModelSetHeader(std::string_view field) { return field.substr(0, HeaderStart.size()) == HeaderStart; }

// The name is everything between the prefix and the first ",Count:". "[FuelModelSet:Mine,Count:3]"
// gives "Mine", and an empty name is allowed.
std::optional<std::string> FuelModelSetHeaderName(std::string_view header) {
    if (!IsFuelModelSetHeader(header)) return std::nullopt;
    const std::size_t tag = header.find(CountTag, HeaderStart.size());
    if (tag == std::string_view::npos) return std::nullopt;
    return std::string(header.substr(HeaderStart.size(), tag - HeaderStart.size()));
}

// The digits run up to the next ',' or ']' or the end. "[FuelModelSet:Mine,Count:3,Locked]" gives
// 3, while "2.5", "-1" or "abc" give nullopt. The 1e9 cap keeps the cast to size_t in range.
std::optional<std::size_t> FuelModelSetHeaderCount(std::string_view header) {
    if (!IsFuelModelSetHeader(header)) return std::nullopt;
    const std::size_t tag = header.find(CountTag, HeaderStart.size());
    if (tag == std::string_view::npos) return std::nullopt;
    const std::size_t start = tag + CountTag.size();
    const std::size_t stop = header.find_first_of(",]", start);
    const std::string_view digits =
        header.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start);
    const std::optional<double> count = TryStrictValue(digits);
    if (!count || *count < 0 || *count != std::floor(*count) || *count > 1e9) return std::nullopt;
    return static_cast<std::size_t>(*count);
}

// The check looks for the case-sensitive text "SuperUser" anywhere after the first character,
// including inside the name.
bool IsSuperUserFuelModelSetHeader(std::string_view header) {
    return header.size() > 1 && header.find("SuperUser", 1) != std::string_view::npos;
}

// Names match after trimming and ignoring case, so " mine" equals "MINE".
bool SameFuelModelSetName(std::string_view a, std::string_view b) { return EqualsNoCase(Trim(a), Trim(b)); }

// Example: name "Mine", count 2 and markers {"Locked"} give the one-field line
// "[FuelModelSet:Mine,Count:2,Locked]".
std::string FuelModelSetHeaderLine(std::string_view name, std::size_t count,
                                   const std::vector<std::string>& markers) {
    std::string header = std::string(HeaderStart) + std::string(name) + std::string(CountTag) +
                         std::to_string(count);
    for (const std::string& marker : markers) header += "," + marker;
    header += "]";
    return RecordLine({header});
}

// The field order must match FieldNames and ReadFuelModelRecord so that written records read back
// the same.
Record FuelModelRecordFields(const FuelModelRecord& m) {
    return {m.Id,          m.Description,  m.Depth,       m.Load1Hour,     m.Load10Hour,
            m.Load100Hour, m.LoadLiveHerb, m.LoadLiveWoody, m.Sav1Hour,    m.SavLiveHerb,
            m.SavLiveWoody, m.Extinction,  m.HeatDead,    m.HeatLiveHerb,  m.HeatLiveWoody,
            m.Category,    m.HerbType};
}

std::string FuelModelRecordLine(const FuelModelRecord& model) {
    return RecordLine(FuelModelRecordFields(model));
}

// --- the field stream -------------------------------------------------------

std::vector<std::string_view> SetFileLines(std::string_view text) {
    // The text splits on LF, and one CR before each LF is dropped. "a\r\nb" gives "a" and "b", a
    // trailing newline adds no empty line, and empty text gives no lines.
    std::vector<std::string_view> lines;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::size_t stop = end;
        if (stop > position && text[stop - 1] == '\r') --stop;
        lines.push_back(text.substr(position, stop - position));
        position = next;
    }
    return lines;
}

// Line numbers count from 1 within each source and advance past dropped lines, so error places
// match the file. Any line containing the end-field text is dropped, not only a line that is just
// that text.
void FuelModelSetFields::Append(const std::string& source, std::string_view text, bool dropEndLines) {
    sources_.push_back(source);
    const std::size_t index = sources_.size() - 1;
    int number = 0;
    for (std::string_view line : SetFileLines(text)) {
        ++number;
        if (!(dropEndLines && line.find(FuelModelSetEndField) != std::string_view::npos))
            lines_.push_back({std::string(line), index, number});
    }
}

// The loop skips lines that parse to no fields. Pending fields are cleared before parsing, so a
// failed line leaves none behind. When bad lines are skipped, reading goes on with the next line;
// otherwise the error is raised again with the source and line number added.
bool FuelModelSetFields::Fill() {
    while (pendingIndex_ >= pending_.size()) {
        if (nextLine_ >= lines_.size()) return false;
        const Line& line = lines_[nextLine_];
        currentLine_ = nextLine_++;
        pending_.clear();
        pendingIndex_ = 0;
        try {
            pending_ = ParseRecordLine(line.text, line.number);
        } catch (const KavarinError& e) {
            if (skipBadLines_) continue;
            RaiseError(e.Number(), sources_[line.source] + ", line " + std::to_string(line.number) +
                                       ": the line cannot be read as fields (" + e.Description() + ")");
        }
    }
    return true;
}

// The check parses ahead, so it can raise a line's parse error.
bool FuelModelSetFields::HasNext() { return Fill(); }

const RecordField& FuelModelSetFields::Peek() {
    if (!Fill()) RaiseError(err::InputPastEndOfFile, NextPlace() + ": the file ends too early");
    return pending_[pendingIndex_];
}

// The line is recorded before the index advances, so Place names the line this field came from.
RecordField FuelModelSetFields::Next() {
    Peek();
    lastFieldLine_ = currentLine_;
    return pending_[pendingIndex_++];
}

std::string FuelModelSetFields::Place() const {
    if (lines_.empty()) return sources_.empty() ? std::string("the set file") : sources_.back();
    const Line& line = lines_[lastFieldLine_];
    return sources_[line.source] + ", line " + std::to_string(line.number);
}

// Unlike Place, this points at the line of the field still to come. At the end of the stream, it
// names the last line of the last source.
std::string FuelModelSetFields::NextPlace() {
    if (Fill()) {
        const Line& line = lines_[currentLine_];
        return sources_[line.source] + ", line " + std::to_string(line.number);
    }
    if (lines_.empty()) return sources_.empty() ? std::string("the set file") : sources_.back();
    const Line& last = lines_.back();
    return sources_[last.source] + ", line " + std::to_string(last.number);
}

// --- fields -----------------------------------------------------------------

const std::string* FieldString(const RecordField& field) { return std::get_if<std::string>(&field); }

// Only empty text counts; a numeric field, even zero, is never empty.
bool IsEmptyField(const RecordField& field) {
    const std::string* text = FieldString(field);
    return text && text->empty();
}

bool IsEndField(const RecordField& field) {
    const std::string* text = FieldString(field);
    return text && *text == FuelModelSetEndField;
}

// Each field is checked for a stray header or end field before it is converted, so a short model
// reports the misplaced text rather than a type error.
FuelModelRecord ReadFuelModelRecord(FuelModelSetFields& fields) {
    RecordField raw[FuelModelRecordFieldCount];
    double number[FuelModelRecordFieldCount] = {};
    for (int i = 0; i < FuelModelRecordFieldCount; ++i) {
        if (!fields.HasNext())
            RaiseError(err::InputPastEndOfFile, fields.NextPlace() + ": the file ends before the " +
                                                    FieldNames[i] + " of a model");
        raw[i] = fields.Next();
        const std::string* text = FieldString(raw[i]);
        if (text && (IsFuelModelSetHeader(*text) || *text == FuelModelSetEndField))
            RaiseError(err::BadFileFormat, fields.Place() + ": " + Quoted(*text) + " stands where the " +
                                               FieldNames[i] + " of a model was expected");
        // The identifier and description stay as given; the 15 fields after them must be numbers
        // or strictly numeric text.
        if (i < 2) continue;
        if (const double* value = std::get_if<double>(&raw[i])) {
            number[i] = *value;
        } else if (text) {
            const std::optional<double> value = TryStrictValue(*text);
            if (!value)
                RaiseError(err::TypeMismatch, fields.Place() + ": the " + FieldNames[i] +
                                                  " is not a number (" + Quoted(*text) + ")");
            number[i] = *value;
        } else {
            RaiseError(err::TypeMismatch, fields.Place() + ": the " + FieldNames[i] + " is not a number");
        }
    }
    FuelModelRecord m;
    m.Id = FieldText(raw[0]);
    m.Description = FieldText(raw[1]);
    m.Depth = number[2];
    m.Load1Hour = number[3];
    m.Load10Hour = number[4];
    m.Load100Hour = number[5];
    m.LoadLiveHerb = number[6];
    m.LoadLiveWoody = number[7];
    m.Sav1Hour = number[8];
    m.SavLiveHerb = number[9];
    m.SavLiveWoody = number[10];
    m.Extinction = number[11];
    m.HeatDead = number[12];
    m.HeatLiveHerb = number[13];
    m.HeatLiveWoody = number[14];
    m.Category = number[15];
    m.HerbType = number[16];
    return m;
}

}  // namespace kv
