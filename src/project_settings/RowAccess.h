#pragma once
// Reading and writing the single settings row of a project table, and moving
// text between that row and the window's boxes and lists.
#include <optional>
#include <utility>
#include <vector>

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class QComboBox;
class QLineEdit;
class QObject;

namespace kv::settings {

// Column values in the order they are written.
using RowValues = std::vector<std::pair<QString, QVariant>>;

// The first row of `table` (by ID); none when the table has no row.
// Raises when the table cannot be read.
std::optional<QSqlRecord> FirstRow(QSqlDatabase db, const QString& table);

// Updates the first row of `table`, or adds one when there is none.
// Raises, naming the table, when the database refuses the write.
void WriteFirstRow(QSqlDatabase db, const QString& table, const RowValues& values);

// Values of a loaded row. Column names are matched without regard to case.
bool Has(const QSqlRecord& row, const QString& column);
bool IsNull(const QSqlRecord& row, const QString& column);  // a missing column too
// The value as text: a number in plain decimal form, a text as stored.
// Raises, naming the table and column, when the value is Null or missing.
QString RequiredText(const QSqlRecord& row, const QString& table, const QString& column);
// As RequiredText; an empty text for a Null.
QString TextOrEmpty(const QSqlRecord& row, const QString& table, const QString& column);
// The value as a number; raises when it is Null, missing or not a number.
double RequiredNumber(const QSqlRecord& row, const QString& table, const QString& column);

// The number a box's text holds, for a column that takes a number; raises
// "<what> (<control>) does not hold a number" so that nothing is written.
double BoxNumber(const QString& text, const QString& what, const QObject* control);
// The number read from the start of the text, 0 when there is none.
double LeadingNumber(const QString& text);

// A combo box's text: editable boxes take any text, list-only boxes select
// the entry of that text and raise, naming the control, when there is none.
void SetComboText(QComboBox* box, const QString& text);
// Selects a list position; raises, naming the control and the column, when
// the position lies outside the list.
void SetPosition(QComboBox* box, double position, const QString& column);

QString Tag(const QObject* control);
void SetTag(QObject* control, const QString& tag);

// Plain decimal text of a number: 5 gives "5", 0.3 gives "0.3".
QString PlainText(double value);

}  // namespace kv::settings
