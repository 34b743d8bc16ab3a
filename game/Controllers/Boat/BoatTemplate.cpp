// The boat race's tree. The root stands at the origin, so the places below are the world points
// they have; the lake `Map` too, until it scrolls. The course runs along x on `Map`: the hint
// line a second's cruise ahead of the boat, the start line, then from x 9.82 the rocks, the
// bridges, the buoy zones and the coins and bonuses laid out at the start, and the finish past
// the last place a coin can go.

#include "game/Controllers/Boat/BoatTemplate.h"

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/Boat/BoatButtonController.h"
#include "game/Controllers/Boat/BoatController.h"
#include "game/Controllers/Boat/BoatMessages.h"
#include "game/Controllers/Boat/CoinController.h"
#include "game/Controllers/Boat/ControlController.h"
#include "game/Controllers/Boat/SomeBoatController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Depths, far to near. The boat rides in front of the rocks and behind what it picks up; the
// bridge's planks and piers pass over it.
constexpr float kSkyZ = 10;
constexpr float kWaterZ = 9;
constexpr float kFarShoreZ = 8;
constexpr float kRipplesZ = 7;
constexpr float kLineZ = 0.5f;
constexpr float kBuoysZ = -0.4f;
constexpr float kRockZ = -0.5f;
constexpr float kBoatZ = -1;
constexpr float kChildZ = 0.05f;  // behind the hull, under the boat
constexpr float kWakeZ = 0.03f;   // under the boat
constexpr float kDeckZ = -2.2f;
constexpr float kPierZ = -2.3f;
constexpr float kParticleZ = -2;
// Presses: the swipe area lies behind the lane buttons, which the boat sails in front of.
constexpr float kSwipeZ = 0.2f;
constexpr float kLaneButtonZ = -0.9f;
constexpr float kHintZ = -5;
constexpr float kButtonZ = -8;

// The water spans the screen's height below the far bank; every course trigger spans it too.
constexpr float kWaterMiddleY = -0.23f;
constexpr Vector2 kWaterSize{8, 1.56f};
constexpr float kTriggerHeight = 1.6f;
// The chequered lines reach from the screen's bottom to the far bank.
constexpr float kLineY = -0.29f;
constexpr float kLineWidth = 0.1f;  // of a line's trigger

// The boat starts just past the screen's left edge (its hull is 0.56 wide) in the middle lane,
// and sails in 1.44 to x -0.638.
constexpr Vector3 kBoatStart{-16.0f / 9.0f - 0.3f, SomeBoatController::kLaneY[1], kBoatZ};
// Its trigger is the hull, which hangs below the origin, level with the coins' lanes.
constexpr Vector2 kBoatTriggerSize{0.5f, 0.2f};
constexpr Vector2 kBoatTriggerOffset{0, -0.07f};

// The course, in world x with the lake unmoved.
constexpr float kHintLineX = 0.9f;  // about a second's cruise ahead of the boat's bow
constexpr float kStartLineX = 5.5f;
constexpr float kFinishLineX = 76;  // past 73.16 and a row of six coins

enum Lane { kTop = 0, kMiddle = 1, kBottom = 2 };

struct Rock {
    float x;
    Lane lane;
};
constexpr Rock kRocks[] = {{13, kTop}, {19.5f, kMiddle}, {27, kBottom},
                           {34, kTop}, {47.5f, kMiddle}, {58, kBottom}};
constexpr Vector2 kRockTrigger{0.26f, 0.18f};

// A bridge: two stone piers close two lanes, the third passes under the planks.
struct Bridge {
    float x;
    std::array<Lane, 2> piers;
};
constexpr Bridge kBridges[] = {{41, {kTop, kBottom}}, {68.5f, {kTop, kMiddle}}};
constexpr Vector2 kPierTrigger{0.36f, 0.26f};

// Buoy zones, 3 wide (their ropes' width), kept well clear of every rock and pier.
constexpr float kZones[] = {23.5f, 52.5f};
constexpr float kZoneWidth = 3;
// The ropes run between the lanes.
constexpr std::array<float, 2> kRopeY{-0.03f, -0.47f};

// Room for these under the spacing rule, whatever the draws (see the template test).
constexpr int kCoinRows = 9;
constexpr int kRockets = 2;
constexpr int kMagnets = 2;

// The far bank and the ripples: strips 8 long from before the screen at the start to past the
// finish and the scroll after it.
constexpr int kStrips = 12;
constexpr float kFirstStripX = -4;
constexpr float kStripLength = 8;

// A box that only touches (the boat's contacts), never taken by a press.
engine::BoxCollider2D& AddTrigger(GameObject& o, Vector2 size, Vector2 offset = {}) {
    auto& box = o.addComponent<engine::BoxCollider2D>(size);
    box.setOffset(offset);
    box.setTakesContacts(true);
    box.setTakesPointer(false);
    return box;
}

