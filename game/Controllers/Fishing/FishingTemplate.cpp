// The fishing view's tree. The root stands at the origin, so every place outside the zoomed
// group is also the world point it has.
//
// The zoomed group ("ItemForScaling") holds the scene: the sea and the sky, the clouds, the four
// ships with the son on board, the wave and the fish. It starts a little small and low (0.8 at
// (-0.45, 0.35)), zooms in to 1 at (-0.3, 0.3) for the equipment, and out to 0.572 at
// (-0.759, 0.426) for the fishing: the water line, at y -0.69 in the group, then lies just above
// the fish's shallowest depth. The panels and the completion button wait past the right edge,
// the back button hugs the left one, and the clock and the countdown stand over the sky.

#include "game/Controllers/Fishing/FishingTemplate.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/Fishing/FishController.h"
#include "game/Controllers/Fishing/FishingButtonController.h"
#include "game/Controllers/Fishing/FishingControlController.h"
#include "game/Controllers/Fishing/FishingController.h"
#include "game/Controllers/Fishing/FishingNames.h"
#include "game/Controllers/Fishing/ItemInPanelController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The zoomed group's pose when the view is made.
constexpr Vector3 kGroupStart{-0.45f, 0.35f, 0};
constexpr float kGroupStartScale = 0.8f;

// Depths in the group, far to near (the group's scale scales them too): the backdrop, the
// clouds, the hulls, the wave in front of their bottoms. The fish stand nearer than the hook
// that follows the line (at world depth -3) at every zoom, and behind the panels.
constexpr float kSeaZ = 8;
constexpr float kCloudZ = 7;
constexpr float kHullZ = -1;
constexpr float kWaveZ = -2;
constexpr float kFishZ = -5.5f;

// A ship's parts, from its hull's origin on the water line: the son on the deck at the stern,
// the rod's tip past the stern (its handle in his hands), the bucket between the cabin and him.
// The bucket's front lies nearer than a fish in the bucket (0.1 nearer than its back).
constexpr Vector3 kSonOnDeck{0.34f, 0.18f, -0.15f};
constexpr Vector3 kRodTip{0.79f, 0.81f, -0.3f};
constexpr Vector3 kHookAtRest{0.79f, 0.81f, -0.4f};
constexpr Vector3 kBucketOnDeck{0.1f, 0.228f, -0.2f};
constexpr Vector3 kBucketFront{0.1f, 0.228f, -0.5f};
// The water line in the group, and the hull's origin on it, left of the middle.
constexpr float kWaterLine = -0.69f;
constexpr Vector3 kHullAt{-0.45f, kWaterLine, kHullZ};
// The wave's pieces, end to end from x -3.9 to 12.1 in the group.
constexpr int kWavePieces = 10;
constexpr float kWavePiece = 1.6f;
constexpr float kWaveFrom = -3.9f;
// The hook's catch: its shank and bend, below the eye at its origin.
constexpr Vector2 kHookCatchSize{0.1f, 0.15f};
constexpr Vector2 kHookCatchOffset{0, -0.1f};

// Screen furniture, in front of the scene.
constexpr float kTapAreaZ = -6;
constexpr float kPanelZ = -7;
constexpr float kPanel2Behind = 0.5f;  // behind the main panel, at its place
constexpr float kIconZ = -0.1f;
constexpr float kButtonZ = -8;
constexpr float kFingerZ = -9;

// The main panel waits with its left edge just past the right edge (its half width 0.3) and
// slides 0.6 in; the completion button waits below it and slides 0.4 in.
constexpr Vector3 kPanelWaits{0.32f, 0.2f, kPanelZ};
constexpr Vector3 kCompleteWaits{0.2f, -0.8f, -7.5f};
// Four icons down each panel; the choices sit in the second panel's left part, which is what
// shows of it once it is out.
constexpr float kIconRows[] = {0.57f, 0.19f, -0.19f, -0.57f};
constexpr float kChoiceX = -0.05f;
constexpr Vector2 kChoiceTile{0.42f, 0.34f};

