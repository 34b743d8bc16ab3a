#include <charconv>
#include <cmath>
#include <set>
#include <string>

#include "BoatFixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/Boat/BoatButtonController.h"
#include "game/Controllers/Boat/ControlController.h"

namespace camp {
namespace {

using engine::Transform;

struct Span {
    float min;
    float max;
    bool overlaps(Span o) const { return min <= o.max && o.min <= max; }
};

Span XSpanOf(const engine::Collider2D& c) {
    return {c.worldShape().min.x, c.worldShape().max.x};
}

const engine::Collider2D* ContactCollider(const engine::GameObject& o) {
    for (auto* c : o.getComponents<engine::Collider2D>()) {
        if (c->takesContacts()) {
            return c;
        }
    }
    return nullptr;
}

// The view as made, before its first frame: the course is the template's alone.
class BoatTemplateTest : public testing::BoatTest {
protected:
    void SetUp() override { OpenView(); }

    std::vector<engine::GameObject*> OnLakeNamed(std::string_view name) {
        std::vector<engine::GameObject*> out;
        Collect(*view().Map, name, out);
        return out;
    }
    static void Collect(Transform& t, std::string_view name, std::vector<engine::GameObject*>& out) {
        for (Transform* child : t.children()) {
            if (child->gameObject().name() == name) {
                out.push_back(&child->gameObject());
            }
            Collect(*child, name, out);
        }
    }
    Span BoatTrigger() { return XSpanOf(*ContactCollider(boat().gameObject())); }
};

// A new object may not start in the 3 units from 2.5 left of an earlier one to 0.5 right of it.
// While the objects already there block less than the whole range, some x is free: so when all
// but the last object to make, and the template's own, cannot block it all, the last one fits
// whatever the draws were.
TEST_F(BoatTemplateTest, TheCountsFitTheCourseUnderTheSpacingRule) {
    const BoatController& v = view();
    const float range = BoatController::kCourseEndX - BoatController::kCourseStartX;
    const float blockedByEach = BoatController::kClearAhead + BoatController::kClearBehind;
    int blocking = 0;
    for (const auto& item : v.Items) {
        const float x = item->position().x;
        if (x + BoatController::kClearBehind > BoatController::kCourseStartX &&
            x - BoatController::kClearAhead < BoatController::kCourseEndX) {
            ++blocking;
        }
    }
    const int made = v.CountCoin + v.CountRocket + v.CountMagnet;
    ASSERT_GT(v.CountCoin, 0);
    ASSERT_GT(v.CountRocket, 0);
    ASSERT_GT(v.CountMagnet, 0);
    EXPECT_LT(static_cast<float>(blocking + made - 1) * blockedByEach, range)
        << blocking << " template objects and " << made << " to make";
}

// The layout over many draws: every row and bonus finds its place.
TEST_F(BoatTemplateTest, EveryCoinRowAndBonusIsMadeWhateverTheSeed) {
    BoatController& v = view();
    driver.frames(1);  // the start lays out one course; each seed below lays out another
    std::vector<engine::Ref<Transform>> asMade;
    for (const auto& item : v.Items) {
        const std::string& name = item->gameObject().name();
        if (name != "Coin" && name != "BonusRoket" && name != "BonusMagnetCoin") {
            asMade.push_back(item);
        }
    }
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        scene().random().seed(seed);
        v.Items = asMade;
        v.Coins.clear();
        for (int i = 0; i < v.CountCoin; ++i) {
            v.CreateCoin();
        }
        for (int i = 0; i < v.CountRocket; ++i) {
            v.CreateRocketBonus();
        }
        for (int i = 0; i < v.CountMagnet; ++i) {
            v.CreateMagnetBonus();
        }
        int rows = 0;
        int bonuses = 0;
        float previousCoinX = 0;
        for (std::size_t i = asMade.size(); i < v.Items.size(); ++i) {
            const Transform& made = *v.Items[i];
            if (made.gameObject().name() != "Coin") {
                ++bonuses;
                continue;
            }
            // A row's coins follow one another 0.4 apart; any other coin starts a row.
            const float x = made.position().x;
            if (rows == 0 || std::abs(x - previousCoinX - BoatController::kCoinSpacing) > 1e-3f) {
                ++rows;
            }
            previousCoinX = x;
        }
        EXPECT_EQ(rows, v.CountCoin);
        EXPECT_EQ(bonuses, v.CountRocket + v.CountMagnet);
        for (std::size_t i = asMade.size(); i < v.Items.size(); ++i) {
            scene().destroy(v.Items[i]);
        }
    }
}

TEST_F(BoatTemplateTest, TheCountdownBeginsAtAWholeNumberAndIsHidden) {
    const std::string& text = view().CountdownTime->text();
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    EXPECT_EQ(error, std::errc{}) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    EXPECT_GE(n, 1);
    EXPECT_FALSE(view().CountdownTime->gameObject().activeSelf());
    EXPECT_FALSE(view().FingerHint->activeSelf());
    EXPECT_FALSE(view().Thread->gameObject().activeSelf());
}

// Where the boat touches a rock or a pier it must be able to change lane, or the lake would
// never move again: no zone reaches the boat's trigger at that moment.
TEST_F(BoatTemplateTest, NoRockOrPierLiesInABuoyZone) {
    const float boatWidth = BoatTrigger().max - BoatTrigger().min;
    const auto zones = OnLakeNamed("BlockMoving");
    ASSERT_FALSE(zones.empty());
    std::vector<engine::GameObject*> obstacles = OnLakeNamed("Item");
    const auto piers = OnLakeNamed("Bridge");
    ASSERT_FALSE(obstacles.empty());
    ASSERT_FALSE(piers.empty());
    obstacles.insert(obstacles.end(), piers.begin(), piers.end());
    for (engine::GameObject* obstacle : obstacles) {
        const Span o = XSpanOf(*ContactCollider(*obstacle));
        const Span boatAtIt{o.min - boatWidth, o.max};
        for (engine::GameObject* zone : zones) {
            EXPECT_FALSE(boatAtIt.overlaps(XSpanOf(*ContactCollider(*zone))))
                << obstacle->name() << " at " << obstacle->transform().position().x;
        }
    }
    // Each zone is wider than a frame of the fastest scroll, and the boat is never in two.
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const Span z = XSpanOf(*ContactCollider(*zones[i]));
        EXPECT_GT(z.max - z.min, BoatController::kRocketSpeed / 60);
        for (std::size_t j = i + 1; j < zones.size(); ++j) {
            const Span other = XSpanOf(*ContactCollider(*zones[j]));
            EXPECT_FALSE((Span{z.min - boatWidth, z.max + boatWidth}).overlaps(other));
        }
    }
}

