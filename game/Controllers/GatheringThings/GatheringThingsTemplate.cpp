#include "game/Controllers/GatheringThings/GatheringThingsTemplate.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/GatheringThings/BagController.h"
#include "game/Controllers/GatheringThings/GatheringThingsButtonsController.h"
#include "game/Controllers/GatheringThings/GatheringThingsController.h"
#include "game/Controllers/GatheringThings/ItemController.h"
#include "game/Controllers/GatheringThings/TargetController.h"

namespace camp {

namespace {

// Drawing order, back to front.
constexpr int kRoomOrder = -100;
constexpr int kFurnitureOrder = -90;
constexpr int kFigureOrder = 5;
constexpr int kThingsOrder = 10;  // the items and the bag; z decides between them
constexpr int kCloudOrder = 20;
constexpr int kButtonOrder = 50;

// The items at home: on the shelf, leaning by the wall, on the floor.
struct ItemPlace {
    const char* sprite;
    engine::Vector2 home;
};
constexpr ItemPlace kItems[] = {
    {"Chasu", {-1.19f, 0.37f}},   {"Spichki", {-0.86f, 0.34f}},    {"Aptechka", {-0.53f, 0.36f}},
    {"Nauwniki", {-0.2f, 0.37f}}, {"Banan", {0.13f, 0.33f}},       {"Sachok", {0.44f, -0.48f}},
    {"Udochka", {0.64f, -0.48f}}, {"Zont", {0.86f, -0.5f}},        {"Bol", {-1.02f, -0.8f}},
    {"Mishka", {-0.7f, -0.79f}},  {"Gamburger", {-0.38f, -0.82f}}, {"Chainik", {-0.05f, -0.8f}},
};
constexpr float kItemZ = -7.8f;

// Where the family stands: on the floor, starting just past the right edge (half the side
// figure's width and a hair).
constexpr float kFloorY = -0.87f;
constexpr float kJustPastTheRightEdge = 0.16f;
// The bag waits just past the left edge (half its width and a hair) and slides in by its width.
constexpr float kJustPastTheLeftEdge = -0.28f;

struct Clip {
    const char* name;
    float length;
};
constexpr Clip kClips[] = {
    {"CharacterStepsFather", 0.6f}, {"CharacterStepsMother", 0.55f}, {"CharacterStepsPanda", 0.45f},
    {"RodeBackpack", 0.9f},         {"BackpackPanelForItems", 0.9f}, {"SoundPrompts", 1.0f},
    {"TakeAnObject", 0.35f},        {"ReturnSound", 0.6f},           {"BtnBack", 0.3f},
};

// A family member's figure: a sprite standing on its object's origin.
engine::Template Figure(std::string name) {
    return engine::Template{name, [sprite = name](engine::GameObject& root) {
                                root.addComponent<engine::SpriteRenderer>(sprite, kFigureOrder);
                            }};
}

engine::GameObject& Decor(engine::GameObject& parent, std::string name, engine::Vector3 at, int order) {
    engine::GameObject& o = parent.addChild(name);
    o.transform().setLocalPosition(at);
    o.addComponent<engine::SpriteRenderer>(std::move(name), order);
    return o;
}

void BuildGatheringThings(engine::GameObject& root) {
    root.addComponent<engine::AudioSource>();
    auto& view = root.addComponent<GatheringThingsController>();

    engine::GameObject& room = root.addChild("Room");
    Decor(room, "GatheringRoom", {0, 0, 2}, kRoomOrder);
    Decor(room, "GatheringDoor", {0.1f, -0.37f, 1.8f}, kFurnitureOrder);
    Decor(room, "GatheringWindow", {0.72f, 0.6f, 1.8f}, kFurnitureOrder);
    Decor(room, "GatheringShelf", {-0.53f, 0.22f, 1.8f}, kFurnitureOrder);
    Decor(room, "GatheringRug", {-0.5f, -0.86f, 1.8f}, kFurnitureOrder);

    engine::GameObject& left = root.addChild("LeftBorder");
    engine::GameObject& right = root.addChild("RightBorder");
    view.LeftBorder = left.transform();
    view.RightBorder = right.transform();

    engine::GameObject& back = left.addChild("BtnBack");
    back.transform().setLocalPosition({0.2f, 0.8f, -9});
    back.addComponent<engine::SpriteRenderer>("GatheringBtnBack", kButtonOrder);
    back.addComponent<engine::BoxCollider2D>();
    back.addComponent<GatheringThingsButtonsController>();

    // The bag waits just off the left edge and slides in by its own width; it stays hidden
    // until the father has arrived, so nothing can be dropped before.
    engine::GameObject& bag = left.addChild("Bag");
    bag.transform().setLocalPosition({kJustPastTheLeftEdge, -0.6f, -6.1f});
    bag.addComponent<engine::SpriteRenderer>("Backpack", kThingsOrder);
    bag.addComponent<backpack::BagController>();
    bag.setActive(false);
    view.Bag = bag;

    // The father starts just off the right edge.
    engine::GameObject& character = right.addChild("Character");
    character.transform().setLocalPosition({kJustPastTheRightEdge, kFloorY, -7});
    view.Character = character.transform();
    view.Family = {Figure("FatherIdle"), Figure("MotherIdle"), Figure("PandaIdle")};
    view.FamilySide = {Figure("FatherSide"), Figure("MotherSide"), Figure("PandaSide")};
    engine::GameObject& fatherSide = character.addChild("FatherSide");
    view.FamilySide[0].build(fatherSide);
    // Side figures look right; the father walks in to the left.
    fatherSide.transform().setLocalScale({-1, 1, 1});

    engine::GameObject& thought = right.addChild("Cloud");
    thought.transform().setLocalPosition({-0.42f, 0.26f, -7.5f});
    thought.addComponent<engine::SpriteRenderer>("ThoughtCloud", kCloudOrder).setColor({1, 1, 1, 0});
    engine::GameObject& icon = thought.addChild("Item");
    icon.transform().setLocalPosition({-0.03f, 0.04f, -0.05f});
    icon.addComponent<engine::SpriteRenderer>("", kCloudOrder + 1).setColor({1, 1, 1, 0});
    icon.addComponent<backpack::TargetController>();
    icon.setActive(false);
    view.cloud = thought;

    engine::GameObject& items = root.addChild("Items");
    for (const ItemPlace& place : kItems) {
        engine::GameObject& thing = items.addChild(place.sprite);
        thing.transform().setLocalPosition({place.home.x, place.home.y, kItemZ});
        thing.addComponent<engine::SpriteRenderer>(place.sprite, kThingsOrder);
        thing.addComponent<engine::BoxCollider2D>();
        thing.addComponent<backpack::ItemController>();
        view.AllItems.emplace_back(thing);
    }

    engine::GameObject& sparkle = root.addChild("Particle");
    sparkle.transform().setLocalPosition({0, 0, -9});
    auto& burst = sparkle.addComponent<engine::ParticleSystem>(0.8f, engine::Color{1, 0.86f, 0.35f, 1});
    burst.setSpread(0.25f);
    view.Particle = burst;

    for (const Clip& clip : kClips) {
        view.AudioClips.emplace_back(clip.name, clip.length);
    }
}

}  // namespace

engine::Template GatheringThingsTemplate() {
    return engine::Template{"GatheringThings", BuildGatheringThings};
}

}  // namespace camp
