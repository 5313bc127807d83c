/*
 * Rewrites the user's fuel model set file once, turning SA/V ratios of 9999 into 0 and moistures
 * of extinction above 1 into fractions by multiplying by 0.01. CorrectedText reads the file as a
 * stream of fields through FuelModelSetFields. It copies each set header unchanged, reads exactly
 * the number of 17-field models the header announces, corrects each one and writes it back as a
 * line. CorrectCustomFuelModels builds the whole corrected text first, replaces the user file, and
 * only then writes the marker that stops later runs.
 */
#include "surface_fire/CustomFuelModelCorrection.h"

#include <cmath>
#include <ctime>
#include <system_error>

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "common/RecordFile.h"
#include "common/TextFile.h"
#include "surface_fire/FuelModelSetFile.h"
#include "surface_fire/FuelModelSetLoader.h"

namespace kv {
namespace {

// Field positions (0-based) of the three SA/V ratios and the moisture of extinction.
constexpr int FirstSav = 8;
// Fields 8 to 10 hold the 1-hr, live herb and live woody SA/V ratios, and field 11 holds the
// moisture of extinction, matching the record order of FuelModelRecord.
constexpr int LastSav = 10;
constexpr int Extinction = 11;

// A field may hold a parsed number or text; text counts only if TryStrictValue accepts it. Any
// other field gives nullopt, so Correct leaves it untouched.
std::optional<double> NumberOf(const RecordField& field) {
    if (const double* value = std::get_if<double>(&field)) return *value;
    if (const std::string* text = std::get_if<std::string>(&field)) return TryStrictValue(*text);
    return std::nullopt;
}

// Example: SA/V fields 9999, 1500, "9999" become 0.0, 1500, 0.0, and a moisture of extinction of
// 25 becomes 0.25. A value of 0.25, or exactly 1, is kept as it is. The record must hold at least
// 12 fields; callers pass 17.
void Correct(Record& record) {
    for (int i = FirstSav; i <= LastSav; ++i) {
        const std::optional<double> value = NumberOf(record[i]);
        if (value && *value == 9999) record[i] = 0.0;
    }
    const std::optional<double> mx = NumberOf(record[Extinction]);
    if (mx && *mx > 1) record[Extinction] = *mx * 0.01;
}

// Only empty fields until the end of the file.
bool OnlyEmptyFieldsLeft(FuelModelSetFields& fields) {
    // This consumes the rest of the stream, so it is only called where reading stops straight
    // afterwards.
    while (fields.HasNext())
        if (!IsEmptyField(fields.Next())) return false;
    return true;
}

// The corrected text of the whole file.
std::string CorrectedText(const std::filesystem::path& user) {
    // There is only one source, so every place text names the user's file path.
    FuelModelSetFields fields;
    fields.Append(user.string(), ReadTextFile(user));
    std::string out;
    while (fields.HasNext()) {
        const RecordField header = fields.Next();
        // Anything after the end field is dropped; the output still gets its own end line below.
        if (IsEndField(header)) break;
        const std::string place = fields.Place();
        if (IsEmptyField(header)) {
            // A blank field before the end is harmless; sets after it would be lost.
            if (OnlyEmptyFieldsLeft(fields)) break;
            RaiseError(err::BadFileFormat, place + ": an empty field stands where a set header was expected");
        }
        const std::string* text = FieldString(header);
        // This is nullopt when the field is not text, is not a set header, or carries a count that
        // is not a whole number.
        const std::optional<std::size_t> count = text ? FuelModelSetHeaderCount(*text) : std::nullopt;
        if (!count)
            RaiseError(err::BadFileFormat, place + ": a set header \"[FuelModelSet:<name>,Count:<n>]\" was expected");
        // The header, with any markers such as "Locked", is copied exactly and not rebuilt.
        out += RecordLine({header});
        for (std::size_t m = 0; m < *count; ++m) {
            Record record;
            // Fields stream across lines, so a model counts as 17 fields wherever its line breaks
            // fall.
            for (int i = 0; i < FuelModelRecordFieldCount; ++i) {
                if (!fields.HasNext())
                    RaiseError(err::InputPastEndOfFile,
                               fields.NextPlace() + ": the file ends inside the models of the set at " + place);
                RecordField field = fields.Next();
                const std::string* fieldText = FieldString(field);
                // A header or end field inside a model means the header announced more models than
                // follow it.
                if (fieldText && (IsFuelModelSetHeader(*fieldText) || *fieldText == FuelModelSetEndField))
                    RaiseError(err::BadFileFormat, fields.Place() + ": the set at " + place + " announces " +
                                                       std::to_string(*count) + " models but has fewer");
                record.push_back(std::move(field));
            }
            Correct(record);
            out += RecordLine(record);
        }
    }
    // The end line is always written, even when the input ended without one.
    out += RecordLine({std::string(FuelModelSetEndField)});
    return out;
}

}  // namespace

// With an error code, an error while checking either path counts as the path not existing. That
// means the marker check falls through, and the user-file check returns.
void CorrectCustomFuelModels(const std::filesystem::path& programFolder, const std::string& correctedAt) {
    std::error_code ec;
    const std::filesystem::path marker = programFolder / CustomCorrectionMarkerFileName;
    const std::filesystem::path user = programFolder / UserFuelModelFileName;
    if (std::filesystem::exists(marker, ec)) return;
    if (!std::filesystem::exists(user, ec)) return;

    // The text is finished before any write, so a raised error leaves both the user file and the
    // marker absent or unchanged.
    const std::string corrected = CorrectedText(user);

    // The user's file is replaced only by a whole corrected copy.
    ReplaceTextFile(user, corrected);

    // The marker is written only after the user file is replaced, so a failed replacement lets the
    // correction run again.
    ReplaceTextFile(marker,
                    RecordLine({"Custom models based on 2005 Models corrected at: " + correctedAt}) +
                        RecordLine({std::string("Deleting this file will cause TMK to run the correction again")}));
}

void CorrectCustomFuelModels(const std::filesystem::path& programFolder) {
    CorrectCustomFuelModels(programFolder, GeneralDateTimeText(std::time(nullptr)));
}

std::string GeneralDateTimeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    // Example: tm_hour 0 gives 12 AM, 12 gives 12 PM, and 17 with 5 minutes and 9 seconds prints
    // "5:05:09 PM".
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, hour12, local.tm_min, local.tm_sec, local.tm_hour < 12 ? "AM" : "PM");
    return text;
}

}  // namespace kv