// The left border stands at mid-water: a landed fish swims in again at its height.
constexpr Vector3 kLeftBorderAt{0, -0.5f, 0};
constexpr Vector3 kBackButton{0.2f, 1.3f, kButtonZ};

// The water takes taps below the ship, across any screen.
constexpr Vector3 kTapArea{0, -0.49f, kTapAreaZ};
constexpr Vector2 kTapAreaSize{8, 1.02f};
constexpr Vector3 kFingerAt{0.6f, -0.35f, kFingerZ};
constexpr float kFingerStartScale = 0.85f;

GameObject& AddText(GameObject& parent, const std::string& name, const std::string& text, float height,
                    engine::Color color, Vector3 at) {
    GameObject& o = AddPoint(parent, name, at);
    o.addComponent<engine::TextMesh>(text, height).setColor(color);
    return o;
}

// Fish and hooks meet by contacts alone: they take no taps.
void ForContactsOnly(engine::BoxCollider2D& collider) {
    collider.setTakesContacts(true);
    collider.setTakesPointer(false);
}

std::vector<engine::AudioClip> Clips() {
    return {
        {"RodePanelForItems", 0.7f},
        {"ShowAnAdditionalPanel", 0.5f},
        {"HideAnAdditionalPanel", 0.5f},
        {"ShipSelectionSound", 0.6f},
        {"SoundSelectionRodsAndHooks", 0.4f},
        {"SoundOfBucketSelection", 0.4f},
        {"BtnComplete", 0.4f},
        {"BackpackPanelForItems", 0.7f},
        {"SoundPrompts", 1.2f},
        {"FishStartSignal", 0.8f},
        {"SoundDrawsFish", 0.6f},
        {"SoundFishInBucket", 0.5f},
        {"BtnBack", 0.3f},
    };
}

fishing::Ship BuildShip(GameObject& ships, int number, FishingController& view) {
    const std::string hullName = "Ship 0" + std::to_string(number);
    GameObject& hull = AddSprite(ships, hullName, "FishingShip0" + std::to_string(number), kHullAt);
    AddSprite(hull, "Panda", "FishingPanda", kSonOnDeck);
    // The parts come when the child chooses them; the bucket's front shows nothing till then.
    GameObject& rod = AddSprite(hull, "FishingRod", "Fishing rod 01", kRodTip);
    GameObject& hook = AddSprite(hull, std::string(fishing::kHookName), "Hook 01", kHookAtRest);
    auto& catches = hook.addComponent<engine::BoxCollider2D>(kHookCatchSize);
    catches.setOffset(kHookCatchOffset);
    ForContactsOnly(catches);
    GameObject& bucket = AddSprite(hull, "Bucket", "Bucket 1", kBucketOnDeck);
    GameObject& front = AddSprite(hull, "ForegroundBucket", "", kBucketFront);
    rod.setActive(false);
    hook.setActive(false);
    bucket.setActive(false);
    if (number != 1) {
        hull.setActive(false);
    } else {
        view.TmpShip = hull.transform();
    }
    return {hull.getComponent<engine::SpriteRenderer>(), rod.getComponent<engine::SpriteRenderer>(),
            hook.getComponent<engine::SpriteRenderer>(), bucket.getComponent<engine::SpriteRenderer>(),
            front.getComponent<engine::SpriteRenderer>()};
}

