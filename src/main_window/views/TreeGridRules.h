#pragma once
// The rules the tree-list grid applies to what is typed into its cells, as
// plain functions of the column and the text: which keys a cell takes, what
// typing copies into the same row, and what a finished edit stores. The grid
// view carries them out.
#include <optional>
#include <utility>
#include <vector>

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace kv::treegrid {

// The kind of tree-table field under a cell decides its key filter.
enum class FieldKind { WholeNumber, Decimal, Text };
FieldKind KindOf(QMetaType type);

// A typed character reaches the cell: whole numbers take digits and
// Backspace, decimals also one point (or a point replacing the whole text),
// texts every key.
bool KeyPasses(FieldKind kind, QChar key, const QString& cellText, bool wholeTextSelected);

// A value written into another cell of the same row.
using CellWrite = std::pair<int, QVariant>;

// What each change of the text being edited brings about.
struct TypingOutcome {
    std::optional<QString> replacement;  // the cell's text becomes this (crown ratio above 1)
    std::optional<QString> error;        // shown on the status line as an error
    std::vector<CellWrite> copies;       // the automatic copies into the same row
};
// `autoCopyCanopy`: "Fraction Remaining Proportions: Auto Copy To All From
// Foliage"; `autoCopyDeposits`: "Surface Depositions: Auto Copy To All From Foliage".
TypingOutcome WhileTyping(int column, const QString& text, bool autoCopyCanopy, bool autoCopyDeposits);

// What a finished edit stores, or why it is refused (the cell stays in edit).
struct CommitOutcome {
    bool accepted = true;
    QVariant value;                       // stored in the cell's field (Null for an empty number)
    std::optional<int> deferredMessage;   // 10 canopy fraction above 2, 20 cut or deposition above 1
    std::optional<QString> refusal;       // error shown on the status line
    std::vector<CellWrite> alsoWritten;   // a cut proportion of 0 zeroes the boles left and rotten
};
CommitOutcome Committing(int column, FieldKind kind, const QString& text);

// The information a deferred grid message shows.
QString DeferredMessageText(int message);

// The row of a proportion picker (items 0, 0.05, ...) that stands for a
// cell's value: value x 100 / 5, halves to even; -1 when the list has no
// such row.
int ProportionRow(double value, int itemCount);

// The fields a pick or a rule writes, by column (see TreeGridLayout).
bool IsCanopyFraction(int column);       // the five fractions remaining in the crown
bool IsCutOrDeposition(int column);      // cut, the five depositions, boles left, rotten

}  // namespace kv::treegrid
