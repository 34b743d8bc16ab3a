#include <algorithm>
#include <string>

#include "ButterfliesFixture.h"
#include "engine/scene/message.h"

namespace camp {
namespace {

using ButterfliesLookupTest = testing::ButterfliesTest;

template <class List, class Value>
void Erase(List& list, const Value& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// A lookup that finds nothing changes nothing instead of reading past a list: a caught
// butterfly without a small icon or without a free slot leaves the slots as they are, a name
// without a picture leaves the panel as it is, and after the fifth catch a walk to a butterfly
// checks for no sixth.
TEST_F(ButterfliesLookupTest, LookupsThatFindNothingChangeNothing) {
    ButterfliesController& v = OpenView();
    Erase(v.TargetItemSpritesSmallIcon, v.TargetItemNames[0] + "SmallIcon");
    CatchTheAskedFor();
    EXPECT_EQ(v.TargetItemSpritesCollected[0]->sprite(), "ButterflyIcon") << "no icon";
    EXPECT_EQ(v.TargetItemSprite->sprite(), v.TargetItemNames[1]);

    for (const auto& slot : v.TargetItemSpritesCollected) {
        slot->setSprite("ButterfliesSlot");
    }
    CatchTheAskedFor();
    for (const auto& slot : v.TargetItemSpritesCollected) {
        EXPECT_EQ(slot->sprite(), "ButterfliesSlot") << "no free slot";
    }
    EXPECT_EQ(v.CurrentTargetitemIndex, 2);

    CatchTheAskedFor();
    Erase(v.TargetItemSprites, v.TargetItemNames[4]);
    CatchTheAskedFor();
    EXPECT_EQ(v.TargetItemSprite->sprite(), v.TargetItemNames[3]) << "no picture of the next";

    // The panel no longer names the last one, so its tap does not hold it: the test does.
    const std::string last = v.TargetItemNames[4];
    ClearTheGround({last});
    Place(last, {0.5f, 0.1f, -2}, {-1.2f, -0.6f, -1});
    CatchTheAskedFor();
    EXPECT_EQ(v.CurrentTargetitemIndex, 5);

    engine::GameObject& caught = butterfly(last);
    caught.setActive(true);
    engine::sendMessage(get(kView), "ButterflyMouseDown", engine::Ref<engine::GameObject>(caught));
    EXPECT_TRUE(side().activeSelf());
    ASSERT_GE(driver.runUntil([&] { return standing().activeSelf(); }, 10), 0);
    EXPECT_FALSE(v.isTimer) << "no sixth to catch";
    EXPECT_EQ(v.CurrentTargetitemIndex, 5);
}

}  // namespace
}  // namespace camp
