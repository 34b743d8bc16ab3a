// The campfire view's tree. The root stands at the origin, so every place below is also the
// world point it has (the controller names world points).
//
// A clearing at dusk with the fire place in the middle: the ring's places and outline, the log
// places and the fire. The stones wait just past the left edge and the logs just past the
// right one, each group on a carrier that slides in; the match box waits past the left edge.
// The family waits past the edges too, the guitar past the right one. The notes' strip, the
// hint and the buttons lie in front of everything.

#include "game/Controllers/Bonfire/BonfireTemplate.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/Bonfire/BonfireButtonController.h"
#include "game/Controllers/Bonfire/BonfireController.h"
#include "game/Controllers/Bonfire/BonfireNames.h"
#include "game/Controllers/Bonfire/GuitarController.h"
#include "game/Controllers/Bonfire/MatchController.h"
#include "game/Controllers/Bonfire/MathController.h"
#include "game/Controllers/Bonfire/NoteController.h"
#include "game/Controllers/Bonfire/PieceController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Depths, far to near. The stones at the ring's back lie behind the fire, those at its front
// before it; the seats' own depths (the controller's table) fall in between. A dragged piece
// rides at -3, the guitar comes at -7, its notes half a unit before it.
constexpr float kEveningZ = 5;
constexpr float kRingBackZ = 0.3f;
constexpr float kLogPlaceZ = 0.2f;
constexpr float kFireZ = 0.1f;
constexpr float kRingFrontZ = 0.05f;
constexpr float kPileZ = 0;
constexpr float kBoxZ = -2;
constexpr float kStripZ = -6.5f;
constexpr float kGuitarZ = -7;
constexpr float kButtonZ = -8.5f;

// The fire place, in the middle of the seats: the ring's stones on an ellipse about it.
constexpr Vector2 kFirePlace{0.02f, -0.42f};
constexpr Vector2 kRingRadii{0.4f, 0.15f};
constexpr Vector2 kStoneZoneSize{1.0f, 0.45f};
constexpr Vector2 kLogZoneSize{0.6f, 0.3f};
constexpr Vector2 kMatchZoneSize{0.6f, 0.35f};
// The flames' foot stands on the logs; the match lands 0.1 below it.
constexpr Vector3 kFire{0.02f, -0.38f, kFireZ};

// The stones lie in two rows at the bottom left once their carrier has slid 0.98 to
// (-0.15, -0.45); before that the rightmost waits just past the left edge.
constexpr Vector3 kRocksStart{-1.13f, -0.45f, 0};
struct PileStone {
    const char* sprite;
    Vector2 at;  // world point once the carrier is in
};
constexpr std::array<PileStone, BonfireController::kStones> kPile = {{
    {"BonfireStone1", {-1.58f, -0.66f}},
    {"BonfireStone2", {-1.38f, -0.62f}},
    {"BonfireStone3", {-1.18f, -0.66f}},
    {"BonfireStone1", {-0.98f, -0.62f}},
    {"BonfireStone2", {-1.5f, -0.84f}},
    {"BonfireStone3", {-1.3f, -0.82f}},
    {"BonfireStone1", {-1.1f, -0.84f}},
    {"BonfireStone2", {-0.9f, -0.82f}},
}};
constexpr Vector3 kRocksIn{-0.15f, -0.45f, 0};

// The logs lie at the bottom right once their carrier has slid 1.05 to (0.065, -0.639); two
// lie turned the way that turns back in flight, one the other way.
constexpr Vector3 kFirewoodsStart{1.115f, -0.639f, 0};
constexpr Vector3 kFirewoodsIn{0.065f, -0.639f, 0};
struct PileLog {
    Vector2 at;  // world point once the carrier is in
    float angle;
    Vector2 place;  // its place on the fire place, from the fire place's middle
    float placeAngle;
};
constexpr std::array<PileLog, BonfireController::kLogs> kLogs = {{
    {{1.0f, -0.66f}, -20, {-0.07f, 0.02f}, 28},
    {{1.3f, -0.82f}, 10, {0.07f, 0.02f}, -28},
    {{1.45f, -0.6f}, -35, {0, -0.02f}, 2},
}};

