#pragma once
// The words of a CREATE statement as SQLite keeps it in sqlite_master, read
// far enough to tell what it declares: a table and the items between its
// parentheses (columns and table constraints), an index, or another kind of
// object. Two declarations mean the same when their tokens are equal: letter
// case, white space, comments and the quoting of names do not count.
#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

struct SqlToken {
    enum class Kind { Word, Name, String, Number, Blob, Symbol };
    Kind kind = Kind::Symbol;
    QString text;  // a name without its quotes; a string with them

    // A word or a name, compared without regard to case: "ID", id and [Id]
    // are one name.
    bool IsName() const { return kind == Kind::Word || kind == Kind::Name; }
    // A keyword as written without quotes ("CHECK" in quotes is a name).
    bool IsWord(const char* word) const;
    bool IsSymbol(char symbol) const { return kind == Kind::Symbol && text == QChar(symbol); }
    bool operator==(const SqlToken& other) const;
};
using SqlTokens = QList<SqlToken>;

// The tokens of `sql`; a text SQLite could not read (an open quote or
// comment) ends the last token where the text ends.
SqlTokens TokenizeSql(const QString& sql);
// The tokens written out again, one space between them, for messages.
QString TokensText(const SqlTokens& tokens);

// What a CREATE statement of sqlite_master declares.
struct SqlDeclaration {
    enum class Kind { Table, VirtualTable, Index, Trigger, View, Other };
    Kind kind = Kind::Other;
    QString name;
    // Tables: the items between the parentheses, split at their commas.
    // Indexes: one item, everything from the table's name on.
    QList<SqlTokens> items;
    QString onTable;      // indexes: the table they are on
    QString module;       // virtual tables: the module named after USING
    SqlTokens tail;       // tables: what follows the closing parenthesis
    bool unique = false;  // indexes
};

// Reads a CREATE statement (TEMP and IF NOT EXISTS are let pass).
SqlDeclaration ReadDeclaration(const QString& sql);

}  // namespace kv
