/*
 * Checks the fishing view as it is made: the object tree, the names and tags, the sprites and
 * clips, and the starting states that the rest of the fishing tests and the view lean on. Each
 * test begins with OpenView, which returns before the view's first frame, so the values read are
 * those the view is made with. Only the layout test runs a further frame, and it then poses
 * objects by hand to measure them. Pointers and list sizes are asserted before they are used, so a
 * missing part ends its test with a message.
 */
#include <algorithm>
#include <charconv>

#include "FishingFixture.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalog.h"
#include "game/Controllers/Fishing/FishingButtonController.h"
#include "game/Controllers/Fishing/ItemInPanelController.h"

namespace camp {
namespace {

using engine::Vector2;
using engine::Vector3;
using FishingTemplateTest = testing::FishingTest;

// False when there is no collider at all, so a true result also proves that one is there. It is
// asked of the hooks and the fish, which have to meet each other but must not be hit by a tap.
bool TakesContactsOnly(const engine::GameObject& o) {
    const auto* c = o.getComponent<engine::Collider2D>();
    return c != nullptr && c->takesContacts() && !c->takesPointer();
}

TEST_F(FishingTemplateTest, FourShipsEachWithARodAHookABucketAndItsFrontOnlyShipOneShown) {
    const FishingController& v = OpenView();
    ASSERT_EQ(v.Ships.size(), 4u);
    for (std::size_t i = 0; i < v.Ships.size(); ++i) {
        const fishing::Ship& s = v.Ships[i];
        // An assertion, because the lines below dereference all five; an expectation would report
        // a null and then run into it.
        ASSERT_TRUE(s.ShipItself && s.FishingRod && s.Hook && s.Bucket && s.ForegroundBucket) << i;
        const engine::Transform& hull = s.ShipItself->transform();
        // The list's order is tied to the names: index 0 must be "Ship 01" and index 3 "Ship 04".
        EXPECT_EQ(s.ShipItself->gameObject().name(), "Ship 0" + std::to_string(i + 1));
        EXPECT_EQ(s.ShipItself->gameObject().activeSelf(), i == 0);
        for (const auto* part :
             {s.FishingRod.get(), s.Hook.get(), s.Bucket.get(), s.ForegroundBucket.get()}) {
            EXPECT_EQ(part->transform().parent(), &hull) << part->gameObject().path();
        }
        // activeSelf reads the part's own flag, so this also tells something for ships 2 to 4,
        // whose parts would be inactive in the hierarchy anyway under a hidden hull.
        EXPECT_FALSE(s.FishingRod->gameObject().activeSelf());
        EXPECT_FALSE(s.Hook->gameObject().activeSelf());
        EXPECT_FALSE(s.Bucket->gameObject().activeSelf());
        EXPECT_TRUE(s.ForegroundBucket->gameObject().activeSelf());
        EXPECT_EQ(s.ForegroundBucket->sprite(), "") << "no bucket chosen yet";
        EXPECT_EQ(s.Hook->gameObject().name(), "Hook");
        EXPECT_TRUE(TakesContactsOnly(s.Hook->gameObject()));
        // A landed fish lies 0.1 in front of the bucket: its front is nearer still.
        EXPECT_LT(s.ForegroundBucket->transform().position().z, s.Bucket->transform().position().z - 0.1f);
    }
    EXPECT_EQ(v.TmpShip, &v.Ships[0].ShipItself->transform());
}

// The categories, their four choices each, named as the choices' table keys them; the icons
// on the panels tagged as their behaviour tells them apart.
TEST_F(FishingTemplateTest, FourCategoriesOfFourChoicesNamedExactly) {
    const FishingController& v = OpenView();
    // The spelling is compared exactly, case included: the first two ships end in "icon", the last
    // two and everything else in "Icon". Evening them out here would break the match with the
    // table.
    const std::vector<std::vector<std::string>> expected{
        {"Ship 01 icon", "Ship 02 icon", "Ship 03 Icon", "Ship 04 Icon"},
        {"Fishing rod 01 Icon", "Fishing rod 02 Icon", "Fishing rod 03 Icon", "Fishing rod 04 Icon"},
        {"Hook 01 Icon", "Hook 02 Icon", "Hook 03 Icon", "Hook 04 Icon"},
        {"Bucket 1 Icon", "Bucket 2 Icon", "Bucket 3 Icon", "Bucket 4 Icon"},
    };
    ASSERT_EQ(v.ItemIconsAdnItem.size(), 4u);
    for (std::size_t c = 0; c < expected.size(); ++c) {
        const fishing::ItemIconAndItem& category = v.ItemIconsAdnItem[c];
        std::vector<std::string> names;
        for (const fishing::SomeItem& item : category.SomeItem) {
            names.push_back(item.Icon);
        }
        EXPECT_EQ(names, expected[c]);
        // With equal sprites a selected category would look the same as an unselected one.
        EXPECT_NE(category.Icon, category.IconSelected);
    }
    // Same order as ItemIconsAdnItem, since the index c joins the two: "Rods" at 1 must show the
    // icon of category 1.
    const char* categories[] = {"Ships", "Rods", "Hooks", "Buckets"};
    for (std::size_t c = 0; c < 4; ++c) {
        const engine::GameObject& i = icon(categories[c]);
        EXPECT_EQ(i.tag(), "Selection");
        EXPECT_EQ(i.getComponent<engine::SpriteRenderer>()->sprite(), v.ItemIconsAdnItem[c].Icon);
        EXPECT_NE(i.getComponent<fishing::ItemInPanelController>(), nullptr);
        EXPECT_NE(i.getComponent<engine::Collider2D>(), nullptr);
    }
    for (int k = 0; k < 4; ++k) {
        const engine::GameObject& item = choice(k);
        EXPECT_EQ(item.tag(), "Item");
        // Compares pointers, not sprites: entry k of the list has to be the renderer of the object
        // named "Item k+1", so a tap on "Item 1" and entry 0 mean the same choice.
        EXPECT_EQ(v.ItemsInPanel2[static_cast<std::size_t>(k)], item.getComponent<engine::SpriteRenderer>());
        EXPECT_NE(item.getComponent<fishing::ItemInPanelController>(), nullptr);
    }
    EXPECT_EQ(v.Panel2->position().x, v.Panel->position().x) << "hidden at the main panel's x";
    // As a child it rides along when the main panel slides, which keeps it hidden there until it
    // is moved by itself.
    EXPECT_EQ(v.Panel2->parent(), v.Panel.get());

    // Every sprite a choice names is in its array.
    for (const char* sprite : {"Fishing rod 01", "Fishing rod 04", "Hook 01", "Hook 04", "Bucket 2",
                               "Bucket 4", "Bucket 1 Top", "Bucket 4 Top"}) {
        EXPECT_NE(std::find(v.Images.begin(), v.Images.end(), sprite), v.Images.end()) << sprite;
    }
    // The first bucket's sprite is expected in this separate list, which is why the names looked
    // up above begin with "Bucket 2".
    EXPECT_EQ(v.BasketImage, std::vector<std::string>{"Bucket 1"});
}

TEST_F(FishingTemplateTest, TheTextsTheButtonsAndTheTapAreaStartAsTheViewNeedsThem) {
    const FishingController& v = OpenView();
    ASSERT_TRUE(v.TextTime && v.ResultTime && v.CountFishCollected && v.CountdownTime && v.GameResults &&
                v.Leska && v.Control && v.ParentForFish && v.Wave && v.LeftBorder && v.RightBorder &&
                v.ItemForScaling && v.Panel && v.Panel2 && v.BtnComplete && v.Background);
    const std::string& count = v.CountFishCollected->text();
    int n = -1;
    // from_chars stops at the first character that is no digit and still reports success, so the
    // end is compared as well: "0 fish" would give 0 but end after one character.
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), n);
    EXPECT_TRUE(error == std::errc() && end == count.data() + count.size()) << "a whole number: " << count;
    // The fixture's PlayToTheClock takes this object becoming active as the sign that the clock
    // runs, so it has to start hidden. The time and the fish count lie under it and are hidden
    // with it.
    EXPECT_FALSE(v.GameResults->activeSelf());
    EXPECT_FALSE(v.CountdownTime->gameObject().activeSelf());
    EXPECT_TRUE(v.TextTime->transform().isChildOf(v.GameResults->transform()));
    EXPECT_TRUE(v.CountFishCollected->transform().isChildOf(v.GameResults->transform()));
    EXPECT_EQ(v.Leska->positionCount(), 2);
    EXPECT_FALSE(v.BtnComplete->gameObject().activeSelf());
    // The fixture's kComplete path ends in this name; renaming the object breaks every tap on the
    // button.
    EXPECT_EQ(v.BtnComplete->gameObject().name(), "BtnHidePanel");
    EXPECT_NE(v.BtnComplete->gameObject().getComponent<FishingButtonController>(), nullptr);
    EXPECT_NE(get(kBack).getComponent<FishingButtonController>(), nullptr);
    EXPECT_NE(v.Control->gameObject().getComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_FALSE(v.Control->Finger->gameObject().activeSelf());
    // An empty list would let the loop below pass without checking a single fish.
    ASSERT_FALSE(v.Fishes.empty());
    for (const auto& f : v.Fishes) {
        EXPECT_EQ(f->transform().parent(), v.ParentForFish.get());
        EXPECT_TRUE(TakesContactsOnly(f->gameObject())) << f->gameObject().name();
        EXPECT_EQ(f->transform().localScale(), (Vector3{1.3f, 1.3f, 1}));
    }
    EXPECT_EQ(v.ParentForFish->parent(), v.ItemForScaling.get()) << "the fish zoom with the scene";
}

TEST_F(FishingTemplateTest, EveryClipAndEverySpriteOfTheViewIsThere) {
    const FishingController& v = OpenView();
    for (const char* name :
         {"RodePanelForItems", "ShowAnAdditionalPanel", "HideAnAdditionalPanel", "ShipSelectionSound",
          "SoundSelectionRodsAndHooks", "SoundOfBucketSelection", "BtnComplete", "BackpackPanelForItems",
          "SoundPrompts", "FishStartSignal", "SoundDrawsFish", "SoundFishInBucket", "BtnBack"}) {
        const auto it = std::find_if(v.AudioClips.begin(), v.AudioClips.end(),
                                     [&](const engine::AudioClip& c) { return c.name() == name; });
        // The next line dereferences the iterator, so a clip that is not found has to end the test
        // here.
        ASSERT_NE(it, v.AudioClips.end()) << name;
        EXPECT_GT(it->length(), 0) << name;
    }
    for (const engine::SpriteRenderer* sprite :
         get(kView).getComponentsInChildren<engine::SpriteRenderer>(true)) {
        // An empty name is allowed: the front of each bucket starts without a sprite.
        if (!sprite->sprite().empty()) {
            EXPECT_TRUE(scene().sprites().contains(sprite->sprite())) << sprite->gameObject().path();
        }
    }
    // Sprites that a choice puts on later may be on no renderer yet, so the walk above can miss
    // them. Their names are gathered from the lists, in a copy that leaves the view's own list
    // alone.
    std::vector<std::string> named = v.Images;
    named.insert(named.end(), v.BasketImage.begin(), v.BasketImage.end());
    for (const fishing::ItemIconAndItem& c : v.ItemIconsAdnItem) {
        named.push_back(c.Icon);
        named.push_back(c.IconSelected);
        for (const fishing::SomeItem& item : c.SomeItem) {
            named.push_back(item.Icon);
        }
    }
    for (const std::string& name : named) {
        EXPECT_TRUE(scene().sprites().contains(name)) << name;
    }
}

// Laid out for a 16:9 screen two units high: the panel and the completion button wait just
// past the right edge and slide wholly in; the back button and the ship stand on the screen.
TEST_F(FishingTemplateTest, WhatSlidesInWaitsJustPastTheEdgeAndTheShipStandsOnTheScreen) {
    FishingController& v = OpenView();
    driver.frames(1);
    const float edge = scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Right);
    // Bounds of the object's own sprite, children left out. It needs a SpriteRenderer on the
    // object and does not check for one.
    const auto box = [](const engine::Transform& t) {
        return t.gameObject().getComponent<engine::SpriteRenderer>()->bounds();
    };
    for (const auto& [what, slide] : {std::pair{v.Panel.get(), 0.6f}, std::pair{v.BtnComplete.get(), 0.4f}}) {
        // The completion button starts inactive, so it is switched on to be measured and off again
        // after the loop.
        what->gameObject().setActive(true);
        const engine::Bounds b = box(*what);
        EXPECT_GT(b.min().x, edge) << what->gameObject().name();
        EXPECT_LT(b.min().x - edge, 0.1f) << "no child waits for it";
        // Together with the first check this limits the width: the panel starts right of the edge,
        // moves 0.6 and may overhang by 0.03, so it must be narrower than 0.63, and the button
        // narrower than 0.43.
        EXPECT_LT(b.max().x - slide, edge + 0.03f) << what->gameObject().name();
    }
    v.BtnComplete->gameObject().setActive(false);
    EXPECT_TRUE(OnScreen(*get(kBack).getComponent<engine::SpriteRenderer>()));