// The match box comes 1 to the right to (-1.15, 0.094); its sleeve reaches 0.3 either side,
// so it waits past the left edge. The striking strip lies along the sleeve's foot, where the
// match's head runs, 0.3 below the box.
constexpr Vector3 kBoxStart{-2.15f, 0.094f, kBoxZ};
constexpr Vector3 kStripOnBox{-0.081f, -0.3f, -0.01f};
constexpr Vector3 kDrawerInBox{0, -0.1f, 0.1f};
// The match lies in the drawer, head to the right, turned to 0: 45 steps of 2 to 90.
constexpr Vector3 kMatchInDrawer{0.2f, 0.02f, -0.05f};
constexpr float kMatchStartAngle = 0;
// The finger waits below the match's head, where the swipe starts; the swipe's collider
// covers the match and the finger's sway.
constexpr Vector3 kFingerOnBox{-0.22f, -0.55f, -1.5f};
constexpr Vector3 kStrikeOnBox{0.03f, -0.5f, -1.5f};
constexpr Vector2 kStrikeSize{0.9f, 0.75f};

// The family: where each walks in from, just past the screen's edge, at the depth of the seat
// it walks to. The main character comes from the right, mirrored, the others from the left.
struct Member {
    const char* seated;
    const char* side;
    const char* seatedSprite;
    const char* sideSprite;
    Vector3 from;
};
constexpr std::array<Member, 3> kFamily = {{
    {"Panda", "Panda_Side", "BonfirePanda", "BonfirePandaSide", {1.88f, -0.316f, -5}},
    {"Father", "Father_Side", "BonfireFather", "BonfireFatherSide", {-1.9f, -0.45f, -2}},
    {"Mother", "Mother_Side", "BonfireMother", "BonfireMotherSide", {-1.9f, 0.01f, 0}},
}};

// The guitar waits past the right edge at its height; the strip lies along the notes' way.
constexpr Vector3 kGuitarStart{2.0f, -0.243f, kGuitarZ};
constexpr Vector3 kStrip{0.08f, -0.44f, kStripZ};
constexpr std::array<const char*, 4> kNoteSprites = {"BonfireNote1", "BonfireNote2", "BonfireNote3",
                                                     "BonfireNote4"};

// A drop zone: it touches the pieces and lets taps through.
void AddZone(GameObject& parent, std::string_view name, Vector2 size) {
    GameObject& zone = parent.addChild(std::string(name));
    auto& collider = zone.addComponent<engine::BoxCollider2D>(size);
    collider.setTakesContacts(true);
    collider.setTakesPointer(false);
}

// A piece the child drags: pressed and touching its zone.
void AddPieceCollider(GameObject& piece) {
    piece.addComponent<engine::BoxCollider2D>().setTakesContacts(true);
}

std::vector<engine::AudioClip> Clips() {
    return {
        {"CricketSound", 4},
        {"LeftTheStones", 0.6f},
        {"TakeAnObject", 0.4f},
        {"ReturnSound", 0.5f},
        {"PutAnObject", 0.4f},
        {"PutBoard", 0.5f},
        {"SoundPrompts", 1.2f},
        {"SetFireToMatch", 0.9f},
        {"1_PIANO", 8},
        {"BtnBack", 0.3f},
        {"BtnComplete", 0.6f},
        {"CharacterStepsMother", 0.8f},
        {"CharacterStepsFather", 0.8f},
    };
}

std::vector<engine::AudioClip> GuitarClips() {
    return {{"GuitarChord1", 0.7f},
            {"GuitarChord2", 0.7f},
            {"GuitarChord3", 0.7f},
            {"GuitarChord4", 0.7f},
            {"GuitarChord5", 0.9f}};
}

