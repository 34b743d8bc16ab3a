// Hide-and-seek's tree. The root stands at the origin, so every place below is the world point
// the view's behaviours name.
//
// The scene runs from x -10.3 to 16/9, about three and a half screens: the camera opens at 0 on
// the right coast, where the child and its five friends stand, and follows the child between
// x -8.52 and 0. The lake runs from the horizon (y 0.3) to the bottom of the screen between
// x -5.4 and -2.5, wider than half a screen, so from either coast the far pier is out of sight.
// Pier 1 (the right coast, the boats' start) and pier 2 (the left coast) reach into it. The hide
// places of the right coast and the left coast are the tent, and the bushes, the kite tree, the
// hide-and-seek bushes and the bus; each hider peeks out of its cover, and while hidden shows
// no more than its ears or a sliver.

#include "game/Controllers/HideAndSeek/HideAndSeekTemplate.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/HideAndSeek/CharacterControllerHideSeek.h"
#include "game/Controllers/HideAndSeek/HideAndSeekButtonController.h"
#include "game/Controllers/HideAndSeek/HideAndSeekController.h"
#include "game/Controllers/HideAndSeek/HideAndSeekGardenController.h"
#include "game/Controllers/HideAndSeek/HideAndSeekItemController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Depths, far to near. The pointer presses the nearest collider: hiders in front of their
// covers' ground, piers and boats in front of the water. The hide places sit at z -1 (behind
// the covers at -1.2) and -4 (behind the bushes at the screen's bottom, -4.5); walkers stand
// between -6 and -1.5 once the depth sort has them. Riders come 3 nearer, behind the rowing
// boat's near side.
constexpr float kBackgroundZ = 10;
constexpr float kSkyZ = 9;
constexpr float kGroundZ = 4;
constexpr float kLakeZ = 3.9f;
constexpr float kFarTreeZ = 3.5f;
constexpr float kMeadowZ = 3;
constexpr float kFollowersBoatZ = 2.6f;
constexpr float kPierZ = 2.5f;
constexpr float kBoatZ = 2;
constexpr float kCoverZ = -1.2f;
constexpr float kWalkerZ = -2;
constexpr float kFollowersBoatSideZ = -1.3f;  // world; 3.1 nearer while it sails
constexpr float kFrontBushZ = -4.5f;
// The figures of the child and the hiders, on their roots.
constexpr float kFigureScale = 0.8f;
constexpr float kBoatSideZ = -8;  // world
constexpr float kParticleZ = -8;
constexpr float kBlackZ = -9;
constexpr float kButtonZ = -9.5f;
// Drawn over the scene: the black sprite, its countdown, and the back button over both, so it
// can be seen and pressed in the dark too.
constexpr int kBlackOrder = 500;
constexpr int kCountdownOrder = 501;
constexpr int kButtonOrder = 900;

// The scene's ends, the coasts and the horizon.
constexpr float kSceneLeft = -10.3f;
constexpr float kSceneRight = 16.0f / 9.0f;
constexpr float kLakeLeft = -5.4f;
constexpr float kLakeRight = -2.5f;
constexpr float kHorizonY = 0.3f;
constexpr float kUnderLake = 0.1f;
// Taps below this walk nowhere: the child's feet stop 0.2 below a tap and stay on the screen.
constexpr float kLowestTapY = -0.8f;

