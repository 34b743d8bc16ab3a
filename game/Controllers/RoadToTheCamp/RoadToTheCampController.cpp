/*
 * Runs the road view as routines steered by shared flags. onCreated picks the start from the two
 * repair flags in GameCore, and MovingMap then scrolls the road while isMapMoving holds, with the
 * finger, the clouds and the grace period running beside it. The lane button, a crash and the
 * finish are refused once isLeaving_ is set, so the first crash or finish decides the switch. That
 * switch waits in pendingSwitch_, which the back button stops. GoNextView leaves the road's
 * position and the chosen repair in GameCore for the next visit's onCreated.
 */
#include "game/Controllers/RoadToTheCamp/RoadToTheCampController.h"

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/RoadToTheCamp/BusController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Controllers/SkyDrift.h"
#include "game/Core/GameCore.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {
constexpr engine::Vector3 kRoadStart{0, -0.11f, 1};
constexpr float kRoadStartAfterBothRepairs = -26.35f;
constexpr float kResumeBehindTheStop = 2.5f;
// Covers the stretch driven again: 2.5 units at 1.5 per second take about 1.7 seconds, so the bus
// is some 1.25 units past its old stop when contacts count again.
constexpr double kGracePeriod = 2.5;
// Must equal the height of the template's top lane mark, because PutBusInItsLane compares the
// saved y with it exactly.
constexpr float kTopLaneY = 0.318f;
constexpr float kBottomLaneY = -0.021f;
constexpr float kRoadSpeed = 1.5f;  // units per second
constexpr float kFirstObstacleX = 3.5f;
constexpr float kObstacleSpacing = 1.7f;
constexpr int kObstacleKinds = 4;
// Draws allowed per obstacle; a road with no free spot left ends the placement.
constexpr int kDrawsPerObstacle = 100;
// A full swing between 0.7 and 1.0 takes 1.5 seconds each way.
constexpr float kFingerRate = 0.2f;  // scale per second
constexpr float kFingerLargest = 1.0f;
constexpr float kFingerSmallest = 0.7f;
constexpr float kFinishDrive = 4.5f;  // units, at as many units per second
constexpr double kFinishPause = 0.7;
// The clouds' bounds are in their parent's space.
constexpr SkyDrift kSkies{.wrapAboveX = 28.0f, .restartX = -1.937f, .space = SkySpace::Local};
constexpr float kEngineLoopSeconds = 20.0f;
constexpr std::string_view kEngineClip = "SoundMachineRidesAtConstantSpeed";
}  // namespace

std::span<const engine::MessageHandler> RoadToTheCampController::messages() const {
    static const engine::MessageHandler table[] = {
        engine::handler<&RoadToTheCampController::ClickBtnManagement>("ClickBtnManagement"),
        engine::handler<&RoadToTheCampController::ClickBtnBackAction>("ClickBtnBackAction"),
        engine::handler<&RoadToTheCampController::GotInAnAccident>("GotInAnAccident"),
    };
    return table;
}

// --- the three starts

void RoadToTheCampController::onCreated() {
    isCanPlaySound = true;
    // World heights of the lanes' obstacles. The bus's trigger sits 0.51 below its origin, so in
    // the top lane it is at 0.318 - 0.51 = -0.192, level with obstacles at -0.218 and clear of
    // those at -0.606.
    PositionTopForItem = -0.218f;
    PositionBottomForItem = -0.606f;
    if (engine::GameObject* main = scene().find("Main")) {
        mainController = main->getComponent<MainController>();
    }
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());

    Map->setPosition(kRoadStart);
    isMapMoving = true;

    const bool motor = GameCore::isRefurbishedMotor;
    const bool wheel = GameCore::isRefurbishedWheel;
    if (!motor && !wheel) {
        ShowItems();
        startRoutine(AnimatedFingerHint());
        StartMovingMap();
        // Taps are refused until AnimatedFingerHint has shown the finger and stopped the road, a
        // second from now.
        isCanCliced = false;
    } else if (motor != wheel) {
        PlayBusEngine();
        // The road scrolls left, so this puts the bus a little before where it stopped.
        const engine::Vector3 stop = GameCore::MapPosition;
        Map->setPosition({stop.x + kResumeBehindTheStop, stop.y, stop.z});
        isCanCliced = true;
        isImmortality = true;
        startRoutine(EndImmortality());
        StartMovingMap();
        PutBusInItsLane();
        // Comes after the road and the bus are placed, since it measures world positions of both.
        ShowItems();
    } else {
        PlayBusEngine();
        for (const engine::Ref<engine::GameObject>& item : Items) {
            engine::setActive(item, false);
        }
        // ShowItems is not called on this start, so no new obstacles are placed.
        Map->setPosition({kRoadStartAfterBothRepairs, kRoadStart.y, kRoadStart.z});
        isCanCliced = true;
        StartMovingMap();
        PutBusInItsLane();
    }
    PlayAudio(kEngineClip, kEngineLoopSeconds);
}

