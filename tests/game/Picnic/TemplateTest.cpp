// The template holds what the controller indexes, and names what it names letter for letter.

#include <set>

#include "PicnicFixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_catalog.h"
#include "game/Controllers/Picnic/PicnicCharacterController.h"
#include "game/Controllers/Picnic/PicnicTemplate.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;

// Built on GameTest and not on the picnic fixture, so the tests read the template's own values
// before the controller's start has changed them.
class PicnicTemplateTest : public testing::GameTest {
protected:
    // The view made on its own, under nothing, its hooks but the start run.
    PicnicController& Made() {
        // The controller must sit on the template's root object itself, since the result is
        // dereferenced at once.
        engine::GameObject& root = scene().instantiate(PicnicTemplate());
        return *root.getComponent<PicnicController>();
    }
    bool HasLook(const std::string& sprite) { return scene().sprites().contains(sprite); }
    static bool Has(const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }
};

// Eaten forms are found by adding a suffix to the cake's name, so Cake_5 needs both Cake_5_0 and
// Cake_5_1 in ItemSprites. A renamed cake must take its two forms along.
TEST_F(PicnicTemplateTest, SixCakesEachWithItsEatenFormsInTheItemSpritesAndALookForEveryPicture) {
    PicnicController& view = Made();
    std::set<std::string> cakes;
    for (const PicnicController::Cake& cake : view.Cakes) {
        SCOPED_TRACE(cake.Sprite1);
        EXPECT_FALSE(cake.Sprite1.empty());
        cakes.insert(cake.Sprite1);
        EXPECT_TRUE(HasLook(cake.Sprite1));
        EXPECT_TRUE(Has(view.ItemSprites, cake.Sprite1 + "_0"));
        EXPECT_TRUE(Has(view.ItemSprites, cake.Sprite1 + "_1"));
    }
    // The set drops repeats, so a cake entered twice would leave five names here even with six
    // entries in the list.
    EXPECT_EQ(cakes.size(), 6u) << "six different cakes";
    for (const char* name :
         {"Tablecloth_0", "Tablecloth_1", "Tablecloth_2", "NTable_Tablecloth_0", "NTable_Tablecloth_1",
          "NTable_Tablecloth_2", "Dishes_0", "Dishes_1", "Glass_0_Triger", "Glass_1_Triger", "Glass_2_Triger",
          "Water_0", "Water_1", "Water_2"}) {
        EXPECT_TRUE(Has(view.ItemSprites, name)) << name;
    }
    // The reverse check: the list may hold more than the names above, but no entry may be empty or
    // lack a picture in the catalog.
    for (const std::string& sprite : view.ItemSprites) {
        EXPECT_FALSE(sprite.empty());
        EXPECT_TRUE(HasLook(sprite)) << sprite;
    }
    // Every picture the view's tree shows has a look of its own.
    for (const auto* renderer : view.gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        // A renderer may start with no picture at all; only a name that is set has to be found in
        // the catalog.
        if (!renderer->sprite().empty()) {
            EXPECT_TRUE(HasLook(renderer->sprite()))
                << renderer->gameObject().path() << ": " << renderer->sprite();
        }
    }
}

// The queue may not repeat a drink, and each drink must be shown by exactly one of the three
// bottles. A bottle shows one sprite, so a fourth drink in the queue would find no bottle and fail
// here, although the size check alone allows it.
TEST_F(PicnicTemplateTest, ThreeDrinksInTheQueueEachABottleOnTheTableWithAnOpenPicture) {
    PicnicController& view = Made();
    ASSERT_GE(view.WaterForCollection.size(), 3u);
    ASSERT_EQ(view.Waters.size(), 3u);
    std::set<std::string> drinks(view.WaterForCollection.begin(), view.WaterForCollection.end());
    EXPECT_EQ(drinks.size(), view.WaterForCollection.size());
    for (const std::string& drink : view.WaterForCollection) {
        SCOPED_TRACE(drink);
        int bottles = 0;
        for (const auto& bottle : view.Waters) {
            // Counting instead of stopping at the first match catches two bottles with the same
            // drink as well as none.
            bottles += bottle->Sprite()->sprite() == drink ? 1 : 0;
        }
        EXPECT_EQ(bottles, 1);
        // The open picture is the drink's name with _0 added, as Water_1 gives Water_1_0, and it
        // is listed in AllWatersSprites.
        EXPECT_TRUE(Has(view.AllWatersSprites, drink + "_0"));
        EXPECT_TRUE(HasLook(drink + "_0"));
    }
    for (const auto& bottle : view.Waters) {
        const engine::GameObject& o = bottle->gameObject();
        EXPECT_FALSE(o.activeSelf()) << "on the table only once laid";
        EXPECT_EQ(bottle->transform().rotation(), engine::Quaternion::identity()) << "upright";
        // Asserted, not expected, because the next lines take child 0, which has to be the pour.
        ASSERT_GT(o.transform().childCount(), 0);
        EXPECT_FALSE(o.transform().child(0).gameObject().activeSelf()) << "the pour, hidden";
        EXPECT_NE(o.transform().child(0).gameObject().getComponent<engine::ParticleSystem>(), nullptr);
        EXPECT_NE(o.getComponent<engine::AudioSource>(), nullptr);
    }
    for (const engine::Ref<engine::GameObject>& glass : {view.Wineglass1, view.Wineglass2, view.Wineglass3}) {
        ASSERT_GT(glass->transform().childCount(), 0);
        const engine::GameObject& fill = glass->transform().child(0).gameObject();
        EXPECT_FALSE(fill.activeSelf());
        // The fill's height scale lies strictly between 0 and 1, so it is neither flat nor at full
        // height while still hidden.
        EXPECT_GT(fill.transform().localScale().y, 0);
        EXPECT_LT(fill.transform().localScale().y, 1);
    }
}

