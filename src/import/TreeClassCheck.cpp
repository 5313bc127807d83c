/*
 * Reads tree classes from query rows as raw QVariants and checks them before use. TreeClassFault
 * checks the stage code first and then the five fractions through CrownFraction.
 * ScenarioClassesFault puts a scenario's classes in database sort order and returns the first
 * class that fails, or the first repeated class number. Each failure carries its message and the
 * icon to show it with.
 */
#include "import/TreeClassCheck.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "common/Numbers.h"

namespace kv {

namespace {

// Null fails, and the stage code is trimmed and compared without regard to case.
bool IsStructStage(const QVariant& stored) {
    if (stored.isNull()) return false;
    const QString stage = stored.toString().trimmed().toUpper();
    return stage == "D" || stage == "CD" || stage == "I" || stage == "S";
}

// Only integer and floating storage types count as numbers; a number stored as text ranks as text
// and is parsed by TryStrictValue in CrownFraction.
bool IsStoredNumber(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
    }
}

// The fractions in the order they are read and checked, as their messages
// name them.
constexpr const char* kFractionWords[] = {"Foliage", "1 Hour", "10 Hour", "100 Hour", "1000 Hour"};

// The order of class numbers as the database sorts them: empty first, then
// numbers by value, then texts; classes of one number keep their order.
int SortRank(const QVariant& number) {
    if (number.isNull()) return 0;
    return IsStoredNumber(number) ? 1 : 2;
}

bool BeforeInClassOrder(const StoredTreeClass* a, const StoredTreeClass* b) {
    const int rankA = SortRank(a->treeclassid);
    const int rankB = SortRank(b->treeclassid);
    if (rankA != rankB) return rankA < rankB;
    // Numbers compare by value, texts compare as texts, and two nulls compare equal, so
    // stable_sort keeps their given order.
    if (rankA == 1) return a->treeclassid.toDouble() < b->treeclassid.toDouble();
    if (rankA == 2) return a->treeclassid.toString() < b->treeclassid.toString();
    return false;
}

}  // namespace

// Reads seven consecutive columns from `first` on, in the order of StoredTreeClassColumns.
StoredTreeClass StoredTreeClassAt(const QSqlQuery& query, int first) {
    StoredTreeClass stored;
    stored.treeclassid = query.value(first);
    stored.StructStage = query.value(first + 1);
    for (int i = 0; i < 5; ++i) stored.fractions[i] = query.value(first + 2 + i);
    return stored;
}

std::optional<double> CrownFraction(const QVariant& stored) {
    if (stored.isNull()) return std::nullopt;
    const std::optional<double> fraction =
        IsStoredNumber(stored) ? std::optional<double>(stored.toDouble())
                               : TryStrictValue(stored.toString().toStdString());
    // 2 passes and 2.5 fails; NaN and infinity fail through isfinite, and text with anything after
    // the number fails in TryStrictValue.
    if (!fraction || !std::isfinite(*fraction) || *fraction < 0 || *fraction > 2) return std::nullopt;
    return fraction;
}

std::optional<ScenarioFailure> TreeClassFault(const QString& setName, const StoredTreeClass& treeClass) {
    const QString at = "Error - Set: " + setName + ", Class: " + treeClass.treeclassid.toString();
    if (!IsStructStage(treeClass.StructStage))
        return ScenarioFailure{at + "\n invalid Stuctual Stage code", MessageIcon::Exclamation};
    for (int i = 0; i < 5; ++i)
        if (!CrownFraction(treeClass.fractions[i]))
            return ScenarioFailure{at + "\n Fraction " + kFractionWords[i] + " must be 0 to 2", MessageIcon::None};
    return std::nullopt;
}

std::optional<ScenarioFailure> ScenarioClassesFault(const QString& setName,
                                                    const std::vector<StoredTreeClass>& classes) {
    if (classes.empty())
        return ScenarioFailure{"Error - Set: " + setName + "\n has no tree class records", MessageIcon::Exclamation};
    std::vector<const StoredTreeClass*> inClassOrder;
    for (const StoredTreeClass& treeClass : classes) inClassOrder.push_back(&treeClass);
    // The sort is stable, so classes with the same number stay in their given order and the first
    // fault reported does not change from run to run.
    std::stable_sort(inClassOrder.begin(), inClassOrder.end(), BeforeInClassOrder);
    QStringList numbers;
    for (const StoredTreeClass* treeClass : inClassOrder) {
        // A class that fails its own checks is reported before any repeat of its number is looked
        // for.
        if (std::optional<ScenarioFailure> fault = TreeClassFault(setName, *treeClass)) return fault;
        // A tree's class number picks one class: two classes of one number
        // would leave it to chance which one a tree gets.
        const QString classNumber = treeClass->treeclassid.toString();
        // Class numbers are compared after passing through LeadingValue and PlainNumberText, not
        // as their raw text.
        const QString number = QString::fromStdString(PlainNumberText(LeadingValue(classNumber.toStdString())));
        if (numbers.contains(number))
            return ScenarioFailure{"Error - Set: " + setName + ", Class: " + classNumber +
                                       "\n Tree Class number used more than once",
                                   MessageIcon::Exclamation};
        numbers << number;
    }
    return std::nullopt;
}

}  // namespace kv
