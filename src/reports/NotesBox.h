#pragma once
// The area's notes under "Notes:" in a white box, printed as stored.
#include <QString>
#include <optional>

namespace kv {

// Paragraphs " ", "Notes:", " " and the box; an empty box when there are
// no notes.
void PrintNotesBox(const std::optional<QString>& notes);

}  // namespace kv
