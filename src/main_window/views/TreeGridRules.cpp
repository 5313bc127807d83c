/*
 * Stateless rules for typing into and committing tree-grid cells. They decide which keys a field's
 * type accepts and what typing causes at once: crown ratio is clamped, and the first fraction of a
 * group is copied across it. They also turn committed text into a stored value or a refusal. The
 * caller acts on the returned outcome structs, and DeferredMessageText turns a deferred message
 * number from Committing into text. Column groups are defined by position in the layout.
 */
#include "main_window/views/TreeGridRules.h"

#include "common/Numbers.h"
#include "main_window/views/TreeGridLayout.h"
#include "window_conventions/NumberKeys.h"

namespace kv::treegrid {

namespace {

double Leading(const QString& text) { return LeadingValue(text.toStdString()); }
std::optional<double> Strict(const QString& text) { return TryStrictValue(text.toStdString()); }

// The canopy group is columns 12–16 (foliage to 1000-hr.) and deposition is 18–22, the five
// FuelBed columns after CutProportion; both follow the layout's column order.
constexpr int kCanopyFirst = grid::CanopyNeedlesProportion, kCanopyLast = grid::CanopyNeedlesProportion + 4;
constexpr int kDepositionFirst = grid::CutProportion + 1, kDepositionLast = grid::CutProportion + 5;

}  // namespace

// Short and unsigned integers count as whole numbers; every other type, bool and dates included,
// is Text.
FieldKind KindOf(QMetaType type) {
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return FieldKind::WholeNumber;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldKind::Decimal;
    default:
        return FieldKind::Text;
    }
}

bool KeyPasses(FieldKind kind, QChar key, const QString& cellText, bool wholeTextSelected) {
    switch (kind) {
    case FieldKind::WholeNumber:
        return NumberKeyPasses(key, cellText, wholeTextSelected, NumberKeys::Digits);
    case FieldKind::Decimal:
        return NumberKeyPasses(key, cellText, wholeTextSelected, NumberKeys::Decimal);
    case FieldKind::Text:
        break;
    }
    // Text fields accept any key.
    return true;
}

bool IsCanopyFraction(int column) { return column >= kCanopyFirst && column <= kCanopyLast; }
bool IsCutOrDeposition(int column) { return column >= grid::CutProportion && column <= grid::RottenProportion; }

TypingOutcome WhileTyping(int column, const QString& text, bool autoCopyCanopy, bool autoCopyDeposits) {
    TypingOutcome outcome;
    // Clamped from the leading number: typing "1.5" gives the replacement "1" along with the
    // error.
    if (column == grid::CrownRatio && Leading(text) > 1) {
        outcome.replacement = QStringLiteral("1");
        outcome.error = QStringLiteral("Proportion can not be greater than 1, set to 1");
    }
    // With auto-copy on, typing 0.5 into foliage adds copies of 0.5 for columns 13–16; unparseable
    // text or a value above 2 copies nothing.
    if (column == grid::CanopyNeedlesProportion && autoCopyCanopy) {
        const std::optional<double> value = Strict(text);
        if (value && *value <= 2)
            for (int c = kCanopyFirst + 1; c <= kCanopyLast; ++c) outcome.copies.push_back({c, *value});
    }
    if (column == kDepositionFirst && autoCopyDeposits) {
        const std::optional<double> value = Strict(text);
        // Deposition copies only values up to 1, the same limit Committing applies to that group.
        if (value && *value <= 1)
            for (int c = kDepositionFirst + 1; c <= kDepositionLast; ++c) outcome.copies.push_back({c, *value});
    }
    return outcome;
}

CommitOutcome Committing(int column, FieldKind kind, const QString& text) {
    CommitOutcome outcome;
    // Text is stored exactly as typed, untrimmed.
    if (kind == FieldKind::Text) {
        outcome.value = text;
        return outcome;
    }
    const QString trimmed = text.trimmed();
    std::optional<double> value;
    if (!trimmed.isEmpty()) {
        value = Strict(trimmed);
        if (!value) {
            outcome.accepted = false;
            outcome.refusal = QString("\"%1\" is not a number; type a number or clear the cell").arg(text);
            return outcome;
        }
    }
    // Canopy fractions may reach 2, while Cut through Rotten are capped at 1.
    if (value && IsCanopyFraction(column) && *value > 2) {
        outcome.accepted = false;
        outcome.deferredMessage = 10;
        return outcome;
    }
    if (value && IsCutOrDeposition(column) && *value > 1) {
        outcome.accepted = false;
        outcome.deferredMessage = 20;
        return outcome;
    }
    // A blank number commits a typed null of the field's kind, which clears the field.
    if (!value) outcome.value = QVariant(kind == FieldKind::WholeNumber ? QMetaType(QMetaType::LongLong)
                                                                         : QMetaType(QMetaType::Double));
    else if (kind == FieldKind::WholeNumber) outcome.value = static_cast<qlonglong>(ToInt32(*value));
    else outcome.value = *value;
    // A cut proportion of 0 (an empty cell counts as 0) leaves no boles and nothing rotten.
    if (column == grid::CutProportion && value.value_or(0) == 0) {
        outcome.alsoWritten.push_back({grid::BolesLeftProportion, 0.0});
        outcome.alsoWritten.push_back({grid::RottenProportion, 0.0});
    }
    return outcome;
}

QString DeferredMessageText(int message) {
    if (message == 10) return QStringLiteral("Proportion can not be greater than 2");
    if (message == 20) return QStringLiteral("Proportion can not be greater than 1");
    return QString();
}

int ProportionRow(double value, int itemCount) {
    // Maps a proportion to a list row in steps of 0.05: 0.35 gives 7, and 0.125 gives 2.5, which
    // rounds half-to-even to 2. A negative position or one at or past itemCount gives -1.
    const double position = RoundHalfEven(value * 100 / 5);
    if (position < 0 || position >= itemCount) return -1;
    return static_cast<int>(position);
}

}  // namespace kv::treegrid