void RoadToTheCampController::onShown() {
    isMapMoving = true;
    if (busController) {
        busController->gameObject().setActive(true);
    }
    engine::setActive(FingerHint, false);
    isMoveSkys = true;
    startRoutine(MoveSkys());
}

void RoadToTheCampController::onHidden() {
    isMoveSkys = false;
}

void RoadToTheCampController::onStart() {
    PlaceBorders(scene(), LeftBorder);
    // AnimatedFingerHint needs this set when its first second is over, or the finger would not
    // pulse.
    isAnimationFinger = true;
    if (GameCore::isRefurbishedMotor && GameCore::isRefurbishedWheel) {
        for (const engine::Ref<engine::GameObject>& item : Items) {
            engine::setActive(item, false);
        }
    } else if (GameCore::IsRepairedBus || GameCore::isRefurbishedWheel) {
        engine::setActive(Spareitem, false);
    }
}

void RoadToTheCampController::PutBusInItsLane() {
    if (!busController) {
        return;
    }
    engine::Transform& bus = busController->transform();
    engine::Vector3 at = bus.position();
    // Only a bus that rested in the top lane goes back there; one caught between lanes does not.
    if (GameCore::BusPositionY == kTopLaneY) {
        at.y = kTopLaneY;
        // Keeps the button in step with the bus: the next tap must send GoBottom, as the bus would
        // ignore GoTop here.
        busIsDown = true;
    } else {
        at.y = kBottomLaneY;
    }
    bus.setPosition(at);
}

// --- obstacles

void RoadToTheCampController::ShowItems() {
    ItemsInMap.clear();
    for (std::size_t i = 0; i < Items.size() && i < 3; ++i) {
        if (Items[i]) {
            ItemsInMap.emplace_back(Items[i]->transform());
        }
    }
    if (busController) {
        ItemsInMap.emplace_back(busController->transform());
    }
    if (Spareitem) {
        ItemsInMap.emplace_back(Spareitem->transform());
    }
    if (!busController || !FinishPosition || !Map || Map->childCount() == 0 || ItemInMap.empty()) {
        return;
    }

    const engine::Vector3 finish = FinishPosition->position();
    const engine::Vector3 bus = busController->transform().position();
    // The division applies to the finish point, not to the distance.
    const int count = static_cast<int>(engine::Vector2::distance(bus.xy(), finish.xy() / 6.0f));
    // With the finish this near, the range that x is drawn from would be empty or reversed.
    if (finish.x <= kFirstObstacleX) {
        return;
    }

    engine::Random& random = scene().random();
    engine::Transform& holder = Map->child(0);
    // Keeps the index drawn below inside ItemInMap when it holds fewer than four templates.
    const int kinds = std::min(kObstacleKinds, static_cast<int>(ItemInMap.size()));
    for (int n = 0; n < count; ++n) {
        engine::Vector3 candidate;
        bool isFree = false;
        for (int draw = 0; draw < kDrawsPerObstacle && !isFree; ++draw) {
            candidate.x = random.range(kFirstObstacleX, finish.x);
            candidate.y = random.range(0, 2) == 0 ? PositionBottomForItem : PositionTopForItem;
            candidate.z = 0;
            isFree = CheckPosition(candidate);
        }
        if (!isFree) {
            // The road up to the finish cannot take another obstacle at that spacing.
            return;
        }
        const engine::Template& kind = ItemInMap[static_cast<std::size_t>(random.range(0, kinds))];
        engine::GameObject& obstacle = scene().instantiate(kind, candidate, &holder);
        // Listed at once, so that the next draws keep their distance from this one too.
        ItemsInMap.emplace_back(obstacle.transform());
    }
}

