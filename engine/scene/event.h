#pragma once
// Callback lists, the way the game's static blackboard keeps them.
//
//   add      appends a handler (a member function bound to an object); the same pair may be
//            added twice and is then called twice
//   remove   removes one occurrence of that pair, the last one added; absent: nothing
//   raise    calls every handler in the order they were added, synchronously, over a snapshot
//            taken when the raise begins, so handlers may add or remove during it
//   raising an empty list does nothing.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    template <auto Method, class C>
    void add(C* target) {
        handlers_.push_back({target, &thunk<Method, C>});
    }

    template <auto Method, class C>
    void remove(C* target) {
        const Entry wanted{target, &thunk<Method, C>};
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), wanted);
        if (it != handlers_.rend()) {
            handlers_.erase(std::next(it).base());
        }
    }

    void raise(Args... args) {
        if (handlers_.empty()) {
            return;
        }
        const std::vector<Entry> calls = handlers_;
        for (const Entry& e : calls) {
            e.call(e.target, args...);
        }
    }

    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }
    void clear() { handlers_.clear(); }

private:
    struct Entry {
        void* target;
        void (*call)(void*, Args...);
        bool operator==(const Entry&) const = default;
    };

    template <auto Method, class C>
    static void thunk(void* target, Args... args) {
        (static_cast<C*>(target)->*Method)(args...);
    }

    std::vector<Entry> handlers_;
};

}  // namespace engine
