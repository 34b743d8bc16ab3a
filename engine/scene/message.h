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

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/vector.h"
#include "engine/scene/ref.h"

namespace engine {

class GameObject;
class Behaviour;

using MessageArg =
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Ref<GameObject>>;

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
    using Class = C;
    using Arg = std::remove_cvref_t<A>;
};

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
                              } else {
                                  A scratch{};
                                  const A* value = detail::argAs<A>(arg, scratch);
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