// The backdrop in the group: far behind everything, from x -2.8 to 5.4 and y -2.7 to 1.2, which
// covers every pose of the zoom on any screen up to 19.5:9. The sky and the water are bands
// of plain colour, the water darker with depth; the island's foot sinks behind the water.
void BuildBackdrop(GameObject& group) {
    GameObject& sea = AddPoint(group, "Sea", {0, 0, kSeaZ});
    const struct {
        const char* name;
        const char* sprite;
        Vector2 at;
    } pieces[] = {
        {"Sky", "FishingSky", {1.3f, 0.255f}},
        {"HazeHigh", "FishingHazeHigh", {1.3f, -0.3585f}},
        {"HazeLow", "FishingHazeLow", {1.3f, -0.5535f}},
        {"Sun", "FishingSun", {2.981f, 0.508f}},
        {"Island", "FishingIsland", {3.924f, -0.456f}},
        {"WaterTop", "FishingWaterTop", {1.3f, -0.7875f}},
        {"WaterMiddle", "FishingWaterMiddle", {1.3f, -1.1775f}},
        {"WaterLow", "FishingWaterLow", {1.3f, -1.743f}},
        {"WaterDeep", "FishingWaterDeep", {1.3f, -2.358f}},
    };
    float z = 0;
    for (const auto& piece : pieces) {
        AddSprite(sea, piece.name, piece.sprite, {piece.at.x, piece.at.y, z});
        z -= 0.01f;  // each in front of the one before
    }
    const Vector2 ripples[] = {{-2.27f, -0.85f}, {-1.04f, -1.0f},  {0.35f, -0.89f}, {1.58f, -1.08f},
                               {2.9f, -0.93f},   {4.13f, -1.05f},  {-1.65f, -1.4f}, {1.06f, -1.52f},
                               {3.68f, -1.44f},  {-0.18f, -1.83f}, {2.27f, -1.91f}, {4.74f, -1.75f}};
    int n = 0;
    for (const Vector2& at : ripples) {
        AddSprite(sea, "Ripple" + std::to_string(++n), "FishingRipple", {at.x, at.y, z});
    }
    z -= 0.01f;
    for (int i = 0; i < 3; ++i) {
        AddSprite(sea, "Seabed" + std::to_string(i + 1), "FishingSeabed",
                  {-1.4f + 2.8f * static_cast<float>(i), -2.39f, z});
    }
}

void BuildScene(GameObject& root, FishingController& view) {
    GameObject& group = AddPoint(root, "ItemForScaling", kGroupStart);
    group.transform().setLocalScale(Vector3::one() * kGroupStartScale);
    view.ItemForScaling = group.transform();

    BuildBackdrop(group);

    GameObject& skies = group.addChild("Skys");
    const struct {
        const char* sprite;
        Vector2 at;
    } clouds[] = {
        {"FishingCloud1", {-1.1f, 0.42f}}, {"FishingCloud2", {0.9f, 0.5f}}, {"FishingCloud1", {2.9f, 0.36f}}};
    int n = 0;
    for (const auto& cloud : clouds) {
        GameObject& c =
            AddSprite(skies, "Cloud" + std::to_string(++n), cloud.sprite, {cloud.at.x, cloud.at.y, kCloudZ});
        view.Skys.push_back(c.transform());
    }

    GameObject& ships = group.addChild("Ships");
    for (int number = 1; number <= 4; ++number) {
        view.Ships.push_back(BuildShip(ships, number, view));
    }

    // The wave runs 4 units left and back: its pieces reach past both edges all the way.
    GameObject& wave = AddPoint(group, "Wave", {0, kWaterLine - 0.03f, kWaveZ});
    for (int i = 0; i < kWavePieces; ++i) {
        AddSprite(wave, "Crest" + std::to_string(i), "FishingWave",
                  {kWaveFrom + kWavePiece * (static_cast<float>(i) + 0.5f), 0, 0});
    }
    view.Wave = wave.transform();

    // Six fish in four colours, spread under the water.
    GameObject& fishes = group.addChild("ParentForFish");
    view.ParentForFish = fishes.transform();
    const struct {
        const char* sprite;
        Vector2 at;
    } shoal[] = {{"FishingFishOrange", {-1.0f, -1.3f}}, {"FishingFishBlue", {0.0f, -1.55f}},
                 {"FishingFishGreen", {0.95f, -1.2f}},  {"FishingFishPink", {1.8f, -1.45f}},
                 {"FishingFishOrange", {2.4f, -1.15f}}, {"FishingFishBlue", {-0.5f, -1.05f}}};
    n = 0;
    for (const auto& one : shoal) {
        GameObject& fish =
            AddSprite(fishes, "Fish " + std::to_string(++n), one.sprite, {one.at.x, one.at.y, kFishZ});
        fish.transform().setLocalScale({FishController::kSwimScale, FishController::kSwimScale, 1});
        ForContactsOnly(fish.addComponent<engine::BoxCollider2D>());
        view.Fishes.push_back(fish.addComponent<FishController>());
    }
}

