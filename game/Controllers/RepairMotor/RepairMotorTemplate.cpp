#include "game/Controllers/RepairMotor/RepairMotorTemplate.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/RepairMotor/BrokenDetailController.h"
#include "game/Controllers/RepairMotor/HandController.h"
#include "game/Controllers/RepairMotor/HoodController.h"
#include "game/Controllers/RepairMotor/NewDetailController.h"
#include "game/Controllers/RepairMotor/RepairMotorButtonsController.h"
#include "game/Controllers/RepairMotor/RepairMotorController.h"
#include "game/Controllers/RepairMotor/RepairMotorItemController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The front of the bus fills the screen; its engine bay lies under the hood, whose hinge runs
// along the bay's top edge. Depths in world z, nearest the camera first: what is held passes in
// front of what it is carried over, and the closed hood's collider lies in front of the parts.
constexpr float kButtonZ = -1;
constexpr float kBurstZ = -0.5f;
constexpr float kLockZ = 0;
constexpr float kPanelZ = 0.6f;  // spares are held 0.1 nearer
constexpr float kHandZ = 1;      // 0.1 behind where a broken part is held
constexpr float kFingerZ = 1.5f;
constexpr float kArrowZ = 1.8f;  // in front of the open hood
constexpr float kHoodZ = 2;
constexpr float kSlotZ = 3;  // a broken part is held 2.1 nearer
constexpr float kBayZ = 3.5f;
constexpr float kBusZ = 4;
constexpr float kBackgroundZ = 8;

constexpr float kHingeY = 0.3f;
constexpr Vector3 kPanelUp{0, 1.4f, kPanelZ};
constexpr float kSpareX[] = {-0.84f, -0.28f, 0.28f, 0.84f};
constexpr Vector2 kSpareCell{0.5f, 0.5f};
// The hand lies just past the screen's left edge, its palm (the sprite's pivot) level with the
// open hood; it reaches two thirds of its width in. The lock lies one unit right of its place,
// past the right edge.
constexpr Vector3 kHandAtTheLeftEdge{-0.25f, 0.5f, kHandZ};
constexpr Vector3 kLockAtTheRightEdge{-0.42f + 1, -0.4f, kLockZ};

GameObject& AddButton(GameObject& parent, std::string name, std::string sprite, Vector3 at) {
    GameObject& o = AddSprite(parent, std::move(name), std::move(sprite), at);
    o.addComponent<engine::BoxCollider2D>();
    o.addComponent<RepairMotorButtonsController>();
    return o;
}

// One place of the engine. Offsets are from the part's centre: the arrow above it, the smoke
// rising from its top, and the two spark spots (none when the first is missing).
struct Slot {
    const char* kind;  // the intact part's sprite, named as in the controller's scale table
    Vector2 at;        // in the bus
    float top;         // the part's half height
    bool sparks[2];
    Vector2 sparkAt[2];
};

constexpr Slot kSlots[] = {
    {"Battery", {-0.9f, 0.02f}, 0.18f, {true, true}, {{-0.12f, 0.2f}, {0.16f, 0.14f}}},
    {"Wires", {0, 0.12f}, 0.1f, {true, true}, {{-0.22f, 0.06f}, {0.24f, -0.02f}}},
    {"Cooler", {0.9f, 0.0f}, 0.22f, {false, false}, {}},
    {"Bottle", {-0.9f, -0.5f}, 0.19f, {false, false}, {}},
    {"Engine", {0, -0.38f}, 0.275f, {true, false}, {{0.26f, 0.2f}, {}}},
    {"Tube", {0.9f, -0.52f}, 0.1f, {true, true}, {{-0.2f, 0.06f}, {0.2f, 0.08f}}},
};

void BuildSlot(GameObject& bus, const Slot& s, RepairMotorController& view) {
    const std::string kind = s.kind;
    GameObject& slotObject = bus.addChild("Slot" + kind);
    slotObject.transform().setLocalPosition({s.at.x, s.at.y, kSlotZ - kBusZ});
    auto& slot = slotObject.addComponent<motor::RepairMotorItemController>();

    slot.DetailNotBroken = AddSprite(slotObject, kind, kind, {0, 0, 0});

    GameObject& shadow = AddSprite(slotObject, "Shadow" + kind, kind + "Shadow", {0, 0, 0.02f});
    shadow.setActive(false);
    slot.Shadow = shadow;

    GameObject& broken = AddSprite(slotObject, kind + "Broken", kind + "Broken", {0, 0, -0.02f});
    broken.addComponent<engine::BoxCollider2D>();
    auto& part = broken.addComponent<motor::BrokenDetailController>();
    part.Spark1 = "MotorSpark1";
    part.Spark2 = "MotorSpark2";
    for (int i = 0; i < 2; ++i) {
        if (!s.sparks[i]) {
            continue;
        }
        GameObject& spot = AddSprite(broken, "PlaceForSpark" + std::to_string(i + 1), "MotorSpark1",
                                     {s.sparkAt[i].x, s.sparkAt[i].y, -0.01f});
        spot.setActive(false);
        (i == 0 ? part.PlaceForSpark1 : part.PlaceForSpark2) = spot.getComponent<engine::SpriteRenderer>();
    }
    broken.setActive(false);
    slot.DetailBroken = broken;

    // Beside the arrow, which comes down over the part's middle.
    GameObject& smoke = AddSprite(slotObject, "Smoke", "MotorSmoke", {0.13f, s.top + 0.08f, -0.05f});
    smoke.setActive(false);

    GameObject& arrow = AddSprite(slotObject, "Arrow", "MotorArrow", {0, s.top + 0.12f, kArrowZ - kSlotZ});
    arrow.setActive(false);
    slot.Arrow = arrow;

    view.RepairMotorItemControllers.emplace_back(slot);
}

