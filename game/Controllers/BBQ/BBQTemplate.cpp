#include "game/Controllers/BBQ/BBQTemplate.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/BBQ/BBQButtonController.h"
#include "game/Controllers/BBQ/BBQController.h"
#include "game/Controllers/BBQ/BasketController.h"
#include "game/Controllers/BBQ/GrillController.h"
#include "game/Controllers/BBQ/ItemController.h"
#include "game/Controllers/BBQ/ItemOnGrill.h"
#include "game/Controllers/BBQ/PlaceController.h"
#include "game/Controllers/BBQ/PlateController.h"
#include "game/Controllers/BBQ/TargetItemController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using bbq::SpriteSizeType;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Depths, nearest first. The family stands behind the table; the grill, the shelf and the tools
// stand in front of it. What the child holds is drawn at -8 and nearer.
constexpr float kFingerZ = -9;
constexpr float kButtonZ = -8;
constexpr float kToolZ = 0;
constexpr float kPlaceZ = 0.5f;  // a product on a place lies 1 nearer
constexpr float kShelfProductZ = 0.5f;
constexpr float kSpotZ = 1.3f;
constexpr float kBinZ = 0.8f;
constexpr float kGrillZ = 1;
constexpr float kShelfZ = 1.5f;
constexpr float kBubbleZ = 1;
constexpr float kPlateZ = 1.5f;
constexpr float kTableZ = 2;
constexpr float kFamilyZ = 3;
constexpr float kTreeZ = 8;
constexpr float kMeadowZ = 9;
constexpr float kHillsZ = 10;
constexpr float kSkyZ = 11;

// What the bin swallows vanishes behind its front; the signs of a product stay above products.
constexpr int kBinOrder = 3;
constexpr int kBarOrder = 5;
constexpr int kSignOrder = 6;
constexpr int kFingerOrder = 20;

// The table across the top, a plate for each of the family: the son on the left, the father in
// the middle, the mother on the right; each one's bubble above the head.
constexpr float kTableTopY = 0.27f;
constexpr float kPlateY = 0.2f;
constexpr float kSeatX[] = {-1.1f, -0.44f, 0.22f};
constexpr float kFeetY = 0.2f;
constexpr float kBubbleY = 0.84f;

// The grill's ends are at x -1.1 and 0.315, its five places along the grate from -0.7764 to
// 0.229, a quarter of a long product apart.
constexpr float kGrillLeft = -1.1f;
constexpr float kGrillRight = 0.315f;
constexpr float kGrillTopY = -0.15f;
constexpr float kPlaceY = -0.3f;
constexpr float kPlaceX[] = {-0.7764f, -0.52505f, -0.2737f, -0.02235f, 0.229f};
constexpr Vector2 kPlaceCollider{0.2f, 0.2f};

// The shelf stands on the right once in, at x -1.35 with its spots 2.25 and 2.75 further right,
// and starts just past the screen's right edge (x 1.78 at 16:9).
constexpr float kShelfStartX = -0.12f;
constexpr float kShelfColumns[] = {2.247f, 2.75f};
constexpr float kShelfRows[] = {0.22f, -0.1f, -0.42f};  // trays of big, middle, small products
constexpr float kProductAboveTray[] = {0.075f, 0.11f, 0.08f};
// Shelf products touch at most two places: a collider no wider than a place and a gap.
constexpr Vector2 kShelfProductCollider[] = {{0.22f, 0.12f}, {0.22f, 0.2f}, {0.2f, 0.12f}};

constexpr Vector3 kBinAt{0.45f, -0.95f, kBinZ};
constexpr Vector2 kBinCollider{0.34f, 0.5f};

constexpr Vector3 kSaltAt{-1.62f, -0.38f, kToolZ};
constexpr Vector3 kPepperAt{-1.4f, -0.38f, kToolZ};
constexpr Vector3 kBrushAt{-1.51f, -0.72f, kToolZ};

// Where the family enters and leaves, just past the screen's edges (x 1.78 at 16:9): the son
// from the left, the others from the right.
constexpr float kEnterLeftX = -1.9f;
constexpr float kEnterRightX = 1.92f;

