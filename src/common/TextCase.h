#pragma once
// Case folding and trimming of texts, as the program compares codes and keys.
#include <string>
#include <string_view>

namespace kv {

std::string FoldCase(std::string_view text);   // lower case (ASCII)
std::string UpperCase(std::string_view text);  // upper case (ASCII)
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string Trim(std::string_view text);       // blanks at both ends removed
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

}  // namespace kv
