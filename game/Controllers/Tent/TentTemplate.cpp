// The tent view's tree. The root and the two halves of the view stand at the origin, so every
// place below is also the world point it has (the controller names world points).
//
// Side view: the meadow, the tent "Tent1" lying folded on the left of its pitch, and the family
// waiting off the screen's edges. Top view: the grass, the tent from above with its sleeves and
// pegs, the ghost, and the panel that slides in from past the right edge with the instrument.

#include "game/Controllers/Tent/TentTemplate.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/TemplateParts.h"
#include "game/Controllers/Tent/TentButtonController.h"
#include "game/Controllers/Tent/TentController.h"
#include "game/Controllers/Tent/TentItemController.h"
#include "game/Controllers/Tent/TentMessages.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Depths, far to near. In the top view a pole that goes into the tent (the instrument's depth
// plus 3.5) passes under the fabric; while it turns (plus 1) it lies over it.
constexpr float kSideBackdropZ = 5;
constexpr float kFoldedTentZ = 2;
constexpr float kFamilyZ = 1;
constexpr float kGrassZ = 1;
constexpr float kFabricZ = -2;
constexpr float kSleeveZ = -0.2f;  // under the fabric's root
constexpr float kPegZ = -0.3f;     // under the fabric's root
constexpr float kPanelZ = -4.5f;
constexpr float kInstrumentZ = -0.5f;  // under the panel: -5 in the world
constexpr float kFingerZ = -6;
constexpr float kButtonZ = -8;

// The side-view tent stands here; its sprites share one box with the pivot at the bottom
// middle, so the bundle and each stage of the pitched tent line up.
constexpr Vector3 kTentOnTheGround{0, -0.6f, kFoldedTentZ};
// The taps reach the tent anywhere on its pitch: the bundle's end on the left and the whole
// pitched tent.
constexpr Vector2 kTentTapSize{1.9f, 1.1f};
constexpr Vector2 kTentTapOffset{0, 0.55f};

// The rescale of the hammer phase: the background shrinks to 1 at 1/6 a second and the tent
// to 0.8 at 1/5 a second. From 1.214 the background gets there in the very frame the finger
// first shows (the tent's 104 frames at 60 fps, then 0.5 s): the first hold it invites counts,
// and none counts for a peg not yet pointed at.
constexpr float kGrassStartScale = 1.214f;
constexpr float kFabricStartScale = 1;

// The panel waits just past the right edge of a 16:9 screen (x 1.78) and slides 0.7 in.
constexpr Vector3 kPanelStart{2.03f, 0, kPanelZ};

// The corners of the tent's floor from above, and its middle: each sleeve runs from a corner
// (where its pole stops first) to the middle.
constexpr Vector2 kTentMiddle{-0.035f, 0.1f};
constexpr Vector2 kFloorCorners[TentController::kKols] = {
    {-0.6f, 0.66f}, {0.66f, 0.6f}, {-0.76f, -0.4f}, {0.56f, -0.46f}};
constexpr float kSleeveLength = 0.8f;  // of its sprite

// The pegs lie at their drop targets, at their angles, until each is dropped.
struct PegPlace {
    Vector2 at;
    float rotation;
};
constexpr PegPlace kPegPlaces[TentController::kPegs] = {{{-0.93f, 0.923f}, 37.011f},
                                                        {{0.87f, 0.872f}, -45},
                                                        {{-0.971f, -0.648f}, 127},
                                                        {{0.898f, -0.681f}, -135}};

// The finger's tip points up and left of the finger hint's place.
constexpr Vector3 kFingertipOffset{-0.06f, 0.07f, 0};
constexpr float kFingerTilt = 35;

// The family: where each stands beside the pitched tent, and where each walks in from, just
// past the screen's edge.
struct FamilyMember {
    const char* name;
    const char* front;
    const char* side;
    Vector2 stand;
    Vector2 from;
};
constexpr FamilyMember kFamily[] = {
    {"Father", "TentFather", "TentFatherSide", {-1.25f, -0.62f}, {-1.95f, -0.62f}},
    {"Mother", "TentMother", "TentMotherSide", {1.2f, -0.62f}, {1.95f, -0.62f}},
    {"Panda", "TentPanda", "TentPandaSide", {-0.92f, -0.7f}, {-2.05f, -0.7f}},
};

std::vector<engine::AudioClip> Clips() {
    return {
        {"TentIsUnfolding", 0.8f},    {"TentStraightens", 0.6f},       {"SoundPrompts", 1.2f},
        {"RodePanelForItems", 0.7f},  {"BackpackPanelForItems", 0.7f}, {"TakeAnObject", 0.4f},
        {"TentSupportStopped", 0.5f}, {"HammerBlow", 0.35f},           {"BtnBack", 0.3f},
    };
}

