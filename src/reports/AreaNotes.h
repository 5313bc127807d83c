#pragma once
// The analysis area's notes as the fuel loading reports print them: the
// Notes field of the project's single BoundaryUnit row.
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace kv {

// The notes; none when the field is empty (Null). Raises KavarinError when
// the table cannot be read or holds no row.
std::optional<QString> ReadAreaNotes(QSqlDatabase workCopy);

}  // namespace kv
