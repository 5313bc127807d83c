/*
 * Chooses how a record's fields are split over lines and how wide each shared section is.
 * FitRecordLines builds candidate layouts in order of preference: all fields on one line, then two
 * lines split where the breakBefore field starts, then equal chunks of one field fewer per line
 * each time, down to one field a line. Each candidate is measured by SectionWidths, where section
 * k takes the widest k-th field of any line. The first candidate whose widths sum within
 * `available` is taken, or the last when none fits, and its sections are then widened in
 * proportion to fill the room.
 */
#include "main_window/views/RecordLines.h"

#include <algorithm>

namespace kv {

namespace {

// The fields' least widths per section, for lines of these fields.
std::vector<int> SectionWidths(const std::vector<std::vector<const RecordField*>>& lines) {
    // The vector grows as longer lines appear: lines {60, 40} and {50} give widths {60, 40}.
    std::vector<int> widths;
    for (const auto& line : lines)
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (widths.size() <= k) widths.push_back(0);
            widths[k] = std::max(widths[k], line[k]->leastWidth);
        }
    return widths;
}

int Sum(const std::vector<int>& widths) {
    int total = 0;
    for (int w : widths) total += w;
    return total;
}

std::vector<std::vector<const RecordField*>> Chunks(const std::vector<RecordField>& fields, std::size_t perLine) {
    std::vector<std::vector<const RecordField*>> lines;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A new line starts every perLine fields, so only the last line can be shorter: 5 fields
        // at 2 a line give lines of 2, 2 and 1.
        if (i % perLine == 0) lines.emplace_back();
        lines.back().push_back(&fields[i]);
    }
    return lines;
}

}  // namespace

RecordLines FitRecordLines(const std::vector<RecordField>& fields, int available, int breakBefore) {
    std::vector<std::vector<std::vector<const RecordField*>>> candidates;
    if (!fields.empty()) candidates.push_back(Chunks(fields, fields.size()));
    const auto groupStart = std::find_if(fields.begin(), fields.end(),
                                         [breakBefore](const RecordField& f) { return f.field == breakBefore; });
    // The split is offered only when it leaves both lines non-empty: the group field must exist
    // and must not be the first field.
    if (groupStart != fields.begin() && groupStart != fields.end()) {
        std::vector<const RecordField*> first, second;
        for (auto it = fields.begin(); it != fields.end(); ++it) (it < groupStart ? first : second).push_back(&*it);
        candidates.push_back({first, second});
    }
    // The test runs before the decrement, so the chunk sizes go from size − 1 down to 1, and the
    // last candidate is one field a line.
    for (std::size_t perLine = fields.size(); perLine-- > 1;) candidates.push_back(Chunks(fields, perLine));

    // The first layout that fits; one field a line when none does.
    const std::vector<std::vector<const RecordField*>>* chosen = candidates.empty() ? nullptr : &candidates.back();
    for (const auto& candidate : candidates)
        if (Sum(SectionWidths(candidate)) <= available) {
            chosen = &candidate;
            break;
        }

    RecordLines result;
    if (!chosen) return result;
    for (const auto& line : *chosen) {
        result.lines.emplace_back();
        for (const RecordField* f : line) result.lines.back().push_back(f->field);
    }
    result.sectionWidths = SectionWidths(*chosen);
    // The room left goes to every section in proportion, the rest of the
    // division to the last.
    const int total = Sum(result.sectionWidths);
    // When the chosen layout already fills or overflows `available`, the least widths stand
    // unwidened.
    if (total > 0 && total < available) {
        int given = 0;
        for (int& w : result.sectionWidths) {
            // The product is taken in long long so that a wide section times a large surplus does
            // not overflow int. Example: widths {50, 50, 50} and 160 available give 10 extra, each
            // section gets 50 × 10 / 150 = 3, and the unshared 1 goes to the last section, giving
            // {53, 53, 54}.
            const int more = static_cast<int>(static_cast<long long>(w) * (available - total) / total);
            w += more;
            given += more;
        }
        result.sectionWidths.back() += available - total - given;
    }
    return result;
}

}  // namespace kv
