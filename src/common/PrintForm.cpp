/*
 * Builds print-form text in a string and keeps the column of the next character; Text appends and
 * counts columns, PadTo appends blanks and moves the column, and Tab, NextZone and EndLine work
 * through these two.
 */
#include "common/PrintForm.h"

#include "common/Numbers.h"

namespace kv {

std::string PrintFormNumber(double value) { return BlankLedNumberText(value) + " "; }

PrintFormWriter& PrintFormWriter::Text(std::string_view text) {
    for (char c : text) {
        content_.push_back(c);
        column_ = (c == '\n' || c == '\r') ? 1 : column_ + 1;
    }
    return *this;
}

PrintFormWriter& PrintFormWriter::Number(double value) { return Text(PrintFormNumber(value)); }

PrintFormWriter& PrintFormWriter::Boolean(bool value) { return Text(value ? "True" : "False"); }

PrintFormWriter& PrintFormWriter::Tab(int column) {
    if (column < 1) column = 1;
    if (column_ > column) EndLine();
    PadTo(column);
    return *this;
}

PrintFormWriter& PrintFormWriter::NextZone() {
    // Column 15 gives zone 2 and pads to 29, so a zone start moves on to the next zone.
    const int zone = (column_ - 1) / ZoneWidth + 1;
    PadTo(zone * ZoneWidth + 1);
    return *this;
}

PrintFormWriter& PrintFormWriter::EndLine() { return Text("\r\n"); }

void PrintFormWriter::PadTo(int column) {
    if (column > column_) content_.append(static_cast<std::size_t>(column - column_), ' ');
    if (column > column_) column_ = column;
}

}  // namespace kv
