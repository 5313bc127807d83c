#pragma once
// The fields of a grid record laid out over as few lines as fit a width: the
// lines share their sections (a section's width is its widest field), so a
// record reads line under line like a card and every field stays readable.
#include <vector>

namespace kv {

struct RecordField {
    int field;      // the table column
    int leastWidth; // pixels it needs for its heading and values
};

struct RecordLines {
    std::vector<std::vector<int>> lines;  // the fields of each line, in order
    std::vector<int> sectionWidths;       // one per section, filling the width
    int Sections() const { return static_cast<int>(sectionWidths.size()); }
};

// One line when every field fits `available`; else two lines, the second
// starting at `breakBefore` (a field that begins a group of its own), when
// they fit; else lines of as many fields as fit. The section widths are the
// least widths, widened in proportion to fill `available`.
RecordLines FitRecordLines(const std::vector<RecordField>& fields, int available, int breakBefore);

}  // namespace kv