void BuildBus(GameObject& root, RepairMotorController& view) {
    GameObject& bus = AddSprite(root, "Bus", "MotorBus", {0, 0, kBusZ});
    view.Bus = bus.transform();
    AddSprite(bus, "Bay", "MotorBay", {0, -0.25f, kBayZ - kBusZ});
    for (const Slot& s : kSlots) {
        BuildSlot(bus, s, view);
    }

    GameObject& hood = AddSprite(bus, "Hood", "MotorHoodClosed", {0, kHingeY, kHoodZ - kBusZ});
    hood.addComponent<engine::PolygonCollider2D>();
    auto& controller = hood.addComponent<motor::HoodController>();
    controller.OpenHoodSprite = "MotorHoodOpen";
    controller.ClosedHoodSprite = "MotorHoodClosed";
    view.Hood = controller;

    // Over the hood but not on it, so that the flip does not squash it.
    GameObject& finger = AddSprite(root, "Finger", "MotorFinger", {0.25f, -0.25f, kFingerZ});
    controller.Finger = finger;
    view.FingerHint = finger.transform();
}

void BuildPanel(GameObject& root, RepairMotorController& view) {
    GameObject& panel = AddSprite(root, "PanelFormNewItems", "MotorPanel", kPanelUp);
    view.PanelFormNewItems = panel.transform();
    for (int i = 0; i < 4; ++i) {
        GameObject& holder = panel.addChild("NewItem" + std::to_string(i + 1));
        holder.transform().setLocalPosition({kSpareX[i], -0.02f, 0});
        holder.addComponent<engine::BoxCollider2D>(kSpareCell);
        view.NewItems.emplace_back(holder.addComponent<motor::NewDetailController>());
        AddSprite(holder, "Image", "", {0, 0, -0.01f});
    }
}

void BuildEdges(GameObject& root, RepairMotorController& view) {
    GameObject& left = root.addChild("LeftBorder");
    view.LeftBorder = left.transform();
    AddButton(left, "BtnBack", "MotorBtnBack", {0.2f, 0.8f, kButtonZ});
    // Built after the controller, so it starts after the borders are placed.
    GameObject& hand = AddSprite(left, "Hand", "MotorHand", kHandAtTheLeftEdge);
    view.Hand = hand.addComponent<motor::HandController>();

    GameObject& right = root.addChild("RightBorder");
    view.RightBorder = right.transform();
    GameObject& lock = AddSprite(right, "Lock", "MotorLock", kLockAtTheRightEdge);
    view.Lock = lock.transform();
    AddButton(lock, "Key", "MotorKey", {0, 0, -0.05f});
}

std::vector<engine::AudioClip> Clips() {
    return {
        {"HoodOpened", 0.8f},  {"SoundPrompts", 1.6f},       {"TakeAnObject", 0.4f},
        {"ReturnSound", 0.5f}, {"PutAnObject", 0.4f},        {"BackpackPanelForItems", 0.6f},
        {"HoodClosed", 0.8f},  {"IgnitionKeyWentOut", 0.7f}, {"CarGotWoundUp", 1.0f},
        {"BtnBack", 0.3f},
    };
}

}  // namespace

engine::Template RepairMotorTemplate() {
    return engine::Template{"RepairMotor", [](GameObject& root) {
                                root.addComponent<engine::AudioSource>();
                                auto& view = root.addComponent<RepairMotorController>();
                                view.AudioClips = Clips();

                                AddSprite(root, "Background", "MotorBackground", {0, 0, kBackgroundZ});
                                BuildBus(root, view);
                                BuildPanel(root, view);
                                BuildEdges(root, view);

                                GameObject& burst = root.addChild("Particle");
                                burst.transform().setLocalPosition({0, 0, kBurstZ});
                                auto& particle = burst.addComponent<engine::ParticleSystem>(
                                    0.8f, engine::Color{1, 0.85f, 0.35f, 1});
                                particle.setSpread(0.25f);
                                view.Particle = particle;
                            }};
}

}  // namespace camp
