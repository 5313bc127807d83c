#pragma once
// Where the notes of the analysis area live: the Notes field of the project's
// single BoundaryUnit row in the work copy.
#include <functional>
#include <optional>

#include <QSqlDatabase>
#include <QString>

namespace kv {

class NotesStore {
public:
    virtual ~NotesStore() = default;
    // The stored notes; nothing when the field is Null or there is no row.
    virtual std::optional<QString> ReadNotes() = 0;
    // Stores `notes` (an empty text is stored as empty); why it failed, or
    // nothing when they are stored.
    virtual std::optional<QString> WriteNotes(const QString& notes) = 0;
};

// The notes in the BoundaryUnit table of a database connection. The
// connection is asked for at every read and write, so a save that replaces
// the project connection while the editor is open does not strand it.
//
// The store also keeps the notes as it last read or stored them: what the
// window knows of them, as it knows the settings its boxes show, for a new
// work copy made in place of one that cannot be used any more.
class SqlNotesStore : public NotesStore {
public:
    explicit SqlNotesStore(std::function<QSqlDatabase()> connection);
    std::optional<QString> ReadNotes() override;
    std::optional<QString> WriteNotes(const QString& notes) override;

    // The notes as last read or stored; nothing when they were Null or
    // could not be read.
    const std::optional<QString>& KeptNotes() const { return kept_; }

private:
    std::function<QSqlDatabase()> connection_;
    std::optional<QString> kept_;
};

}  // namespace kv