void BuildLineAndWater(GameObject& root, FishingController& view) {
    GameObject& line = root.addChild("Leska");
    auto& leska = line.addComponent<engine::LineRenderer>(2);
    leska.setWidth(0.008f);
    leska.setColor({0.18f, 0.18f, 0.22f, 1});
    line.setActive(false);
    view.Leska = leska;

    GameObject& water = AddPoint(root, "Control", kTapArea);
    water.addComponent<engine::BoxCollider2D>(kTapAreaSize);
    auto& control = water.addComponent<FishingControlController>();
    GameObject& finger = AddSprite(water, "Finger", "FishingFinger", kFingerAt - kTapArea);
    finger.transform().setLocalScale(Vector3::one() * kFingerStartScale);
    finger.setActive(false);
    control.Finger = finger.transform();
    view.Control = control;
}

void BuildTexts(GameObject& root, FishingController& view) {
    constexpr engine::Color kWhite{1, 1, 1, 1};
    constexpr engine::Color kPale{0.75f, 0.91f, 1, 1};
    constexpr engine::Color kNavy{0.12f, 0.31f, 0.48f, 1};

    GameObject& results = AddPoint(root, "GameResults", {0, 0.83f, kButtonZ});
    AddSprite(results, "Board", "FishingResultsBoard", {0, 0, 0});
    view.CountFishCollected = AddText(results, "CountFishCollected", "0", 0.17f, kWhite, {-0.12f, 0, -0.1f})
                                  .getComponent<engine::TextMesh>();
    view.TextTime = AddText(results, "TextTime", "01:00", 0.12f, kWhite, {0.295f, -0.03f, -0.1f})
                        .getComponent<engine::TextMesh>();
    view.ResultTime = AddText(results, "ResultTime", "TIME", 0.055f, kPale, {0.295f, 0.085f, -0.1f})
                          .getComponent<engine::TextMesh>();
    results.setActive(false);
    view.GameResults = results;

    GameObject& countdown = AddText(root, "CountdownTime", "3", 0.5f, kNavy, {0, 0.2f, -8.5f});
    AddSprite(countdown, "Badge", "FishingCountdownBadge", {0, 0, 0.1f});
    countdown.setActive(false);
    view.CountdownTime = countdown.getComponent<engine::TextMesh>();
}

GameObject& AddIcon(GameObject& panel, const std::string& name, const std::string& sprite,
                    std::string_view tag, Vector3 at) {
    GameObject& icon = AddSprite(panel, name, sprite, at);
    icon.setTag(std::string(tag));
    icon.addComponent<fishing::ItemInPanelController>();
    return icon;
}

