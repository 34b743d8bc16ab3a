#include "game/Controllers/Kite/KiteTemplate.h"

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/Kite/ItemController.h"
#include "game/Controllers/Kite/ItemInScrollController.h"
#include "game/Controllers/Kite/KiteButtonController.h"
#include "game/Controllers/Kite/KiteController.h"
#include "game/Controllers/Kite/KiteExampleController.h"
#include "game/Controllers/Kite/KitePanelController.h"
#include "game/Controllers/Kite/RailController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Depths, nearest the camera first. The panel covers the arrow where the arrow hides.
constexpr float kButtonZ = -5;
constexpr float kPanelZ = -3;
constexpr float kArrowZ = -2.9f;
constexpr float kParticleZ = -3;
constexpr float kStickZ = -1.1f;  // the rails' depth, which it takes on each one anyway
constexpr float kRailZ = -1.1f;
constexpr float kExampleZ = -1;
constexpr float kRealKiteZ = -1;
// Inside a real kite, in front of its sails: pictures, outline, sticks, spots.
constexpr float kMaterialZ = -0.01f;
constexpr float kOutlineZ = -0.02f;
constexpr float kFrameZ = -0.03f;
constexpr float kSpotZ = -0.04f;

// One frame stick of a kite, at the real kite's size: its middle, its angle (degrees about z,
// kept in 0..180 so that the stick always turns up onto it) and its length.
struct Stick {
    Vector2 at;
    float degrees;
    float length;
};

// A kite the child can build. Its example is the real kite made smaller by kChosenScale, so the
// example's rails, placed for the enlarged example in the middle, lie on the real kite's sticks.
struct KiteShape {
    std::string_view name;  // the real kite's, its example's and its looks' name
    Vector3 exampleStart;   // just past the screen's edge, at the examples' depth
    float exampleTilt;      // degrees about z, untwisted by 1 a frame as it flies in
    std::span<const Stick> sticks;
    std::array<Vector2, 2> smallSpots;
    std::array<Vector2, 2> longSpots;
};

constexpr Stick kDiamondSticks[] = {{{0, 0}, 90, 1.2f}, {{0, 0.14f}, 0, 0.84f}};
constexpr Stick kDeltaSticks[] = {
    {{-0.3f, 0.1f}, 56.31f, 1.0817f}, {{0.3f, 0.1f}, 123.69f, 1.0817f}, {{0, 0.1f}, 90, 0.9f}};
constexpr Stick kBoxSticks[] = {{{-0.35f, 0}, 90, 1.2f}, {{0.35f, 0}, 90, 1.2f}, {{0, 0}, 0, 0.7f}};
constexpr Stick kHexagonSticks[] = {{{0, 0}, 90, 1.2f}, {{0, 0.3f}, 0, 0.9f}, {{0, -0.3f}, 0, 0.9f}};
constexpr Stick kSledSticks[] = {
    {{-0.3f, -0.025f}, 90, 1.15f}, {{0.3f, -0.025f}, 90, 1.15f}, {{0, 0.5f}, 0, 1.0f}};

// In the order of the examples' spots (the controller's): the middle, up left, right, down
// left, up right. Each flies in from the nearest edge.
constexpr std::array<KiteShape, KiteController::kExamples> kKites{{
    {"DiamondKite",
     {0.15f, -1.35f, kExampleZ},
     -20,
     kDiamondSticks,
     {{{-0.16f, -0.1f}, {0.16f, -0.1f}}},
     {{{-0.1f, -0.58f}, {0.1f, -0.58f}}}},
    {"SledKite",
     {-2.15f, 0.7f, kExampleZ},
     -30,
     kSledSticks,
     {{{-0.15f, 0.2f}, {0.15f, 0.2f}}},
     {{{-0.24f, -0.6f}, {0.24f, -0.6f}}}},
    {"BoxKite",
     {2.1f, -0.3f, kExampleZ},
     -25,
     kBoxSticks,
     {{{-0.17f, 0.4f}, {0.17f, 0.4f}}},
     {{{-0.28f, -0.6f}, {0.28f, -0.6f}}}},
    {"HexagonKite",
     {-0.9f, -1.4f, kExampleZ},
     -35,
     kHexagonSticks,
     {{{-0.22f, 0}, {0.22f, 0}}},
     {{{-0.4f, -0.32f}, {0.4f, -0.32f}}}},
    {"DeltaKite",
     {0.7f, 1.35f, kExampleZ},
     -15,
     kDeltaSticks,
     {{{-0.22f, -0.12f}, {0.22f, -0.12f}}},
     {{{-0.42f, -0.35f}, {0.42f, -0.35f}}}},
}};
constexpr std::array<std::string_view, KiteController::kExamples> kKiteNames{
    kKites[0].name, kKites[1].name, kKites[2].name, kKites[3].name, kKites[4].name};

// Real kites wait edge-on and turn in by 1 degree a frame.
constexpr float kRealKiteTurn = -90;
// Where the stick is parked between rails, off the right edge; it first slides in from there.
constexpr Vector3 kStickParked{2.614f, -0.467f, kStickZ};

