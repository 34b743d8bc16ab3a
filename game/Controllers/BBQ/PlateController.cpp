/*
 * Takes orders and products for one plate. SetTartgetItem writes three wanted names and their
 * pictures; SetItem matches an offered product against them, hides its picture and hands the
 * object to Serve, which slides it over, times the bites and at last has the grill place cleared.
 * The names stay after a serving, so the pictures that are still active are the record of what is
 * owed. Once none is active the bubble is hidden.
 */
#include "game/Controllers/BBQ/PlateController.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/Controllers/BBQ/BBQController.h"
#include "game/Controllers/BBQ/BBQMotion.h"
#include "game/Controllers/BBQ/ItemOnGrill.h"

namespace camp::bbq {

namespace {

constexpr float kNextDishNearer = 0.3f;
constexpr float kServeSpeed = 3;     // world units per second
constexpr float kOnThePlateZ = 3;    // the served product ends this much farther than it came
constexpr double kFirstBite = 1;     // seconds after it lands
constexpr double kSecondBite = 0.5;  // after the first
constexpr double kEaten = 0.5;       // after the second

constexpr std::string_view kHalfSize[] = {"Sausage piece", "Piece of Steak", "Piece Wing",
                                          "Piece of Shashlik"};
// Names are compared whole, so "Piece of Ham2" needs its own entry beside "Piece of Ham".
constexpr std::string_view kSmaller[] = {"Piece of Corn", "Piece of Bacon",  "Piece of Ham2",
                                         "Piece Fish",    "Piece of Cutlet", "Piece of Ham"};

// Does nothing when the object has gone or has no such child, so a product without masks is still
// eaten in the same time.
void ShowChild(const engine::Ref<engine::GameObject>& object, std::string_view child) {
    if (object) {
        if (engine::Transform* t = object->transform().find(child)) {
            t->gameObject().setActive(true);
        }
    }
}

template <std::size_t N>
bool IsIn(const std::string& name, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

void PlateController::onCreated() {
    // Without the view the plate still serves; only the sound and the clearing of the grill place
    // are skipped.
    if (engine::GameObject* view = scene().find("BBQ(Clone)")) {
        view_ = view->getComponent<BBQController>();
    }
    DishPositionZ = -6;
}

float PlateController::OrderScale(const std::string& sprite) {
    if (IsIn(sprite, kHalfSize)) {
        return 0.5f;
    }
    if (IsIn(sprite, kSmaller)) {
        return 0.71f;
    }
    // A name in neither list, the empty one included, keeps full size.
    return 1;
}

std::array<engine::SpriteRenderer*, 3> PlateController::Pictures() const {
    return {TargetItemSprite1.get(), TargetItemSprite2.get(), TargetItemSprite3.get()};
}

void PlateController::SetTartgetItem(const std::string& sprite1, const std::string& sprite2,
                                     const std::string& sprite3) {
    const std::array<const std::string*, 3> sprites{&sprite1, &sprite2, &sprite3};
    const std::array<engine::SpriteRenderer*, 3> pictures = Pictures();
    for (std::size_t i = 0; i < 3; ++i) {
        TargetDishName[i] = *sprites[i];
        // A spot without a picture still records its name, but SetItem then has no picture to hide
        // for it and refuses the product, unless another spot shows the same one.
        if (engine::SpriteRenderer* picture = pictures[i]) {
            picture->setSprite(*sprites[i]);
            const float k = OrderScale(*sprites[i]);
            picture->transform().setLocalScale({k, k, k});
        }
    }
    ShowBubble(true);
}

bool PlateController::SetItem(ItemOnGrill& item) {
    const std::string name = item.Sprite();
    // A spot that had no picture orders nothing: an empty name never matches.
    if (!item.isFinished || name.empty() ||
        std::find(TargetDishName.begin(), TargetDishName.end(), name) == TargetDishName.end()) {
        return false;
    }
    const std::array<engine::SpriteRenderer*, 3> pictures = Pictures();
    // The first active picture of that name is taken, so an order of A, A, B accepts A twice: the
    // first hides picture 1, the second picture 2, and a third A is refused.
    const auto picture = std::find_if(pictures.begin(), pictures.end(), [&](const engine::SpriteRenderer* p) {
        return p != nullptr && p->sprite() == name && p->gameObject().activeSelf();
    });
    // Nothing has been changed up to here, so a refused product stays as it was.
    if (picture == pictures.end()) {
        return false;
    }

    // Taken before the product behaviour is destroyed below; the object itself lives on and is
    // what Serve moves.
    engine::GameObject& served = item.gameObject();
    engine::Transform& t = served.transform();
    const engine::Vector3 at = t.position();
    t.setPosition({at.x, at.y, DishPositionZ});
    // A new order does not reset this: after -6, -6.3 and -6.6 the next product starts at -6.9.
    DishPositionZ -= kNextDishNearer;
    t.setParent(&transform());
    // No more presses, drags or timer: it is food now.
    scene().destroy(item);
    for (int i = 0; i < std::min(2, t.childCount()); ++i) {
        t.child(i).gameObject().setActive(false);
    }
    (*picture)->gameObject().setActive(false);

    startRoutine(Serve(served));
    // Missing pictures do not count as owed. The bubble goes while the last product is still on
    // its way.
    if (std::none_of(pictures.begin(), pictures.end(), [](const engine::SpriteRenderer* p) {
            return p != nullptr && p->gameObject().activeSelf();
        })) {
        ShowBubble(false);
    }
    return true;
}

engine::Routine PlateController::Serve(engine::Ref<engine::GameObject> item) {
    const engine::Vector3 plate = transform().position();
    const engine::Vector3 onThePlate{plate.x, plate.y, item->transform().position().z + kOnThePlateZ};
    while (item && !StepToward(item->transform(), onThePlate, kServeSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    // The loop ends on landing or because the product has gone; only the second case stops here,
    // before any sound.
    if (!item) {
        co_return;
    }
    if (view_) {
        view_->SoundPutInPlate();
    }
    // Counted from the landing, the first mask shows at 1 s, the second at 1.5 s, and the product
    // is hidden at 2 s.
    co_await engine::seconds(kFirstBite);
    ShowChild(item, "Mask1");
    co_await engine::seconds(kSecondBite);
    ShowChild(item, "Mask2");
    co_await engine::seconds(kEaten);
    engine::setActive(item, false);
    // Tested again because either can go during the waits.
    if (view_ && item) {
        view_->ClearGrillPlace(item->transform());
    }
}

void PlateController::ShowBubble(bool shown) {
    if (Order) {
        if (engine::Transform* bubble = Order->transform().parent()) {
            bubble->gameObject().setActive(shown);
        }
    }
}

}  // namespace camp::bbq