TEST_F(BoatTemplateTest, TheCourseRunsHintStartObstaclesFinish) {
    const float hint = onLake("LineForFingerHint").position().x;
    const float start = onLake("LineStart").position().x;
    const float finish = onLake("LineFinish").position().x;
    EXPECT_GT(hint, BoatTrigger().max + SomeBoatController::kSailIn) << "ahead of the sailed-in boat";
    EXPECT_LT(hint, start);
    EXPECT_LT(start, BoatController::kCourseStartX);
    // Past the last coin a row can have.
    EXPECT_GT(finish, BoatController::kCourseEndX + BoatController::kCoinSpacing * 5 + 0.1f);
    for (const auto& item : view().Items) {
        EXPECT_GT(item->position().x, start);
        EXPECT_LT(item->position().x, finish);
    }
    // Every line spans the three lanes.
    for (const char* line : {"LineForFingerHint", "LineStart", "LineFinish"}) {
        const auto& shape = ContactCollider(onLake(line).gameObject())->worldShape();
        EXPECT_GT(shape.max.y, SomeBoatController::kLaneY[0] + 0.1f) << line;
        EXPECT_LT(shape.min.y, SomeBoatController::kLaneY[2] - 0.2f) << line;
    }
}

// Coins, bonuses and the course only touch: presses pass through them to the swipe area.
TEST_F(BoatTemplateTest, TheCourseAndWhatIsPickedUpTakeContactsButNoPresses) {
    BoatController& v = view();
    std::vector<engine::Collider2D*> colliders =
        v.Map->gameObject().getComponentsInChildren<engine::Collider2D>(true);
    for (const engine::Template* t : {&v.CoinTemplate, &v.RocketTemplate, &v.MagnetTemplate}) {
        engine::GameObject& made = scene().instantiate(*t, &*v.Map);
        for (auto* c : made.getComponents<engine::Collider2D>()) {
            colliders.push_back(c);
        }
        EXPECT_FALSE(made.getComponents<engine::Collider2D>().empty()) << t->name();
    }
    for (auto* c : boat().gameObject().getComponents<engine::Collider2D>()) {
        colliders.push_back(c);
    }
    ASSERT_GT(colliders.size(), 10u);
    for (const engine::Collider2D* c : colliders) {
        EXPECT_TRUE(c->takesContacts()) << c->gameObject().path();
        EXPECT_FALSE(c->takesPointer()) << c->gameObject().path();
    }
    EXPECT_NE(v.CoinTemplate.name(), "");
}