// The panel: its shown place hugs the right edge; it waits its width plus 0.07 further right.
constexpr float kPanelWidth = 0.42f;
constexpr float kPanelShownX = -kPanelWidth / 2;
constexpr float kPanelHiddenX = kPanelShownX + kPanelWidth + 0.07f;
constexpr float kListRestY = 0.065f;
// Six items, the last half below the screen at rest: the list invites a scroll.
constexpr int kItems = 6;
constexpr float kFirstItemY = 0.58f;
constexpr float kItemSpacing = 0.32f;
// The arrow stops left of the panel at the bottom; it waits 1.5 of its widths to the right.
constexpr float kArrowWidth = 0.26f;
constexpr Vector2 kArrowStop{-0.6f, -0.8f};

const KiteShape* ShapeNamed(std::string_view name) {
    for (const KiteShape& shape : kKites) {
        if (shape.name == name) {
            return &shape;
        }
    }
    return nullptr;
}

std::string Look(std::string_view kite, std::string_view part) {
    return std::string(kite) + std::string(part);
}

void PlaceStick(engine::Transform& t, const Stick& s, float z) {
    t.setLocalPosition({s.at.x, s.at.y, z});
    t.setLocalRotation(Quaternion::euler(0, 0, s.degrees));
    t.setLocalScale({s.length, 1, 1});
}

void BuildMeadow(GameObject& root) {
    GameObject& meadow = root.addChild("Meadow");
    AddSprite(meadow, "Sky", "KiteSky", {0, 0, 10});
    AddSprite(meadow, "Sun", "KiteSun", {-1.3f, 0.72f, 9.5f});
    AddSprite(meadow, "Cloud1", "KiteCloud", {-0.7f, 0.82f, 9});
    AddSprite(meadow, "Cloud2", "KiteCloud", {1.15f, 0.6f, 9});
    AddSprite(meadow, "Hills", "KiteHills", {0, -0.15f, 8});
    AddSprite(meadow, "Grass", "KiteMeadow", {0, -0.75f, 7});
    AddSprite(meadow, "Workbench", "KiteWorkbench", {0, -0.74f, 6});
}

// The examples, and their rails where the enlarged example's frame sticks go.
void BuildExamples(GameObject& root, KiteController& view) {
    GameObject& examples = root.addChild("Examples");
    GameObject& rails = root.addChild("Rails");
    for (std::size_t i = 0; i < kKites.size(); ++i) {
        const KiteShape& shape = kKites[i];
        GameObject& example =
            AddSprite(examples, std::string(shape.name), Look(shape.name, "Example"), shape.exampleStart);
        example.transform().setLocalRotation(Quaternion::euler(0, 0, shape.exampleTilt));
        example.addComponent<engine::BoxCollider2D>();
        auto& behaviour = example.addComponent<kite::KiteExampleController>();
        view.KitesExamples[i] = example.transform();

        GameObject& group = rails.addChild(std::string(shape.name));
        int n = 0;
        for (const Stick& stick : shape.sticks) {
            GameObject& rail = AddSprite(group, "Rail" + std::to_string(++n), "KiteRail", {});
            PlaceStick(rail.transform(), stick, kRailZ);
            // The blink runs between 0 and 0.5: it starts at its top.
            rail.getComponent<engine::SpriteRenderer>()->setColor({1, 1, 1, 0.5f});
            rail.setActive(false);
            behaviour.Railds.emplace_back(rail.addComponent<kite::RailController>());
        }
    }
}

void BuildRealKites(GameObject& root, KiteController& view) {
    GameObject& kites = root.addChild("Kites");
    for (const KiteShape& shape : kKites) {
        GameObject& kite = kites.addChild(std::string(shape.name));
        kite.transform().setLocalPosition({0, 0, kRealKiteZ});
        kite.transform().setLocalRotation(Quaternion::euler(0, kRealKiteTurn, 0));
        BuildRealKite(kite, shape.name);
        kite.setActive(false);
        view.Kites.emplace_back(kite.transform());
    }
}

void BuildStick(GameObject& root, KiteController& view) {
    GameObject& stick = AddSprite(root, "Stick", "KiteStick", kStickParked);
    // Taller than the stick's picture, so that a finger finds it.
    stick.addComponent<engine::BoxCollider2D>(Vector2{1, 0.3f});
    view.Item = stick.addComponent<kite::ItemController>();
}

