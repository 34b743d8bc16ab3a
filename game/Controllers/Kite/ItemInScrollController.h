#pragma once
// One item of the panel's list. Its picture is what it offers: a tapped item is looked up by
// the name of its sprite. Dragging any item scrolls the whole list; the release tells the view,
// which decides whether it was a tap.

#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace camp {
class KiteController;
}

namespace camp::kite {

class ItemInScrollController final : public engine::Behaviour {
public:
    // --- looked up when the item is created
    engine::Ref<KiteController> Kite;
    engine::Ref<engine::SpriteRenderer> CurrentSpriternder;

    void onCreated() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    void SetItem(const std::string& sprite);
    void Clear();
    // The picture it shows now; empty when it shows none.
    std::string Picture() const;
};

}  // namespace camp::kite