TEST_F(PicnicTemplateTest, ThreeMembersWalkingAndSeatedTheirBubblesWithTheIconFirst) {
    PicnicController& view = Made();
    const engine::Ref<engine::GameObject> bubbles[] = {view.Speek, view.Speek2, view.Speek3};
    const engine::Ref<engine::SpriteRenderer> own[] = {view.SpeekSpriteRenderer, view.SpeekSpriteRenderer2,
                                                       view.SpeekSpriteRenderer3};
    const engine::Ref<engine::SpriteRenderer> icons[] = {
        view.SpeekItemSpriteRenderer, view.SpeekItemSpriteRenderer2, view.SpeekItemSpriteRenderer3};
    // One index must mean the same member in all five arrays; swapping two entries in one of them
    // would pair a member with another's bubble or icon.
    for (std::size_t m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        ASSERT_TRUE(view.Characters[m]);
        ASSERT_TRUE(view.CharactersSide[m]);
        EXPECT_FALSE(view.Characters[m]->activeSelf());
        EXPECT_FALSE(view.CharactersSide[m]->activeSelf());
        EXPECT_NE(view.CharactersSide[m]->getComponent<PicnicCharacterController>(), nullptr);
        EXPECT_NE(view.CharactersSide[m]->getComponent<engine::AudioSource>(), nullptr);
        ASSERT_TRUE(bubbles[m]);
        EXPECT_FALSE(bubbles[m]->activeSelf());
        // Compares addresses, so the view must refer to the renderer on this very bubble, not to
        // another one that looks the same.
        EXPECT_EQ(own[m].get(), bubbles[m]->getComponent<engine::SpriteRenderer>());
        EXPECT_EQ(icons[m].get(),
                  bubbles[m]->transform().child(0).gameObject().getComponent<engine::SpriteRenderer>());
    }
    EXPECT_EQ(view.Characters[0]->name(), "Father");
    EXPECT_EQ(view.Characters[1]->name(), "Mother");
    // The third member's object is called Panda, as in the clip CharacterStepsPanda, while the
    // wants on the cakes call a member Son. The two names are not interchangeable in lookups.
    EXPECT_EQ(view.Characters[2]->name(), "Panda");
}

TEST_F(PicnicTemplateTest, TheTableDishesStandWhereTheLaidDishesRestWithNineCakesToServe) {
    PicnicController& view = Made();
    const Vector2 rests[] = {{-0.27f, -0.149f}, {-0.03f, -0.576f}, {0.496f, -0.19f}};
    const engine::Ref<engine::GameObject> dishes[] = {view.PlaceForDish1, view.PlaceForDish2,
                                                      view.PlaceForDish3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(dishes[k]->activeSelf());
        // Only x and y are compared, with 0.05 of slack, so the depth is free. The rests are
        // listed in the order of the dishes, and moving a dish in the template means changing its
        // entry here.
        EXPECT_LT(Vector2::distance(dishes[k]->transform().position().xy(), rests[k]), 0.05f);
        ASSERT_EQ(dishes[k]->transform().childCount(), 3);
    }
    // Three dishes with three cakes each; a cake added to a dish must also be entered in
    // CakeControllers.
    EXPECT_EQ(view.CakeControllers.size(), 9u);
    for (const auto& cake : view.CakeControllers) {
        EXPECT_NE(cake->gameObject().getComponent<engine::BoxCollider2D>(), nullptr);
    }

    // The dish the slots make: a plate and three cakes, resting at 0.7, a cake dish.
    engine::GameObject& made = scene().instantiate(view.PlateForDish);
    // The plate has to be child 0, since its sprite is read from there below, and the cakes make
    // up the other three.
    ASSERT_EQ(made.transform().childCount(), 4);
    EXPECT_EQ(made.transform().localScale(), (Vector3{0.7f, 0.7f, 0.7f}));
    const auto* dish = made.getComponent<PicnicItemController>();
    ASSERT_TRUE(dish);
    EXPECT_TRUE(dish->isDish);
    EXPECT_EQ(dish->Type, PlateType::Cake);
    EXPECT_EQ(made.transform().child(0).gameObject().getComponent<engine::SpriteRenderer>()->sprite(),
              "Dishes_2");
}

