/*
 * Builds the object tree of the picnic view and the separate template of a cake dish that can be
 * dragged. PicnicTemplate returns a template whose build function puts PicnicController on the
 * root, fills its lists of sprites, clips and cakes, and then passes it through the Build
 * functions. Each of those, except the one for the meadow, stores references to what it makes in
 * the controller's fields. The two borders are created before the family and the panel, because
 * walkers and panel hang on them. Much of the tree starts inactive and waits to be switched on.
 */
#include "game/Controllers/Picnic/PicnicTemplate.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/Picnic/PicnicButtonController.h"
#include "game/Controllers/Picnic/PicnicCharacterController.h"
#include "game/Controllers/Picnic/PicnicController.h"
#include "game/Controllers/Picnic/PicnicItemController.h"
#include "game/Controllers/Picnic/TargetItemController.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Depths, nearest last. The family walks and sits behind the table; the laid things stand on
// it, the ghost of the hint (-4, set by the controller) over them; the panel slides in front;
// the glasses stand nearer than a poured bottle (which tilts back to -7.5) and farther than a
// dragged one (-8.5).
constexpr float kSkyZ = 9;
constexpr float kHillsZ = 8;
constexpr float kMeadowZ = 7;
constexpr float kTreesZ = 6;
constexpr float kFamilyZ = 2;
constexpr float kTableLegsZ = 1.2f;
constexpr float kTableZ = 1;
constexpr float kPlateZ = -3;
constexpr float kBottleZ = -3.4f;
constexpr float kDishZ = -4;
// Between the cakes on the table dishes, which end up at -4 - 0.1 = -4.1, and the panel at -5, so
// a bubble covers the dishes and the panel covers a bubble.
constexpr float kBubbleZ = -4.5f;
constexpr float kPanelZ = -5;
constexpr float kGlassZ = -8.2f;
// Nearer than a dragged item at -8.5, so nothing the player carries covers the back button.
constexpr float kButtonZ = -9;

// The panel hugs the right edge: it waits 0.65 to the right of where it shows, just past the
// screen's edge, its three slots one above the other at the cake dishes' heights.
constexpr float kPanelShownX = -0.33f;  // from the right border
// BuildPanel adds this to the shown x: -0.33 + 0.65 = 0.32, so the panel's middle starts to the
// right of the border and has to move left by the same amount to show.
constexpr float kPanelSlide = 0.65f;
constexpr float kPanelY = 0.1f;
constexpr float kSlotYs[] = {0.5f, 0, -0.5f};  // from the panel
// Slots are 0.5 apart and the box is 0.46 high, which leaves a gap of 0.04: the middle box reaches
// up to 0.23 and the upper one begins at 0.27. A height above 0.5 would let one touch fall on two
// slots.
constexpr Vector2 kSlotSize{0.52f, 0.46f};

// The table: its top (the cloth's place) and where each member's things stand on it.
constexpr Vector3 kTableTop{-0.15f, -0.28f, kTableZ};
// The index runs from left to right here, while in kMembers the first bubble stands on the right
// (x 1.07) and the last on the left (x -1.4).
constexpr Vector3 kPlates[] = {{-1, 0.09f, kPlateZ}, {-0.2f, 0.1f, kPlateZ}, {0.65f, 0.09f, kPlateZ}};
// Each glass stands 0.27 to the right of its plate and 0.04 above it, for example -1 + 0.27 =
// -0.73 and 0.09 + 0.04 = 0.13. Move a plate and its glass together to keep the place setting.
constexpr Vector3 kGlasses[] = {{-0.73f, 0.13f, kGlassZ}, {0.07f, 0.14f, kGlassZ}, {0.92f, 0.13f, kGlassZ}};
constexpr Vector3 kBottles[] = {{-1.2f, -0.5f, kBottleZ}, {-1, -0.57f, kBottleZ}, {-0.8f, -0.5f, kBottleZ}};
// Each table dish stands where the dish with its cakes comes to rest.
constexpr Vector3 kDishes[] = {
    {-0.27f, -0.149f, kDishZ}, {-0.03f, -0.576f, kDishZ}, {0.496f, -0.19f, kDishZ}};
