#pragma once
// An ordered list of values held in a few blocks, for the millions of trees
// and canopy layers of a large analysis area: no allocation and no pointer
// per member. A member never moves, so a reference to it stays valid while
// members are added or others removed. Until the first removal the members
// stand in their blocks in list order; a removal leaves its slot unused and
// from then on the list keeps the order in a table of its own.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace kv {

template <typename T>
class BlockList {
public:
    BlockList() = default;
    BlockList(const BlockList& other) {
        reserve(other.size());
        for (const T& member : other) push_back(member);
    }
    BlockList& operator=(const BlockList& other) {
        if (this != &other) {
            BlockList copy(other);
            swap(copy);
        }
        return *this;
    }
    BlockList(BlockList&& other) noexcept { swap(other); }
    BlockList& operator=(BlockList&& other) noexcept {
        if (this != &other) {
            BlockList gone(std::move(other));
            swap(gone);
        }
        return *this;
    }
    ~BlockList() { clear(); }

    void swap(BlockList& other) noexcept {
        blocks_.swap(other.blocks_);
        order_.swap(other.order_);
        std::swap(size_, other.size_);
        std::swap(removed_, other.removed_);
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // 0-based; the position must be below size().
    T& operator[](std::size_t position) const {
        if (Reordered()) return *order_[position];
        std::size_t block = 0;
        while (position >= blocks_[block].used) position -= blocks_[block++].used;
        return blocks_[block].items[position];
    }

    template <typename... Args>
    T& emplace_back(Args&&... args) {
        if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity)
            NewBlock(std::max<std::size_t>(kSmallestBlock, size_));
        Block& block = blocks_.back();
        T* member = ::new (static_cast<void*>(block.items + block.used)) T(std::forward<Args>(args)...);
        ++block.used;
        ++size_;
        if (Reordered()) order_.push_back(member);
        return *member;
    }
    T& push_back(const T& value) { return emplace_back(value); }

    // Room for `count` members in all without a further block.
    void reserve(std::size_t count) {
        const std::size_t room = blocks_.empty() ? 0 : blocks_.back().capacity - blocks_.back().used;
        if (count > size_ + room) NewBlock(count - size_);
        if (Reordered()) order_.reserve(count);
    }

    void erase(std::size_t position) {
        if (!Reordered()) OrderFromBlocks();
        T* member = order_[position];
        order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(position));
        std::destroy_at(member);
        --size_;
        ++removed_;
    }

    void clear() {
        if (Reordered()) {
            for (T* member : order_) std::destroy_at(member);
        } else {
            for (Block& block : blocks_) std::destroy(block.items, block.items + block.used);
        }
        for (Block& block : blocks_) std::allocator<T>().deallocate(block.items, block.capacity);
        blocks_.clear();
        order_.clear();
        size_ = 0;
        removed_ = 0;
    }

    class iterator {
    public:
        iterator(const BlockList* list, std::size_t block, std::size_t index)
            : list_(list), block_(block), index_(index) {
            SkipEmptyBlocks();
        }
        T& operator*() const {
            return list_->Reordered() ? *list_->order_[index_] : list_->blocks_[block_].items[index_];
        }
        T* operator->() const { return &**this; }
        iterator& operator++() {
            ++index_;
            SkipEmptyBlocks();
            return *this;
        }
        bool operator==(const iterator& other) const { return block_ == other.block_ && index_ == other.index_; }
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        // In storage order `block_` and `index_` name a slot; in kept order
        // `index_` is the position and `block_` stays 0.
        void SkipEmptyBlocks() {
            if (list_->Reordered()) return;
            while (block_ < list_->blocks_.size() && index_ == list_->blocks_[block_].used) {
                ++block_;
                index_ = 0;
            }
        }
        const BlockList* list_;
        std::size_t block_;
        std::size_t index_;
    };
    iterator begin() const { return iterator(this, 0, 0); }
    iterator end() const { return Reordered() ? iterator(this, 0, order_.size()) : iterator(this, blocks_.size(), 0); }

private:
    static constexpr std::size_t kSmallestBlock = 8;

    struct Block {
        T* items = nullptr;
        std::size_t used = 0;
        std::size_t capacity = 0;
    };

    bool Reordered() const { return removed_ > 0; }

    void NewBlock(std::size_t capacity) {
        blocks_.push_back({std::allocator<T>().allocate(capacity), 0, capacity});
    }

    void OrderFromBlocks() {
        order_.reserve(size_);
        for (const Block& block : blocks_)
            for (std::size_t i = 0; i < block.used; ++i) order_.push_back(block.items + i);
    }

    std::vector<Block> blocks_;
    std::vector<T*> order_;   // the members in list order, once one was removed
    std::size_t size_ = 0;    // members in the list
    std::size_t removed_ = 0;  // slots left by removals
};

}  // namespace kv
