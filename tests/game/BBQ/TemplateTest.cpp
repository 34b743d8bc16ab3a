#include <map>
#include <set>

#include "BBQTest.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_catalog.h"
#include "game/Controllers/BBQ/BBQButtonController.h"

namespace camp {
namespace {

using engine::GameObject;
using BBQTemplateTest = testing::BBQTest;

bool IsContactOnly(const GameObject& o) {
    const auto* box = o.getComponent<engine::BoxCollider2D>();
    return box != nullptr && box->takesContacts() && !box->takesPointer();
}

bool IsHandle(const GameObject& o) {
    const auto* box = o.getComponent<engine::BoxCollider2D>();
    return box != nullptr && box->takesContacts() && box->takesPointer();
}

// What the view's code relies on, as the template gives it when the view is made.
TEST_F(BBQTemplateTest, TheViewIsMadeWithEveryNameTagAndClipTheCodeUses) {
    BBQController& v = OpenView();

    // The family: at their places hidden, walking figures at their entry points hidden.
    const char* names[] = {"Father", "Mother", "Panda"};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(v.Characters[i]) << i;
        ASSERT_TRUE(v.CharactersSide[i]) << i;
        EXPECT_EQ(v.Characters[i]->name(), names[i]);
        EXPECT_FALSE(v.Characters[i]->activeSelf());
        EXPECT_FALSE(v.CharactersSide[i]->activeSelf());
        // They enter from beyond the screen's edge (x 1.78 at 16:9).
        EXPECT_GT(std::abs(v.CharactersSide[i]->transform().position().x), 16.0f / 9.0f);
    }

    // The shelf: spots by size, each with a tagged, draggable product as its first child; at
    // least one picture of each size for every spot of that size.
    ASSERT_GE(v.PlacesForItems.size(), 4u);
    std::map<std::string, int> spots;
    for (const auto& spot : v.PlacesForItems) {
        ASSERT_TRUE(spot);
        ++spots[spot->sprite()];
        ASSERT_GT(spot->transform().childCount(), 0);
        const GameObject& product = spot->transform().child(0).gameObject();
        EXPECT_TRUE(product.compareTag("ItemInPlace")) << product.path();
        EXPECT_NE(product.getComponent<bbq::ItemController>(), nullptr);
        EXPECT_TRUE(IsHandle(product)) << product.path();
    }
    for (const auto& [sprite, count] : spots) {
        EXPECT_TRUE(sprite == "Plate2" || sprite == "Plate3" || sprite == "Plate4") << sprite;
    }
    EXPECT_TRUE(v.Items);
    EXPECT_GT(v.Items->position().x + 2.247f - 0.15f, 16.0f / 9.0f) << "the shelf starts off the screen";