// The cakes on a dish, from its middle.
constexpr Vector3 kCakesOnDish[] = {{-0.15f, 0.06f, -0.1f}, {0, 0.07f, -0.1f}, {0.15f, 0.06f, -0.1f}};
// Just narrower than the 0.15 between neighbouring cakes, so the boxes of the cakes on one dish
// don't overlap.
constexpr Vector2 kCakeTouch{0.14f, 0.14f};
constexpr Vector2 kDishTouch{0.5f, 0.24f};

// The family, by index (father, mother, son): where each walker waits just past the screen's
// edge (from its border), and its figure, standing a little below the member's position so
// that the seated family shows above the table from the waist up, and its bubble beside its
// head.
struct MemberLook {
    // Name of the object under the root that shows the member at the table; the walker is a second
    // object, under a border, with its own sprite.
    const char* seated;
    const char* walker;
    const char* seatedSprite;
    const char* walkerSprite;
    bool fromTheRight;
    float startX;  // from the border it comes from
    float y;
    // Offset of the "Figure" child from the member's own point. For the father the sprite's centre
    // lands at 0.11 - 0.22 = -0.11. The seated object and the walker share both y and this offset,
    // so the two figures keep the same height under their parents.
    float feet;
    // Measured from the root, not from the member, so changing startX or y leaves the bubble where
    // it is.
    Vector3 bubble;
    bool isBubbleFlipped;  // the tail points right, toward a member on the bubble's right
};
// The order is a contract: the same index picks the entry in Characters and CharactersSide and the
// bubble fields in BuildBubbles. The loops over this table stop at 3, so a further row would need
// new fields and new bounds as well.
const MemberLook kMembers[] = {
    {.seated = "Father",
     .walker = "FatherSide",
     .seatedSprite = "PicnicFather",
     .walkerSprite = "PicnicFatherSide",
     .fromTheRight = true,
     .startX = 0.35f,
     .y = 0.11f,
     .feet = -0.22f,
     .bubble = {1.07f, 0.72f, kBubbleZ},
     .isBubbleFlipped = false},
    {.seated = "Mother",
     .walker = "MotherSide",
     .seatedSprite = "PicnicMother",
     .walkerSprite = "PicnicMotherSide",
     .fromTheRight = true,
     .startX = 0.35f,
     .y = 0.13f,
     .feet = -0.14f,
     .bubble = {0.2f, 0.72f, kBubbleZ},
     .isBubbleFlipped = false},
    {.seated = "Panda",
     .walker = "PandaSide",
     .seatedSprite = "PicnicPanda",
     .walkerSprite = "PicnicPandaSide",
     .fromTheRight = false,
     .startX = -0.3f,
     .y = 0.13f,
     .feet = -0.12f,
     .bubble = {-1.4f, 0.5f, kBubbleZ},
     .isBubbleFlipped = true},
};

// The bubble's icon, a little above its middle.
constexpr Vector3 kIconInBubble{0, 0.02f, -0.05f};

// A glass's fill stands on the bottom of its bowl and starts low and narrow.
constexpr Vector3 kFillInGlass{0, -0.005f, 0.01f};
constexpr Vector3 kFillStart{0.6f, 0.2f, 1};

// Returns the object it was given, so that a call can wrap AddSprite or AddPoint and the result
// can still be stored or given children.
GameObject& Hidden(GameObject& o) {
    o.setActive(false);
    return o;
}

// A cake or bottle that is served: its own source, its touch box and its behaviour.
picnic::TargetItemController& MakeServed(GameObject& o, Vector2 touch) {
    // TargetItemController looks for the audio source on its own object in onCreated, so the
    // source is added before the behaviour.
    o.addComponent<engine::AudioSource>();
    o.addComponent<engine::BoxCollider2D>(touch);
    return o.addComponent<picnic::TargetItemController>();
}

void BuildMeadow(GameObject& root) {
    AddSprite(root, "Sky", "PicnicSky", {0, 0.5f, kSkyZ});
    AddSprite(root, "Hills", "PicnicHills", {0, 0.35f, kHillsZ});
    AddSprite(root, "Meadow", "PicnicMeadow", {0, -0.55f, kMeadowZ});
    // The right tree and the bushes lie 0.1 and 0.2 behind this one, which gives the three a fixed
    // order where they overlap while all stay in front of the meadow at 7.
    AddSprite(root, "TreeLeft", "PicnicTree", {-1.55f, 0.45f, kTreesZ});
    AddSprite(root, "TreeRight", "PicnicTree", {1.5f, 0.5f, kTreesZ + 0.1f});
    AddSprite(root, "Bushes", "PicnicBushes", {0.35f, 0.33f, kTreesZ + 0.2f});
}

