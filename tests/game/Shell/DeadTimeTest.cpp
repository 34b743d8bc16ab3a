#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/collider.h"
#include "engine/storage/settings.h"
#include "game/Controllers/BBQ/BBQController.h"
#include "game/Controllers/Boat/BoatController.h"
#include "game/Controllers/Bonfire/BonfireController.h"
#include "game/Controllers/Bonfire/PieceController.h"
#include "game/Controllers/Butterflies/ButterfliesController.h"
#include "game/Controllers/Fishing/FishingController.h"
#include "game/Controllers/GatheringThings/BagController.h"
#include "game/Controllers/GatheringThings/GatheringThingsController.h"
#include "game/Controllers/Kite/KiteController.h"
#include "game/Controllers/MainMenu/MainMenuController.h"
#include "game/Controllers/Map/MapController.h"
#include "game/Controllers/Picnic/PicnicController.h"
#include "game/Controllers/RepairWheel/RepairWheelController.h"
#include "game/Controllers/RoadToTheCamp/RoadToTheCampController.h"
#include "game/Controllers/Tent/TentController.h"
#include "game/Controllers/WePutInTheCar/WePutInTheCarConrtoller.h"
#include "game/Core/ViewsType.h"
#include "support/GameTest.h"

namespace camp {
namespace {

// The dead time of each built view: from the frame the view appears (made by the host, or the
// scene loaded) to the first frame in which the child's first move on (back buttons aside) is
// taken. Each case waits for the moment its view starts taking that input, makes it, and checks
// that it acted; the time it waited is the dead time. None may exceed 4 s, except where the
// view's own timings add up to more:
// - the bus boarding: before the first tap, the door's 0.3 s, the three walks out of the door
//   and towards the child at a third of a unit per second and the arrow's 0.5 s make 4.03 s,
//   before the drive-up and the short walks the layout chooses;
// - the camp map the continue button makes: it takes taps once the bus has left, and the
//   family steps out 1 s a member and the bus drives off to x -4 at 1.5 a second, 5.2 s after
//   it has driven in;
// - the picnic: the family's walk in sets the panel off at 3.6 s, and after its 0.5 s wait the
//   panel slides 0.65 at a unit a second before its items take presses: 4.75 s;
// - the barbecue: the son sets off 2.1 s after the mother and the shelf 1 s after he has
//   arrived, 3.1 s before his walk in from just past the screen's edge and the shelf's slide
//   into sight, which make about 4.5 s.
class DeadTimeTest;

struct DeadTimeCase {
    const char* view;
    double bound;  // seconds
    // Brings the view up and returns the frame it appeared in.
    std::function<std::int64_t(DeadTimeTest&)> enter;
    // The view takes its first input from this frame on.
    std::function<bool(DeadTimeTest&)> ready;
    // Makes that input and runs until it has reached the view.
    std::function<void(DeadTimeTest&)> act;
    std::function<bool(DeadTimeTest&)> acted;
};

std::ostream& operator<<(std::ostream& os, const DeadTimeCase& c) {
    return os << c.view;
}

class DeadTimeTest : public testing::GameTest, public ::testing::WithParamInterface<DeadTimeCase> {
public:
    engine::testing::Driver& Driver() { return driver; }
    MainController& Shell() { return shell(); }
    engine::GameObject& Get(std::string_view path) { return get(path); }
    engine::GameObject* Find(std::string_view path) { return find(path); }
    bool OnScreenAt(engine::Vector2 p) { return ViewRect().contains(p); }
    bool TapsGetThrough() { return !shell().BackgroundBlackBoxCollider->isEnabled(); }