TEST_F(BoatTemplateTest, TheBoatCarriesItsTriggerSourceAndWaterEffectInTheMiddleLane) {
    engine::GameObject& b = boat().gameObject();
    EXPECT_EQ(b.name(), "SomeBoat");
    EXPECT_NE(ContactCollider(b), nullptr);
    EXPECT_NE(b.getComponent<engine::AudioSource>(), nullptr);
    ASSERT_TRUE(boat().WaterSpriteRenderer);
    EXPECT_GE(boat().EffectWater.size(), 2u);
    // The bob has begun: it drifts a frame's way from the middle lane.
    EXPECT_NEAR(b.transform().position().y, SomeBoatController::kLaneY[1], 0.035f / 60 + 1e-6f);
    EXPECT_TRUE(view().Character->isChildOf(b.transform()));
    EXPECT_EQ(view().Boat.get(), &boat());
    // It starts wholly off the screen's left edge, so it sails into sight at once.
    const float left = scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Left);
    const auto* hull = b.getComponent<engine::SpriteRenderer>();
    EXPECT_LT(hull->bounds().max().x, left);
    EXPECT_GT(hull->bounds().max().x, left - 0.05f);
}

TEST_F(BoatTemplateTest, TheButtonsHugTheLeftEdgeAndTheSwipeAreaCoversTheWater) {
    WaitForTaps();  // the start has placed the border, and the fade lets presses through
    for (const char* name : {"BtnBack", "BtnGameTop", "BtnGameMiddle", "BtnGameDown"}) {
        engine::GameObject& button = inView(std::string("LeftBorder/") + name);
        EXPECT_NE(button.getComponent<BoatButtonController>(), nullptr) << name;
        EXPECT_TRUE(OnScreen(*button.getComponent<engine::SpriteRenderer>())) << name;
    }
    // Each lane's middle, across the screen, takes a press on the swipe area.
    const engine::Bounds screen = ViewRect();
    for (const float y : SomeBoatController::kLaneY) {
        for (const float x : {screen.min().x + 0.4f, 0.0f, screen.max().x - 0.05f}) {
            const engine::Collider2D* target = scene().physics().pointerTargetAt({x, y});
            ASSERT_NE(target, nullptr) << x << " " << y;
            EXPECT_NE(target->gameObject().getComponent<ControlController>(), nullptr) << x << " " << y;
        }
    }
}

TEST_F(BoatTemplateTest, EveryClipTheViewPlaysIsInItsList) {
    std::set<std::string> names;
    for (const auto& clip : view().AudioClips) {
        names.insert(clip.name());
    }
    for (const char* clip :
         {"BoatSailsAtConstantSpeed", "WaterNoise", "SoundPrompts", "LaneChangeSound", "BoomSound",
          "CoinSound", "SoundTakeBonusItem", "CollisionSound", "FinishSound", "BtnBack"}) {
        EXPECT_EQ(names.count(clip), 1u) << clip;
    }
}

}  // namespace
}  // namespace camp