void BuildTable(GameObject& root, PicnicController& view) {
    // Takes its x from kTableTop so that legs and top stay aligned when the table is moved; only
    // height and depth are its own.
    AddSprite(root, "Table", "PicnicTableLegs", {kTableTop.x, -0.88f, kTableLegsZ});
    GameObject& top = AddSprite(root, "PlaceForTableСloth", "PicnicTableTop", kTableTop);
    // The controller keeps the renderer rather than the object. The field's name contains a
    // Cyrillic letter (see PicnicTypes.h), so a name retyped in Latin won't compile.
    view.PlaceForTableСloth = top.getComponent<engine::SpriteRenderer>();

    const char* plates[] = {"Dishes_0", "Dishes_1", "Dishes_0"};
    const char* glasses[] = {"Glass_0_Triger", "Glass_1_Triger", "Glass_2_Triger"};
    const char* bottles[] = {"Water_0", "Water_1", "Water_2"};
    // The controller has separately numbered fields instead of arrays; these tables of pointers
    // let one loop fill them, with index 0 going to the field numbered 1.
    engine::Ref<GameObject>* plateFields[] = {&view.Plate1, &view.Plate2, &view.Plate3};
    engine::Ref<GameObject>* glassFields[] = {&view.Wineglass1, &view.Wineglass2, &view.Wineglass3};
    engine::Ref<GameObject>* bottleFields[] = {&view.Water1, &view.Water2, &view.Water3};
    engine::Ref<GameObject>* dishFields[] = {&view.PlaceForDish1, &view.PlaceForDish2, &view.PlaceForDish3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        *plateFields[i] = Hidden(AddSprite(root, "Plate" + n, plates[i], kPlates[i]));

        GameObject& glass = Hidden(AddSprite(root, "Wineglass" + n, glasses[i], kGlasses[i]));
        // Hidden separately from its glass, so switching the glass on still shows it empty until
        // the fill is switched on too.
        GameObject& fill = Hidden(AddSprite(glass, "Fill", "GlassFill", kFillInGlass));
        fill.transform().setLocalScale(kFillStart);
        *glassFields[i] = glass;

        GameObject& bottle = Hidden(AddSprite(root, "Water" + n, bottles[i], kBottles[i]));
        // The stream loops for as long as it runs, so this object's active state is what turns
        // pouring on and off. It is a child of the bottle and moves with it.
        GameObject& pour = Hidden(AddPoint(bottle, "Pour", {}));
        auto& stream = pour.addComponent<engine::ParticleSystem>(0.6f, engine::Color{0.6f, 0.85f, 1, 1});
        stream.setLoop(true);
        stream.setSpread(0.08f);
        stream.setCount(10);
        // The bottle's sprite name matters beyond its look: TargetItemController accepts a request
        // only when the requested sprite equals the one it shows.
        view.Waters.emplace_back(MakeServed(bottle, {0.14f, 0.28f}));
        *bottleFields[i] = bottle;

        // Only the dish is hidden; its cakes stay active in themselves and appear together with
        // it.
        GameObject& dish = Hidden(AddSprite(root, "PlaceForDish" + n, "Dishes_2", kDishes[i]));
        for (int c = 0; c < 3; ++c) {
            GameObject& cake = AddSprite(dish, "Cake" + std::to_string(c + 1), "Cake_0", kCakesOnDish[c]);
            // Cakes are appended dish by dish, so cake c of dish i lands at 3 * i + c in a list
            // that starts empty: the third cake of the second dish is 3 * 1 + 2 = 5.
            view.CakeControllers.emplace_back(MakeServed(cake, kCakeTouch));
        }
        *dishFields[i] = dish;
    }
}

