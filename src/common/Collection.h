/*
 * Keeps the members as shared pointers in a vector, their keys in a parallel vector, and a map
 * from each case-folded key to its 0-based position. Lookups by key go through the map, and
 * lookups by position index the vectors after a 1-based bounds check that raises on failure.
 * Removal shifts the later positions, so it rebuilds the whole map. An empty key means no key, and
 * any number of members may have one.
 */
#pragma once
// The keyed, 1-based collection every model collection is built on.
// Keys are optional, unique, and compared without regard to case.
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/KavarinError.h"
#include "common/TextCase.h"

namespace kv {

template <typename T>
class Collection {
public:
    using Ptr = std::shared_ptr<T>;

    // Appends a new member (default-constructed, or the one given) and returns it.
    T& Add(const std::string& key = std::string()) { return Add(std::make_shared<T>(), key); }
    // The duplicate check runs before anything is stored, so adding "Abc" after "ABC" raises and
    // leaves the collection unchanged; the map records the size before the push, which is the new
    // member's 0-based position.
    T& Add(Ptr member, const std::string& key = std::string()) {
        if (!key.empty()) {
            auto folded = FoldCase(key);
            if (index_.count(folded))
                RaiseError(err::DuplicateKey,
                           "This key is already associated with an element of this collection");
            index_.emplace(std::move(folded), members_.size());
        }
        members_.push_back(std::move(member));
        // The key is stored as given, keeping its original case for KeyAt.
        keys_.push_back(key);
        return *members_.back();
    }

    // 1-based position (any integer type, so that Item(0) is a position).
    template <std::integral I>
    T& Item(I position) const {
        // Zero and negative values fail the first test, so the cast to unsigned compares only
        // positive positions.
        if (position < 1 || static_cast<unsigned long long>(position) > members_.size())
            RaiseError(err::SubscriptOutOfRange, "Subscript out of range");
        return *members_[static_cast<std::size_t>(position) - 1];
    }
    T& Item(const std::string& key) const {
        T* found = Find(key);
        if (!found) RaiseError(err::InvalidArgument, "Invalid procedure call or argument");
        return *found;
    }
    T& Item(const char* key) const { return Item(std::string(key)); }
    // The member of the key, or nullptr.
    T* Find(const std::string& key) const {
        auto it = index_.find(FoldCase(key));
        return it == index_.end() ? nullptr : members_[it->second].get();
    }
    Ptr Shared(std::size_t position) const {
        // The call serves only to raise on a bad position before the vector is indexed without a
        // check.
        Item(position);
        return members_[position - 1];
    }
    const std::string& KeyAt(std::size_t position) const {
        Item(position);
        return keys_[position - 1];
    }

    std::size_t Count() const { return members_.size(); }

    void Remove(std::size_t position) {
        Item(position);
        members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(position - 1));
        keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(position - 1));
        // Every later member moves down one place; for example, removing position 1 of three keyed
        // members remaps the other two to 0 and 1.
        Reindex();
    }
    void Remove(const std::string& key) {
        auto it = index_.find(FoldCase(key));
        if (it == index_.end()) RaiseError(err::InvalidArgument, "Invalid procedure call or argument");
        // The map holds 0-based positions while Remove takes 1-based ones, hence the + 1.
        Remove(it->second + 1);
    }
    void Clear() {
        members_.clear();
        keys_.clear();
        index_.clear();
    }

    // Range-for over the members themselves.
    class iterator {
    public:
        explicit iterator(typename std::vector<Ptr>::const_iterator it) : it_(it) {}
        // Each shared pointer is dereferenced, so a range-for loop yields T& rather than the
        // pointer.
        T& operator*() const { return **it_; }
        T* operator->() const { return it_->get(); }
        iterator& operator++() { ++it_; return *this; }
        bool operator!=(const iterator& other) const { return it_ != other.it_; }
        bool operator==(const iterator& other) const { return it_ == other.it_; }
    private:
        typename std::vector<Ptr>::const_iterator it_;
    };
    iterator begin() const { return iterator(members_.begin()); }
    iterator end() const { return iterator(members_.end()); }

    // Only the two vectors are reserved; the key map grows as keys are added.
    void Reserve(std::size_t n) { members_.reserve(n); keys_.reserve(n); }

private:
    void Reindex() {
        index_.clear();
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (!keys_[i].empty()) index_.emplace(FoldCase(keys_[i]), i);
    }

    std::vector<Ptr> members_;
    std::vector<std::string> keys_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace kv