    // Orders: a plate per bubble, each named "Plate" with its three pictures; bubbles hidden.
    ASSERT_EQ(v.Places.size(), 3u);
    ASSERT_EQ(v.Orders.size(), v.Places.size());
    for (std::size_t i = 0; i < v.Places.size(); ++i) {
        const bbq::PlateController& plate = *v.Places[i];
        EXPECT_EQ(plate.gameObject().name(), "Plate");
        EXPECT_TRUE(IsContactOnly(plate.gameObject()));
        EXPECT_TRUE(plate.TargetItemSprite1 && plate.TargetItemSprite2 && plate.TargetItemSprite3);
        ASSERT_TRUE(plate.Order);
        EXPECT_EQ(plate.Order->transform().parent(), &*v.Orders[i]);
        EXPECT_FALSE(v.Orders[i]->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(plate.DishPositionZ, -6);
    }

    // The grill: places for contacts only, its ends at x -0.7764 and 0.229.
    ASSERT_TRUE(v.Grill);
    ASSERT_EQ(v.Grill->Places.size(), v.PlacesInGrill.size());
    for (std::size_t i = 0; i < v.PlacesInGrill.size(); ++i) {
        EXPECT_EQ(v.Grill->Places[i], v.PlacesInGrill[i]);
        EXPECT_TRUE(IsContactOnly(v.PlacesInGrill[i]->gameObject()));
        EXPECT_EQ(v.PlacesInGrill[i]->gameObject().getComponent<engine::SpriteRenderer>()->color().a, 0);
    }
    EXPECT_FLOAT_EQ(v.PlacesInGrill.front()->transform().position().x, -0.7764f);
    EXPECT_FLOAT_EQ(v.PlacesInGrill.back()->transform().position().x, 0.229f);

    // The bin for contacts only, its lid first; the tools, the shakers' grains first and hidden.
    ASSERT_TRUE(v.Basket);
    EXPECT_TRUE(IsContactOnly(v.Basket->gameObject()));
    EXPECT_EQ(v.Basket->ShoppingCartCover, &v.Basket->transform().child(0));
    for (const char* tool : {"Salt", "Pepper", "Brush"}) {
        const GameObject& t = inView(tool);
        EXPECT_TRUE(IsHandle(t)) << tool;
        EXPECT_NE(t.getComponent<bbq::TargetItemController>(), nullptr);
        EXPECT_NE(t.getComponent<engine::AudioSource>(), nullptr) << "added when it is made";
    }
    for (const char* shaker : {"Salt", "Pepper"}) {
        const GameObject& grains = inView(shaker).transform().child(0).gameObject();
        EXPECT_NE(grains.getComponent<engine::ParticleSystem>(), nullptr);
        EXPECT_FALSE(grains.activeSelf());
    }

    // Signs, the hint, the back button, the sources and the 14 clips.
    EXPECT_EQ(v.IconSprites, (std::vector<std::string>{"BBQSignSalt", "BBQSignPepper", "BBQSignBrush",
                                                       "BBQSignBasket", "BBQSignTurn", "BBQSignComplete"}));
    ASSERT_TRUE(v.FingerHint);
    EXPECT_FALSE(v.FingerHint->activeSelf());
    EXPECT_NE(inView("LeftBorder/BtnBack").getComponent<BBQButtonController>(), nullptr);
    EXPECT_NE(get(kView).getComponent<engine::AudioSource>(), nullptr);
    ASSERT_TRUE(v.Background);
    EXPECT_NE(&v.Background->gameObject(), &get(kView));
    std::set<std::string> clips;
    for (const engine::AudioClip& c : v.AudioClips) {
        clips.insert(c.name());
    }
    EXPECT_EQ(clips,
              (std::set<std::string>{"BtnBack", "RodePanelForItems", "SoundPrompts", "TakeAnObject",
                                     "PutAnObject", "ReturnSound", "PutItem", "SoundOfGarbageCan",
                                     "SoundPutInPlate", "SoundTickingTheStopwatch", "SoundFlipsTheFood",
                                     "SoundOfSalt", "SoundPunch", "SoundIsSmearedWithOil"}));
}

// Enough pictures of each size for every spot of that size: no spot is left without one.
TEST_F(BBQTemplateTest, TheShelfHasAPictureOfItsSizeForEverySpot) {
    OpenView();
    std::map<bbq::SpriteSizeType, int> needed;
    std::map<bbq::SpriteSizeType, int> pictures;
    const std::map<std::string, bbq::SpriteSizeType> size = {{"Plate2", bbq::SpriteSizeType::Small},
                                                             {"Plate3", bbq::SpriteSizeType::Middle},
                                                             {"Plate4", bbq::SpriteSizeType::Big}};
    for (const auto& spot : view().PlacesForItems) {
        ++needed[size.at(spot->sprite())];
    }
    for (const bbq::SpriteSizeModel& m : view().ItemsSprites) {  // before the shelf is filled
        ++pictures[m.type];
        EXPECT_TRUE(scene().sprites().contains(m.sprite)) << m.sprite;
    }
    for (const auto& [type, count] : needed) {
        EXPECT_GE(pictures[type], count) << static_cast<int>(type);
    }
    driver.frames(1);
    for (int n = 1; n <= static_cast<int>(view().PlacesForItems.size()); ++n) {
        EXPECT_FALSE(PictureOf(n).empty()) << n;
    }
}

// The product on the grill: its bar (fill first, shown under the hidden bar), its icon second,
// its bites, its collider; the fill is left for frying to take.
TEST_F(BBQTemplateTest, AProductOnTheGrillIsMadeReadyForFrying) {
    BBQController& v = OpenView();
    GameObject& made = scene().instantiate(v.ItemInGrill, &get(kView).transform());
    const auto& product = *made.getComponent<bbq::ItemOnGrill>();
    EXPECT_EQ(product.SomeProgressBar, nullptr);
    ASSERT_TRUE(product.ProgressBar);
    EXPECT_EQ(&product.ProgressBar->transform(), &made.transform().child(0));
    EXPECT_FALSE(product.ProgressBar->activeSelf());
    ASSERT_GT(product.ProgressBar->transform().childCount(), 0);
    const GameObject& fill = product.ProgressBar->transform().child(0).gameObject();
    EXPECT_TRUE(fill.activeSelf());
    EXPECT_FLOAT_EQ(fill.transform().localScale().x, 1.75f);
    EXPECT_EQ(product.Icon.get(), &made.transform().child(1).gameObject());
    EXPECT_TRUE(IsHandle(made));
    EXPECT_EQ(made.tag(), std::string(engine::kUntagged));
    EXPECT_EQ(made.getComponent<engine::SpriteRenderer>()->maskInteraction(),
              engine::MaskInteraction::VisibleOutsideMask);
    for (const char* bite : {"Mask1", "Mask2"}) {
        const engine::Transform* mask = made.transform().find(bite);
        ASSERT_NE(mask, nullptr) << bite;
        EXPECT_NE(mask->gameObject().getComponent<engine::SpriteMask>(), nullptr);
        EXPECT_FALSE(mask->gameObject().activeSelf());
    }
    EXPECT_TRUE(product.AudioSource);
}

TEST_F(BBQTemplateTest, EverySpriteOfTheViewHasALookThatLoadedCleanly) {
    OpenViewAndWaitForTheHint();
    for (const engine::testing::LogLine& line : driver.logs()) {
        EXPECT_EQ(line.text.find("bbq.looks"), std::string::npos) << line.text;
    }
    for (engine::SpriteRenderer* sprite : get(kView).getComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (!sprite->sprite().empty()) {
            EXPECT_TRUE(scene().sprites().contains(sprite->sprite())) << sprite->gameObject().path();
        }
    }
    for (const std::string& sign : view().IconSprites) {
        EXPECT_TRUE(scene().sprites().contains(sign)) << sign;
    }
    EXPECT_TRUE(scene().sprites().contains("BBQBite"));
}

}  // namespace
}  // namespace camp
