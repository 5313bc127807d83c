#pragma once
// Case folding and trimming of texts, as the program compares codes and keys.
#include <string>
#include <string_view>

namespace kv {

std::string FoldCase(std::string_view text);   // lower case (ASCII)
std::string UpperCase(std::string_view text);  // upper case (ASCII)

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}
std::string Trim(std::string_view text);       // blanks at both ends removed
std::string_view TrimmedView(std::string_view text);  // the same, as a view of the text

}  // namespace kv