void BuildSideView(GameObject& root, TentController& view) {
    GameObject& side = root.addChild("SideView");
    view.SideView = side;
    AddSprite(side, "Meadow", "TentSideMeadow", {0, 0, kSideBackdropZ});

    GameObject& tent =
        AddSprite(side, std::string(tent::kFoldedTentName), "TentSideFolded", kTentOnTheGround);
    auto& tap = tent.addComponent<engine::BoxCollider2D>(kTentTapSize);
    tap.setOffset(kTentTapOffset);
    tent.addComponent<TentItemController>();
    view.TentSideView = tent.getComponent<engine::SpriteRenderer>();
    view.SpritesTentSideView = {"TentSideUnrolling", "TentSideSpread", "TentSideRising", "TentSideAlmost",
                                "TentSidePitched"};
    view.TentFirstImageInSideViewFinish = "TentSideSagging";

    GameObject& family = side.addChild("Characters");
    for (const FamilyMember& m : kFamily) {
        const float facing = m.from.x < m.stand.x ? 1.0f : -1.0f;
        GameObject& walking =
            AddSprite(family, std::string(m.name) + "Side", m.side, {m.from.x, m.from.y, kFamilyZ});
        walking.transform().setLocalScale({facing, 1, 1});
        walking.setActive(false);
        GameObject& standing = AddSprite(family, m.name, m.front, {m.stand.x, m.stand.y, kFamilyZ});
        standing.setActive(false);
        view.Characters.push_back({walking, standing});
    }
}

void BuildTentFromAbove(GameObject& top, TentController& view) {
    GameObject& fabric = AddSprite(top, "SomeTent", "TentTopFabric", {0, 0, kFabricZ});
    fabric.transform().setLocalScale(Vector3::one() * kFabricStartScale);
    view.SomeTent = fabric.transform();

    GameObject& sleeves = fabric.addChild("KolsInTent");
    for (std::size_t k = 0; k < std::size(kFloorCorners); ++k) {
        const Vector2 along = kFloorCorners[k] - kTentMiddle;
        const Vector2 middle = (kFloorCorners[k] + kTentMiddle) * 0.5f;
        GameObject& sleeve =
            AddSprite(sleeves, "Kol" + std::to_string(k), "TentTopSleeve", {middle.x, middle.y, kSleeveZ});
        Turn(sleeve, std::atan2(-along.x, along.y) * 180.0f / std::numbers::pi_v<float>);
        sleeve.transform().setLocalScale({1, along.magnitude() / kSleeveLength, 1});
        sleeve.setActive(false);
        view.KolsInTent[k] = sleeve;
    }

    GameObject& pegs = fabric.addChild("Pegs");
    for (std::size_t p = 0; p < std::size(kPegPlaces); ++p) {
        const PegPlace& place = kPegPlaces[p];
        GameObject& peg =
            AddSprite(pegs, "Peg" + std::to_string(p), "TentPeg", {place.at.x, place.at.y, kPegZ});
        Turn(peg, place.rotation);
        peg.setActive(false);
        view.Pegs[p] = peg;
    }
}

void BuildTopView(GameObject& root, TentController& view) {
    GameObject& top = root.addChild("TopView");
    view.TopView = top;
    top.setActive(false);

    GameObject& grass = AddSprite(top, "Background", "TentTopGrass", {0, 0, kGrassZ});
    grass.transform().setLocalScale(Vector3::one() * kGrassStartScale);
    view.Background = grass.transform();
    BuildTentFromAbove(top, view);

    // The ghost gets a fresh trigger each time it is shown; it starts with one all the same.
    GameObject& hint = AddSprite(top, std::string(tent::kHintName), "TentPole", {0, 0, -4});
    hint.getComponent<engine::SpriteRenderer>()->setColor({1, 1, 1, 0});
    auto& trigger = hint.addComponent<engine::BoxCollider2D>();
    trigger.setTakesContacts(true);
    trigger.setTakesPointer(false);
    hint.setActive(false);
    view.Hint = hint;

    GameObject& panel = AddSprite(top, "PanelInstruments", "TentPanel", kPanelStart);
    view.PanelInstruments = panel.transform();
    GameObject& instrument =
        AddSprite(panel, std::string(tent::kInstrumentName), "TentPole", {0.054f, -0.4f, kInstrumentZ});
    instrument.setTag(std::string(tent::kInstrumentTag));
    instrument.transform().setLocalScale(Vector3::one() * 0.8f);
    instrument.addComponent<engine::BoxCollider2D>().setTakesContacts(true);
    view.ItemController = instrument.addComponent<TentItemController>();
    view.SpritePag = "TentPeg";
}

void BuildFinger(GameObject& root, TentController& view) {
    GameObject& finger = AddPoint(root, "FingerHint", {0, 0, kFingerZ});
    GameObject& hand = AddSprite(finger, "Hand", "TentFinger", kFingertipOffset);
    Turn(hand, kFingerTilt);
    finger.setActive(false);
    view.FingerHint = finger;
}

void BuildBorders(GameObject& root, TentController& view) {
    GameObject& left = root.addChild("LeftBorder");
    view.LeftBorder = left.transform();
    GameObject& back = AddSprite(left, "BtnBack", "TentBtnBack", {0.2f, 0.8f, kButtonZ});
    back.addComponent<engine::BoxCollider2D>();
    back.addComponent<TentButtonController>();
    view.RightBorder = root.addChild("RightBorder").transform();
}

}  // namespace

engine::Template TentTemplate() {
    return engine::Template{"Tent", [](GameObject& root) {
                                root.addComponent<engine::AudioSource>();
                                auto& view = root.addComponent<TentController>();
                                view.AudioClips = Clips();

                                BuildSideView(root, view);
                                BuildTopView(root, view);
                                BuildFinger(root, view);

                                GameObject& music = root.addChild("BackgroundSound");
                                auto& source = music.addComponent<engine::AudioSource>();
                                source.setLoop(true);
                                view.BackgroundSound = source;

                                BuildBorders(root, view);
                            }};
}

}  // namespace camp