bool RoadToTheCampController::CheckPosition(engine::Vector3 candidate) const {
    // The distance counts both axes. The lanes are 0.388 apart, so obstacles in different lanes
    // still need about 1.66 units between them along the road, over a second of driving in which
    // to change lanes.
    return std::none_of(
        ItemsInMap.begin(), ItemsInMap.end(), [&](const engine::Ref<engine::Transform>& item) {
            return item &&
                   engine::Vector2::distance(candidate.xy(), item->position().xy()) < kObstacleSpacing;
        });
}

// --- the road and the finger

void RoadToTheCampController::StartMovingMap() {
    // One scroll at a time, whoever starts it.
    movingMap_.restart(MovingMap());
}

engine::Routine RoadToTheCampController::MovingMap() {
    // Once this loop has ended, setting isMapMoving again does not revive it; StartMovingMap has
    // to be called as well.
    while (isMapMoving && Map) {
        Map->translate({-kRoadSpeed * scene().deltaTime(), 0, 0});
        co_await engine::nextFrame();
    }
}

engine::Routine RoadToTheCampController::AnimatedFingerHint() {
    co_await engine::seconds(1);
    // The child may have left during that second; going on would accept the lane button again.
    if (isLeaving_) {
        co_return;
    }
    PlayAudio("SoundPrompts");
    engine::setActive(FingerHint, true);
    isCanCliced = true;
    isMapMoving = false;
    startRoutine(DelayForPlaySound());

    // The first tap clears isAnimationFinger. The inner loops test it too, so the pulse stops
    // within a frame instead of finishing its swing. Each inner loop ends at or just past its
    // limit, which lets the other one take over.
    while (isAnimationFinger && FingerHint) {
        engine::Transform& finger = FingerHint->transform();
        while (isAnimationFinger && finger.localScale().x < kFingerLargest) {
            const float step = kFingerRate * scene().deltaTime();
            finger.setLocalScale(finger.localScale() + engine::Vector3{step, step, step});
            co_await engine::nextFrame();
        }
        while (isAnimationFinger && finger.localScale().x > kFingerSmallest) {
            const float step = kFingerRate * scene().deltaTime();
            finger.setLocalScale(finger.localScale() - engine::Vector3{step, step, step});
            co_await engine::nextFrame();
        }
    }
}

engine::Routine RoadToTheCampController::DelayForPlaySound() {
    co_await engine::seconds(0.5);
    PlayBusEngine();
}

engine::Routine RoadToTheCampController::EndImmortality() {
    co_await engine::seconds(kGracePeriod);
    isImmortality = false;
}

engine::Routine RoadToTheCampController::MoveSkys() {
    while (isMoveSkys) {
        DriftSkies(Skys, kSkies);
        co_await engine::nextFrame();
    }
}

// --- the lane button and back

void RoadToTheCampController::ClickBtnManagement() {
    if (!isCanCliced || isLeaving_) {
        return;
    }
    // With taps accepted, the road stands still only while the finger hint waits, so this is the
    // tap that sets off the trip.
    if (!isMapMoving) {
        isAnimationFinger = false;
        isMapMoving = true;
        StartMovingMap();
        engine::setActive(FingerHint, false);
    }
    if (busController) {
        // busIsDown is true for the top lane, hence GoBottom. It has to agree with the lane the
        // bus has recorded, because the bus drops a request for the lane it already has.
        engine::sendMessage(busController->gameObject(), busIsDown ? "GoBottom" : "GoTop");
    }
    busIsDown = !busIsDown;
    PlayAudio("LaneChangeSound");
}

void RoadToTheCampController::ClickBtnBackAction() {
    // Played before isCanPlaySound is cleared below, which would silence it.
    PlayAudio("BtnBack");
    if (mainController) {
        mainController->Back(gameObject());
    }
    SwitchBusSoundOff();
    isCanPlaySound = false;
    isCanCliced = false;
    // The child chose the menu: a crash or finish still waiting must not switch elsewhere.
    isLeaving_ = true;
    pendingSwitch_.stop();
}

