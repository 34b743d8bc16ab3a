// The butterfly garden's tree: the sky and the flower meadow (the ground the child walks on),
// the five butterflies in front of it, the child standing and walking with its net, the panel
// of the butterfly asked for, the five slots of those caught, and the back button.

#include "game/Controllers/Butterflies/ButterfliesTemplate.h"

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/Butterflies/ButterfliesButtonController.h"
#include "game/Controllers/Butterflies/ButterfliesController.h"
#include "game/Controllers/Butterflies/ButterflyController.h"
#include "game/Controllers/Butterflies/GardenController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector3;

// Depths, far to near. The butterflies fly at -2 (their flights say so), in front of the
// ground so that a press on one reaches it, and in front of the child; the swung net is nearer
// still. The panels and the button are nearest.
constexpr float kSkyZ = 10;
constexpr float kGroundZ = 5;
constexpr float kChildZ = -1;
constexpr float kNetZ = -1.5f;  // below the walking child
constexpr float kButterflyZ = -2;
constexpr float kPanelZ = -5;
constexpr float kButtonZ = -8;

// The meadow reaches from the bottom of the screen to the horizon at y 0.72; the sky band
// above it holds the panels. Both run past the sides of the widest screens.
constexpr float kHorizonY = 0.72f;

// Where the child stands at first, feet on the meadow, left of the middle.
constexpr Vector3 kChildStart{-0.9f, -0.72f, kChildZ};
// The walking child's hand, where the net's handle is held (its own units, facing right).
constexpr Vector3 kHand{0.075f, 0.143f, kNetZ};

struct ButterflyPlace {
    const char* name;
    Vector3 at;
};
// In the list's order, which picks each one's motion scenario; spread over the garden.
constexpr std::array<ButterflyPlace, 5> kButterflies{{
    {"ButterflyBlue", {-1.25f, 0.25f, kButterflyZ}},
    {"ButterflyRed", {-0.3f, -0.35f, kButterflyZ}},
    {"ButterflyOrange", {0.45f, 0.4f, kButterflyZ}},
    {"ButterflyRed2", {1.2f, -0.15f, kButterflyZ}},
    {"ButterflyRed3", {0.1f, 0.05f, kButterflyZ}},
}};

struct FlowerPatch {
    const char* sprite;
    float x;
    float y;
};
// Strewn over the meadow, clear of the child's first place.
constexpr std::array<FlowerPatch, 12> kFlowers{{
    {"ButterfliesFlowersA", -1.45f, 0.45f},
    {"ButterfliesFlowersB", -0.55f, 0.5f},
    {"ButterfliesFlowersC", 0.55f, 0.48f},
    {"ButterfliesFlowersA", 1.5f, 0.4f},
    {"ButterfliesFlowersC", -1.25f, -0.05f},
    {"ButterfliesFlowersA", -0.1f, 0.12f},
    {"ButterfliesFlowersB", 1.05f, 0.05f},
    {"ButterfliesFlowersB", -1.6f, -0.6f},
    {"ButterfliesFlowersC", -0.15f, -0.5f},
    {"ButterfliesFlowersA", 0.85f, -0.45f},
    {"ButterfliesFlowersC", 1.7f, -0.8f},
    {"ButterfliesFlowersB", 0.35f, -0.88f},
}};

void BuildGarden(GameObject& root) {
    AddSprite(root, "Sky", "ButterfliesSky", {0, 0, kSkyZ});
    // The meadow's box is its collider: a press anywhere on it walks the child there.
    GameObject& ground = AddSprite(root, "Garden", "ButterfliesMeadow", {0, (kHorizonY - 1) / 2, kGroundZ});
    ground.addComponent<engine::BoxCollider2D>();
    ground.addComponent<GardenController>();
    // In front of the ground, without colliders: a press on a flower is a press on the ground.
    GameObject& flowers = root.addChild("Flowers");
    for (std::size_t i = 0; i < kFlowers.size(); ++i) {
        const FlowerPatch& patch = kFlowers[i];
        AddSprite(flowers, "Flowers" + std::to_string(i), patch.sprite, {patch.x, patch.y, kGroundZ - 0.1f});
    }
}

void BuildButterflies(GameObject& root, ButterfliesController& view) {
    GameObject& all = root.addChild("ButterfliesInGarden");
    for (const ButterflyPlace& place : kButterflies) {
        GameObject& butterfly = AddSprite(all, place.name, std::string(place.name) + "Flying", place.at);
        butterfly.addComponent<engine::BoxCollider2D>();
        view.Butterflies.emplace_back(butterfly.addComponent<ButterflyController>());
    }
}

// The standing child jumps for joy while "IsHappy" holds: three hops with its arms up in the
// 1.3 s the view shows it. "IsNoHappy" shows it as it stands.
void AddHappyJump(engine::Animator& animator) {
    const std::string cheer = "ButterfliesPandaCheer";
    animator.addMotion({"IsHappy",
                        "",
                        {{0, {0, 0}, 0, cheer},
                         {0.11f, {0, 0.1f}, 0, cheer},
                         {0.22f, {0, 0.14f}, 0, cheer},
                         {0.33f, {0, 0.1f}, 0, cheer},
                         {0.44f, {0, 0}, 0, cheer}},
                        true});
}

