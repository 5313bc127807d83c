/*
 * Splits SQL text into tokens grouped as SQLite groups them, dropping white space and comments,
 * and reads a CREATE statement from the front far enough to know its kind, name and items.
 * TokenizeSql produces the list, and ReadDeclaration walks it with a TokenReader, a single cursor
 * over that list. ParenthesisedItems cuts a table's parenthesised body at its top-level commas.
 * TokensText writes tokens back as text for messages, quoting names again when they would not read
 * as plain words.
 */
#include "project/SqlTokens.h"

namespace kv {

namespace {

// Any character beyond ASCII may begin or continue a name; digits and '$' may only continue one.
bool StartsName(QChar c) { return c.isLetter() || c == '_' || c.unicode() > 0x7f; }
bool InName(QChar c) { return StartsName(c) || c.isDigit() || c == '$'; }

// The end of a quoted text starting at `from` (its opening quote), where a
// doubled closing quote stands for one; the text's end when none closes it.
qsizetype QuotedEnd(const QString& sql, qsizetype from, QChar close) {
    // Example: for 'a''b' starting at 0, the doubled quote at 2 and 3 jumps to 4, the quote at 5
    // closes, and 6 is returned. A bracket never doubles: the first ']' ends the name.
    qsizetype at = from + 1;
    while (at < sql.size()) {
        if (sql[at] == close) {
            if (close != ']' && at + 1 < sql.size() && sql[at + 1] == close) {
                at += 2;
                continue;
            }
            return at + 1;
        }
        ++at;
    }
    return sql.size();
}

QString Unquoted(const QString& quoted, QChar close) {
    // An unclosed quote has no closing character, so nothing is chopped; `"a""b"` becomes a"b.
    QString inner = quoted.mid(1);
    if (inner.endsWith(close)) inner.chop(1);
    if (close != ']') inner.replace(QString(2, close), QString(close));
    return inner;
}

}  // namespace

bool SqlToken::IsWord(const char* word) const {
    // Only an unquoted word matches, so a quoted "CHECK" never counts as the keyword.
    return kind == Kind::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool SqlToken::operator==(const SqlToken& other) const {
    // A word and a quoted name match regardless of quoting and case, so id equals "ID"; strings
    // keep their case.
    if (IsName() && other.IsName()) return text.compare(other.text, Qt::CaseInsensitive) == 0;
    if (kind != other.kind) return false;
    // A number or a blob is the same whatever the case of its letters.
    const bool anyCase = kind == Kind::Number || kind == Kind::Blob;
    return text.compare(other.text, anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

SqlTokens TokenizeSql(const QString& sql) {
    SqlTokens tokens;
    qsizetype at = 0;
    const qsizetype size = sql.size();
    while (at < size) {
        const QChar c = sql[at];
        const QChar next = at + 1 < size ? sql[at + 1] : QChar();
        if (c.isSpace()) {
            ++at;
        } else if (c == '-' && next == '-') {
            while (at < size && sql[at] != '\n') ++at;
        } else if (c == '/' && next == '*') {
            // An unclosed block comment swallows the rest of the text.
            const qsizetype end = sql.indexOf("*/", at + 2);
            at = end < 0 ? size : end + 2;
        } else if (c == '\'') {
            const qsizetype end = QuotedEnd(sql, at, '\'');
            // A string token keeps its quotes, so 'a' and "a" stay different tokens.
            tokens.append({SqlToken::Kind::String, sql.mid(at, end - at)});
            at = end;
        } else if ((c == 'x' || c == 'X') && next == '\'') {
            // The quote after the x opens the blob; the token's text includes the x.
            const qsizetype end = QuotedEnd(sql, at + 1, '\'');
            tokens.append({SqlToken::Kind::Blob, sql.mid(at, end - at)});
            at = end;
        } else if (c == '"' || c == '`' || c == '[') {
            const QChar close = c == '[' ? QChar(']') : c;
            const qsizetype end = QuotedEnd(sql, at, close);
            tokens.append({SqlToken::Kind::Name, Unquoted(sql.mid(at, end - at), close)});
            at = end;
        } else if (StartsName(c)) {
            qsizetype end = at + 1;
            while (end < size && InName(sql[end])) ++end;
            tokens.append({SqlToken::Kind::Word, sql.mid(at, end - at)});
            at = end;
        } else if (c.isDigit() || (c == '.' && next.isDigit())) {
            qsizetype end = at + 1;
            // Letters and '_' are taken in as well, so 0x1F or 12abc stay one token; a sign counts
            // only straight after e or E, so 1.5e-3 is one token. Index i is always past `at`, so
            // i - 1 is in range.
            auto inNumber = [&](qsizetype i) {
                const QChar d = sql[i];
                const bool exponentSign = (d == '+' || d == '-') && (sql[i - 1] == 'e' || sql[i - 1] == 'E');
                return d.isLetterOrNumber() || d == '.' || d == '_' || exponentSign;
            };
            while (end < size && inNumber(end)) ++end;
            tokens.append({SqlToken::Kind::Number, sql.mid(at, end - at)});
            at = end;
        } else {
            // Operators of two characters stay one token.
            const QString pair = sql.mid(at, 2);
            const bool twoCharacters =
                pair == "<>" || pair == "<=" || pair == ">=" || pair == "!=" || pair == "==" || pair == "||" ||
                pair == "<<" || pair == ">>" || pair == "->";
            // Any other character, including one SQLite would refuse, becomes a one-character
            // symbol.
            tokens.append({SqlToken::Kind::Symbol, twoCharacters ? pair : QString(c)});
            at += twoCharacters ? 2 : 1;
        }
    }
    return tokens;
}

QString TokensText(const SqlTokens& tokens) {
    QStringList words;
    for (const SqlToken& token : tokens) {
        if (token.kind != SqlToken::Kind::Name) {
            words << token.text;
            continue;
        }
        // A name that is no plain word keeps its quotes.
        bool plain = !token.text.isEmpty() && StartsName(token.text[0]);
        for (QChar c : token.text) plain = plain && InName(c);
        // A name with a space or a leading digit is quoted, and each quote inside it doubled.
        words << (plain ? token.text : '"' + QString(token.text).replace('"', "\"\"") + '"');
    }
    QString text = words.join(' ');
    // Example: CREATE TABLE t ( a , b ) becomes CREATE TABLE t(a, b).
    text.replace(" (", "(").replace("( ", "(").replace(" )", ")").replace(" ,", ",");
    return text;
}

namespace {

// Reads tokens from the front, one at a time.
class TokenReader {
public:
    // Only a reference to the tokens is held; the list must outlive the reader.
    explicit TokenReader(const SqlTokens& tokens) : tokens_(tokens) {}
    bool AtEnd() const { return at_ >= tokens_.size(); }
    const SqlToken& Peek() const {
        // Past the end a default token is returned: a symbol with empty text that matches no word
        // or symbol, so callers need no bounds checks.
        static const SqlToken none;
        return AtEnd() ? none : tokens_[at_];
    }
    bool Take(const char* word) {
        if (!Peek().IsWord(word)) return false;
        ++at_;
        return true;
    }
    SqlToken Next() { return AtEnd() ? SqlToken{} : tokens_[at_++]; }
    qsizetype Position() const { return at_; }
    SqlTokens From(qsizetype position) const { return tokens_.mid(position); }

    // A name with its schema ("main"."x") read as the name alone.
    QString Name() {
        // "main"."x" gives x; past the end the name is empty.
        QString name = Next().text;
        if (Peek().IsSymbol('.')) {
            Next();
            name = Next().text;
        }
        return name;
    }
    void SkipIfNotExists() {
        if (Peek().IsWord("IF")) {
            Next();
            Take("NOT");
            Take("EXISTS");
        }
    }

private:
    const SqlTokens& tokens_;
    qsizetype at_ = 0;
};

// The items between the parenthesis at `open` and the one that closes it,
// split at the commas between them; `close` is set past the closing one.
QList<SqlTokens> ParenthesisedItems(const SqlTokens& tokens, qsizetype open, qsizetype& close) {
    // The outer parentheses are left out of the items, while nested ones stay inside them.
    // Example: ( a INT , CHECK ( x , y ) ) gives [a INT] and [CHECK ( x , y )]. Without a closing
    // parenthesis the last item ends where the tokens end.
    QList<SqlTokens> items;
    SqlTokens item;
    int depth = 0;
    for (qsizetype at = open; at < tokens.size(); ++at) {
        const SqlToken& token = tokens[at];
        if (token.IsSymbol('(')) {
            if (depth++ == 0) continue;
        } else if (token.IsSymbol(')')) {
            if (--depth == 0) {
                items.append(item);
                close = at + 1;
                return items;
            }
        } else if (token.IsSymbol(',') && depth == 1) {
            items.append(item);
            item.clear();
            continue;
        }
        item.append(token);
    }
    items.append(item);
    close = tokens.size();
    return items;
}

}  // namespace

SqlDeclaration ReadDeclaration(const QString& sql) {
    const SqlTokens tokens = TokenizeSql(sql);
    TokenReader reader(tokens);
    SqlDeclaration declaration;
    // Each recognised form returns on its own branch; text that matches none of them keeps kind
    // Other.
    if (!reader.Take("CREATE")) return declaration;
    if (!reader.Take("TEMP")) reader.Take("TEMPORARY");
    if (reader.Take("VIRTUAL")) {
        if (!reader.Take("TABLE")) return declaration;
        declaration.kind = SqlDeclaration::Kind::VirtualTable;
        reader.SkipIfNotExists();
        declaration.name = reader.Name();
        if (reader.Take("USING")) declaration.module = reader.Next().text;
        return declaration;
    }
    if (reader.Take("TABLE")) {
        declaration.kind = SqlDeclaration::Kind::Table;
        reader.SkipIfNotExists();
        declaration.name = reader.Name();
        qsizetype close = tokens.size();
        if (reader.Peek().IsSymbol('('))
            declaration.items = ParenthesisedItems(tokens, reader.Position(), close);
        else
            close = reader.Position();  // a table made AS SELECT: its rest is its tail
        declaration.tail = tokens.mid(close);
        return declaration;
    }
    declaration.unique = reader.Take("UNIQUE");
    if (reader.Take("INDEX")) {
        declaration.kind = SqlDeclaration::Kind::Index;
        reader.SkipIfNotExists();
        declaration.name = reader.Name();
        // The position is taken before ON, so the single item holds ON, the table, the column list
        // and any WHERE.
        const qsizetype rest = reader.Position();
        if (reader.Take("ON")) declaration.onTable = reader.Name();
        declaration.items = {reader.From(rest)};
        return declaration;
    }
    // UNIQUE followed by anything but INDEX is left as Other.
    if (declaration.unique) return declaration;
    if (reader.Take("TRIGGER")) declaration.kind = SqlDeclaration::Kind::Trigger;
    else if (reader.Take("VIEW")) declaration.kind = SqlDeclaration::Kind::View;
    else return declaration;
    reader.SkipIfNotExists();
    declaration.name = reader.Name();
    return declaration;
}

}  // namespace kv
