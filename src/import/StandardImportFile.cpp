#include "import/StandardImportFile.h"

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "model/TreeSpecies.h"

namespace kv {

namespace {

const QString& Field(const QStringList& fields, int number) {
    if (number > fields.size()) RaiseError(err::SubscriptOutOfRange, "Subscript out of range");
    return fields[number - 1];
}

bool IsNumberOrEmpty(const QString& field) {
    return field.isEmpty() || TryStrictValue(field.toStdString()).has_value();
}

bool IsCrownClass(const QString& field) {
    const QString code = field.trimmed().toUpper();
    return code == "D" || code == "CD" || code == "I" || code == "S";
}

// The checked fields of a tree record with their messages, in check order.
struct FieldCheck {
    int field;
    enum Kind { Number, Species, CrownClass } kind;
    const char* message;
};
constexpr FieldCheck kTreeChecks[] = {
    {4, FieldCheck::Number, ": Record Type 2 - DBH  not numeric"},
    {5, FieldCheck::Species, ": Record Type 2 - Invalid Species Code"},
    {6, FieldCheck::Number, ": Record Type 2 - Height  not numeric"},
    {7, FieldCheck::Number, ": Record Type 2 - Crown Diameter not numeric"},
    {9, FieldCheck::Number, ": Record Type 2 - Trees per Acre  not numeric"},
    {10, FieldCheck::Number, ": Record Type 2 - Tree Class not numeric"},
    {11, FieldCheck::CrownClass, ": Record Type 2 - Crown Class must be  D, CD , I, or S"},
    {12, FieldCheck::Number, ": Record Type 2 - Canopy Needles Proportion not numeric"},
    {13, FieldCheck::Number, ": Record Type 2 - Canopy 1 Hour Proportion not numeric"},
    {14, FieldCheck::Number, ": Record Type 2 - Canopy 10 Hour Proportion not numeric"},
    {15, FieldCheck::Number, ": Record Type 2 - Canopy 100 Hour Proportion not numeric"},
    {16, FieldCheck::Number, ": Record Type 2 - Canopy 1000 Hour Proportion not numeric"},
    {17, FieldCheck::Number, ": Record Type 2 - Cut Proportion not numeric"},
    {18, FieldCheck::Number, ": Record Type 2 - Fuel Bed Needles Proportion not numeric"},
    {19, FieldCheck::Number, ": Record Type 2 - Fuel Bed 1 Hour Proportion not numeric"},
    {20, FieldCheck::Number, ": Record Type 2 - Fuel Bed 10 Hour Proportion not numeric"},
    {21, FieldCheck::Number, ": Record Type 2 - Fuel Bed 100 Hour Proportion not numeric"},
    {22, FieldCheck::Number, ": Record Type 2 - Fuel Bed 1000 Hour Proportion not numeric"},
    {23, FieldCheck::Number, ": Record Type 2 - Boles Left Proportion not numeric"},
    {24, FieldCheck::Number, ": Record Type 2 - Rotten Proportion not numeric"},
};

bool Passes(const FieldCheck& check, const QString& field, const TreeSpecies& species) {
    switch (check.kind) {
    case FieldCheck::Number: return IsNumberOrEmpty(field);
    case FieldCheck::Species: return species.Item(field.toStdString()) != nullptr;
    case FieldCheck::CrownClass: return IsCrownClass(field);
    }
    return false;
}

// A record with too few fields has only the checks of the fields it holds.
void CheckTreeRecord(const QStringList& fields, int lineNumber, const TreeSpecies& species,
                     QStringList& errors) {
    const QString line = "Line " + QString::number(lineNumber);
    if (fields.size() != 24) errors << line + ": Incorrect number of data fields for record type 2";
    const QString where = line + ", Plot " + fields.value(1) + ", Tree " + fields.value(2);
    for (const FieldCheck& check : kTreeChecks) {
        if (check.field > fields.size()) break;
        if (!Passes(check, fields[check.field - 1], species)) errors << where + check.message;
    }
}

double ImportNumber(const QString& field) {
    if (field.isEmpty()) return 0;
    return StrictValue(field.toStdString());
}

}  // namespace

StandardCheck CheckStandardFile(const QStringList& lines, const TreeSpecies& species) {
    StandardCheck result;
    if (lines.isEmpty()) RaiseError(err::InputPastEndOfFile, "Input past end of file");
    const QStringList header = lines[0].split(',');
    if (Field(header, 1).compare("KV", Qt::CaseInsensitive) != 0) {
        result.refusal = "The file is not a valid Kavarin Version 3 import file";
        return result;
    }
    if (Field(header, 2).compare("STD", Qt::CaseInsensitive) != 0) {
        result.refusal = "The import file is not a Standard Import type";
        return result;
    }
    if (Field(header, 3).compare("03.01", Qt::CaseInsensitive) != 0) {
        result.refusal = "The file is not of the correct Kavarin Version 3 format version of 03.01";
        return result;
    }

    if (lines.size() < 2) RaiseError(err::InputPastEndOfFile, "Input past end of file");
    const QStringList area = lines[1].split(',');
    if (area.size() != 6) result.errors << "Line 2: Incorrect number of data fields for record type 1";
    if (Field(area, 1) != "1") {
        result.refusal = NoAreaRecordWarning;
        result.errors.clear();
        return result;
    }
    if (!IsNumberOrEmpty(Field(area, 5))) result.errors << "Line 2: Record Type 1 - Slope  not numeric";

    for (int index = 2; index < lines.size(); ++index) {
        ++result.recordCount;
        CheckTreeRecord(lines[index].split(','), index + 1, species, result.errors);
    }
    return result;
}

QString StandardErrorList(const QStringList& errors) {
    QString list;
    for (const QString& error : errors) list += '\n' + error;
    return list;
}

QString ImportField(const QString& raw) {
    QString field = raw.trimmed();
    if (field.size() >= 2 && field.startsWith('"') && field.endsWith('"')) field = field.mid(1, field.size() - 2);
    return field;
}

std::optional<StandardArea> ReadStandardArea(const QStringList& lines) {
    if (lines.size() < 2) RaiseError(err::InputPastEndOfFile, "Input past end of file");
    QStringList fields = lines[1].split(',');
    for (QString& field : fields) field = ImportField(field);
    if (Field(fields, 1) != "1") return std::nullopt;
    StandardArea area;
    area.name = Field(fields, 2);
    area.organization = Field(fields, 3);
    area.dateTaken = Field(fields, 4);
    area.slope = ImportNumber(Field(fields, 5));
    area.takenBy = Field(fields, 6);
    return area;
}

TreeRow ReadStandardTree(const QString& line, const TreeSpecies& species) {
    QStringList fields = line.split(',');
    for (QString& field : fields) field = ImportField(field);
    auto number = [&](int n) { return ImportNumber(Field(fields, n)); };
    TreeRow row;
    row.PlotID = Field(fields, 2);
    row.TreeNum = number(3);
    row.DBH = number(4);
    row.SpeciesCode = Field(fields, 5).toUpper();
    if (const Species* found = species.Item(Field(fields, 5).toStdString()))
        row.SpeciesText = QString::fromStdString(found->SpeciesName);
    row.Height = number(6);
    row.CrownDia = number(7);
    row.CrownRatio = number(8);
    row.TreesPerAcre = number(9);
    row.TreeClass = number(10);
    row.CrownClass = Field(fields, 11).toUpper();
    for (int i = 0; i < 5; ++i) row.Canopy[i] = number(12 + i);
    row.CutProportion = number(17);
    for (int i = 0; i < 5; ++i) row.FuelBed[i] = number(18 + i);
    row.BolesLeftProportion = number(23);
    row.RottenProportion = number(24);
    return row;
}

}  // namespace kv
