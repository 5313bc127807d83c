#pragma once
// A table of five values per 1-inch DBH class: rows for classes 1 to N and
// one closing row for every class above N. Classes of 0 or less take the
// class-1 row: they are the smallest trees, never those of the closing row.
#include <array>
#include <vector>

namespace kv {

using ClassRow = std::array<double, 5>;  // foliage, 1-hr, 10-hr, 100-hr, 1000-hr

struct ClassWeightTable {
    std::vector<ClassRow> numbered;  // classes 1, 2, ... in order
    ClassRow closing;                // every class above the numbered rows

    int LastNumberedClass() const { return static_cast<int>(numbered.size()); }
    const ClassRow& Row(int dbhClass) const {
        if (dbhClass < 1) return numbered.front();
        if (dbhClass > LastNumberedClass()) return closing;
        return numbered[static_cast<std::size_t>(dbhClass - 1)];
    }
};

}  // namespace kv
