/*
 * Keeps the storage of ShortText: Assign fills the in-place bytes or a new heap block and marks
 * which in the last byte, and Release frees a heap block and resets to empty in place. A move
 * copies the whole union, taking over a heap pointer, and empties the source so that only one
 * object deletes the block.
 */
#include "common/ShortText.h"

#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace kv {

ShortText::ShortText(ShortText&& other) noexcept {
    std::memcpy(local_, other.local_, sizeof local_);
    other.SetLocalSize(0);
}

ShortText& ShortText::operator=(ShortText&& other) noexcept {
    if (this != &other) {
        Release();
        std::memcpy(local_, other.local_, sizeof local_);
        other.SetLocalSize(0);
    }
    return *this;
}

ShortText& ShortText::operator=(std::string_view text) {
    // Release would free the characters the view points into before Assign reads them.
    if (OnHeap() && text.data() >= heap_.chars && text.data() < heap_.chars + heap_.size) {
        // A part of this text itself: copied before the old one goes.
        const std::string copy(text);
        Release();
        Assign(copy);
    } else {
        Release();
        Assign(text);
    }
    return *this;
}

void ShortText::Assign(std::string_view text) {
    if (text.size() <= kLocalCapacity) {
        std::memmove(local_, text.data(), text.size());  // the text may be this one's own
        SetLocalSize(text.size());
        return;
    }
    // The heap size is held in 32 bits.
    if (text.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("text too long");
    char* chars = new char[text.size()];
    std::memcpy(chars, text.data(), text.size());
    heap_.chars = chars;
    heap_.size = static_cast<uint32_t>(text.size());
    local_[kLocalCapacity] = static_cast<char>(kOnHeap);
}

void ShortText::Release() noexcept {
    if (OnHeap()) delete[] heap_.chars;
    SetLocalSize(0);
}

std::ostream& operator<<(std::ostream& out, const ShortText& text) { return out << text.view(); }

}  // namespace kv