// "Play" holds the net out in both hands: raised behind while it comes out (at 0.5 s), swept
// down onto the butterfly (gone at 0.7 s), then lifted a little with the catch in it.
void AddNetSwing(engine::Animator& animator) {
    animator.addMotion({"Play", "", {{0, {0, 0}, 0, "ButterfliesPandaSideSwing"}}, false});
    animator.addMotion({"Play",
                        "Sachok",
                        {{0, {0, 0}, 115, ""},
                         {0.5f, {0, 0}, 115, ""},
                         {0.62f, {0, 0}, -12, ""},
                         {0.72f, {0, 0}, 0, ""},
                         {1.0f, {0, 0}, 20, ""}},
                        false});
}

void BuildChild(GameObject& root, ButterfliesController& view) {
    GameObject& standing = AddSprite(root, "Panda", "ButterfliesPanda", kChildStart);
    AddHappyJump(standing.addComponent<engine::Animator>());
    view.Character = standing;

    GameObject& side = AddSprite(root, "PandaSide", "ButterfliesPandaSide", kChildStart);
    AddNetSwing(side.addComponent<engine::Animator>());
    // Steps while it walks: heard whenever the walking child is shown, except during the swing.
    view.CharacterSizeAudio =
        side.addComponent<engine::AudioSource>(engine::AudioClip{"CharacterStepsPanda", 0.45f}, true, true);
    side.setActive(false);
    view.CharacterSide = side;

    GameObject& net = AddSprite(side, "Sachok", "ButterfliesNet", kHand);
    net.setActive(false);
    view.Sachok = net;
}

// The butterfly asked for, on a card at the top of the screen.
void BuildTargetPanel(GameObject& root, ButterfliesController& view) {
    GameObject& panel = AddSprite(root, "TargetPanel", "ButterfliesTargetPanel", {0, 0.79f, kPanelZ});
    GameObject& picture = AddSprite(panel, "TargetItem", "ButterflyBlue", {0, 0, -0.1f});
    view.TargetItemSprite = picture.getComponent<engine::SpriteRenderer>();
    for (const ButterflyPlace& place : kButterflies) {
        view.TargetItemSprites.emplace_back(place.name);
        view.TargetItemSpritesSmallIcon.push_back(std::string(place.name) + "SmallIcon");
    }
}

// Five slots in a row at the top right, filled from the left.
void BuildCollectedPanel(GameObject& rightBorder, ButterfliesController& view) {
    constexpr float kSlotSpacing = 0.2f;
    GameObject& panel = rightBorder.addChild("CollectedPanel");
    panel.transform().setLocalPosition({-0.56f, 0.85f, kPanelZ});
    for (int i = 0; i < ButterfliesController::kCount; ++i) {
        const Vector3 at{(static_cast<float>(i) - 2) * kSlotSpacing, 0, 0};
        GameObject& frame = AddSprite(panel, "Slot" + std::to_string(i), "ButterfliesSlot", at);
        GameObject& slot = AddSprite(frame, "Collected" + std::to_string(i),
                                     std::string(ButterfliesController::kEmptySlot), {0, 0, -0.1f});
        view.TargetItemSpritesCollected.emplace_back(slot.getComponent<engine::SpriteRenderer>());
    }
}

std::vector<engine::AudioClip> Clips() {
    return {
        {"BtnBack", 0.3f},
        {"SoundWavedTheNettle", 0.6f},
        {"SoundOfTheButterflyHasMovedToThePanel", 0.8f},
    };
}

}  // namespace

engine::Template ButterfliesTemplate() {
    return engine::Template{
        "Butterflies", [](GameObject& root) {
            root.addComponent<engine::AudioSource>();
            auto& view = root.addComponent<ButterfliesController>();
            view.AudioClips = Clips();

            GameObject& music = root.addChild("BackgroundSound");
            auto& source = music.addComponent<engine::AudioSource>();
            source.setLoop(true);
            view.Background = source;

            BuildGarden(root);
            BuildButterflies(root, view);
            BuildChild(root, view);
            BuildTargetPanel(root, view);

            GameObject& leftBorder = root.addChild("LeftBorder");
            view.LeftBorder = leftBorder.transform();
            GameObject& back = AddSprite(leftBorder, "BtnBack", "ButterfliesBtnBack", {0.2f, 0.8f, kButtonZ});
            back.addComponent<engine::BoxCollider2D>();
            back.addComponent<ButterfliesButtonController>();

            GameObject& rightBorder = root.addChild("RightBorder");
            view.RightBorder = rightBorder.transform();
            BuildCollectedPanel(rightBorder, view);
        }};
}

}  // namespace camp
