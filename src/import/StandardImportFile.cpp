#include "import/StandardImportFile.h"

#include "common/KavarinError.h"
#include "common/Numbers.h"
#include "model/TreeSpecies.h"

namespace kv {

namespace {

// Added to the empty-file error and passed as the reason whenever the header lacks one of its
// first three fields.
const QString kHeaderWords = QStringLiteral("a Standard import file begins with the line KV,STD,03.01");

// Field `number` (from 1) of line `lineNumber`; a shorter line raises naming both.
const QString& Field(const QStringList& fields, int number, int lineNumber, const QString& why = QString()) {
    if (number > fields.size())
        RaiseError(err::SubscriptOutOfRange, QString("line %1 has no field %2%3")
                                                 .arg(lineNumber)
                                                 .arg(number)
                                                 .arg(why.isEmpty() ? QString() : ": " + why)
                                                 .toStdString());
    return fields[number - 1];
}

[[noreturn]] void RaiseNoAreaLine() {
    RaiseError(err::InputPastEndOfFile,
               "the file ends after line 1: line 2 must hold the analysis area record (record type 1)");
}

bool IsNumberOrEmpty(const QString& field) {
    // An empty field passes because ImportNumber reads it as 0 in the import pass.
    return field.isEmpty() || TryStrictValue(field.toStdString()).has_value();
}

bool IsCrownClass(const QString& field) {
    // Spaces and case are ignored, so " cd" passes; ReadStandardTree stores the trimmed code in
    // upper case.
    const QString code = field.trimmed().toUpper();
    return code == "D" || code == "CD" || code == "I" || code == "S";
}

// The checked fields of a tree record with their messages, in check order.
struct FieldCheck {
    int field;
    enum Kind { Number, Species, CrownClass } kind;
    const char* message;
};
// Each line's messages follow this table's order, and the fields ascend, which the early break in
// CheckTreeRecord relies on. Fields 1–3 and 8 (tree number, crown ratio) are not checked here, so
// a bad value there only raises TypeMismatch in ReadStandardTree.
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

// The final false is reached only for a kind outside the enum.
bool Passes(const FieldCheck& check, const QString& field, const TreeSpecies& species) {
    switch (check.kind) {
    case FieldCheck::Number: return IsNumberOrEmpty(field);
    // The species is looked up with the raw field text, untrimmed and with any quotes still in
    // place.
    case FieldCheck::Species: return species.Item(field.toStdString()) != nullptr;
    case FieldCheck::CrownClass: return IsCrownClass(field);
    }
    return false;
}

// A record with too few fields has only the checks of the fields it holds.
void CheckTreeRecord(const QStringList& fields, int lineNumber, const TreeSpecies& species,
                     QStringList& errors) {
    const QString line = "Line " + QString::number(lineNumber);
    // A wrong count is listed, but the fields that are present are still checked. With 10 fields,
    // for example, the checks for fields 4, 5, 6, 7, 9 and 10 run and the loop stops at field 11.
    // A line with more than 24 fields gets the count error and every check.
    if (fields.size() != 24) errors << line + ": Incorrect number of data fields for record type 2";
    // QStringList::value gives an empty text for a missing index, so even a one-field line builds
    // "Line n, Plot , Tree ".
    const QString where = line + ", Plot " + fields.value(1) + ", Tree " + fields.value(2);
    for (const FieldCheck& check : kTreeChecks) {
        if (check.field > fields.size()) break;
        if (!Passes(check, fields[check.field - 1], species)) errors << where + check.message;
    }
}

// A number field of a tree record, or 0 when it is empty; `words` name it
// when it is no number.
double ImportNumber(const QString& field, int number, const QString& words) {
    // Empty reads as 0, matching the check pass, which accepts empty number fields.
    if (field.isEmpty()) return 0;
    if (const std::optional<double> value = TryStrictValue(field.toStdString())) return *value;
    // The message quotes at most the first 40 characters of the field.
    RaiseError(err::TypeMismatch,
               QString("field %1 (%2) \"%3\" is not a number").arg(number).arg(words, field.left(40)).toStdString());
}

}  // namespace

StandardCheck CheckStandardFile(const QStringList& lines, const TreeSpecies& species) {
    StandardCheck result;
    if (lines.isEmpty()) RaiseError(err::InputPastEndOfFile, ("the file is empty: " + kHeaderWords).toStdString());
    const QStringList header = lines[0].split(',');
    // Header fields are not trimmed, so "KV ,STD,03.01" is refused as not a version 3 file.
    if (Field(header, 1, 1, kHeaderWords).compare("KV", Qt::CaseInsensitive) != 0) {
        result.refusal = "The file is not a valid Kavarin Version 3 import file";
        return result;
    }
    if (Field(header, 2, 1, kHeaderWords).compare("STD", Qt::CaseInsensitive) != 0) {
        result.refusal = "The import file is not a Standard Import type";
        return result;
    }
    if (Field(header, 3, 1, kHeaderWords).compare("03.01", Qt::CaseInsensitive) != 0) {
        result.refusal = "The file is not of the correct Kavarin Version 3 format version of 03.01";
        return result;
    }

    if (lines.size() < 2) RaiseNoAreaLine();
    const QStringList area = lines[1].split(',');
    // A wrong field count is only listed here; the record type is checked next.
    if (area.size() != 6) result.errors << "Line 2: Incorrect number of data fields for record type 1";
    // The record type must be exactly "1", untrimmed and unquoted. A refusal clears any count
    // error listed just above, so the refusal stands alone.
    if (area.first() != "1") {
        result.refusal = NoAreaRecordWarning;
        result.errors.clear();
        return result;
    }
    // A short record is listed above; its slope is checked where it has one.
    if (area.size() >= 5 && !IsNumberOrEmpty(area[4])) result.errors << "Line 2: Record Type 1 - Slope  not numeric";

    // Every line from the third on counts as a record, blank ones included. A blank line splits
    // into one empty field, so it gets only the count error, because the first check is for field
    // 4. `index + 1` is the line number counted from 1.
    for (int index = 2; index < lines.size(); ++index) {
        ++result.recordCount;
        CheckTreeRecord(lines[index].split(','), index + 1, species, result.errors);
    }
    return result;
}

// An empty list gives an empty text, and any other list begins with a line break.
QString StandardErrorList(const QStringList& errors) {
    QString list;
    for (const QString& error : errors) list += '\n' + error;
    return list;
}

QString ImportField(const QString& raw) {
    QString field = raw.trimmed();
    // Quotes are removed only when a pair encloses the whole field after trimming: ` "a b" `
    // becomes `a b`. A lone `"` is kept, and text inside the quotes is not trimmed again.
    if (field.size() >= 2 && field.startsWith('"') && field.endsWith('"')) field = field.mid(1, field.size() - 2);
    return field;
}

std::optional<StandardArea> ReadStandardArea(const QStringList& lines) {
    if (lines.size() < 2) RaiseNoAreaLine();
    QStringList fields = lines[1].split(',');
    for (QString& field : fields) field = ImportField(field);
    // Fields are cleaned before the type test, so a quoted "1" counts as type 1 here.
    if (fields.first() != "1") return std::nullopt;
    StandardArea area;
    area.name = Field(fields, 2, 2);
    area.organization = Field(fields, 3, 2);
    area.dateTaken = Field(fields, 4, 2);
    area.slope = ImportNumber(Field(fields, 5, 2), 5, "the slope");
    area.takenBy = Field(fields, 6, 2);
    return area;
}

TreeRow ReadStandardTree(const QString& line, int lineNumber, const TreeSpecies& species) {
    QStringList fields = line.split(',');
    for (QString& field : fields) field = ImportField(field);
    auto text = [&](int n) { return Field(fields, n, lineNumber); };
    auto number = [&](int n, const QString& words) { return ImportNumber(text(n), n, words); };
    TreeRow row;
    row.PlotID = text(2);
    row.TreeNum = number(3, "the tree number");
    row.DBH = number(4, "the DBH");
    // The code is stored in upper case, but the catalogue lookup uses the text as read, and
    // SpeciesText stays empty when no species is found.
    row.SpeciesCode = text(5).toUpper();
    if (const Species* found = species.Item(text(5).toStdString()))
        row.SpeciesText = QString::fromStdString(found->SpeciesName);
    // CrownDia is always set here, and an empty field gives 0, so AppendTreeRow always writes the
    // CrownDia column for these rows.
    row.Height = number(6, "the height");
    row.CrownDia = number(7, "the crown diameter");
    row.CrownRatio = number(8, "the crown ratio");
    row.TreesPerAcre = number(9, "the trees per acre");
    row.TreeClass = number(10, "the tree class");
    row.CrownClass = text(11).toUpper();
    // The words follow the order of the Canopy and FuelBed arrays: canopy in fields 12–16, the cut
    // proportion in 17 and the fuel bed in 18–22.
    constexpr const char* kClassWords[] = {"needles", "1 hour", "10 hour", "100 hour", "1000 hour"};
    for (int i = 0; i < 5; ++i)
        row.Canopy[i] = number(12 + i, QString("the canopy %1 proportion").arg(kClassWords[i]));
    row.CutProportion = number(17, "the cut proportion");
    for (int i = 0; i < 5; ++i)
        row.FuelBed[i] = number(18 + i, QString("the fuel bed %1 proportion").arg(kClassWords[i]));
    row.BolesLeftProportion = number(23, "the boles left proportion");
    row.RottenProportion = number(24, "the rotten proportion");
    return row;
}

}  // namespace kv