// A collider for contacts only: taps go through it.
engine::BoxCollider2D& AddTrigger(GameObject& o, Vector2 size, Vector2 offset = {}) {
    auto& box = o.addComponent<engine::BoxCollider2D>(size);
    box.setOffset(offset);
    box.setTakesPointer(false);
    box.setTakesContacts(true);
    return box;
}

// Pressed and dragged, and touching what it is dragged over.
engine::BoxCollider2D& AddHandle(GameObject& o) {
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.setTakesContacts(true);
    return box;
}

engine::BoxCollider2D& AddHandle(GameObject& o, Vector2 size) {
    auto& box = o.addComponent<engine::BoxCollider2D>(size);
    box.setTakesContacts(true);
    return box;
}

void BuildMeadow(GameObject& root) {
    GameObject& scenery = root.addChild("Scenery");
    AddSprite(scenery, "Sky", "BBQSky", {0, 0.45f, kSkyZ});
    AddSprite(scenery, "Hills", "BBQHills", {0, 0.12f, kHillsZ});
    AddSprite(scenery, "Meadow", "BBQMeadow", {0, -0.45f, kMeadowZ});
    AddSprite(scenery, "TreeLeft", "BBQTree", {-1.55f, 0.05f, kTreeZ});
    AddSprite(scenery, "TreeRight", "BBQTree", {1.5f, 0.1f, kTreeZ});
    AddSprite(scenery, "Tent", "BBQTent", {0.95f, 0.14f, kTreeZ + 0.1f});
}

void BuildFamily(GameObject& root, BBQController& view) {
    struct Member {
        const char* name;
        const char* sprite;
        std::size_t seat;
        float enterX;
        float facing;  // the side figures walk right as drawn; those from the right face left
    };
    const Member members[] = {
        {"Father", "BBQFather", 1, kEnterRightX, -1},
        {"Mother", "BBQMother", 2, kEnterRightX, -1},
        {"Panda", "BBQPanda", 0, kEnterLeftX, 1},
    };
    GameObject& family = root.addChild("Family");
    for (std::size_t i = 0; i < 3; ++i) {
        const Member& m = members[i];
        GameObject& atPlace = AddSprite(family, m.name, m.sprite, {kSeatX[m.seat], kFeetY, kFamilyZ});
        atPlace.transform().setLocalScale({1, 1, 1});
        atPlace.setActive(false);
        GameObject& side = AddSprite(family, std::string(m.name) + "Side", std::string(m.sprite) + "Side",
                                     {m.enterX, kFeetY, kFamilyZ});
        side.transform().setLocalScale({m.facing, 1, 1});
        side.setActive(false);
        view.Characters[i] = atPlace;
        view.CharactersSide[i] = side;
    }
}

void BuildTable(GameObject& root, BBQController& view) {
    AddSprite(root, "Table", "BBQTable", {-0.44f, kTableTopY, kTableZ});
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject& seat = root.addChild("Seat" + std::to_string(i + 1));
        seat.transform().setLocalPosition({kSeatX[i], 0, 0});

        GameObject& bubble = AddSprite(seat, "Bubble", "BBQBubble", {0, kBubbleY, kBubbleZ});
        bubble.setActive(false);
        GameObject& order = bubble.addChild("Order");
        order.transform().setLocalPosition({0, 0.03f, -0.05f});
        auto& plateView =
            AddSprite(seat, "Plate", "BBQPlate", {0, kPlateY, kPlateZ}).addComponent<bbq::PlateController>();
        AddTrigger(plateView.gameObject(), {0.42f, 0.22f});
        engine::Ref<engine::SpriteRenderer>* pictures[] = {
            &plateView.TargetItemSprite1, &plateView.TargetItemSprite2, &plateView.TargetItemSprite3};
        for (int k = 0; k < 3; ++k) {
            GameObject& picture = AddSprite(order, "Picture" + std::to_string(k + 1), "",
                                            {0.2f * static_cast<float>(k - 1), 0, 0});
            *pictures[k] = picture.getComponent<engine::SpriteRenderer>();
        }
        plateView.Order = order;
        view.Orders.emplace_back(bubble.transform());
        view.Places.emplace_back(plateView);
    }
}