void BuildPanel(GameObject& rightBorder, KiteController& view) {
    GameObject& panel = AddSprite(rightBorder, "Panel", "KitePanel", {kPanelHiddenX, 0, kPanelZ});
    auto& controller = panel.addComponent<kite::KitePanelController>();
    view.PanelController = controller;
    GameObject& list = panel.addChild("List");
    list.transform().setLocalPosition({0, kListRestY, -0.05f});
    view.ObjectForScrolling = list.transform();
    for (int i = 0; i < kItems; ++i) {
        // The template's pictures are the material icons.
        const std::string icon = view.Materials[static_cast<std::size_t>(i)].Icon;
        GameObject& item = AddSprite(list, "Item" + std::to_string(i + 1), icon,
                                     {0.01f, kFirstItemY - kItemSpacing * static_cast<float>(i), -0.01f});
        item.addComponent<engine::BoxCollider2D>();
        controller.Items.emplace_back(item.addComponent<kite::ItemInScrollController>());
    }

    GameObject& arrow = AddSprite(rightBorder, "BtnArrow", "KiteBtnArrow",
                                  {kArrowStop.x + 1.5f * kArrowWidth, kArrowStop.y, kArrowZ});
    arrow.addComponent<engine::BoxCollider2D>();
    arrow.addComponent<KiteButtonController>();
    arrow.setActive(false);
    view.Arrow = arrow.transform();
}

void FillLists(KiteController& view) {
    for (const char* m : {"Stripes", "Dots", "Checks", "Rainbow", "Zigzag", "Spots"}) {
        const std::string material = std::string("Sail") + m;
        view.Materials.push_back({material + "Icon", material});
    }
    for (const char* d : {"BowRed", "BowBlue", "BowYellow", "StarGold", "StarPink", "StarGreen"}) {
        view.SmallDecorations.push_back({std::string(d) + "Icon", d});
    }
    for (const char* d : {"TailRed", "TailBlue", "TailGreen", "TailOrange", "TailPurple", "TailRainbow"}) {
        view.LongDecorations.push_back({std::string(d) + "Icon", d});
    }
}

std::vector<engine::AudioClip> Clips() {
    return {
        {"TemplatesOfKitesLeft", 1.6f},  {"ColorPickerSound", 0.5f},  {"PutAnObject", 0.4f},
        {"ReturnSound", 0.6f},           {"RodePanelForItems", 0.9f}, {"BtnBack", 0.3f},
        {"PatternSelectionSound", 0.5f}, {"BtnComplete", 0.5f},       {"BackpackPanelForItems", 0.9f},
        {"TakeAnObject", 0.35f},
    };
}

}  // namespace

std::span<const std::string_view> KiteNames() {
    return kKiteNames;
}

bool BuildRealKite(GameObject& kite, std::string_view name) {
    const KiteShape* shape = ShapeNamed(name);
    if (shape == nullptr) {
        return false;
    }
    // The sails, clipped pictures of the material on white halves; shown by the first material.
    for (const char* half : {"SailLeft", "SailRight"}) {
        const std::string look = Look(name, half);
        GameObject& sail = AddSprite(kite, half, look, {});
        sail.addComponent<engine::SpriteMask>(look);
        GameObject& picture = AddSprite(sail, "Material", "", {0, 0, kMaterialZ});
        picture.getComponent<engine::SpriteRenderer>()->setMaskInteraction(
            engine::MaskInteraction::VisibleInsideMask);
        sail.setActive(false);
    }
    AddSprite(kite, "Outline", Look(name, "Outline"), {0, 0, kOutlineZ});
    for (const Stick& stick : shape->sticks) {
        GameObject& part = AddSprite(kite, "Stick", "KiteFrameStick", {});
        PlaceStick(part.transform(), stick, kFrameZ);
    }
    for (const auto& [spotName, spots] :
         {std::pair{"Hint", shape->smallSpots}, std::pair{"Hint2", shape->longSpots}}) {
        for (const Vector2 at : spots) {
            GameObject& spot = AddSprite(kite, spotName, "Dotted line", {at.x, at.y, kSpotZ});
            spot.setActive(false);
        }
    }
    return true;
}

engine::Template KiteTemplate() {
    return engine::Template{
        "Kite", [](GameObject& root) {
            root.addComponent<engine::AudioSource>();
            auto& view = root.addComponent<KiteController>();
            view.AudioClips = Clips();
            FillLists(view);

            GameObject& music = root.addChild("Background");
            auto& tune = music.addComponent<engine::AudioSource>();
            tune.setLoop(true);
            view.Background = tune;

            BuildMeadow(root);
            BuildExamples(root, view);
            BuildRealKites(root, view);
            BuildStick(root, view);

            GameObject& sparkle = root.addChild("Particle");
            sparkle.transform().setLocalPosition({0, 0, kParticleZ});
            auto& particle = sparkle.addComponent<engine::ParticleSystem>(0.8f);
            particle.setSpread(0.25f);
            view.Particle = particle;

            GameObject& leftBorder = root.addChild("LeftBorder");
            view.LeftBorder = leftBorder.transform();
            GameObject& back = AddSprite(leftBorder, "BtnBack", "KiteBtnBack", {0.2f, 0.8f, kButtonZ});
            back.addComponent<engine::BoxCollider2D>();
            back.addComponent<KiteButtonController>();

            GameObject& rightBorder = root.addChild("RightBorder");
            view.RightBorder = rightBorder.transform();
            BuildPanel(rightBorder, view);
        }};
}

}  // namespace camp