void BuildFirePlace(GameObject& root, BonfireController& view) {
    GameObject& place = AddPoint(root, "FirePlace", {kFirePlace.x, kFirePlace.y, 0});
    AddZone(place, bonfire::kStoneZone, kStoneZoneSize);

    GameObject& ring =
        AddSprite(place, "StoneExampleDottedLine", "BonfireRingOutline", {0, 0, kRingFrontZ - 0.01f});
    auto* ringLine = ring.getComponent<engine::SpriteRenderer>();
    ringLine->setColor({1, 1, 1, 0});
    ring.setActive(false);
    view.StoneExampleDottedLine = ringLine;

    // The places go round the ring; the stone that flies there is the pile's stone of that name.
    for (std::size_t s = 0; s < kPile.size(); ++s) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(kPile.size());
        const Vector2 at{kRingRadii.x * std::cos(angle), kRingRadii.y * std::sin(angle)};
        const float z = at.y < 0 ? kRingFrontZ : kRingBackZ;
        GameObject& stonePlace =
            AddSprite(place, "Stone" + std::to_string(s + 1) + std::string(bonfire::kPlaceSuffix),
                      kPile[s].sprite, {at.x, at.y, z});
        auto* sprite = stonePlace.getComponent<engine::SpriteRenderer>();
        sprite->setEnabled(false);
        view.StoneExample.emplace_back(sprite);
    }

    // The logs' places, their outline and both wood zones show when the firewood has come in.
    GameObject& wood = AddPoint(place, "FirewoodPlaces", {0, 0, 0});
    wood.setActive(false);
    AddZone(wood, bonfire::kLogZone, kLogZoneSize);
    AddZone(wood, bonfire::kMatchZone, kMatchZoneSize);
    GameObject& outline = AddSprite(wood, "FirewoodExampleDottedLine", "BonfireWoodOutline", {0, 0, -0.2f});
    auto* woodLine = outline.getComponent<engine::SpriteRenderer>();
    woodLine->setColor({1, 1, 1, 0});
    view.FirewoodExampleDottedLine = woodLine;
    for (std::size_t l = 0; l < kLogs.size(); ++l) {
        const PileLog& log = kLogs[l];
        GameObject& logPlace =
            AddSprite(wood, "Firewood" + std::to_string(l + 1) + std::string(bonfire::kPlaceSuffix),
                      "BonfireLog", {log.place.x, log.place.y, kLogPlaceZ});
        Turn(logPlace, log.placeAngle);
        auto* sprite = logPlace.getComponent<engine::SpriteRenderer>();
        sprite->setEnabled(false);
        view.FirewoodExample.emplace_back(sprite);
    }
}

void BuildPiles(GameObject& root, BonfireController& view) {
    GameObject& rocks = AddPoint(root, "Rocks", kRocksStart);
    view.Rocks = rocks.transform();
    for (std::size_t s = 0; s < kPile.size(); ++s) {
        const Vector2 at = kPile[s].at - kRocksIn.xy();
        GameObject& stone =
            AddSprite(rocks, "Stone" + std::to_string(s + 1), kPile[s].sprite, {at.x, at.y, kPileZ});
        AddPieceCollider(stone);
        stone.addComponent<StoneController>();
    }

    GameObject& firewoods = AddPoint(root, "Firewoods", kFirewoodsStart);
    view.Firewoods = firewoods.transform();
    for (std::size_t l = 0; l < kLogs.size(); ++l) {
        const Vector2 at = kLogs[l].at - kFirewoodsIn.xy();
        GameObject& log =
            AddSprite(firewoods, "Firewood" + std::to_string(l + 1), "BonfireLog", {at.x, at.y, kPileZ});
        Turn(log, kLogs[l].angle);
        AddPieceCollider(log);
        log.addComponent<FirewoodController>();
    }
}

void BuildMatchBox(GameObject& root, BonfireController& view) {
    GameObject& box = AddSprite(root, "Mathces", "BonfireMatchBox", kBoxStart);
    view.Mathces = box.transform();
    // The first child: its width is the stroke.
    AddSprite(box, "Sulfur", "BonfireStrikeStrip", kStripOnBox);

    GameObject& drawer =
        AddSprite(box, std::string(bonfire::kDrawerName), "BonfireMatchDrawer", kDrawerInBox);
    GameObject& match = AddSprite(drawer, "Match", "BonfireMatch", kMatchInDrawer);
    Turn(match, kMatchStartAngle);
    // The flame stands up from the head once the match is upright.
    GameObject& flame = AddSprite(match, "Flame", "BonfireMatchFlame", {0.01f, 0, -0.01f});
    Turn(flame, -90);
    flame.setActive(false);
    auto& carried = match.addComponent<engine::BoxCollider2D>();
    carried.setTakesContacts(true);
    carried.setEnabled(false);
    match.addComponent<bonfire::MathController>();
    view.match = match.transform();

    GameObject& finger = AddSprite(box, std::string(bonfire::kFingerName), "BonfireFinger", kFingerOnBox);
    finger.setActive(false);

    GameObject& strike = AddPoint(box, "MatchStrike", kStrikeOnBox);
    strike.addComponent<engine::BoxCollider2D>(kStrikeSize).setEnabled(false);
    view.matchController = strike.addComponent<bonfire::MatchController>();
}