void BuildScenery(GameObject& root, HideAndSeekController& view) {
    // Two backgrounds, each 6.04 wide, whose outer edges are the scene's ends.
    const float width = (kSceneRight - kSceneLeft) / 2;
    view.BackgroundLeft =
        AddSprite(root, "BackgroundLeft", "HideSeekBackgroundLeft", {kSceneLeft + width / 2, 0, kBackgroundZ})
            .transform();
    view.BackgroundRight = AddSprite(root, "BackgroundRight", "HideSeekBackgroundRight",
                                     {kSceneRight - width / 2, 0, kBackgroundZ})
                               .transform();

    // The clouds drift from x -10.5 to 2, so they are spread over that stretch.
    GameObject& skys = root.addChild("Skys");
    const float heights[] = {0.78f, 0.9f, 0.7f};
    for (int i = 0; i < 7; ++i) {
        const float x = -10 + 1.8f * static_cast<float>(i);
        view.Skys.emplace_back(
            AddSprite(skys, "Sky" + std::to_string(i + 1), "HideSeekCloud", {x, heights[i % 3], kSkyZ})
                .transform());
    }

    // The two coasts take walking taps; the lake between them does not. Each coast's picture
    // reaches a little under the lake's wavy shore.
    struct Coast {
        const char* name;
        const char* sprite;
        float left;
        float right;
        float underLakeLeft;
        float underLakeRight;
    };
    for (const Coast& c :
         {Coast{"GroundLeft", "HideSeekGroundLeft", kSceneLeft - 0.1f, kLakeLeft, 0, kUnderLake},
          Coast{"GroundRight", "HideSeekGroundRight", kLakeRight, kSceneRight + 0.1f, kUnderLake, 0}}) {
        const float left = c.left - c.underLakeLeft;
        const float right = c.right + c.underLakeRight;
        const Vector3 at{(left + right) / 2, -0.35f, kGroundZ};
        GameObject& ground = AddSprite(root, c.name, c.sprite, at);
        auto& collider =
            ground.addComponent<engine::BoxCollider2D>(Vector2{c.right - c.left, kHorizonY - kLowestTapY});
        collider.setOffset({(c.left + c.right) / 2 - at.x, (kHorizonY + kLowestTapY) / 2 - at.y});
        ground.addComponent<HideAndSeekGardenController>();
    }
    AddSprite(root, "Lake", "HideSeekLake", {(kLakeLeft + kLakeRight) / 2, -0.35f, kLakeZ});

    GameObject& trees = root.addChild("Trees");
    const Vector2 far[] = {{-10.0f, 0.22f}, {-8.75f, 0.24f}, {-7.25f, 0.23f}, {-5.85f, 0.22f},
                           {-2.2f, 0.23f},  {-1.05f, 0.22f}, {0.35f, 0.24f}};
    for (int i = 0; i < 7; ++i) {
        AddSprite(trees, "Tree" + std::to_string(i + 1), i % 2 == 0 ? "HideSeekTree" : "HideSeekPine",
                  {far[i].x, far[i].y, kFarTreeZ});
    }
    // The butterflies' meadow at the left end, where the hider of place 0 comes out.
    AddSprite(root, "Meadow", "HideSeekMeadow", {-9.85f, -0.45f, kMeadowZ});
}

// The covers the hide places lie behind, and the exits their hiders walk out to.
void BuildHidingPlaces(GameObject& root, HideAndSeekController& view) {
    GameObject& covers = root.addChild("Covers");
    AddSprite(covers, "Tent", "HideSeekTent", {1.27f, -0.07f, kCoverZ});
    AddSprite(covers, "Bus", "HideSeekBus", {-9.35f, 0.1f, kCoverZ});
    AddSprite(covers, "KiteTree", "HideSeekKiteTree", {-6.2f, 0.06f, kCoverZ});
    AddSprite(covers, "Bushes", "HideSeekBushes", {-7.9f, 0.17f, kCoverZ});
    AddSprite(covers, "BushFront", "HideSeekBushFront", {-9.52f, -1.0f, kFrontBushZ});
    AddSprite(covers, "BushLow", "HideSeekBushLow", {-8.45f, -1.0f, kFrontBushZ});

    GameObject& exits = root.addChild("Exits");
    view.ObjectForMovingTent = AddPoint(exits, "ObjectForMovingTent", {1.0f, -0.4f, 0}).transform();
    view.ObjectForMovingKite = AddPoint(exits, "ObjectForMovingKite", {-6.0f, -0.25f, 0}).transform();
    view.ObjectForMovingHideAndSeek =
        AddPoint(exits, "ObjectForMovingHideAndSeek", {-7.6f, -0.2f, 0}).transform();
    view.ObjectForMovingBus = AddPoint(exits, "ObjectForMovingBus", {-8.85f, -0.2f, 0}).transform();
    view.ObjectForMovingButterfly2 =
        AddPoint(exits, "ObjectForMovingButterfly2", {-9.15f, -0.62f, 0}).transform();
}

