#pragma once
// FVS tree-list lines in the current layout, built for tests.
#include <QString>

namespace kv::test {

// A tree line with its values right-aligned in their columns.
inline QString FvsTreeLineText(const QString& number, const QString& species, const QString& treeClass,
                               const QString& live, const QString& dead, const QString& dbh, const QString& height,
                               const QString& crown) {
    QString line(80, ' ');
    auto put = [&](int first, int last, const QString& text) {
        line.replace(first - 1, last - first + 1, text.rightJustified(last - first + 1));
    };
    put(1, 8, number);
    put(15, 16, species);
    put(21, 22, treeClass);
    put(31, 38, live);
    put(40, 47, dead);
    put(49, 53, dbh);
    put(61, 66, height);
    put(72, 73, crown);
    return line;
}

// A stand header, the stand in its 26 characters.
inline QString FvsHeaderText(const QString& stand, const QString& year, int page = 1) {
    return "COMPLETE TREE LIST -- STAND: " + stand.leftJustified(26) + "  MGMTID: NONE  YEAR: " + year +
           "  PAGE:  " + QString::number(page);
}

}  // namespace kv::test