void BuildFire(GameObject& root, BonfireController& view) {
    GameObject& fire = AddSprite(root, "Fire", "BonfireFlames", kFire);
    auto& crackle = fire.addComponent<engine::AudioSource>(engine::AudioClip{"FireCrackle", 3}, false, true);
    fire.setActive(false);
    view.Fire = fire;
    view.BonFire = crackle;
}

void BuildFamily(GameObject& root, BonfireController& view) {
    GameObject& family = root.addChild("Characters");
    for (const Member& m : kFamily) {
        GameObject& seated = AddSprite(family, m.seated, m.seatedSprite, m.from);
        seated.setActive(false);
        GameObject& side = AddSprite(family, m.side, m.sideSprite, m.from);
        side.addComponent<engine::AudioSource>();
        side.setActive(false);
        view.Characters.push_back({seated.transform(), side.transform()});
    }
}

void BuildGuitar(GameObject& root, BonfireController& view) {
    GameObject& guitar = AddSprite(root, "Guitar", "BonfireGuitar", kGuitarStart);
    // The zone the notes cross is the whole guitar, 0.42 wide along their way.
    guitar.addComponent<engine::BoxCollider2D>().setTakesContacts(true);
    guitar.addComponent<engine::AudioSource>();
    guitar.addComponent<bonfire::GuitarController>();
    guitar.setActive(false);
    view.Guitar = guitar;

    GameObject& strip = AddSprite(root, "Strip", "BonfireNoteStrip", kStrip);
    auto* band = strip.getComponent<engine::SpriteRenderer>();
    band->setColor({1, 1, 1, 0});
    view.Strip = band;

    view.NoteParent = root.addChild("Notes").transform();
    view.Notes.assign(kNoteSprites.begin(), kNoteSprites.end());
    view.Note = engine::Template{"Note", [](GameObject& note) {
                                     note.setTag(std::string(bonfire::kNoteTag));
                                     note.addComponent<engine::SpriteRenderer>(kNoteSprites.front());
                                     // Taps go through to the guitar behind.
                                     auto& collider = note.addComponent<engine::BoxCollider2D>();
                                     collider.setTakesContacts(true);
                                     collider.setTakesPointer(false);
                                     note.addComponent<bonfire::NoteController>();
                                 }};
    view.ClipsForGuitar = GuitarClips();

    GameObject& hint = AddSprite(root, "Hint", "BonfireFinger", {0, 0, 0});
    hint.setActive(false);
    view.Hint = hint;
}

void BuildBorders(GameObject& root, BonfireController& view) {
    GameObject& left = root.addChild("LeftBorder");
    view.LeftBorder = left.transform();
    GameObject& back = AddSprite(left, "BtnBack", "BonfireBtnBack", {0.2f, 0.8f, kButtonZ});
    back.addComponent<engine::BoxCollider2D>();
    back.addComponent<BonfireButtonController>();

    GameObject& right = root.addChild("RightBorder");
    view.RightBorder = right.transform();
    GameObject& next = AddSprite(right, "BtnNext", "BonfireBtnNext", {-0.2f, 0.8f, kButtonZ});
    next.addComponent<engine::BoxCollider2D>();
    next.addComponent<BonfireButtonController>();
    next.setActive(false);
    view.BtnNext = next;
}

}  // namespace

engine::Template BonfireTemplate() {
    return engine::Template{"Bonfire", [](GameObject& root) {
                                root.addComponent<engine::AudioSource>();
                                auto& view = root.addComponent<BonfireController>();
                                view.AudioClips = Clips();

                                AddSprite(root, "Evening", "BonfireEvening", {0, 0, kEveningZ});
                                GameObject& crickets = root.addChild("Crickets");
                                view.ObjectForCriketSound = crickets.addComponent<engine::AudioSource>();

                                BuildFirePlace(root, view);
                                BuildFire(root, view);
                                BuildPiles(root, view);
                                BuildMatchBox(root, view);
                                BuildFamily(root, view);
                                BuildGuitar(root, view);
                                BuildBorders(root, view);
                            }};
}

}  // namespace camp
