#pragma once
// Handles to scene objects and components.
//
// A Ref<T> keeps a weak link to its target's life token. Once the target is destroyed the Ref
// compares equal to null, wherever it is stored; it never dangles. Every stored reference to
// something that may die first is a Ref. Dereferencing an empty or dead Ref is a programming
// error and stops the program with a message; test for presence first.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a Ref can point at: owns the token that Refs watch.
class Tracked {
public:
    Tracked() : token_(std::make_shared<char>(0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    std::weak_ptr<void> lifeToken() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

[[noreturn]] inline void deadRefAccess() {
    std::fputs("engine: dereferenced an empty or destroyed Ref\n", stderr);
    std::abort();
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                         // NOLINT: implicit, reads like a pointer
    Ref(T& target) : ptr_(&target), token_(target.lifeToken()) {}  // NOLINT
    Ref(T* target) {                                               // NOLINT
        if (target != nullptr) {
            ptr_ = target;
            token_ = target->lifeToken();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.get()), token_(other.get() ? other.token() : std::weak_ptr<void>{}) {}

    // The target, or nullptr once it is gone.
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    void reset() { *this = Ref{}; }

    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

    const std::weak_ptr<void>& token() const { return token_; }

private:
    T* checked() const {
        T* p = get();
        if (p == nullptr) {
            deadRefAccess();
        }
        return p;
    }

    T* ptr_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace engine