void BuildPiersAndBoats(GameObject& root, HideAndSeekController& view) {
    // Each pier reaches 0.45 into the lake from its shore; walkers step on and off near its end.
    GameObject& pirs1 = AddSprite(root, "Pirs1", "HideSeekPier", {-2.75f, -0.15f, kPierZ});
    pirs1.addComponent<engine::BoxCollider2D>();
    pirs1.addComponent<HideAndSeekItemController>();
    view.Pris1 = AddPoint(pirs1, "Pris1", {-0.1f, -0.05f, 0}).transform();
    GameObject& pirs2 = AddSprite(root, "Pirs2", "HideSeekPier", {-5.15f, -0.15f, kPierZ});
    pirs2.addComponent<engine::BoxCollider2D>();
    pirs2.addComponent<HideAndSeekItemController>();
    view.Pris2 = AddPoint(pirs2, "Pris2", {-0.05f, -0.05f, 0}).transform();
    view.Pirs2 = *pirs2.getComponent<engine::SpriteRenderer>();

    // The rowing boat lies in front of pier 1, turned as a crossing to pier 1 leaves it.
    GameObject& boat = AddSprite(root, "BoatForMoving", "HideSeekRowingBoat", {-2.834f, -0.373f, kBoatZ});
    boat.setTag("NearPirs1");
    boat.addComponent<engine::BoxCollider2D>();
    boat.addComponent<HideAndSeekItemController>();
    // In front of whoever sits in the boat.
    GameObject& boatSide =
        AddSprite(boat, "BoatFront", "HideSeekRowingBoatFront", {0, -0.042f, kBoatSideZ - kBoatZ});
    view.Boat = *boat.getComponent<engine::SpriteRenderer>();
    view.BoatChildren = *boatSide.getComponent<engine::SpriteRenderer>();
    view.Boat->setFlipX(true);
    view.BoatChildren->setFlipX(true);

    // The followers' boat lies behind pier 1, its near side first, then its five seats.
    GameObject& ferry =
        AddSprite(root, "BoatForCharacters", "HideSeekFollowersBoat", {-3.009f, 0.072f, kFollowersBoatZ});
    GameObject& ferrySide = AddSprite(ferry, "BoatForCharactersFront", "HideSeekFollowersBoatFront",
                                      {0, -0.035f, kFollowersBoatSideZ - kFollowersBoatZ});
    view.BoatForCharacters = *ferry.getComponent<engine::SpriteRenderer>();
    view.BoatForCharactersChildren = *ferrySide.getComponent<engine::SpriteRenderer>();
    view.BoatForCharacters->setFlipX(true);
    view.BoatForCharactersChildren->setFlipX(true);
    const float seats[] = {-0.34f, -0.17f, 0, 0.17f, 0.34f};
    for (int i = 0; i < 5; ++i) {
        view.PositionsInBoatForCharacters.emplace_back(
            AddPoint(ferry, "Seat" + std::to_string(i + 1), {seats[i], -0.06f, 0}).transform());
    }
}

struct FriendLook {
    const char* name;
    Vector2 at;  // where it stands among the friends when the view opens
};

// A hider: the root with its collider, which takes taps and touches the child and the others;
// its front figure (child 0) and its side figure with its walk (child 1).
CharacterControllerHideSeek& AddHider(GameObject& parent, const FriendLook& look) {
    const std::string name = look.name;
    GameObject& hider = AddPoint(parent, name, {look.at.x, look.at.y, kWalkerZ});
    auto& collider = hider.addComponent<engine::BoxCollider2D>(Vector2{0.2f, 0.34f});
    collider.setOffset({0, 0.17f});
    collider.setTakesContacts(true);
    GameObject& front = AddSprite(hider, name + "_Front", "HideSeek" + name + "Front", {});
    GameObject& side = AddSprite(hider, name + "_Side", "HideSeek" + name + "Side", {});
    for (GameObject* figure : {&front, &side}) {
        figure->transform().setLocalScale({kFigureScale, kFigureScale, kFigureScale});
    }
    side.addComponent<engine::Animator>();
    side.setActive(false);
    auto& controller = hider.addComponent<CharacterControllerHideSeek>();
    controller.Character = front.transform();
    controller.CharacterSide = side.transform();
    return controller;
}

