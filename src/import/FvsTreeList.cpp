#include "import/FvsTreeList.h"

#include <QRegularExpression>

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
struct NumberColumn {
    Columns columns;
    const char* words;
};
constexpr NumberColumn kNumbers[] = {{kTreeNumber, "tree number"},   {kTreeClass, "tree class"},
                                     {kLive, "live trees per acre"}, {kDead, "dead trees per acre"},
                                     {kDbh, "DBH"},                  {kHeight, "height"},
                                     {kCrownRatio, "crown ratio"}};

QString Slice(const QString& line, int offset, Columns columns) {
    return line.mid(offset + columns.first - 1, columns.last - columns.first + 1);
}

double Number(const QString& line, int offset, Columns columns) {
    return LeadingValue(Slice(line, offset, columns).toStdString());
}

// A value column holds a number or nothing. FVS prints asterisks for a value
// too wide for its column; anything else that is not wholly a number (a
// shifted line, "1.2.3", a number beyond the range of a double) would be
// imported as a wrong number.
bool IsReadableNumber(const QString& field) {
    const QString text = field.trimmed();
    return text.isEmpty() || TryStrictValue(text.toStdString()).has_value();
}

// Blank lines of any length (FVS pads some with a few blanks) hold no tree.
bool IsPassedOver(const QString& line) { return line.trimmed().isEmpty(); }

bool IsPageTitle(const QString& line) { return line.contains("FOREST VEGETATION SIMULATOR", Qt::CaseInsensitive); }

// "05-09-2013  16:01:13" on a page title, as "05-09-2013 16:01:13".
QString RunTime(const QString& title) {
    static const QRegularExpression pattern("(\\d{2}-\\d{2}-\\d{4})\\s+(\\d{1,2}:\\d{2}:\\d{2})");
    const QRegularExpressionMatch match = pattern.match(title);
    return match.hasMatch() ? match.captured(1) + ' ' + match.captured(2) : QString();
}

bool IsTreeLine(const QString& line, int offset) {
    const QString text = line.mid(offset);
    if (text.isEmpty()) return false;
    for (const char* heading : {"--------", " NUMBER", "  TREE", "COMPLETE"})
        if (text.startsWith(QLatin1String(heading), Qt::CaseInsensitive)) return false;
    // The page title repeats inside a long stand.
    if (IsPageTitle(text)) return false;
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

std::optional<int> FvsPageNumber(const QString& headerLine) {
    static const QRegularExpression pattern("PAGE:\\s*(\\d+)", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(headerLine);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

QList<FvsStand> ReadFvsStands(const QStringList& lines) {
    struct Entry {
        FvsStand stand;
        QString runTime;
    };
    QList<Entry> entries;
    QString title;  // the page title since the last header
    QString pageRunTime;  // the run time above the header before this one
    std::optional<int> page;
    int offset = 0;
    for (int index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        if (IsPassedOver(line)) continue;
        if (IsFvsStandHeader(line)) {
            const QString label = FvsStandLabel(line);
            const std::optional<int> thisPage = FvsPageNumber(line);
            const QString runTime = RunTime(title);
            // The next page of the table before it, or the same header
            // repeated; page 1 again, or another stand, starts an entry.
            // Where a page number is missing (a header cut short), the
            // run's date and time on the page title tell a run appended
            // later from the next page of the same run.
            bool continues = !entries.isEmpty() && entries.last().stand.label.compare(label, Qt::CaseInsensitive) == 0;
            if (continues && page && thisPage) continues = *thisPage > *page;
            else if (continues) continues = runTime.isEmpty() || pageRunTime.isEmpty() || runTime == pageRunTime;
            if (!continues) entries.append({FvsStand{label, line, {}, {}}, runTime});
            if (!runTime.isEmpty()) pageRunTime = runTime;
            page = thisPage;
            offset = line.startsWith(' ') ? 1 : 0;
            title.clear();
            continue;
        }
        if (IsPageTitle(line)) title = line;
        if (entries.isEmpty() || !IsTreeLine(line, offset)) continue;
        FvsStand& stand = entries.last().stand;
        stand.treeLines.append({index + 1, offset});
        if (const std::optional<QString> fault = UnreadableFvsValue(line, offset))
            stand.unreadableLines.append({index + 1, *fault});
    }

    // A stand and year met more than once: each entry names its run.
    QList<FvsStand> stands;
    for (const Entry& entry : entries) {
        int runs = 0;
        int run = 0;
        for (const Entry& other : entries) {
            if (other.stand.label.compare(entry.stand.label, Qt::CaseInsensitive) != 0) continue;
            ++runs;
            if (&other == &entry) run = runs;
        }
        FvsStand stand = entry.stand;
        if (runs > 1)
            stand.label += QString("  (run %1%2)").arg(run).arg(entry.runTime.isEmpty() ? QString()
                                                                                       : ", " + entry.runTime);
        stands << stand;
    }
    return stands;
}

QStringList ScanFvsStands(const QStringList& lines) {
    QStringList labels;
    for (const FvsStand& stand : ReadFvsStands(lines)) labels << stand.label;
    return labels;
}

FvsStand FindFvsStand(const QStringList& lines, const QString& label) {
    for (const FvsStand& stand : ReadFvsStands(lines))
        if (stand.label.compare(label, Qt::CaseInsensitive) == 0) return stand;
    return {};
}

QString NoFvsStandMessage(const QString& path, const QStringList& lines) {
    QString text = path + " holds no FVS stand in the supported layout: no stand header line (with \"STAND:\" "
                          "and \"YEAR:\") was found.";
    for (const QString& line : lines)
        if (line.trimmed().startsWith("-999")) {
            text += "\nIts blocks begin with \"-999\" lines, an older FVS tree list layout that cannot be "
                    "imported.";
            break;
        }
    return text;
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

std::optional<QString> UnreadableFvsValue(const QString& line, int offset) {
    for (const NumberColumn& column : kNumbers) {
        const QString text = Slice(line, offset, column.columns).trimmed();
        if (!IsReadableNumber(text)) return QString("the %1 \"%2\" is not a number").arg(column.words, text);
    }
    return std::nullopt;
}

}  // namespace kv
