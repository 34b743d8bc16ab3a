#pragma once
// The latest entries of a record that would otherwise grow for as long as the game runs (the
// sounds played, the requests to the services).
//
// Entries are numbered from 0 in the order they come, for good: size() is the number the next
// one gets, so an index taken once (a mark) still names the same entry later. Only the latest
// `capacity` entries are kept; first() is the number of the oldest one kept. Indexing below
// first() or at size() and beyond stops the program with a message; since(mark) is the safe
// way to read a window, as it starts at first() when the mark is older. Iteration visits the
// kept entries, oldest first. Once full, appending reuses the oldest entry's slot, so a full
// record allocates nothing more (beyond what a longer entry needs).

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class RecentLog {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(const RecentLog* log, std::size_t index) : log_(log), index_(index) {}
        const T& operator*() const { return (*log_)[index_]; }
        const T* operator->() const { return &(*log_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }
        // The entry's number.
        std::size_t index() const { return index_; }

    private:
        const RecentLog* log_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = Iterator;
    using const_iterator = Iterator;
    using value_type = T;

    // The kept entries from `mark` on (from first() when the mark is older).
    struct Window {
        Iterator from;
        Iterator to;
        Iterator begin() const { return from; }
        Iterator end() const { return to; }
        bool empty() const { return from == to; }
    };

    explicit RecentLog(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    void push_back(T entry) {
        if (slots_.size() < capacity_) {
            slots_.push_back(std::move(entry));
        } else {
            slots_[next_ % capacity_] = std::move(entry);
        }
        ++next_;
    }
    // Forgets the kept entries; the numbering goes on.
    void clear() { cleared_ = next_; }

    std::size_t capacity() const { return capacity_; }
    std::size_t size() const { return next_; }
    std::size_t first() const { return std::max(cleared_, next_ > capacity_ ? next_ - capacity_ : 0); }
    bool empty() const { return first() == next_; }

    const T& operator[](std::size_t index) const {
        if (index < first() || index >= next_) {
            std::fputs("engine: a log entry that is not kept (or not there yet) was read\n", stderr);
            std::abort();
        }
        return slots_[index % capacity_];
    }
    const T& back() const { return (*this)[next_ - 1]; }

    Iterator begin() const { return {this, first()}; }
    Iterator end() const { return {this, next_}; }
    Window since(std::size_t mark) const { return {{this, std::max(mark, first())}, end()}; }

    // The kept entries equal these, in order.
    friend bool operator==(const RecentLog& log, const std::vector<T>& entries) {
        return static_cast<std::size_t>(log.size() - log.first()) == entries.size() &&
               std::equal(entries.begin(), entries.end(), log.begin());
    }

private:
    std::size_t capacity_;
    std::vector<T> slots_;
    std::size_t next_ = 0;
    std::size_t cleared_ = 0;
};

}  // namespace engine
