// Laying a record's fields out over lines that fit a width.
#include <gtest/gtest.h>

#include "main_window/views/RecordLines.h"

namespace kv {
namespace {

using Lines = std::vector<std::vector<int>>;

std::vector<RecordField> Fields(const std::vector<int>& widths) {
    std::vector<RecordField> fields;
    for (std::size_t i = 0; i < widths.size(); ++i) fields.push_back({static_cast<int>(i) + 1, widths[i]});
    return fields;
}

TEST(FitRecordLines, FewestLinesThatFitPreferringTheGroupBreak) {
    struct Case {
        const char* what;
        int available;
        Lines lines;
    };
    // Fields 1 to 6, 50 px each but field 2 of 100; field 4 starts a group.
    const std::vector<RecordField> fields = Fields({50, 100, 50, 50, 50, 50});
    for (const Case& c : {
             Case{"one line", 350, {{1, 2, 3, 4, 5, 6}}},
             Case{"two lines at the group", 300, {{1, 2, 3}, {4, 5, 6}}},
             Case{"the group line too wide: lines of two", 150, {{1, 2}, {3, 4}, {5, 6}}},
             Case{"nothing fits: one field a line", 40, {{1}, {2}, {3}, {4}, {5}, {6}}},
         }) {
        const RecordLines layout = FitRecordLines(fields, c.available, 4);
        EXPECT_EQ(layout.lines, c.lines) << c.what;
    }
}

TEST(FitRecordLines, SectionsTakeTheirWidestFieldAndFillTheWidth) {
    const RecordLines layout = FitRecordLines(Fields({50, 100, 50, 80, 50, 50}), 301, 4);
    ASSERT_EQ(layout.lines, (Lines{{1, 2, 3}, {4, 5, 6}}));
    // Least widths 80, 100, 50 (230): the 71 px left shared in proportion,
    // the rest of the division to the last section.
    EXPECT_EQ(layout.sectionWidths, (std::vector<int>{104, 130, 67}));
    int total = 0;
    for (int w : layout.sectionWidths) total += w;
    EXPECT_EQ(total, 301);
}

}  // namespace
}  // namespace kv
