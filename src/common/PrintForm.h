#pragma once
// Print-form text for text dumps: items written one after another on a line,
// with column stops as the runtime's print statement places them.
#include <string>
#include <string_view>

namespace kv {

// A number in print form: a blank (or "-" when negative), the digits without a
// zero before the point, and one trailing blank: 0.4 -> " .4 ", -999 -> "-999 ".
std::string PrintFormNumber(double value);

class PrintFormWriter {
public:
    static constexpr int ZoneWidth = 14;

    PrintFormWriter& Text(std::string_view text);  // written unchanged
    PrintFormWriter& Number(double value);         // PrintFormNumber
    PrintFormWriter& Boolean(bool value);          // "True" or "False"
    // Blanks up to column `column` (the first column is 1); when the line is
    // already past it, the line ends and the next line is padded to it.
    PrintFormWriter& Tab(int column);
    // The start of the next print zone of 14 columns (the "," separator).
    PrintFormWriter& NextZone();
    // Ends the line with CR LF.
    PrintFormWriter& EndLine();

    // Column (from 1) where the next character goes.
    int Column() const { return column_; }
    const std::string& Content() const { return content_; }

private:
    void PadTo(int column);

    std::string content_;
    int column_ = 1;
};

}  // namespace kv
