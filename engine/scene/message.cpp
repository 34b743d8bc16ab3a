/*
 * Delivers a message in two passes: it collects the object's behaviours, then searches each one's
 * table and invokes the match; the Ref overload resolves its target and forwards here.
 */
#include "engine/scene/message.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

void sendMessage(GameObject& target, std::string_view name, const MessageArg& arg) {
    if (!target.activeInHierarchy() || target.isDestroyPending()) {
        return;
    }
    // Snapshot: a handler may add components to its own object.
    std::vector<Behaviour*> receivers;
    for (const auto& c : target.components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            receivers.push_back(b);
        }
    }
    // A handler may destroy the target; the expired token then ends the loop before a dangling
    // pointer is used.
    const auto token = target.lifeToken();
    for (Behaviour* b : receivers) {
        if (token.expired()) {
            return;
        }
        for (const MessageHandler& h : b->messages()) {
            if (h.name == name) {
                // False means the method never ran, so target is still alive for path().
                if (!h.invoke(*b, arg)) {
                    log::warning("message " + std::string(name) + " to " + target.path() +
                                 ": the argument does not fit the method");
                }
                break;
            }
        }
    }
}

void sendMessage(const Ref<GameObject>& target, std::string_view name, const MessageArg& arg) {
    if (GameObject* o = target.get()) {
        sendMessage(*o, name, arg);
    }
}

}  // namespace engine
