// The camp map's tree. The root stands at (8.93, 0, 0); every place below is given as the world
// point it has there, because the map's behaviours name world coordinates.
//
// The scene spans x -1.778 .. 11.122, three and a half screens: it starts at the left edge of a
// 16:9 screen with the camera at 0, and the camera follows the walker between x 0 and 9.344.
// Every spot's walk target lies inside that range, so after any activity the camera finds the
// walker. The lake runs from the horizon (y 0.25) to the bottom of the screen between x 2.6
// and 4.6. The left coast (pier 2, the bus stop, the tent, picnic, barbecue and fishing spots)
// is where the family arrives and wanders; the right coast (pier 1, the boats, the kite hill,
// hide-and-seek, the butterfly meadow and the campfire) is reached by the rowing boat, and the
// two neighbours wander there.

#include "game/Controllers/Map/MapTemplate.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/Map/CharacterController.h"
#include "game/Controllers/Map/MainCharacterController.h"
#include "game/Controllers/Map/MapButtonController.h"
#include "game/Controllers/Map/MapController.h"
#include "game/Controllers/Map/MapGardenController.h"
#include "game/Controllers/Map/MapItemController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kRootX = 8.93f;

// Depths (z) of the layers, far to near. The pointer presses the nearest collider, so the
// spots, piers and boat lie in front of the ground they stand on.
constexpr float kBackgroundZ = 10;
constexpr float kSkyZ = 9;
constexpr float kGroundZ = 4;
constexpr float kLakeZ = 3.9f;
constexpr float kTreeZ = 3.5f;
constexpr float kSpotZ = 3;
constexpr float kPierZ = 2.5f;
constexpr float kBoatZ = 2;

// The local position of a child of the root (or of a child standing at the root's origin)
// that stands at world point (x, y, z).
Vector3 World(float x, float y, float z) {
    return {x - kRootX, y, z};
}

// A trigger that touches other contact colliders and lets taps through to the ground.
template <class C, class... Args>
C& AddTrigger(GameObject& o, Args&&... args) {
    auto& collider = o.addComponent<C>(std::forward<Args>(args)...);
    collider.setTakesContacts(true);
    collider.setTakesPointer(false);
    return collider;
}

engine::AudioClip Clip(const char* name, float seconds) {
    return {name, seconds};
}

struct CharacterLook {
    const char* name;
    const char* front;
    const char* side;
    const char* frontSprite;
    const char* sideSprite;
};

// A character: the root with its trigger, the front figure (child 0) and the side figure
// (child 1) with its step sound. Those who ride in the bus start with both figures hidden,
// their trigger, animations and steps off; the bus's departure switches them on.
MapController::CharacterModel AddCharacter(GameObject& parent, const CharacterLook& look, Vector3 local,
                                           bool ridesInTheBus, bool turnsWholeRoot) {
    GameObject& root = parent.addChild(look.name);
    root.transform().setLocalPosition(local);
    auto& trigger = AddTrigger<engine::BoxCollider2D>(root, engine::Vector2{0.16f, 0.08f});
    trigger.setOffset({0, 0.04f});
    trigger.setEnabled(!ridesInTheBus);

    // The right coast's wanderers turn as a whole, so their figures are unscaled.
    const Vector3 figureScale = turnsWholeRoot ? Vector3{1, 1, 1} : Vector3{0.8f, 0.8f, 0.1f};
    if (turnsWholeRoot) {
        root.transform().setLocalScale({0.8f, 0.8f, 0.1f});
    }
    GameObject& front = AddSprite(root, look.front, look.frontSprite, {0, 0, 0});
    GameObject& side = AddSprite(root, look.side, look.sideSprite, {0, 0, 0});
    for (GameObject* figure : {&front, &side}) {
        figure->transform().setLocalScale(figureScale);
        figure->addComponent<engine::Animator>().setEnabled(!ridesInTheBus);
    }
    side.addComponent<engine::AudioSource>(Clip("StepsOnGrass", 0.5f), true, true).setEnabled(false);
    front.setActive(!ridesInTheBus);
    side.setActive(false);
    return {root.transform(), front.transform(), side.transform()};
}

// An activity spot: the tappable picture, and above it the view object whose name picks the
// view that opens.
struct Spot {
    GameObject* spot;
    GameObject* view;
};
Spot AddSpot(GameObject& root, const std::string& name, const std::string& sprite, float x, float y,
             const std::string& viewName, const std::string& viewSprite, Vector3 viewLocal) {
    GameObject& spot = AddSprite(root, name, sprite, World(x, y, kSpotZ));
    spot.addComponent<engine::BoxCollider2D>();
    spot.addComponent<MapItemController>();
    GameObject& view = AddSprite(spot, viewName, viewSprite, viewLocal);
    return {&spot, &view};
}