void BuildCharacters(GameObject& root, HideAndSeekController& view) {
    GameObject& characters = root.addChild("Characters");
    view.ParentForCharacters = characters.transform();

    // The child, the son: its contact-only collider starts the depth sort when a follower
    // touches it, and lets taps through to the ground.
    GameObject& child = AddPoint(characters, "Panda", {0.3f, -0.45f, kWalkerZ});
    child.setTag("Character");
    auto& body = child.addComponent<engine::BoxCollider2D>(Vector2{0.18f, 0.3f});
    body.setOffset({0, 0.15f});
    body.setTakesContacts(true);
    body.setTakesPointer(false);
    GameObject& front = AddSprite(child, "Panda_Front", "HideSeekPandaFront", {});
    GameObject& side = AddSprite(child, "Panda_Side", "HideSeekPandaSide", {});
    for (GameObject* figure : {&front, &side}) {
        figure->transform().setLocalScale({kFigureScale, kFigureScale, 0.1f});
    }
    side.addComponent<engine::Animator>();
    side.setActive(false);
    view.MainCharacter = {child.transform(), front.transform(), side.transform()};
    // Where the kite's string leaves the hand: side pose, front pose on the left and on the
    // right (in the figures' own units, before their 0.8 scale).
    view.ParentForThread = AddPoint(side, "ParentForThread", {0.06f, 0.16f, -0.1f}).transform();
    view.ParentForThread2 = AddPoint(front, "ParentForThread2", {-0.11f, 0.15f, -0.1f}).transform();
    view.ParentForThread3 = AddPoint(front, "ParentForThread3", {0.11f, 0.15f, -0.1f}).transform();

    // The five friends gather round the child until the countdown.
    const FriendLook friends[] = {
        {"Fox", {-1.0f, -0.45f}}, {"Rabbit", {-0.45f, -0.72f}}, {"Bear", {0.9f, -0.75f}},
        {"Duck", {1.45f, -0.5f}}, {"Piglet", {-0.25f, -0.2f}},
    };
    view.CharacterForPositonY.emplace_back(child.transform());
    for (const FriendLook& look : friends) {
        CharacterControllerHideSeek& hider = AddHider(characters, look);
        view.Characters.emplace_back(hider);
        view.CharacterForPositonY.emplace_back(hider.transform());
    }

    GameObject& thread = root.addChild("Thread");
    auto& line = thread.addComponent<engine::LineRenderer>(2);
    line.setWidth(0.008f);
    line.setColor({0.35f, 0.3f, 0.3f, 1});
    thread.setActive(false);
    view.Thread = line;
}

void BuildOverlay(GameObject& root, HideAndSeekController& view) {
    GameObject& particle = AddPoint(root, "Particle", {0, 0, kParticleZ});
    auto& burst = particle.addComponent<engine::ParticleSystem>(0.8f);
    burst.setSpread(0.25f);
    view.Particle = burst;

    GameObject& black = AddSprite(root, "ImageBlack", "HideSeekImageBlack", {0, 0, kBlackZ}, kBlackOrder);
    view.ImageBlack = *black.getComponent<engine::SpriteRenderer>();
    view.ImageBlack->setColor({0, 0, 0, 0});

    GameObject& countdown = AddPoint(root, "CountdownTime", {0, 0, kBlackZ - 0.1f});
    auto& text = countdown.addComponent<engine::TextMesh>("3", 0.6f);
    text.setColor({1, 1, 1, 1});
    text.setSortingOrder(kCountdownOrder);
    countdown.setActive(false);
    view.CountdownTime = text;

    GameObject& leftBorder = root.addChild("LeftBorder");
    view.LeftBorder = leftBorder.transform();
    GameObject& back =
        AddSprite(leftBorder, "BtnBack", "HideSeekBtnBack", {0.2f, 0.8f, kButtonZ}, kButtonOrder);
    back.addComponent<engine::BoxCollider2D>();
    back.addComponent<HideAndSeekButtonController>();
}

std::vector<engine::AudioClip> Clips() {
    return {{"TimeCountdownSound", 3.0f}, {"BtnBack", 0.3f}, {"WaterNoise", 2.0f}};
}

}  // namespace

std::vector<float> HideAndSeekFirstScales() {
    return {1, kFigureScale};
}

engine::Template HideAndSeekTemplate() {
    return engine::Template{"HideAndSeek", [](GameObject& root) {
                                root.addComponent<engine::AudioSource>();  // the effects
                                auto& view = root.addComponent<HideAndSeekController>();
                                view.AudioClips = Clips();
                                GameObject& music = root.addChild("Background");
                                auto& tune = music.addComponent<engine::AudioSource>();
                                tune.setLoop(true);
                                view.Background = tune;

                                BuildScenery(root, view);
                                BuildHidingPlaces(root, view);
                                BuildPiersAndBoats(root, view);
                                BuildCharacters(root, view);
                                BuildOverlay(root, view);
                            }};
}

}  // namespace camp
