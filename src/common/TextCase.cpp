/*
 * ASCII-only case changes and trimming of spaces; bytes outside A-Z and a-z pass unchanged.
 */
#include "common/TextCase.h"

#include <algorithm>

namespace kv {

namespace {
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

std::string FoldCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Upper);
    return out;
}

std::string_view TrimmedView(std::string_view text) {
    std::size_t start = 0, end = text.size();
    while (start < end && text[start] == ' ') ++start;
    while (end > start && text[end - 1] == ' ') --end;
    return text.substr(start, end - start);
}

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

}  // namespace kv
