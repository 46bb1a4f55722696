// Keys in arrival order, taken from the front: the type-ahead's queue.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "console/host.hpp"

namespace vellumore {

// A vector and the place of its first key: the taken half of it goes at a take, so each key is
// moved once more at most. The page's game carries the vector's code anyway; a deque's would be
// its own.
class KeyQueue {
public:
    bool empty() const { return first_ == keys_.size(); }
    std::size_t size() const { return keys_.size() - first_; }
    void push(Key key) { keys_.push_back(std::move(key)); }
    void clear()
    {
        keys_.clear();
        first_ = 0;
    }

    // The first key; the queue must not be empty.
    Key take()
    {
        Key key = std::move(keys_[first_++]);
        if (first_ * 2 >= keys_.size()) {
            keys_.erase(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(first_));
            first_ = 0;
        }
        return key;
    }

private:
    std::vector<Key> keys_;
    std::size_t first_ = 0;
};

}  // namespace vellumore
