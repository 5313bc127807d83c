#pragma once
// A text in 16 bytes: up to 15 characters held in place, a longer text on
// the heap. For the codes and numbers of which a large inventory holds
// millions (species codes, crown classes, tree numbers). It reads as a
// std::string_view; str() gives a std::string.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace kv {

class ShortText {
public:
    ShortText() noexcept { SetLocalSize(0); }
    explicit ShortText(std::string_view text) { Assign(text); }
    ShortText(const ShortText& other) { Assign(other.view()); }
    ShortText(ShortText&& other) noexcept;
    ShortText& operator=(const ShortText& other) { return *this = other.view(); }
    ShortText& operator=(ShortText&& other) noexcept;
    ShortText& operator=(std::string_view text);
    ~ShortText() { Release(); }

    std::string_view view() const noexcept {
        return OnHeap() ? std::string_view(heap_.chars, heap_.size)
                        : std::string_view(local_, kLocalCapacity - static_cast<unsigned char>(local_[kLocalCapacity]));
    }
    operator std::string_view() const noexcept { return view(); }  // NOLINT: reads as a text
    std::string str() const { return std::string(view()); }
    bool empty() const noexcept { return view().empty(); }
    std::size_t size() const noexcept { return view().size(); }

    friend bool operator==(const ShortText& a, const ShortText& b) { return a.view() == b.view(); }
    friend bool operator==(const ShortText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const ShortText& a, const char* b) { return a.view() == b; }
    friend bool operator==(const ShortText& a, const std::string& b) { return a.view() == b; }
    friend std::string operator+(std::string a, const ShortText& b) { return a.append(b.view()); }
    friend std::string operator+(const ShortText& a, std::string_view b) { return a.str().append(b); }
    friend std::string operator+(const ShortText& a, const char* b) { return a.str().append(b); }
    friend std::string operator+(const ShortText& a, const std::string& b) { return a.str().append(b); }
    friend std::ostream& operator<<(std::ostream& out, const ShortText& text);

private:
    static constexpr std::size_t kLocalCapacity = 15;
    static constexpr unsigned char kOnHeap = 0xFF;

    struct Heap {
        char* chars;
        uint32_t size;
    };
    // In place: the characters, and in the last byte the room left (0 for
    // 15 characters). On the heap: that byte holds kOnHeap.
    union {
        char local_[kLocalCapacity + 1];
        Heap heap_;
    };

    bool OnHeap() const noexcept { return static_cast<unsigned char>(local_[kLocalCapacity]) == kOnHeap; }
    void SetLocalSize(std::size_t size) noexcept {
        local_[kLocalCapacity] = static_cast<char>(kLocalCapacity - size);
    }
    void Assign(std::string_view text);
    void Release() noexcept;
};

}  // namespace kv
