#include "import/FvsTreeList.h"

#include "common/Numbers.h"

namespace kv {

namespace {

// Columns count from 1, as the layout is written.
struct Columns {
    int first;
    int last;
};
constexpr Columns kTreeNumber{5, 8};
constexpr Columns kSpecies{15, 16};
constexpr Columns kTreeClass{21, 22};
constexpr Columns kLive{31, 38};
constexpr Columns kDead{40, 47};
constexpr Columns kDbh{49, 53};
constexpr Columns kHeight{61, 66};
constexpr Columns kCrownRatio{72, 73};
constexpr Columns kNumbers[] = {kTreeNumber, kTreeClass, kLive, kDead, kDbh, kHeight, kCrownRatio};

QString Slice(const QString& line, int offset, Columns columns) {
    return line.mid(offset + columns.first - 1, columns.last - columns.first + 1);
}

double Number(const QString& line, int offset, Columns columns) {
    return LeadingValue(Slice(line, offset, columns).toStdString());
}

bool IsReadableNumber(const QString& field) {
    const QString text = field.trimmed();
    if (text.isEmpty()) return true;
    if (text.contains('*')) return false;
    return QStringLiteral("+-.0123456789").contains(text[0]);
}

bool IsPassedOver(const QString& line) { return line.isEmpty() || line == QString(8, ' '); }

bool IsTreeLine(const QString& line, int offset) {
    const QString text = line.mid(offset);
    if (text.isEmpty()) return false;
    for (const char* heading : {"--------", " NUMBER", "  TREE", "COMPLETE"})
        if (text.startsWith(QLatin1String(heading), Qt::CaseInsensitive)) return false;
    // The page title repeats inside a long stand.
    if (text.contains("FOREST VEGETATION SIMULATOR", Qt::CaseInsensitive)) return false;
    return text.mid(4, 4) != QString(4, ' ');
}

}  // namespace

bool IsFvsStandHeader(const QString& line) { return line.contains("STAND:", Qt::CaseInsensitive); }

QString FvsStandLabel(const QString& headerLine) {
    const qsizetype stand = headerLine.indexOf("STAND:", 0, Qt::CaseInsensitive);
    const qsizetype year = headerLine.indexOf("YEAR:", 0, Qt::CaseInsensitive);
    // Without "YEAR:" the year part is taken from the line's characters 5 to 10.
    const QString yearText = year >= 0 ? headerLine.mid(year + 5, 6) : headerLine.mid(4, 6);
    return headerLine.mid(stand + 7, 20).trimmed() + "  " + yearText.trimmed();
}

QStringList ScanFvsStands(const QStringList& lines) {
    QStringList labels;
    QString previous;
    for (const QString& line : lines) {
        if (line.isEmpty() || !IsFvsStandHeader(line)) continue;
        const QString label = FvsStandLabel(line);
        if (label.compare(previous, Qt::CaseInsensitive) != 0) {
            labels << label;
            previous = label;
        }
    }
    return labels;
}

FvsStand FindFvsStand(const QStringList& lines, const QString& label) {
    FvsStand stand;
    bool inStand = false;
    int offset = 0;
    for (int index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        if (IsPassedOver(line)) continue;
        if (IsFvsStandHeader(line)) {
            inStand = FvsStandLabel(line).compare(label, Qt::CaseInsensitive) == 0;
            if (inStand) {
                if (stand.headerLine.isEmpty()) stand.headerLine = line;
                offset = line.startsWith(' ') ? 1 : 0;
            }
            continue;
        }
        if (!inStand || !IsTreeLine(line, offset)) continue;
        stand.treeLines.append({index + 1, offset});
        if (!IsReadableFvsTree(line, offset)) stand.unreadableLineNumbers << index + 1;
    }
    return stand;
}

FvsTree ReadFvsTree(const QString& line, int offset) {
    FvsTree tree;
    tree.treeNumber = Number(line, offset, kTreeNumber);
    tree.species = Slice(line, offset, kSpecies);
    tree.treeClass = Number(line, offset, kTreeClass);
    tree.liveTreesPerAcre = RoundHalfAway(Number(line, offset, kLive), 3);
    tree.deadTreesPerAcre = RoundHalfAway(Number(line, offset, kDead), 3);
    tree.dbh = RoundHalfAway(Number(line, offset, kDbh), 1);
    tree.height = RoundHalfAway(Number(line, offset, kHeight), 0);
    tree.crownRatioPercent = Number(line, offset, kCrownRatio);
    return tree;
}

bool IsReadableFvsTree(const QString& line, int offset) {
    for (Columns columns : kNumbers)
        if (!IsReadableNumber(Slice(line, offset, columns))) return false;
    return true;
}

}  // namespace kv