void BuildFamily(GameObject& root, GameObject& leftBorder, GameObject& rightBorder, PicnicController& view) {
    for (std::size_t i = 0; i < 3; ++i) {
        const MemberLook& m = kMembers[i];
        // Built at x 0 for all three members; the table gives a seated member only a height.
        GameObject& seated = Hidden(AddPoint(root, m.seated, {0, m.y, kFamilyZ}));
        AddSprite(seated, "Figure", m.seatedSprite, {0, m.feet, 0});
        view.Characters[i] = seated;

        // The side decides the sign of startX as well: 0.35 from the right border and -0.3 from
        // the left one both lie outside the space between the borders.
        GameObject& border = m.fromTheRight ? rightBorder : leftBorder;
        GameObject& walker = Hidden(AddPoint(border, m.walker, {m.startX, m.y, kFamilyZ}));
        AddSprite(walker, "Figure", m.walkerSprite, {0, m.feet, 0});
        walker.addComponent<engine::AudioSource>();
        walker.addComponent<PicnicCharacterController>();
        view.CharactersSide[i] = walker;
    }
}

void BuildBubbles(GameObject& root, PicnicController& view) {
    engine::Ref<GameObject>* bubbles[] = {&view.Speek, &view.Speek2, &view.Speek3};
    engine::Ref<engine::SpriteRenderer>* own[] = {&view.SpeekSpriteRenderer, &view.SpeekSpriteRenderer2,
                                                  &view.SpeekSpriteRenderer3};
    engine::Ref<engine::SpriteRenderer>* icons[] = {
        &view.SpeekItemSpriteRenderer, &view.SpeekItemSpriteRenderer2, &view.SpeekItemSpriteRenderer3};
    const char* names[] = {"Speek", "Speek2", "Speek3"};
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject& bubble = Hidden(AddSprite(root, names[i], "PicnicSpeek", kMembers[i].bubble));
        auto* renderer = bubble.getComponent<engine::SpriteRenderer>();
        // Mirrors only the bubble's own picture. The icon has its own renderer and sits at x 0 of
        // the bubble, so it is neither reversed nor moved off centre.
        renderer->setFlipX(kMembers[i].isBubbleFlipped);
        GameObject& icon = AddSprite(bubble, "Item", "Cake_0", kIconInBubble);
        *bubbles[i] = bubble;
        *own[i] = renderer;
        *icons[i] = icon.getComponent<engine::SpriteRenderer>();
    }
}

void BuildPanel(GameObject& rightBorder, PicnicController& view) {
    // A child of the right border, so the panel keeps its distance from that edge wherever the
    // border is placed.
    GameObject& panel = AddSprite(rightBorder, "PanelForItems", "PanelForItems",
                                  {kPanelShownX + kPanelSlide, kPanelY, kPanelZ});
    view.PanelForItems = panel;
    engine::Ref<PicnicItemController>* slots[] = {&view.PanelForItemsPlace0, &view.PanelForItemsPlace1,
                                                  &view.PanelForItemsPlace2};
    for (int k = 0; k < 3; ++k) {
        GameObject& slot = AddPoint(panel, "PanelForItemsPlace" + std::to_string(k), {0, kSlotYs[k], -0.1f});
        AddSprite(slot, "Item", "Tablecloth_0", {0, 0, -0.05f});
        // The touch box belongs to the slot, not to the "Item" picture inside it, so the area to
        // press doesn't depend on which sprite is shown.
        slot.addComponent<engine::BoxCollider2D>(kSlotSize);
        *slots[k] = slot.addComponent<PicnicItemController>();
    }
}

std::vector<std::string> ItemSprites() {
    std::vector<std::string> sprites = {
        "Tablecloth_0",
        "Tablecloth_1",
        "Tablecloth_2",
        "NTable_Tablecloth_0",
        "NTable_Tablecloth_1",
        "NTable_Tablecloth_2",
        "Dishes_0",
        "Dishes_1",
        "Glass_0_Triger",
        "Glass_1_Triger",
        "Glass_2_Triger",
        "Water_0",
        "Water_1",
        "Water_2",
    };
    // Adds two names for each cake, such as Cake_2_0 and Cake_2_1. PicnicTemplate composes the
    // entries of view.Cakes by the same pattern, so the two have to change together.
    for (int c = 0; c < 6; ++c) {
        const std::string cake = "Cake_" + std::to_string(c);
        sprites.push_back(cake + "_0");
        sprites.push_back(cake + "_1");
    }
    return sprites;
}