void BuildGrill(GameObject& root, BBQController& view) {
    GameObject& grill = root.addChild("Grill");
    auto& grillView = grill.addComponent<bbq::GrillController>();
    AddSprite(grill, "Body", "BBQGrill", {(kGrillLeft + kGrillRight) / 2, kGrillTopY, kGrillZ});
    for (std::size_t i = 0; i < std::size(kPlaceX); ++i) {
        GameObject& place =
            AddSprite(grill, "Place" + std::to_string(i + 1), "BBQPlace", {kPlaceX[i], kPlaceY, kPlaceZ});
        place.getComponent<engine::SpriteRenderer>()->setColor({1, 1, 1, 0});
        if (i == 0) {
            // The first place also takes what is dropped over the grill's bare left end.
            const float left = kGrillLeft - kPlaceX[0];
            const float right = kPlaceCollider.x / 2;
            AddTrigger(place, {right - left, kPlaceCollider.y}, {(left + right) / 2, 0});
        } else {
            AddTrigger(place, kPlaceCollider);
        }
        auto& placeView = place.addComponent<bbq::PlaceController>();
        grillView.Places.emplace_back(placeView);
        view.PlacesInGrill.emplace_back(placeView);
    }
    view.Grill = grillView;
}

void BuildShelf(GameObject& root, BBQController& view) {
    GameObject& shelf = root.addChild("Shelf");
    shelf.transform().setLocalPosition({kShelfStartX, 0, kShelfZ});
    view.Items = shelf.transform();
    const float middle = (kShelfColumns[0] + kShelfColumns[1]) / 2;
    AddSprite(shelf, "Rack", "BBQRack", {middle, -0.05f, 0.1f});

    const char* trays[] = {"Plate4", "Plate3", "Plate2"};
    int n = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (const float column : kShelfColumns) {
            ++n;
            GameObject& spot = AddSprite(shelf, "Spot" + std::to_string(n), trays[row],
                                         {column, kShelfRows[row], kSpotZ - kShelfZ});
            GameObject& product = AddSprite(spot, "Item" + std::to_string(n), "",
                                            {0, kProductAboveTray[row], kShelfProductZ - kSpotZ});
            product.setTag("ItemInPlace");
            AddHandle(product, kShelfProductCollider[row]);
            product.addComponent<bbq::ItemController>();
            view.PlacesForItems.emplace_back(spot.getComponent<engine::SpriteRenderer>());
        }
    }
    view.ItemsSprites = {
        {"Sausage piece", SpriteSizeType::Big},     {"Piece of Shashlik", SpriteSizeType::Big},
        {"Piece of Steak", SpriteSizeType::Middle}, {"Piece Wing", SpriteSizeType::Middle},
        {"Piece of Bacon", SpriteSizeType::Middle}, {"Piece of Corn", SpriteSizeType::Small},
        {"Piece Fish", SpriteSizeType::Small},      {"Piece of Cutlet", SpriteSizeType::Small},
    };
}

void BuildTools(GameObject& root) {
    AddSprite(root, "ToolTable", "BBQToolTable", {-1.5f, -0.49f, kToolZ + 0.4f});
    struct Tool {
        const char* name;
        const char* sprite;
        Vector3 at;
        bool shaker;
        engine::Color grains;
    };
    const Tool tools[] = {
        {"Salt", "BBQSalt", kSaltAt, true, {1, 1, 1, 1}},
        {"Pepper", "BBQPepper", kPepperAt, true, {0.2f, 0.2f, 0.22f, 1}},
        {"Brush", "BBQBrush", kBrushAt, false, {}},
    };
    for (const Tool& t : tools) {
        GameObject& tool = AddSprite(root, t.name, t.sprite, t.at);
        if (t.shaker) {
            // The grains fall from the cap, which points down while the shaker is tilted.
            GameObject& grains = tool.addChild("Particles");
            grains.transform().setLocalPosition({0, 0.11f, -0.05f});
            auto& burst = grains.addComponent<engine::ParticleSystem>(0.4f, t.grains);
            burst.setLoop(true);
            burst.setCount(14);
            burst.setSpread(0.12f);
            grains.setActive(false);
        }
        AddHandle(tool);
        tool.addComponent<bbq::TargetItemController>();
    }
}

