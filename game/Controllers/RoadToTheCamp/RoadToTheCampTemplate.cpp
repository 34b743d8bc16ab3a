#include "game/Controllers/RoadToTheCamp/RoadToTheCampTemplate.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/RoadToTheCamp/BusController.h"
#include "game/Controllers/RoadToTheCamp/RoadToTheCampButtomController.h"
#include "game/Controllers/RoadToTheCamp/RoadToTheCampController.h"

namespace camp {

namespace {

// The road's layout. "Map" stands at y -0.11 and z 1 while it scrolls, so its children sit
// 0.11 higher and 1 nearer than the world heights they show at.
constexpr float kMapY = -0.11f;
constexpr float kTopLaneItemY = -0.218f - kMapY;
constexpr float kBottomLaneItemY = -0.606f - kMapY;
constexpr float kOnRoadZ = -1;  // world z 0
constexpr float kFinishX = 42;
// The bus stands left of the middle, clear of the lane button at the bottom left, so that what
// comes along its lane shows for more than a second before it arrives.
constexpr float kBusX = -0.62f;
// The road's surface: two lanes of 0.37 between y -0.79 and -0.05 (world), the lane line at
// -0.42, so that things lying at -0.218 and -0.606 lie in the middle of their lane.
constexpr float kRoadY = -0.42f;
constexpr float kRoadTileWidth = 3.6f;
constexpr int kRoadTiles = 15;  // from x -4.5 past the finish

// Draw order, back to front.
constexpr int kOrderHills = -30;
constexpr int kOrderSky = -28;
constexpr int kOrderRoadside = -21;
constexpr int kOrderRoad = -20;
constexpr int kOrderVerge = -19;
constexpr int kOrderFinish = 4;
constexpr int kOrderObstacle = 5;
constexpr int kOrderBus = 10;
constexpr int kOrderButton = 200;
constexpr int kOrderFinger = 210;

engine::GameObject& sprite(engine::GameObject& parent, std::string name, std::string look, engine::Vector3 at,
                           int order) {
    engine::GameObject& object = parent.addChild(std::move(name));
    object.transform().setLocalPosition(at);
    object.addComponent<engine::SpriteRenderer>(std::move(look), order);
    return object;
}

// A contact-only collider: it touches the bus's trigger and lets taps through.
void contactBox(engine::GameObject& object, engine::Vector2 size, engine::Vector2 offset) {
    auto& box = object.addComponent<engine::BoxCollider2D>(size);
    box.setOffset(offset);
    box.setTakesContacts(true);
    box.setTakesPointer(false);
}

// Obstacles stand on their base; their collider is a low strip at the wheels' height.
void makeObstacle(engine::GameObject& object, const std::string& look, float width) {
    object.addComponent<engine::SpriteRenderer>(look, kOrderObstacle);
    contactBox(object, {width, 0.1f}, {0, 0.05f});
}

engine::GameObject& obstacle(engine::GameObject& parent, std::string name, const std::string& look,
                             float width, float x, float y) {
    engine::GameObject& object = parent.addChild(std::move(name));
    object.transform().setLocalPosition({x, y, kOnRoadZ});
    makeObstacle(object, look, width);
    return object;
}

engine::Template obstacleTemplate(std::string name, std::string look, float width) {
    return engine::Template{std::move(name), [look = std::move(look), width](engine::GameObject& root) {
                                makeObstacle(root, look, width);
                            }};
}

engine::GameObject& button(engine::GameObject& parent, std::string name, std::string look,
                           engine::Vector3 at) {
    engine::GameObject& object = sprite(parent, std::move(name), std::move(look), at, kOrderButton);
    object.addComponent<engine::BoxCollider2D>();
    object.addComponent<RoadToTheCampButtomController>();
    return object;
}

void buildRoad(engine::GameObject& map, RoadToTheCampController& road) {
    map.addChild("Obstacles");  // first child: placed obstacles go here

    engine::GameObject& tarmac = map.addChild("Road");
    for (int i = 0; i < kRoadTiles; ++i) {
        sprite(tarmac, "RoadTile" + std::to_string(i + 1), "RoadTile",
               {-4.5f + kRoadTileWidth * (static_cast<float>(i) + 0.5f), kRoadY - kMapY, 0}, kOrderRoad);
    }
    // Trees stand behind the road's far edge, bushes along its near edge.
    engine::GameObject& roadside = map.addChild("Roadside");
    for (int i = 0; i < 24; ++i) {
        const float x = -3.2f + 2.1f * static_cast<float>(i) + (i % 3 == 1 ? 0.5f : 0.0f);
        sprite(roadside, "Tree" + std::to_string(i + 1), "RoadTree", {x, -0.06f - kMapY, 0.5f},
               kOrderRoadside);
    }
    for (int i = 0; i < 24; ++i) {
        const float x = -2.4f + 2.1f * static_cast<float>(i) + (i % 2 == 1 ? 0.4f : 0.0f);
        sprite(roadside, "Bush" + std::to_string(i + 1), "RoadBush", {x, -0.83f - kMapY, -0.5f}, kOrderVerge);
    }

    // Fixed obstacles: two in the top lane, one in the bottom lane between them.
    road.Items = {
        obstacle(map, "Item1", "RoadStone", 0.26f, 8, kTopLaneItemY),
        obstacle(map, "Item2", "RoadLog", 0.36f, 10.5f, kBottomLaneItemY),
        obstacle(map, "Item3", "RoadCone", 0.18f, 14, kTopLaneItemY),
    };
    // A lost spare tyre in the bottom lane, just where the finger teaches the lane button.
    road.Spareitem = obstacle(map, "Spareitem", "RoadSpareTyre", 0.22f, 2.5f, kBottomLaneItemY);

    engine::GameObject& finishPoint = map.addChild("FinishPosition");
    finishPoint.transform().setLocalPosition({kFinishX, -kMapY, kOnRoadZ});
    road.FinishPosition = finishPoint.transform();

    // The camp's gate spans both lanes.
    engine::GameObject& gate =
        sprite(map, "FinishItem", "RoadFinishGate", {kFinishX, -0.85f - kMapY, kOnRoadZ}, kOrderFinish);
    contactBox(gate, {0.15f, 0.8f}, {0, 0.4f});
    sprite(map, "CampTent1", "RoadCampTent", {kFinishX + 1.4f, -0.02f - kMapY, 0.5f}, kOrderRoadside);
    sprite(map, "CampTent2", "RoadCampTent", {kFinishX + 2.6f, 0, 0.5f}, kOrderRoadside);
}

void buildBus(engine::GameObject& root, RoadToTheCampController& road) {
    engine::GameObject& bus = root.addChild("Bus");
    bus.transform().setLocalPosition({kBusX, -0.021f, 0});
    bus.addComponent<engine::AudioSource>();
    // The trigger is a strip at the wheels, so that only the bus's own lane touches it: the
    // wheels stand 0.57 below the bus's origin, by the things lying in its lane.
    auto& trigger = bus.addComponent<engine::BoxCollider2D>(engine::Vector2{0.92f, 0.12f});
    trigger.setOffset({0, -0.51f});
    trigger.setTakesContacts(true);
    trigger.setTakesPointer(false);
    auto& controller = bus.addComponent<BusController>();
    controller.BusBody = sprite(bus, "BusBody", "RoadBus", {0, 0, 0}, kOrderBus).transform();

    engine::GameObject& top = root.addChild("BusTopPosition");
    top.transform().setLocalPosition({kBusX, 0.318f, 0});
    engine::GameObject& bottom = root.addChild("BusButtomPosition");
    bottom.transform().setLocalPosition({kBusX, -0.021f, 0});
    controller.BusTopPosition = top.transform();
    controller.BusButtomPosition = bottom.transform();
    road.busController = controller;
}

void buildScenery(engine::GameObject& root, RoadToTheCampController& road) {
    sprite(root, "Hills", "RoadHills", {0, 0.3f, 4.5f}, kOrderHills);
    sprite(root, "Meadow", "RoadMeadow", {0, -0.9f, 4}, kOrderHills + 1);
    // The clouds drift right from x -1.937 to 28 of this holder, nine screens wide; enough of them
    // that two or three are in the sky at any time.
    engine::GameObject& skys = root.addChild("Skys");
    skys.transform().setLocalPosition({-14, 0, 4});
    for (int i = 0; i < 16; ++i) {
        const engine::Vector3 at{-1.5f + 1.85f * static_cast<float>(i), i % 2 == 0 ? 0.8f : 0.6f, 0};
        road.Skys.emplace_back(
            sprite(skys, "Sky" + std::to_string(i + 1), "RoadCloud", at, kOrderSky).transform());
    }
}

void buildControls(engine::GameObject& root, RoadToTheCampController& road) {
    engine::GameObject& border = root.addChild("LeftBorder");
    button(border, "BtnBack", "RoadBtnBack", {0.2f, 0.8f, -1});
    button(border, "BtnManagement", "RoadBtnManagement", {0.3f, -0.7f, -1});
    engine::GameObject& finger =
        sprite(border, "FingerHint", "RoadFinger", {0.47f, -0.55f, -1.5f}, kOrderFinger);
    finger.transform().setLocalScale({0.85f, 0.85f, 0.85f});
    road.LeftBorder = border.transform();
    road.FingerHint = finger;

    engine::GameObject& burst = root.addChild("Particle");
    burst.transform().setLocalPosition({0, 0, -2});
    // A crash bursts big and bright where the bus hit, in front of the bus.
    auto& crash = burst.addComponent<engine::ParticleSystem>(0.9f, engine::Color{1, 0.62f, 0.2f, 1});
    crash.setSpread(0.4f);
    crash.setCount(48);
    crash.setSortingOrder(kOrderFinger);
    road.Particle = crash;
}

}  // namespace

engine::Template RoadToTheCampTemplate() {
    return engine::Template{"RoadToTheCamp", [](engine::GameObject& root) {
                                root.addComponent<engine::AudioSource>();
                                auto& road = root.addComponent<RoadToTheCampController>();

                                buildScenery(root, road);
                                engine::GameObject& map = root.addChild("Map");
                                map.transform().setLocalPosition({0, kMapY, 1});
                                road.Map = map.transform();
                                buildRoad(map, road);
                                buildBus(root, road);
                                buildControls(root, road);

                                road.ItemInMap = {
                                    obstacleTemplate("Stone", "RoadStone", 0.26f),
                                    obstacleTemplate("Cone", "RoadCone", 0.18f),
                                    obstacleTemplate("Log", "RoadLog", 0.36f),
                                    obstacleTemplate("Box", "RoadBox", 0.24f),
                                };
                                road.AudioClips = {
                                    {"SoundMachineRidesAtConstantSpeed", 2.0f},
                                    {"SoundPrompts", 1.6f},
                                    {"LaneChangeSound", 0.4f},
                                    {"CollisionSound", 0.9f},
                                    {"BtnBack", 0.3f},
                                };
                            }};
}

}  // namespace camp