// Clips are requested by name: TargetItemController asks for TakeAnObject, PutAnObject and
// ReturnSound, so a renamed entry has to be renamed there too.
std::vector<engine::AudioClip> Clips() {
    return {
        {"RodePanelForItems", 0.8f},
        {"BackpackPanelForItems", 0.8f},
        {"TableclothWasSetUp", 1.0f},
        {"SoundPutPlate", 0.4f},
        {"SoundPutGlass", 0.4f},
        {"SoundPutBottle", 0.4f},
        {"TakeAnObject", 0.3f},
        {"PutAnObject", 0.3f},
        {"ReturnSound", 0.5f},
        {"BtnBack", 0.3f},
        {"SoundEat", 0.8f},
        {"SoundIsPouringSoda", 1.4f},
        {"SoundDrinks", 1.0f},
        {"CharacterStepsFather", 0.55f},
        {"CharacterStepsMother", 0.5f},
        {"CharacterStepsPanda", 0.45f},
    };
}

// A plate and three cakes on it, resting on the panel at 0.7.
void BuildPlateForDish(GameObject& root) {
    // Read from PicnicItemController, so the size the dish is built with and the constant used by
    // its behaviour can't drift apart.
    const float s = PicnicItemController::kDishPanelScale;
    root.transform().setLocalScale({s, s, s});
    // Added before the cakes because children are addressed by position: the plate has to be child
    // 0 and the cakes 1 to 3.
    AddSprite(root, "Plate", "Dishes_2", {});
    for (int c = 0; c < 3; ++c) {
        AddSprite(root, "Cake" + std::to_string(c + 1), "Cake_0", kCakesOnDish[c]);
    }
    auto& touch = root.addComponent<engine::BoxCollider2D>(kDishTouch);
    // Shifts the box up toward the cakes, which sit above the plate's middle: in the dish's own
    // units it spans y from -0.08 to 0.16.
    touch.setOffset({0, 0.04f});
    auto& item = root.addComponent<PicnicItemController>();
    item.isDish = true;
    item.Type = PlateType::Cake;
}

}  // namespace

engine::Template PlateForDishTemplate() {
    return engine::Template{"PlateForDish", BuildPlateForDish};
}

engine::Template PicnicTemplate() {
    return engine::Template{
        "Picnic", [](GameObject& root) {
            root.addComponent<engine::AudioSource>();
            auto& view = root.addComponent<PicnicController>();
            view.AudioClips = Clips();
            view.ItemSprites = ItemSprites();
            for (std::size_t c = 0; c < view.Cakes.size(); ++c) {
                const std::string cake = "Cake_" + std::to_string(c);
                // The plain name comes first, then its two sprite variants; for c = 2 that is
                // Cake_2, Cake_2_0, Cake_2_1.
                view.Cakes[c] = {cake, cake + "_0", cake + "_1"};
            }
            // This list starts with Water_1 and the next one with Water_0_0, so the same index
            // doesn't mean the same bottle in both.
            view.WaterForCollection = {"Water_1", "Water_0", "Water_2"};
            view.AllWatersSprites = {"Water_0_0", "Water_1_0", "Water_2_0"};
            // Stores the template itself; no dish is added to the tree here.
            view.PlateForDish = PlateForDishTemplate();

            GameObject& music = root.addChild("Background");
            auto& background = music.addComponent<engine::AudioSource>();
            background.setLoop(true);
            view.Background = background;

            // Anchors for whatever must keep its distance from a side of the screen: walkers,
            // panel and back button are placed relative to them.
            GameObject& leftBorder = root.addChild("LeftBorder");
            GameObject& rightBorder = root.addChild("RightBorder");
            view.LeftBorder = leftBorder.transform();
            view.RightBorder = rightBorder.transform();

            BuildMeadow(root);
            BuildTable(root, view);
            BuildFamily(root, leftBorder, rightBorder, view);
            BuildBubbles(root, view);
            BuildPanel(rightBorder, view);

            GameObject& hint = Hidden(AddSprite(root, "Hint", "Tablecloth_0", {0, 0, -4}));
            view.Hint = hint;

            // Hangs on the left border, 0.22 to its right, and so follows that edge.
            GameObject& back = AddSprite(leftBorder, "BtnBack", "PicnicBtnBack", {0.22f, 0.8f, kButtonZ});
            back.addComponent<engine::BoxCollider2D>();
            back.addComponent<PicnicButtonController>();
        }};
}

}  // namespace camp