TEST_F(PicnicTemplateTest, ThePanelWaitsOffScreenAndTheItemsWaitForIt) {
    PicnicController& view = Made();
    EXPECT_FALSE(view.isCanMovingItems);
    // Under the right border, 0.65 to the right of where it shows, which is on the screen.
    const engine::Transform& panel = view.PanelForItems->transform();
    EXPECT_EQ(panel.parent(), &*view.RightBorder);
    // Positions here are local to the right border, so x = 0 is the border itself. With half width
    // h the panel's centre must lie from h to 0.65 - h: for h = 0.3, between 0.3 and 0.35. A panel
    // wider than 0.65 cannot meet both checks.
    const float halfWidth = view.PanelForItems->getComponent<engine::SpriteRenderer>()->localSize().x / 2;
    EXPECT_GE(panel.localPosition().x - halfWidth, 0) << "waiting past the edge";
    EXPECT_LE(panel.localPosition().x - 0.65f + halfWidth, 0) << "shown within it";
    EXPECT_EQ(view.PanelForItemsPlace0->transform().parent(), &panel);
    EXPECT_NE(view.PanelForItemsPlace2->gameObject().getComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_FALSE(view.Hint->activeSelf());
}

// The third word of these names starts with the Cyrillic letter Es, which looks like a Latin C but
// is the two bytes D0 A1 in UTF-8. Retyping a name on a Latin keyboard gives a different string,
// and the message no longer finds its handler.
TEST_F(PicnicTemplateTest, TheCyrillicEsNamesMatchByteForByteAndTheLatinOnesDoNot) {
    PicnicController& view = Made();
    // The escape stops before the l because that is not a hex digit; a letter from a to f there
    // would be read as part of it.
    EXPECT_EQ(picnic_message::kSelectTableСloth, "SelectTable\xD0\xA1loth");
    EXPECT_EQ(view.PlaceForTableСloth->gameObject().name(), "PlaceForTable\xD0\xA1loth");
    bool handled = false;
    for (const engine::MessageHandler& h : view.messages()) {
        handled = handled || h.name == "SelectTable\xD0\xA1loth";
        // A second handler under the Latin spelling is refused too, so there is a single accepted
        // form.
        EXPECT_NE(h.name, "SelectTableCloth");
    }
    EXPECT_TRUE(handled);

    // Only the name with the Es reaches the controller.
    const std::string before = view.PlaceForTableСloth->sprite();
    // The Latin name goes first, while the event name is still empty, so any effect it had would
    // show before the right message changes the state.
    engine::sendMessage(view.gameObject(), "SelectTableCloth", std::string("Tablecloth_2"));
    EXPECT_EQ(view.PlaceForTableСloth->sprite(), before);
    EXPECT_TRUE(view.currentEventName.empty());
    engine::sendMessage(view.gameObject(), "SelectTable\xD0\xA1loth", std::string("Tablecloth_2"));
    // The cloth on the table has its own picture: NTable_ is put before the name that was sent,
    // and the view moves on to waiting for plates.
    EXPECT_EQ(view.PlaceForTableСloth->sprite(), "NTable_Tablecloth_2");
    EXPECT_EQ(view.currentEventName, "SetInPlacePlate");
}

// Clips are looked up by exact name, and a length above zero shows that there is something to
// play. The list is kept by hand, so a newly played clip is covered only once it is added here.
TEST_F(PicnicTemplateTest, EveryClipTheViewPlaysIsThere) {
    PicnicController& view = Made();
    for (const char* clip :
         {"RodePanelForItems", "BackpackPanelForItems", "TableclothWasSetUp", "SoundPutPlate",
          "SoundPutGlass", "SoundPutBottle", "TakeAnObject", "PutAnObject", "ReturnSound", "BtnBack",
          "SoundEat", "SoundIsPouringSoda", "SoundDrinks", "CharacterStepsFather", "CharacterStepsMother",
          "CharacterStepsPanda"}) {
        EXPECT_GT(view.ClipNamed(clip).length(), 0) << clip;
    }
}

}  // namespace
}  // namespace camp