float LaneY(Lane lane) {
    return BoatController::kItemLaneY[static_cast<std::size_t>(lane)];
}

void BuildLake(GameObject& root, BoatController& view) {
    AddSprite(root, "Sky", "BoatSky", {0, 0.78f, kSkyZ});
    GameObject& water = AddSprite(root, "Water", "BoatWater", {0, kWaterMiddleY, kWaterZ});
    water.addComponent<engine::AudioSource>();

    GameObject& map = root.addChild("Map");
    view.Map = map.transform();
    GameObject& scenery = map.addChild("Scenery");
    for (int i = 0; i < kStrips; ++i) {
        const float x = kFirstStripX + kStripLength * static_cast<float>(i);
        AddSprite(scenery, "FarShore", "BoatFarShore", {x, 0.66f, kFarShoreZ});
        AddSprite(scenery, "Ripples", "BoatRipples", {x, -0.28f, kRipplesZ});
    }
}

void BuildLines(GameObject& map) {
    GameObject& hint = map.addChild(std::string(boat::kLineForFingerHint));
    hint.transform().setLocalPosition({kHintLineX, kWaterMiddleY, kLineZ});
    AddTrigger(hint, {kLineWidth, kTriggerHeight});

    GameObject& start =
        AddSprite(map, std::string(boat::kLineStart), "BoatLineStart", {kStartLineX, kLineY, kLineZ});
    AddTrigger(start, {kLineWidth, kTriggerHeight});

    GameObject& finish =
        AddSprite(map, std::string(boat::kLineFinish), "BoatLineFinish", {kFinishLineX, kLineY, kLineZ});
    AddTrigger(finish, {kLineWidth, kTriggerHeight});
    // A flag on the far bank, at the line's top.
    AddSprite(finish, "Flag", "BoatFinishFlag", {0, 0.5f - kLineY, -0.1f});
}

void BuildObstacles(GameObject& map, BoatController& view) {
    GameObject& rocks = map.addChild("Rocks");
    for (const Rock& r : kRocks) {
        GameObject& rock =
            AddSprite(rocks, std::string(boat::kItem), "BoatRock", {r.x, LaneY(r.lane), kRockZ});
        AddTrigger(rock, kRockTrigger);
        view.Items.emplace_back(rock.transform());
    }

    GameObject& bridges = map.addChild("Bridges");
    for (const Bridge& b : kBridges) {
        GameObject& bridge = bridges.addChild("BridgeAcross");
        bridge.transform().setLocalPosition({b.x, 0, 0});
        AddSprite(bridge, "Deck", "BoatBridgeDeck", {0, kWaterMiddleY, kDeckZ});
        for (const Lane lane : b.piers) {
            GameObject& pier =
                AddSprite(bridge, std::string(boat::kBridge), "BoatBridgePier", {0, LaneY(lane), kPierZ});
            AddTrigger(pier, kPierTrigger);
        }
        view.Items.emplace_back(bridge.transform());
    }

    GameObject& zones = map.addChild("Zones");
    for (const float x : kZones) {
        GameObject& zone = zones.addChild(std::string(boat::kBlockMoving));
        zone.transform().setLocalPosition({x, kWaterMiddleY, 0});
        AddTrigger(zone, {kZoneWidth, kTriggerHeight});
        for (const float y : kRopeY) {
            AddSprite(zone, "Buoys", "BoatBuoys", {0, y - kWaterMiddleY, kBuoysZ});
        }
    }
}

void BuildBoat(GameObject& root, BoatController& view) {
    GameObject& hull = AddSprite(root, std::string(boat::kSomeBoat), "BoatHull", kBoatStart);
    AddTrigger(hull, kBoatTriggerSize, kBoatTriggerOffset);
    hull.addComponent<engine::AudioSource>();
    auto& someBoat = hull.addComponent<SomeBoatController>();
    view.Boat = someBoat;

    // The child's origin is where the string leaves it, low in the boat behind the hull, so the
    // string rises from behind the child and the kite, 0.65 above, stays under the screen's top
    // edge in the top lane. The figure stands on the bottom boards, its legs behind the hull.
    GameObject& child = hull.addChild("Character");
    child.transform().setLocalPosition({0.02f, -0.12f, kChildZ});
    AddSprite(child, "Panda", "BoatPanda", {-0.02f, 0.04f, 0});
    view.Character = child.transform();

    GameObject& wake = AddSprite(hull, "WaterEffect", "BoatWake1", {-0.25f, -0.14f, kWakeZ});
    wake.transform().setLocalScale({0.85f, 0.85f, 0.85f});
    someBoat.WaterSpriteRenderer = wake.getComponent<engine::SpriteRenderer>();
    someBoat.EffectWater = {"BoatWake1", "BoatWake2", "BoatWake3"};
}