void BuildBin(GameObject& root, BBQController& view) {
    GameObject& bin = AddSprite(root, "Basket", "BBQBin", kBinAt, kBinOrder);
    AddSprite(bin, "Cover", "BBQBinLid", {-0.15f, 0.42f, -0.05f}, kBinOrder + 1);
    AddTrigger(bin, kBinCollider, {0, kBinCollider.y / 2});
    view.Basket = bin.addComponent<bbq::BasketController>();
}

std::vector<engine::AudioClip> Clips() {
    return {
        {"BtnBack", 0.3f},           {"RodePanelForItems", 1.0f},
        {"SoundPrompts", 1.2f},      {"TakeAnObject", 0.3f},
        {"PutAnObject", 0.3f},       {"ReturnSound", 0.5f},
        {"PutItem", 0.4f},           {"SoundOfGarbageCan", 0.6f},
        {"SoundPutInPlate", 0.5f},   {"SoundTickingTheStopwatch", 1.0f},
        {"SoundFlipsTheFood", 0.6f}, {"SoundOfSalt", 0.8f},
        {"SoundPunch", 0.8f},        {"SoundIsSmearedWithOil", 1.0f},
    };
}

}  // namespace

engine::Template ItemInGrillTemplate() {
    return engine::Template{
        "ItemInGrill", [](GameObject& root) {
            auto& sprite = root.addComponent<engine::SpriteRenderer>();
            // Bitten on the plate by its own masks.
            sprite.setMaskInteraction(engine::MaskInteraction::VisibleOutsideMask);
            AddHandle(root, {0.2f, 0.12f});
            auto& product = root.addComponent<bbq::ItemOnGrill>();

            // The bar waits hidden for frying; its fill is shown under it.
            GameObject& bar = AddSprite(root, "ProgressBar", "BBQBar", {0, 0.11f, -0.1f}, kBarOrder);
            AddSprite(bar, "Fill", "BBQBarFill", {-0.1225f, 0, -0.01f}, kBarOrder + 1)
                .transform()
                .setLocalScale({bbq::ItemOnGrill::kFullBar, 1, 1});
            bar.setActive(false);
            product.ProgressBar = bar;
            // The icon hangs from its right edge, half its width right of the
            // middle (0.14 x 0.7 x 1.3 / 2, over 1.3), so that it stands over
            // the middle of a larger product.
            AddSprite(root, "Icon", "", {0.049f, 0.21f, -0.1f}, kSignOrder);

            for (const auto& [name, at] : {std::pair{"Mask1", Vector3{0.07f, 0.02f, 0}},
                                           std::pair{"Mask2", Vector3{-0.02f, 0.03f, 0}}}) {
                GameObject& bite = root.addChild(name);
                bite.transform().setLocalPosition(at);
                bite.addComponent<engine::SpriteMask>("BBQBite");
                bite.setActive(false);
            }
        }};
}

engine::Template BBQTemplate() {
    return engine::Template{
        "BBQ", [](GameObject& root) {
            root.addComponent<engine::AudioSource>();
            auto& view = root.addComponent<BBQController>();
            view.AudioClips = Clips();
            view.ItemInGrill = ItemInGrillTemplate();
            view.IconSprites = {"BBQSignSalt",   "BBQSignPepper", "BBQSignBrush",
                                "BBQSignBasket", "BBQSignTurn",   "BBQSignComplete"};
            view.Background = root.addChild("Background").addComponent<engine::AudioSource>();

            BuildMeadow(root);
            BuildFamily(root, view);
            BuildTable(root, view);
            BuildGrill(root, view);
            BuildShelf(root, view);
            BuildTools(root);
            BuildBin(root, view);

            GameObject& finger =
                AddSprite(root, "FingerHint", "BBQFinger", {0.897f, 0.007f, kFingerZ}, kFingerOrder);
            finger.setActive(false);
            view.FingerHint = finger;

            GameObject& leftBorder = root.addChild("LeftBorder");
            view.LeftBorder = leftBorder.transform();
            GameObject& back = AddSprite(leftBorder, "BtnBack", "BBQBtnBack", {0.2f, 0.82f, kButtonZ});
            back.addComponent<engine::BoxCollider2D>();
            back.addComponent<BBQButtonController>();
        }};
}

}  // namespace camp