    // The ship at each pose of the scene: as made, zoomed in, zoomed out.
    for (const auto& [scale, place] :
         {std::pair{0.8f, Vector2{-0.45f, 0.35f}}, std::pair{1.0f, Vector2{-0.3f, 0.3f}},
          std::pair{0.572f, Vector2{-0.759f, 0.426f}}}) {
        // No frame runs between setting a pose and measuring it, so the scene's own zoom cannot
        // move it in the meantime.
        group().setLocalScale(Vector3::one() * scale);
        group().setPosition({place.x, place.y, 0});
        EXPECT_TRUE(OnScreen(*v.CurrentShip.ShipItself)) << scale;
        // The hull's bottom lies under the water line, which the wave covers.
        const engine::Bounds crest = box(v.Wave->child(0));
        EXPECT_LT(v.CurrentShip.ShipItself->bounds().min().y, crest.max().y) << scale;
        EXPECT_GT(v.CurrentShip.ShipItself->bounds().min().y, crest.min().y) << scale;
        // The wave reaches past both edges wherever it runs, from x 0 to -4.
        const engine::Bounds first = box(v.Wave->child(0));
        // Takes the wave's children to be in order from left to right, the first being the left
        // end and the last the right.
        const engine::Bounds last = box(v.Wave->child(v.Wave->childCount() - 1));
        const float x = v.Wave->position().x;
        // Subtracting x gives the ends as they lie with the wave at 0, its rightmost place, where
        // the left end matters. At -4 the right end matters: with the edge at about 1.78 it must
        // reach past 5.78 when the wave is at 0.
        EXPECT_LT(first.min().x - x, -edge) << scale;
        EXPECT_GT(last.max().x - x - 4, edge) << scale;
    }
    // Zoomed out, the water line lies just above the fish's shallowest depth.
    const float waterLine = box(v.Wave->child(0)).center.y;
    // Measured in the loop's last pose, so the zoomed-out one has to stay last in the list above.
    EXPECT_GT(waterLine, -0.026f);
    EXPECT_LT(waterLine, 0.1f);
}

}  // namespace
}  // namespace camp
