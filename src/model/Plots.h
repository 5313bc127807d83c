#pragma once
// The plots of an analysis area, in the order they were added; optionally
// keyed (keys compared without regard to case).
#include <string>

#include "common/Collection.h"
#include "model/bplot.h"

namespace kv {

class Plots {
public:
    // Raises 30009 "No Plot ID specified" for an empty PlotNum; a key the
    // list already holds fails with the collection's error. Nothing is added
    // on failure.
    bplot& Add(const std::string& PlotNum, const std::string& sKey = std::string());

    template <std::integral I>
    bplot& Item(I position) const { return list_.Item(position); }
    bplot& Item(const std::string& key) const { return list_.Item(key); }
    bplot& Item(const char* key) const { return list_.Item(key); }
    bplot* Find(const std::string& key) const { return list_.Find(key); }
    std::size_t Count() const { return list_.Count(); }
    void Remove(std::size_t position) { list_.Remove(position); }
    void Remove(const std::string& key) { list_.Remove(key); }
    void Reserve(std::size_t n) { list_.Reserve(n); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

private:
    Collection<bplot> list_;
};

}  // namespace kv