void BuildMap(GameObject& root) {
    root.transform().setLocalPosition({kRootX, 0, 0});
    root.addComponent<engine::AudioSource>();  // the map's effects

    // --- backgrounds, ground, lake, skies
    // Each background is 6.45 wide: the left one's left edge and the right one's right edge are
    // the scene's ends.
    GameObject& backgroundLeft =
        AddSprite(root, "BackgroundLeft", "MapBackgroundLeft", World(1.4472f, 0, kBackgroundZ));
    GameObject& backgroundRight =
        AddSprite(root, "BackgroundRight", "MapBackgroundRight", World(7.8972f, 0, kBackgroundZ));
    // The clouds drift from x -2 to 10, so they are spread over that stretch.
    GameObject& skys = root.addChild("Skys");
    constexpr int kClouds = 7;
    std::vector<engine::Ref<engine::Transform>> clouds;
    clouds.reserve(kClouds);
    for (int i = 0; i < kClouds; ++i) {
        const float x = -1.5f + 1.8f * static_cast<float>(i);
        const float y = i % 3 == 0 ? 0.76f : i % 3 == 1 ? 0.88f : 0.68f;
        clouds.emplace_back(
            AddSprite(skys, "Sky" + std::to_string(i + 1), "MapCloud", World(x, y, kSkyZ)).transform());
    }
    // The ground reaches a little past the scene's ends, so no sky shows at its corners.
    for (auto [name, sprite, x] : {std::tuple{"GroundLeft", "MapGroundLeft", 0.35f},
                                   std::tuple{"GroundRight", "MapGroundRight", 7.95f}}) {
        GameObject& ground = AddSprite(root, name, sprite, World(x, -0.4f, kGroundZ));
        ground.addComponent<engine::BoxCollider2D>();
        ground.addComponent<MapGardenController>();
    }
    AddSprite(root, "Lake", "MapLake", World(3.6f, -0.4f, kLakeZ));
    const float trees[][2] = {{-1.25f, 0.2f}, {-0.7f, 0.23f}, {0.85f, 0.21f}, {2.2f, 0.2f},  {5.0f, 0.22f},
                              {5.9f, 0.23f},  {8.15f, 0.21f}, {9.4f, 0.22f},  {10.55f, 0.2f}};
    int treeIndex = 0;
    for (const auto& t : trees) {
        ++treeIndex;
        AddSprite(root, "Tree" + std::to_string(treeIndex), treeIndex % 2 == 0 ? "MapPine" : "MapTree",
                  World(t[0], t[1], kTreeZ));
    }

    // --- the nine activity spots, each with its sign above it. The walk target is the spot plus
    // its own offset (the map's controller); the targets lie between x 0.65 and 8.6.
    const Spot tent = AddSpot(root, "Tent", "MapTent", 0.25f, 0.0f, "Tent", "MapSignTent", {0, 0.34f, -0.1f});
    const Spot picnic = AddSpot(root, "Picnic", "MapPicnicBlanket", 0.05f, -0.62f, "Picnic", "MapSignPicnic",
                                {0, 0.23f, -0.1f});
    const Spot bbq = AddSpot(root, "BBQ", "MapBBQ", 1.75f, -0.45f, "BBQ", "MapSignBBQ", {0, 0.27f, -0.1f});
    const Spot fishing = AddSpot(root, "Fishing", "MapFishingSpot", 2.3f, -0.42f, "Fishing", "MapSignFishing",
                                 {0, 0.25f, -0.1f});
    const Spot boat =
        AddSpot(root, "Boat", "MapBoatSpot", 5.55f, -0.78f, "Boat", "MapSignBoat", {0, 0.23f, -0.1f});
    const Spot kite =
        AddSpot(root, "Kite", "MapKiteSpot", 6.3f, -0.55f, "Kite", "MapSignKite", {-0.12f, 0.35f, -0.1f});
    const Spot butterfly = AddSpot(root, "Butterfly", "MapFlowers", 8.0f, -0.75f, "Butterflies",
                                   "MapSignButterflies", {0, 0.25f, -0.1f});
    const Spot hideAndSeek = AddSpot(root, "HideAndSeek", "MapBushes", 7.5f, 0.08f, "HideAndSeek",
                                     "MapSignHideAndSeek", {0, 0.29f, -0.1f});
    const Spot bonfire =
        AddSpot(root, "Bonfire", "MapBonfire", 8.6f, -0.2f, "Bonfire", "MapSignBonfire", {0, 0.25f, -0.1f});

    // The picnic area the walker walks round, with the detour point (behind the blanket) as its
    // first child.
    GameObject& picnicArea = root.addChild("GarderForPicnic");
    picnicArea.transform().setLocalPosition(World(0.04f, -0.62f, kSpotZ));
    AddTrigger<engine::BoxCollider2D>(picnicArea, engine::Vector2{0.56f, 0.3f});
    picnicArea.addChild("PicnicDetourPoint").transform().setLocalPosition({0, 0.24f, 0});
    GameObject& capsuleObject = root.addChild("PicnicCapsule");
    capsuleObject.transform().setLocalPosition(World(0.05f, -0.62f, kSpotZ));
    auto& capsule = capsuleObject.addComponent<engine::CapsuleCollider2D>(
        engine::Vector2{0.66f, 0.3f}, engine::CapsuleDirection::Horizontal);
    capsule.setTakesPointer(false);
    capsule.setEnabled(false);

    // --- piers, their standing points, the rowing boat (moored at pier 2, the walker's coast)
    // Each pier reaches into the lake from its shore; the walker stands at its landward end.
    GameObject& pirs1 = AddSprite(root, "Pirs1", "MapPier", World(4.4f, -0.35f, kPierZ));
    pirs1.addComponent<engine::BoxCollider2D>();
    pirs1.addComponent<MapItemController>();
    GameObject& pris1 = pirs1.addChild("Pris1");
    pris1.transform().setLocalPosition({0.12f, 0.01f, 0});
    GameObject& pirs2 = AddSprite(root, "Pirs2", "MapPier", World(2.8f, -0.35f, kPierZ));
    pirs2.addComponent<engine::BoxCollider2D>();
    pirs2.addComponent<MapItemController>();
    GameObject& pris2 = pirs2.addChild("Pris2");
    pris2.transform().setLocalPosition({-0.12f, 0.01f, 0});

    // Moored at pier 2, where it sails to: below the pier by its width over 2.4.
    GameObject& rowingBoat = root.addChild("BoatForMoving");
    rowingBoat.setTag("NearPirs2");
    rowingBoat.transform().setLocalPosition(World(2.8f, -0.35f - 0.5f / 2.4f, kBoatZ));
    rowingBoat.addComponent<engine::BoxCollider2D>(engine::Vector2{0.45f, 0.18f});
    rowingBoat.addComponent<MapItemController>();
    AddSprite(rowingBoat, "BoatBack", "MapRowingBoat", {0, 0, 0});
    // In front of whoever sits in the boat.
    AddSprite(rowingBoat, "BoatFront", "MapRowingBoatFront", {0, -0.042f, -8.5f});

    // --- the family: the walker and the parents ride in the bus; two neighbours live across
    // the lake. The walker is the son, "NewPanda"; its side figure "Panda_Side" carries its own
    // steps. The bus drives in from just past the left edge; the three step out side by side
    // in front of it, a body's width apart.
    GameObject& bus = root.addChild("Bus");
    bus.transform().setLocalPosition(World(-16.0f / 9.0f - 0.61f, -0.17f, -1));
    bus.addComponent<engine::AudioSource>();
    GameObject& busBody = AddSprite(bus, "BusBody", "MapBus", {0, 0.03f, 0});
    AddSprite(bus, "BusWheels", "MapBusWheels", {0, -0.24f, -0.05f});

    const MapController::CharacterModel father =
        AddCharacter(bus, {"Father", "Father_Front", "Father_Side", "MapFatherFront", "MapFatherSide"},
                     {-0.34f, -0.24f, -1.5f}, true, false);
    const MapController::CharacterModel mother =
        AddCharacter(bus, {"Mother", "Mother_Front", "Mother_Side", "MapMotherFront", "MapMotherSide"},
                     {0, -0.24f, -1.5f}, true, false);
    const MapController::CharacterModel walker =
        AddCharacter(bus, {"NewPanda", "Panda_Front", "Panda_Side", "MapPandaFront", "MapPandaSide"},
                     {0.32f, -0.24f, -1.5f}, true, false);

    GameObject& characters = root.addChild("Characters");
    const MapController::CharacterModel rabbit =
        AddCharacter(characters, {"Rabbit", "Rabbit_Front", "Rabbit_Side", "MapRabbitFront", "MapRabbitSide"},
                     World(8.3f, -0.45f, -2), false, true);
    const MapController::CharacterModel bear =
        AddCharacter(characters, {"Bear", "Bear_Front", "Bear_Side", "MapBearFront", "MapBearSide"},
                     World(9.5f, -0.25f, -2), false, true);

    walker.Object->gameObject().addComponent<MainCharacterController>();
    for (const auto* model : {&father, &mother, &rabbit, &bear}) {
        model->Object->gameObject().addComponent<CharacterController>().setEnabled(false);
    }
    // Where the kite's string leaves the walker's hand: side pose, front pose on the left and
    // on the right (in the figures' own units, before their 0.8 scale).
    GameObject& handSide = walker.CharacterSide->gameObject().addChild("ParentForThread");
    handSide.transform().setLocalPosition({0.06f, 0.16f, -0.1f});
    GameObject& handLeft = walker.Character->gameObject().addChild("ParentForThread2");
    handLeft.transform().setLocalPosition({-0.11f, 0.15f, -0.1f});
    GameObject& handRight = walker.Character->gameObject().addChild("ParentForThread3");
    handRight.transform().setLocalPosition({0.11f, 0.15f, -0.1f});

    GameObject& threadObject = root.addChild("Thread");
    auto& thread = threadObject.addComponent<engine::LineRenderer>(2);
    thread.setWidth(0.008f);
    thread.setColor({0.35f, 0.3f, 0.3f, 1});
    // Out of sight until a kite flies.
    thread.setPosition(0, {-100, -100, 0});
    thread.setPosition(1, {-100, -100, 0});

    // --- the back button on the left border, the bird song
    GameObject& leftBorder = root.addChild("LeftBorder");
    GameObject& btnBack = AddSprite(leftBorder, "BtnBack", "MapBtnBack", {0.2f, 0.8f, -9});
    btnBack.getComponent<engine::SpriteRenderer>()->setSortingOrder(900);
    btnBack.addComponent<engine::BoxCollider2D>();
    btnBack.addComponent<MapButtonController>();
    GameObject& birds = root.addChild("Birds");
    auto& birdSong = birds.addComponent<engine::AudioSource>(Clip("BirdSong", 8.0f), true, true);

    // --- the controller
    auto& map = root.addComponent<MapController>();
    map.MainCharacter = walker.Object;
    map.Character = walker.Character;
    map.CharacterSide = walker.CharacterSide;
    map.BackgroundLeft = backgroundLeft.transform();
    map.BackgroundRight = backgroundRight.transform();
    map.LeftBorder = leftBorder.transform();
    map.Skys = clouds;
    map.Boat = rowingBoat.transform();
    map.Pirs1 = pirs1.transform();
    map.Pirs2 = pirs2.transform();
    map.Pris1 = pris1.transform();
    map.Pris2 = pris2.transform();
    map.Thread = thread;
    map.ParentForThread = handSide.transform();
    map.ParentForThread2 = handLeft.transform();
    map.ParentForThread3 = handRight.transform();

    map.CharactesModelsLeftCoast = {father, mother, walker};
    map.CharactesModelsRightCoast = {rabbit, bear};
    map.AllCharacters = {walker.Object, father.Object, mother.Object, rabbit.Object, bear.Object};
    for (const auto* model : {&father, &mother, &walker}) {
        map.CharacterSideInLeftCoast.emplace_back(
            model->CharacterSide->gameObject().getComponent<engine::AudioSource>());
    }
    for (const auto* model : {&rabbit, &bear}) {
        map.CharacterSideInRightCoast.emplace_back(
            model->CharacterSide->gameObject().getComponent<engine::AudioSource>());
    }
    map.ObjecForMovingWithOutPicnicCapsule = capsule;

    map.Tent = tent.spot->transform();
    map.Picnic = picnic.spot->transform();
    map.BBQ = bbq.spot->transform();
    map.Kite = kite.spot->transform();
    map.Fishing = fishing.spot->transform();
    map.HideAndSeek = hideAndSeek.spot->transform();
    map.Butterfly = butterfly.spot->transform();
    map.BoatForView = boat.spot->transform();
    map.Bonfire = *bonfire.spot;
    map.TentView = *tent.view;
    map.PicnicView = *picnic.view;
    map.BBQView = *bbq.view;
    map.KiteView = *kite.view;
    map.FishingView = *fishing.view;
    map.HideAndSeekView = *hideAndSeek.view;
    map.ButterflyView = *butterfly.view;
    map.BoatView = *boat.view;
    map.BonfireView = *bonfire.view;
    map.Bus = bus.transform();
    map.BusBody = busBody.transform();
    map.AudioClips = {Clip("SceneSelectionSound", 0.8f), Clip("BtnBack", 0.3f), Clip("SplashOfWater", 1.6f),
                      Clip("TheCarDroveUpAndStopped", 3.5f), Clip("TheCarDroveOff", 2.5f)};
    map.AudioBird = birdSong;
}

}  // namespace

engine::Template MapTemplate() {
    return engine::Template{"Map", BuildMap};
}

}  // namespace camp
