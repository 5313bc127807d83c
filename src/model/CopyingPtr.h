#pragma once
// An owning pointer that copies what it points to when it is copied, so that
// a record holding part of its values apart keeps the compiler's own copy.
#include <memory>
#include <utility>

namespace kv {

template <typename T>
class CopyingPtr {
public:
    CopyingPtr() = default;
    CopyingPtr(const CopyingPtr& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
    CopyingPtr& operator=(const CopyingPtr& other) {
        if (this != &other) held_ = other.held_ ? std::make_unique<T>(*other.held_) : nullptr;
        return *this;
    }
    CopyingPtr(CopyingPtr&&) noexcept = default;
    CopyingPtr& operator=(CopyingPtr&&) noexcept = default;

    explicit operator bool() const { return held_ != nullptr; }
    T& operator*() const { return *held_; }

    template <typename... Args>
    T& emplace(Args&&... args) {
        held_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *held_;
    }
    void reset() { held_.reset(); }

private:
    std::unique_ptr<T> held_;
};

}  // namespace kv