    // Asks the host for the view from the menu and runs until it is made.
    std::int64_t Switch(ViewsType type) {
        const std::string view = "Main/" + std::string(ToString(type)) + "(Clone)";
        shell().NextViewInstantiate(get("Main/MainMenu"), type);
        EXPECT_GE(driver.runUntil([&] { return find(view) != nullptr; }, 10), 0) << view;
        return scene().frame();
    }
};

bool PlayCanBeTapped(DeadTimeTest& t) {
    const auto aim = t.Driver().aimPoint("Main/MainMenu/BtnPlay");
    return t.TapsGetThrough() && aim && t.OnScreenAt(*aim);
}
void TapPlay(DeadTimeTest& t) {
    t.Driver().tap("Main/MainMenu/BtnPlay");
    t.Driver().frames(2);
}
bool PlayTaken(DeadTimeTest& t) {
    return !t.Get("Main/MainMenu").getComponent<MainMenuController>()->isCanClickedStartGame;
}

GatheringThingsController& Backpack(DeadTimeTest& t) {
    return *t.Get("GatheringThings(Clone)").getComponent<GatheringThingsController>();
}

const DeadTimeCase kCases[] = {
    {"MainMenu", 4, [](testing::GameTest&) { return std::int64_t{0}; }, PlayCanBeTapped, TapPlay, PlayTaken},
    {"MainMenuAgain", 4,
     [](DeadTimeTest& t) {
         t.Switch(ViewsType::GatheringThings);
         t.Shell().Back(t.Get("GatheringThings(Clone)"));
         EXPECT_GE(t.Driver().runUntil([&] { return t.Get("Main/MainMenu").activeSelf(); }, 10), 0);
         return t.Driver().scene().frame();
     },
     PlayCanBeTapped, TapPlay, PlayTaken},
    // The bag has slid out beside the father, and the cloud shows what he wants.
    {"GatheringThings", 4, [](DeadTimeTest& t) { return t.Switch(ViewsType::GatheringThings); },
     [](DeadTimeTest& t) {
         GatheringThingsController& v = Backpack(t);
         const float out = v.BagStartPosition.x + v.bagSprite->bounds().size.x;
         return t.TapsGetThrough() && v.Bag->activeSelf() &&
                std::abs(v.Bag->transform().position().x - out) < 1e-4f && v.item->activeSelf();
     },
     [](DeadTimeTest& t) {
         const std::string wanted = Backpack(t).bagController->TargetItem->name();
         t.Driver().drag(wanted, "Bag", 12);
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) { return Backpack(t).bagController->TargetItem->compareTag("Busy"); }},
    // The arrow on the son: his tap walks him to the bus.
    {"WePutInTheCar", 7, [](DeadTimeTest& t) { return t.Switch(ViewsType::WePutInTheCar); },
     [](DeadTimeTest& t) {
         return t.Get("WePutInTheCar(Clone)").getComponent<WePutInTheCarConrtoller>()->isFamalyInOutHouse;
     },
     [](DeadTimeTest& t) {
         t.Driver().tap("Panda");
         t.Driver().frames(2);
     },
     [](DeadTimeTest& t) { return t.Get("Main/WePutInTheCar(Clone)/Family/PandaSide").activeSelf(); }},
    // The finger on the lane button: a tap starts the road and changes lane.
    {"RoadToTheCamp", 4, [](DeadTimeTest& t) { return t.Switch(ViewsType::RoadToTheCamp); },
     [](DeadTimeTest& t) {
         return t.TapsGetThrough() &&
                t.Get("RoadToTheCamp(Clone)").getComponent<RoadToTheCampController>()->isCanCliced;
     },
     [](DeadTimeTest& t) {
         t.Driver().tap("BtnManagement");
         t.Driver().frames(2);
     },
     [](DeadTimeTest& t) {
         return t.Get("RoadToTheCamp(Clone)").getComponent<RoadToTheCampController>()->busIsDown;
     }},
    // The instrument panel has slid in with the hint on the jack icon: its tap brings the jack.
    {"RepairWheel", 4, [](DeadTimeTest& t) { return t.Switch(ViewsType::RepairWheel); },
     [](DeadTimeTest& t) {
         return t.TapsGetThrough() &&
                t.Get("RepairWheel(Clone)").getComponent<RepairWheelController>()->isCanClicekdJackIcon;
     },
     [](DeadTimeTest& t) {
         t.Driver().tap("JackIcon");
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) {
         return !t.Get("RepairWheel(Clone)").getComponent<RepairWheelController>()->isCanClicekdJackIcon;
     }},
    // A tap on a spot walks the child there.
    {"MapByContinue", 7,
     [](DeadTimeTest& t) {
         t.Driver().scene().settings().setInt("IsEnableMapView", 1);
         t.Shell().ClickBtnContinue();
         EXPECT_GE(t.Driver().runUntil([&] { return t.Find("Main/Map(Clone)") != nullptr; }, 10), 0);
         return t.Driver().scene().frame();
     },
     [](DeadTimeTest& t) {
         return t.TapsGetThrough() && t.Get("Map(Clone)").getComponent<MapController>()->isCanTappedOnGarden;
     },
     [](DeadTimeTest& t) {
         t.Driver().tap("Main/Map(Clone)/Tent");
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) { return t.Get("Map(Clone)").getComponent<MapController>()->IsBoatMoving; }},
    // The first example has flown in: a tap chooses it.
    {"Kite", 4, [](DeadTimeTest& t) { return t.Switch(ViewsType::Kite); },
     [](DeadTimeTest& t) {
         return t.TapsGetThrough() && t.Get("Kite(Clone)").getComponent<KiteController>()->isCanClicked;
     },
     [](DeadTimeTest& t) {
         t.Driver().tap("Main/Kite(Clone)/Examples/DeltaKite");
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) {
         return t.Get("Kite(Clone)").getComponent<KiteController>()->isSelectedKiteExample;
     }},
    // The garden takes taps once the screen has cleared: a tap on the butterfly asked for walks
    // the child to it.
    {"Butterflies", 4,
     [](DeadTimeTest& t) {
         t.Switch(ViewsType::Map);
         t.Shell().NextViewInstantiate(t.Get("Main/Map(Clone)"), ViewsType::Butterflies);
         EXPECT_GE(t.Driver().runUntil([&] { return t.Find("Main/Butterflies(Clone)") != nullptr; }, 10), 0);
         return t.Driver().scene().frame();
     },
     [](DeadTimeTest& t) { return t.TapsGetThrough(); },
     [](DeadTimeTest& t) {
         const ButterfliesController& v = *t.Get("Butterflies(Clone)").getComponent<ButterfliesController>();
         t.Driver().tap("Main/Butterflies(Clone)/ButterfliesInGarden/" + v.TargetItemNames[0]);
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) { return t.Get("Main/Butterflies(Clone)/PandaSide").activeSelf(); }},
    {"Map", 4, [](DeadTimeTest& t) { return t.Switch(ViewsType::Map); },
     [](DeadTimeTest& t) {
         return t.TapsGetThrough() && t.Get("Map(Clone)").getComponent<MapController>()->isCanTappedOnGarden;
     },
     [](DeadTimeTest& t) {
         t.Driver().tap("Main/Map(Clone)/Tent");
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) { return t.Get("Map(Clone)").getComponent<MapController>()->IsBoatMoving; }},
    // The finger on the folded tent: a tap starts unfolding it.
    {"Tent", 4, [](DeadTimeTest& t) { return t.Switch(ViewsType::Tent); },
     [](DeadTimeTest& t) {
         const auto aim = t.Driver().aimPoint("Main/Tent(Clone)/SideView/Tent1");
         return t.TapsGetThrough() && aim && t.OnScreenAt(*aim);
     },
     [](DeadTimeTest& t) {
         t.Driver().tap("Main/Tent(Clone)/SideView/Tent1");
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) {
         return t.Get("Tent(Clone)").getComponent<TentController>()->countClickedTentSideView == 1;
     }},
    // The panel stands still with the three cloths: one laid on the table ends the phase.
    {"Picnic", 4.8, [](DeadTimeTest& t) { return t.Switch(ViewsType::Picnic); },
     [](DeadTimeTest& t) {
         return t.TapsGetThrough() &&
                t.Get("Picnic(Clone)").getComponent<PicnicController>()->isCanMovingItems;
     },
     [](DeadTimeTest& t) {
         // A cloth hangs 0.25 left of and 0.22 above the finger; the table's middle is (0, -0.3).
         t.Driver().drag("Main/Picnic(Clone)/RightBorder/PanelForItems/PanelForItemsPlace0",
                         engine::Vector2{0.25f, -0.52f}, 12);
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) {
         return !t.Get("Picnic(Clone)").getComponent<PicnicController>()->isCanMovingItems;
     }},
    // A product on the shelf sliding in: dropped on a grill place, it is grilled.
    {"BBQ", 4.6, [](DeadTimeTest& t) { return t.Switch(ViewsType::BBQ); },
     [](DeadTimeTest& t) {
         const auto aim = t.Driver().aimPoint("Main/BBQ(Clone)/Shelf/Spot3/Item3");
         return t.TapsGetThrough() && aim && t.OnScreenAt(*aim);
     },
     [](DeadTimeTest& t) {
         // Held 0.3 left of and 0.1 above the finger, over the third place of the grill.
         const engine::Vector3 place = t.Get("Main/BBQ(Clone)/Grill/Place3").transform().position();
         t.Driver().drag("Main/BBQ(Clone)/Shelf/Spot3/Item3", engine::Vector2{place.x + 0.3f, place.y - 0.1f},
                         10);
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) { return t.Get("BBQ(Clone)").getComponent<BBQController>()->CountItemOnDish == 1; }},
    // The boat has sailed in and cruised to the hint line: a swipe over the water ends the hint.
    {"Boat", 4, [](DeadTimeTest& t) { return t.Switch(ViewsType::Boat); },
     [](DeadTimeTest& t) {
         return t.TapsGetThrough() && t.Get("Boat(Clone)").getComponent<BoatController>()->IsHint;
     },
     [](DeadTimeTest& t) {
         t.Driver().press(engine::Vector2{0.6f, -0.45f});
         t.Driver().frames(1);
         t.Driver().move(engine::Vector2{0.6f, -0.05f});
         t.Driver().frames(1);
         t.Driver().release();
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) { return t.Get("Boat(Clone)").getComponent<BoatController>()->isCanCliced; }},
    // The stones have slid in: one dropped over the ring is reported.
    {"Bonfire", 4, [](DeadTimeTest& t) { return t.Switch(ViewsType::Bonfire); },
     [](DeadTimeTest& t) {
         const auto aim = t.Driver().aimPoint("Main/Bonfire(Clone)/Rocks/Stone4");
         return t.TapsGetThrough() && aim && t.OnScreenAt(*aim);
     },
     [](DeadTimeTest& t) {
         // A stone rides 0.15 left of and 0.2 above the finger; the ring's middle is (0.02, -0.42).
         t.Driver().drag("Main/Bonfire(Clone)/Rocks/Stone4", engine::Vector2{0.17f, -0.62f}, 12);
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) {
         return t.Get("Main/Bonfire(Clone)/Rocks/Stone4")
             .getComponent<bonfire::PieceController>()
             ->IsReported();
     }},
    // The equipment panel has slid in after the zoom: a category tap brings out its choices.
    {"Fishing", 4, [](DeadTimeTest& t) { return t.Switch(ViewsType::Fishing); },
     [](DeadTimeTest& t) {
         return t.TapsGetThrough() &&
                t.Get("Fishing(Clone)").getComponent<FishingController>()->isCanSelectedItem;
     },
     [](DeadTimeTest& t) {
         t.Driver().tap("Main/Fishing(Clone)/RightBorder/Panel/Ships");
         t.Driver().frames(1);
     },
     [](DeadTimeTest& t) { return t.Get("Fishing(Clone)").getComponent<FishingController>()->IsPanelShow; }},
};

TEST_P(DeadTimeTest, TheFirstInputThatActsComesSoonAfterTheViewAppears) {
    const DeadTimeCase& c = GetParam();
    const std::int64_t appeared = c.enter(*this);
    ASSERT_GE(driver.runUntil([&] { return c.ready(*this); }, 30), 0);
    const double seconds = static_cast<double>(scene().frame() - appeared) / 60;
    RecordProperty("deadTimeSeconds", std::to_string(seconds));
    c.act(*this);
    EXPECT_TRUE(c.acted(*this)) << "ready after " << seconds << " s, but the input did nothing";
    EXPECT_LE(seconds, c.bound);
}

INSTANTIATE_TEST_SUITE_P(BuiltViews, DeadTimeTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.view); });

}  // namespace
}  // namespace camp