// --- crash and finish

void RoadToTheCampController::GotInAnAccident(engine::Vector3 obstaclePosition) {
    // A contact in the grace period changes nothing here, and the bus rides on.
    if (isImmortality || isLeaving_) {
        return;
    }
    // With both repairs chosen there is no repair left to leave for.
    if (GameCore::isRefurbishedMotor && GameCore::isRefurbishedWheel) {
        return;
    }
    isLeaving_ = true;
    if (busController) {
        // Ends the bob and makes the bus drop further contacts.
        busController->isEffectOfRiding = false;
    }
    PlayAudio("CollisionSound");
    if (Particle) {
        engine::Transform& burst = Particle->transform();
        // Only x and y follow the obstacle; the burst keeps its own depth.
        burst.setPosition({obstaclePosition.x, obstaclePosition.y, burst.position().z});
        Particle->play();
    }
    isMapMoving = false;
    isCanCliced = false;
    pendingSwitch_.restart(GoNextView());
}

engine::Routine RoadToTheCampController::GoNextView() {
    co_await engine::seconds(1);
    if (Map) {
        // Taken after the wait, when the scroll has stopped. A road left at x -10 resumes at -7.5.
        GameCore::MapPosition = Map->position();
    }
    isMapMoving = false;

    ViewsType next;
    if (GameCore::isRefurbishedWheel && !GameCore::isRefurbishedMotor) {
        next = ViewsType::RepairMotor;
    } else if (GameCore::isRefurbishedMotor && !GameCore::isRefurbishedWheel) {
        next = ViewsType::RepairWheel;
    } else {
        // Reached with neither repair chosen, as GotInAnAccident turns back when both are.
        next = scene().random().range(0, 2) == 1 ? ViewsType::RepairMotor : ViewsType::RepairWheel;
    }
    // The repair counts as done as soon as it is chosen, before its view opens. If the first crash
    // picks the motor, the second leads to the wheel, and the visit after that finds both flags
    // set.
    if (next == ViewsType::RepairMotor) {
        GameCore::isRefurbishedMotor = true;
    } else {
        GameCore::isRefurbishedWheel = true;
    }
    if (mainController) {
        mainController->NextViewInstantiate(gameObject(), next);
    }
}

void RoadToTheCampController::BusReachedTheEndAction() {
    if (isLeaving_) {
        return;
    }
    isLeaving_ = true;
    isMapMoving = false;
    isCanCliced = false;
    pendingSwitch_.restart(MoveGoFinish());
}

engine::Routine RoadToTheCampController::MoveGoFinish() {
    if (busController) {
        engine::Transform& bus = busController->transform();
        // Fixed once before the loop: a target worked out anew from the moving bus would stay 4.5
        // units ahead for good.
        const float target = bus.position().x + kFinishDrive;
        while (bus.position().x < target) {
            const engine::Vector3 at = bus.position();
            // Takes the current y each frame, so a lane change still under way can finish while
            // the bus drives off. ChangePosition leaves x alone in the same way.
            bus.setPosition(
                engine::moveTowards(at, {target, at.y, at.z}, kFinishDrive * scene().deltaTime()));
            co_await engine::nextFrame();
        }
    }
    co_await engine::seconds(kFinishPause);
    if (mainController) {
        mainController->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
    isCanPlaySound = false;
    SwitchBusSoundOff();
}

// --- sound

void RoadToTheCampController::PlayBusEngine() {
    // A clip that is not found leaves the bus silent rather than failing.
    if (const engine::AudioClip clip = sound_.ClipNamed(kEngineClip); clip && busController) {
        busController->PlaySound(clip);
    }
}

void RoadToTheCampController::SwitchBusSoundOff() {
    if (!busController) {
        return;
    }
    if (auto* source = busController->gameObject().getComponent<engine::AudioSource>()) {
        // Switching the source off, not just stopping it, also keeps a delayed PlayBusEngine
        // quiet, since PlaySound checks isEnabled.
        source->setEnabled(false);
    }
}

}  // namespace camp
