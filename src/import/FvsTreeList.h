#pragma once
// Tree lists of the Forest Vegetation Simulator (.trl): blocks of trees, each
// headed by a line naming its stand and year, with the values in fixed
// columns. Older FVS versions wrote a carriage-control character first, so
// their columns sit one position to the right; a stand header that begins
// with a blank marks such a block, and its tree lines are read one further on.
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

bool IsFvsStandHeader(const QString& line);
// "<stand>  <year>", each trimmed.
QString FvsStandLabel(const QString& headerLine);
// The page number a header line gives after "PAGE:"; none when it gives none.
std::optional<int> FvsPageNumber(const QString& headerLine);

struct FvsTreeLine {
    int lineNumber = 0;  // from 1
    int offset = 0;      // 1 for the older layout
};

// One entry of the stand list: one table of a stand and year, over all its
// pages. FVS prints a long table on pages 1, 2, ... that belong together; a
// table that starts again at page 1 for the same stand and year (FVS appends
// every run to the tree list) is another entry, never merged into the first.
struct FvsStand {
    // The stand list's text: "<stand>  <year>"; when the file holds that
    // stand and year more than once, each entry adds its run, with the date
    // and time of the page title above it: "<stand>  <year>  (run 2,
    // 05-09-2013 16:01:26)".
    QString label;
    QString headerLine;                // the header of its first page
    QList<FvsTreeLine> treeLines;  // headings, dash rows, titles and blank lines passed over
    // Tree lines with a value that is no number, each with its first such
    // value in words.
    struct UnreadableLine {
        int lineNumber = 0;
        QString fault;  // the live trees per acre "********" is not a number
    };
    QList<UnreadableLine> unreadableLines;
};

// Every entry in file order.
QList<FvsStand> ReadFvsStands(const QStringList& lines);
// Their labels.
QStringList ScanFvsStands(const QStringList& lines);
// The entry whose label equals `label` (without regard to case); an empty
// entry when there is none.
FvsStand FindFvsStand(const QStringList& lines, const QString& label);

// The message for a file without any stand: it names the file and, for the
// older layout whose blocks begin with "-999" lines, says so.
QString NoFvsStandMessage(const QString& path, const QStringList& lines);

struct FvsTree {
    double treeNumber = 0;
    QString species;  // the two characters as they stand
    double treeClass = 0;
    double liveTreesPerAcre = 0;  // 3 decimals
    double deadTreesPerAcre = 0;  // 3 decimals
    double dbh = 0;               // 1 decimal
    double height = 0;            // whole feet
    double crownRatioPercent = 0;
};

FvsTree ReadFvsTree(const QString& line, int offset);
// The first value column that holds text that is not a number (FVS prints
// asterisks for a value too wide for its column), in words; none when every
// value reads.
std::optional<QString> UnreadableFvsValue(const QString& line, int offset);

}  // namespace kv
