/*
 * Plays the packing game from its opening to the view that follows. The expected order is read
 * from the three members' lists; each of the nine items is then checked against the bag, the cloud
 * and the item index before it is dragged in. After the last drop the test times the finish sound
 * and checks that the old view is gone and has left nothing behind in GameCore.
 */
#include <algorithm>

#include "GatheringThingsFixture.h"
#include "engine/render/particle_system.h"

namespace camp {
namespace {

using PackingTest = testing::GatheringThingsTest;

// The order of turns, which is also the order in which the expected items are collected.
constexpr CharacterType kMembers[] = {CharacterType::Father, CharacterType::Mother, CharacterType::Son};

TEST_F(PackingTest, NineWantedItemsInTheShuffledOrderLeadToTheBus) {
    OpenView();
    GatheringThingsController& v = view();
    std::vector<engine::Ref<engine::GameObject>> order;
    for (CharacterType member : kMembers) {
        for (const auto& i : v.ItemsFor(member)) {
            order.push_back(i);
        }
    }
    ASSERT_EQ(order.size(), 9u);
    // Only the first nine entries of AllItems are compared, as the range's length comes from
    // order.
    EXPECT_TRUE(std::equal(order.begin(), order.end(), v.AllItems.begin()));

    std::int64_t lastDrop = 0;
    std::size_t next = 0;  // into order
    for (int member = 0; member < 3; ++member) {
        SCOPED_TRACE(member);
        WaitForArrival(kMembers[member]);
        EXPECT_EQ(v.currentCharacter, kMembers[member]);
        // Standing by the right edge, wholly on screen, and so is what he thinks of.
        EXPECT_TRUE(OnScreen(*v.CurrentIdleCharacter->getComponent<engine::SpriteRenderer>()));
        EXPECT_TRUE(OnScreen(*v.cloudSprite));
        for (int k = 0; k < 3; ++k) {
            // Keeps hold of the item across the drop: afterwards Wanted() already names another
            // one, while the tag is still to be checked on this one.
            const engine::Ref<engine::GameObject> wanted = order[next++];
            const std::string sprite = wanted->getComponent<engine::SpriteRenderer>()->sprite();
            ASSERT_EQ(Wanted(), wanted->name());
            EXPECT_EQ(v.currentItemIndex, k);
            // The cloud shows it, at its size from the icon table.
            ASSERT_GE(driver.runUntil(
                          [&] { return icon().sprite() == sprite && cloudSprite().color().a > 0.9999f; }, 5),
                      0);
            EXPECT_EQ(view().item->transform().localScale(), v.SpriteSizeTargetItem.at(sprite));

            PackWanted();
            // PackWanted returns once the item is inactive, so this is the frame at which it was
            // seen to have gone in.
            lastDrop = scene().frame();
            EXPECT_TRUE(wanted->compareTag("Busy"));
        }
    }

    // The son stays; 1 s later the shell is asked for the bus, and its finish plays 0.5 s after that.
    const float sonX = character().position().x;
    const std::size_t mark = driver.sounds().size();
    ASSERT_GE(driver.runUntil(
                  [&] {
                      // Either clip counts as the finish; the mark leaves out sounds started
                      // before the last drop.
                      return !StartFrames("FinishSound_1", mark).empty() ||
                             !StartFrames("FinishSound_2", mark).empty();
                  },
                  3),
              0);
    // One second plus half a second is 90 frames at 60 a second.
    EXPECT_EQ(scene().frame() - lastDrop, 90);
    EXPECT_EQ(character().position().x, sonX);
    driver.frames(1);
    EXPECT_TRUE(get("Main/Particles/Burst1").getComponent<engine::ParticleSystem>()->isPlaying());

    ASSERT_GE(driver.runUntil([&] { return find("WePutInTheCar(Clone)") != nullptr; }, 10), 0);
    // From here on v must not be read, since the view it refers to is gone.
    driver.frames(1);
    EXPECT_EQ(find("GatheringThings(Clone)"), nullptr);
    // These belong to GameCore and not to the view, so a handler left in them would outlive the
    // view.
    EXPECT_TRUE(GameCore::TheThingCameUpEvent.empty());
    EXPECT_TRUE(GameCore::ItemTapped.empty());
    EXPECT_TRUE(GameCore::MouseUp.empty());
    EXPECT_FALSE(GameCore::IsScaling);
}

}  // namespace
}  // namespace camp
