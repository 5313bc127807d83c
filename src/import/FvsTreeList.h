#pragma once
// Tree lists of the Forest Vegetation Simulator (.trl): blocks of trees, each
// headed by a line naming its stand and year, with the values in fixed
// columns. Older FVS versions wrote a carriage-control character first, so
// their columns sit one position to the right; a stand header that begins
// with a blank marks such a block, and its tree lines are read one further on.
#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

bool IsFvsStandHeader(const QString& line);
// "<stand>  <year>", each trimmed.
QString FvsStandLabel(const QString& headerLine);

// The stand labels in file order; a stand and year repeated right after
// itself is listed once.
QStringList ScanFvsStands(const QStringList& lines);

struct FvsTreeLine {
    int lineNumber = 0;  // from 1
    int offset = 0;      // 1 for the older layout
};

struct FvsStand {
    QString headerLine;                // the first header of the stand
    QList<FvsTreeLine> treeLines;      // every block headed by the label
    QList<int> unreadableLineNumbers;  // tree lines with a value that is no number
};

// The tree lines of every block whose label equals `label` (without regard
// to case); headings, dash rows, page titles and blank lines are passed over.
FvsStand FindFvsStand(const QStringList& lines, const QString& label);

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
// False when a value column holds text that is not a number (FVS prints
// asterisks for a value too wide for its column).
bool IsReadableFvsTree(const QString& line, int offset);

}  // namespace kv
