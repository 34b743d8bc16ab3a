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
    {"Chasu", {-5.2f, 1.85f}},    {"Spichki", {-3.8f, 1.85f}},   {"Aptechka", {-2.4f, 1.85f}},
    {"Nauwniki", {-1.0f, 1.85f}}, {"Banan", {0.4f, 1.85f}},      {"Sachok", {4.0f, -2.55f}},
    {"Udochka", {4.9f, -2.55f}},  {"Zont", {5.8f, -2.55f}},      {"Bol", {-5.0f, -4.05f}},
    {"Mishka", {-3.3f, -3.95f}},  {"Gamburger", {-1.6f, -4.1f}}, {"Chainik", {0.0f, -4.05f}},
};
constexpr float kItemZ = -7.8f;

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
    Decor(room, "GatheringDoor", {2.5f, -1.85f, 1.8f}, kFurnitureOrder);
    Decor(room, "GatheringWindow", {4.6f, 3.0f, 1.8f}, kFurnitureOrder);
    Decor(room, "GatheringShelf", {-2.4f, 1.1f, 1.8f}, kFurnitureOrder);
    Decor(room, "GatheringRug", {-2.2f, -4.3f, 1.8f}, kFurnitureOrder);

    engine::GameObject& left = root.addChild("LeftBorder");
    engine::GameObject& right = root.addChild("RightBorder");
    view.LeftBorder = left.transform();
    view.RightBorder = right.transform();

    engine::GameObject& back = left.addChild("BtnBack");
    back.transform().setLocalPosition({0.9f, 4.1f, -9});
    back.addComponent<engine::SpriteRenderer>("GatheringBtnBack", kButtonOrder);
    back.addComponent<engine::BoxCollider2D>();
    back.addComponent<GatheringThingsButtonsController>();

    // The bag waits just off the left edge and slides in by its own width; it stays hidden
    // until the father has arrived, so nothing can be dropped before.
    engine::GameObject& bag = left.addChild("Bag");
    bag.transform().setLocalPosition({-1.1f, -2.9f, -6.1f});
    bag.addComponent<engine::SpriteRenderer>("Backpack", kThingsOrder);
    bag.addComponent<backpack::BagController>();
    bag.setActive(false);
    view.Bag = bag;

    // The father starts just off the right edge.
    engine::GameObject& character = right.addChild("Character");
    character.transform().setLocalPosition({2.2f, -4.35f, -7});
    view.Character = character.transform();
    view.Family = {Figure("FatherIdle"), Figure("MotherIdle"), Figure("PandaIdle")};
    view.FamilySide = {Figure("FatherSide"), Figure("MotherSide"), Figure("PandaSide")};
    engine::GameObject& fatherSide = character.addChild("FatherSide");
    view.FamilySide[0].build(fatherSide);

    engine::GameObject& thought = right.addChild("Cloud");
    thought.transform().setLocalPosition({-2.2f, 0.9f, -7.5f});
    thought.addComponent<engine::SpriteRenderer>("ThoughtCloud", kCloudOrder).setColor({1, 1, 1, 0});
    engine::GameObject& icon = thought.addChild("Item");
    icon.transform().setLocalPosition({-0.1f, 0.15f, -0.05f});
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
    view.Particle = sparkle.addComponent<engine::ParticleSystem>(0.8f, engine::Color{1, 0.86f, 0.35f, 1});

    for (const Clip& clip : kClips) {
        view.AudioClips.emplace_back(clip.name, clip.length);
    }
}

}  // namespace

engine::Template GatheringThingsTemplate() {
    return engine::Template{"GatheringThings", BuildGatheringThings};
}

}  // namespace camp
