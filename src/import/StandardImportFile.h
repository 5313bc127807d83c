#pragma once
// The Standard import file: a header line, the analysis-area record and one
// comma-separated tree record per line. The check pass reads every line
// before anything is written and lists every error with its line number;
// the import pass reads the fields of a file that passed.
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "import/TreeRow.h"

namespace kv {

class TreeSpecies;

struct StandardCheck {
    // A warning that ends the import at once (header or area record).
    std::optional<QString> refusal;
    // One "Line n: ..." text per error, in file order.
    QStringList errors;
    int recordCount = 0;
};

// Raises (InputPastEndOfFile, SubscriptOutOfRange), saying which line or
// field is missing, when the file lacks the header or the area record, or
// the header lacks a field.
StandardCheck CheckStandardFile(const QStringList& lines, const TreeSpecies& species);

// The error list as the report prints it: each error after a line break.
QString StandardErrorList(const QStringList& errors);

struct StandardArea {
    QString name;
    QString organization;
    QString dateTaken;
    double slope = 0;
    QString takenBy;
};

// The import pass's reading of a field: blanks around it and enclosing
// double quotes removed.
QString ImportField(const QString& raw);

// Line 2 of a file that passed the checks; none when its record type is not 1.
std::optional<StandardArea> ReadStandardArea(const QStringList& lines);
// A tree record (line `lineNumber`) of a file that passed the checks; a tree
// number or crown ratio that is not a number raises Type mismatch naming
// the field and its text.
TreeRow ReadStandardTree(const QString& line, int lineNumber, const TreeSpecies& species);

inline const QString NoAreaRecordWarning =
    QStringLiteral("Analysis Area information not found (Record type 1)");

}  // namespace kv