engine::Template CoinTemplate() {
    return engine::Template{"Coin", [](GameObject& coin) {
                                coin.addComponent<engine::SpriteRenderer>("BoatCoin");
                                auto& circle = coin.addComponent<engine::CircleCollider2D>(0.07f);
                                circle.setTakesContacts(true);
                                circle.setTakesPointer(false);
                                coin.addComponent<boat::CoinController>();
                            }};
}

engine::Template BonusTemplate(std::string name, std::string sprite, Vector2 trigger) {
    return engine::Template{std::move(name), [sprite = std::move(sprite), trigger](GameObject& bonus) {
                                bonus.addComponent<engine::SpriteRenderer>(sprite);
                                AddTrigger(bonus, trigger);
                            }};
}

void BuildHints(GameObject& root, BoatController& view) {
    GameObject& finger = AddSprite(root, "FingerHint", "BoatFinger", {-0.2f, -0.55f, kHintZ});
    finger.setActive(false);
    view.FingerHint = finger;

    GameObject& countdown = root.addChild("CountdownTime");
    countdown.transform().setLocalPosition({0.2f, 0.1f, kHintZ});
    auto& text = countdown.addComponent<engine::TextMesh>("3", 0.6f);
    text.setColor({1, 0.8f, 0.1f, 1});
    countdown.setActive(false);
    view.CountdownTime = text;

    GameObject& thread = root.addChild("Thread");
    auto& line = thread.addComponent<engine::LineRenderer>(2);
    line.setWidth(0.006f);
    line.setColor({0.3f, 0.28f, 0.3f, 1});
    thread.setActive(false);
    view.Thread = line;

    GameObject& burst = root.addChild("ParticleForCoin");
    burst.transform().setLocalPosition({0, 0, kParticleZ});
    auto& particle = burst.addComponent<engine::ParticleSystem>(0.5f);
    particle.setSpread(0.15f);
    particle.setCount(16);
    view.ParticleForCoin = particle;
}

void BuildButtons(GameObject& root, BoatController& view) {
    GameObject& leftBorder = root.addChild("LeftBorder");
    view.LeftBorder = leftBorder.transform();
    GameObject& back = AddSprite(leftBorder, "BtnBack", "BoatBtnBack", {0.2f, 0.8f, kButtonZ});
    back.addComponent<engine::BoxCollider2D>();
    back.addComponent<BoatButtonController>();
    // Life rings at the three lanes' heights.
    constexpr std::array<const char*, 3> kLaneButtons{"BtnGameTop", "BtnGameMiddle", "BtnGameDown"};
    for (std::size_t i = 0; i < kLaneButtons.size(); ++i) {
        GameObject& button = AddSprite(leftBorder, kLaneButtons[i], "BoatBtnLane",
                                       {0.14f, SomeBoatController::kLaneY[i], kLaneButtonZ});
        button.addComponent<engine::BoxCollider2D>();
        button.addComponent<BoatButtonController>();
    }
}

std::vector<engine::AudioClip> Clips() {
    return {
        {"BoatSailsAtConstantSpeed", 2.0f},
        {"WaterNoise", 3.0f},
        {"SoundPrompts", 1.2f},
        {"LaneChangeSound", 0.4f},
        {"BoomSound", 0.8f},
        {"CoinSound", 0.3f},
        {"SoundTakeBonusItem", 0.6f},
        {"CollisionSound", 0.5f},
        {"FinishSound", 1.5f},
        {"BtnBack", 0.3f},
    };
}

}  // namespace

engine::Template BoatTemplate() {
    return engine::Template{"Boat", [](GameObject& root) {
                                root.addComponent<engine::AudioSource>();
                                auto& view = root.addComponent<BoatController>();
                                view.AudioClips = Clips();
                                view.CountCoin = kCoinRows;
                                view.CountRocket = kRockets;
                                view.CountMagnet = kMagnets;
                                view.CoinTemplate = CoinTemplate();
                                view.RocketTemplate = BonusTemplate("Rocket", "BoatRocket", {0.28f, 0.14f});
                                view.MagnetTemplate = BonusTemplate("Magnet", "BoatMagnet", {0.18f, 0.2f});

                                GameObject& music = root.addChild("Background");
                                auto& tune = music.addComponent<engine::AudioSource>();
                                tune.setLoop(true);
                                view.Background = tune;
                                GameObject& bonus = root.addChild("AudioForBonus");
                                view.AudioForBonus = bonus.addComponent<engine::AudioSource>();

                                BuildLake(root, view);
                                GameObject& map = view.Map->gameObject();
                                BuildLines(map);
                                BuildObstacles(map, view);
                                BuildBoat(root, view);

                                // Swipes anywhere over the water.
                                GameObject& control = root.addChild("Control");
                                control.transform().setLocalPosition({0, kWaterMiddleY, kSwipeZ});
                                control.addComponent<engine::BoxCollider2D>(kWaterSize);
                                control.addComponent<ControlController>();

                                BuildHints(root, view);
                                BuildButtons(root, view);
                            }};
}

}  // namespace camp
