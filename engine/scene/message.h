#pragma once
// Messages: calling a method by name on every behaviour of an object.
//
// A behaviour declares the methods it answers to in a small table:
//
//     std::span<const engine::MessageHandler> messages() const override {
//         static const engine::MessageHandler table[] = {
//             engine::handler<&MapController::TappedInView>("TappedInView"),
//             engine::handler<&MapController::ClickBtnBack>("ClickBtnBack"),
//         };
//         return table;
//     }
//
// sendMessage calls, synchronously and in component order, every behaviour of the object
// whose table has that exact name (names are compared byte for byte, UTF-8 included).
// No receiver, a hidden or a destroyed object: nothing happens and nothing is logged.
// A method that takes no argument accepts any; one that takes an argument is called only when
// the argument holds that type (an int also serves a float parameter); otherwise a warning
// is logged and the method is not called.
//
// Any other class type travels as a record: `sendMessage(o, "Name", Model{...})` copies the
// model once into a shared, read-only record, and a method taking `Model` (or `const Model&`)
// is called only when the record holds exactly a `Model`; a base or derived type does not fit.
// The scalar types and strings are held in the argument itself, without a record.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class GameObject;
class Behaviour;

class MessageRecord;

namespace detail {

template <class T>
struct IsVariant : std::false_type {};
template <class... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};

// The types an argument holds in itself.
template <class A>
constexpr bool isHeld = std::is_same_v<A, bool> || std::is_same_v<A, int> || std::is_same_v<A, float> ||
                        std::is_same_v<A, std::string> || std::is_same_v<A, Vector2> ||
                        std::is_same_v<A, Vector3> || std::is_same_v<A, Ref<GameObject>>;

template <class T, class... Held>
constexpr bool fitsHeldType = (std::is_convertible_v<T, Held> || ...);

// A class type that no argument type already holds; a string_view is refused rather than
// carried, so that it cannot silently miss a std::string parameter.
template <class T>
concept Record = std::is_class_v<T> && !IsVariant<T>::value && !std::is_same_v<T, MessageRecord> &&
                 !std::is_constructible_v<std::string, T> &&
                 !fitsHeldType<T, bool, int, float, Vector2, Vector3, Ref<GameObject>>;

// One address per type: the record's type check, without RTTI.
template <class T>
inline constexpr char recordKey = 0;

}  // namespace detail

// A record of any class type, shared and read-only once made.
class MessageRecord {
public:
    // Implicit, so that a model passes as it is. Record<> rules out MessageRecord itself, which
    // the forwarding-overload check does not see.
    template <class T>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    requires detail::Record<std::remove_cvref_t<T>> MessageRecord(T&& value)
        : value_(std::make_shared<const std::remove_cvref_t<T>>(std::forward<T>(value))),
          type_(&detail::recordKey<std::remove_cvref_t<T>>) {}

    // The record as a T, or nullptr when it holds another type.
    template <class T>
    const T* get() const {
        return type_ == &detail::recordKey<T> ? static_cast<const T*>(value_.get()) : nullptr;
    }

private:
    std::shared_ptr<const void> value_;
    const void* type_;
};

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3,
                                Ref<GameObject>, MessageRecord>;

struct MessageHandler {
    std::string_view name;
    // Returns false when the argument does not fit the method.
    bool (*invoke)(Behaviour& self, const MessageArg& arg);
};

namespace detail {

template <class T>
struct MemberTraits;
template <class C>
struct MemberTraits<void (C::*)()> {
    using Class = C;
    using Arg = void;
};
template <class C, class A>
struct MemberTraits<void (C::*)(A)> {
    static_assert(!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>,
                  "a message method takes its argument by value or by const reference");
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
    static_assert(isHeld<Arg> || Record<Arg>,
                  "a message method takes bool, int, float, std::string, Vector2, Vector3, "
                  "Ref<GameObject> or a record (class) type");
};

template <class A>
const A* recordAs(const MessageArg& arg) {
    const auto* record = std::get_if<MessageRecord>(&arg);
    return record != nullptr ? record->get<A>() : nullptr;
}

template <class A>
const A* argAs(const MessageArg& arg, A& scratch) {
    if (const A* p = std::get_if<A>(&arg)) {
        return p;
    }
    if constexpr (std::is_same_v<A, float>) {
        if (const int* i = std::get_if<int>(&arg)) {
            scratch = static_cast<float>(*i);
            return &scratch;
        }
    }
    return nullptr;
}

}  // namespace detail

template <auto Method>
constexpr MessageHandler handler(std::string_view name) {
    using Traits = detail::MemberTraits<decltype(Method)>;
    using C = typename Traits::Class;
    using A = typename Traits::Arg;
    return MessageHandler{name, [](Behaviour& self, const MessageArg& arg) -> bool {
                              auto& target = static_cast<C&>(self);
                              if constexpr (std::is_void_v<A>) {
                                  (target.*Method)();
                                  return true;
                              } else if constexpr (detail::isHeld<A>) {
                                  A scratch{};
                                  const A* value = detail::argAs<A>(arg, scratch);
                                  if (value == nullptr) {
                                      return false;
                                  }
                                  (target.*Method)(*value);
                                  return true;
                              } else {
                                  // No scratch: a record type need not be default-constructible.
                                  const A* value = detail::recordAs<A>(arg);
                                  if (value == nullptr) {
                                      return false;
                                  }
                                  (target.*Method)(*value);
                                  return true;
                              }
                          }};
}

void sendMessage(GameObject& target, std::string_view name, const MessageArg& arg = {});
// Through a handle: an empty or dead handle does nothing.
void sendMessage(const Ref<GameObject>& target, std::string_view name, const MessageArg& arg = {});

}  // namespace engine