void BuildPanels(GameObject& right, FishingController& view) {
    GameObject& panel = AddSprite(right, "Panel", "FishingPanel", kPanelWaits);
    // Its body swallows presses, so none reaches a choice hidden behind it.
    panel.addComponent<engine::BoxCollider2D>();
    view.Panel = panel.transform();

    struct Category {
        const char* object;
        const char* icon;
        std::vector<const char*> choices;
    };
    const Category categories[] = {
        {"Ships", "FishingShipsIcon", {"Ship 01 icon", "Ship 02 icon", "Ship 03 Icon", "Ship 04 Icon"}},
        {"Rods",
         "FishingRodsIcon",
         {"Fishing rod 01 Icon", "Fishing rod 02 Icon", "Fishing rod 03 Icon", "Fishing rod 04 Icon"}},
        {"Hooks", "FishingHooksIcon", {"Hook 01 Icon", "Hook 02 Icon", "Hook 03 Icon", "Hook 04 Icon"}},
        {"Buckets",
         "FishingBucketsIcon",
         {"Bucket 1 Icon", "Bucket 2 Icon", "Bucket 3 Icon", "Bucket 4 Icon"}},
    };
    for (std::size_t i = 0; i < std::size(categories); ++i) {
        const Category& c = categories[i];
        GameObject& icon =
            AddIcon(panel, c.object, c.icon, fishing::kSelectionTag, {0, kIconRows[i], kIconZ});
        icon.addComponent<engine::BoxCollider2D>();
        fishing::ItemIconAndItem category{c.icon, std::string(c.icon) + "Selected", {}};
        for (const char* choice : c.choices) {
            category.SomeItem.push_back({choice});
        }
        view.ItemIconsAdnItem.push_back(std::move(category));
    }

    GameObject& panel2 = AddSprite(panel, "Panel2", "FishingPanel2", {0, 0, kPanel2Behind});
    panel2.addComponent<engine::BoxCollider2D>();
    view.Panel2 = panel2.transform();
    for (std::size_t i = 0; i < view.ItemsInPanel2.size(); ++i) {
        GameObject& item = AddIcon(panel2, "Item " + std::to_string(i + 1), "", fishing::kItemTag,
                                   {kChoiceX, kIconRows[i], kIconZ});
        // Sized by its tile: the icon it shows changes with the category.
        item.addComponent<engine::BoxCollider2D>(kChoiceTile);
        AddSprite(item, "Slot", "FishingChoiceSlot", {0, 0, 0.05f});
        view.ItemsInPanel2[i] = item.getComponent<engine::SpriteRenderer>();
    }

    view.Images = {"Fishing rod 01", "Fishing rod 02", "Fishing rod 03", "Fishing rod 04", "Hook 01",
                   "Hook 02",        "Hook 03",        "Hook 04",        "Bucket 2",       "Bucket 3",
                   "Bucket 4",       "Bucket 1 Top",   "Bucket 2 Top",   "Bucket 3 Top",   "Bucket 4 Top"};
    view.BasketImage = {"Bucket 1"};

    GameObject& complete = AddSprite(right, "BtnHidePanel", "FishingBtnComplete", kCompleteWaits);
    complete.addComponent<engine::BoxCollider2D>();
    complete.addComponent<FishingButtonController>();
    complete.setActive(false);
    view.BtnComplete = complete.transform();
}

void BuildBorders(GameObject& root, FishingController& view) {
    GameObject& left = AddPoint(root, "LeftBorder", kLeftBorderAt);
    view.LeftBorder = left.transform();
    GameObject& back = AddSprite(left, "BtnBack", "FishingBtnBack", kBackButton);
    back.addComponent<engine::BoxCollider2D>();
    back.addComponent<FishingButtonController>();

    GameObject& right = root.addChild("RightBorder");
    view.RightBorder = right.transform();
    BuildPanels(right, view);
}

}  // namespace

std::vector<float> FishingFirstScales() {
    return {1, kGroupStartScale, kGroupStartScale * FishController::kSwimScale};
}

engine::Template FishingTemplate() {
    return engine::Template{"Fishing", [](GameObject& root) {
                                root.addComponent<engine::AudioSource>();
                                auto& view = root.addComponent<FishingController>();
                                view.AudioClips = Clips();

                                BuildScene(root, view);
                                BuildLineAndWater(root, view);
                                BuildTexts(root, view);

                                GameObject& music = root.addChild("Background");
                                auto& source = music.addComponent<engine::AudioSource>();
                                source.setLoop(true);
                                view.Background = source;

                                BuildBorders(root, view);
                            }};
}

}  // namespace camp
