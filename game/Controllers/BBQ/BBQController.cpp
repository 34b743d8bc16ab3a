/*
 * Runs the barbecue view as a chain of routines: three figures walk in, the shelf slides in, the
 * plates get their orders and a finger hints at the drag. After that it answers calls: a shelf
 * product dropped on the grill becomes a copy with two tasks, and leaves by being served or
 * binned. CountItemOnDish ties these together: it limits the grill to three products, starts the
 * frying and drops by one for each product that leaves. The shelf has to be filled before the
 * orders are dealt, because they name the pictures found on its spots.
 */
#include "game/Controllers/BBQ/BBQController.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/mathf.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/Controllers/BBQ/BBQMotion.h"
#include "game/Controllers/BBQ/BasketController.h"
#include "game/Controllers/BBQ/GrillController.h"
#include "game/Controllers/BBQ/ItemController.h"
#include "game/Controllers/BBQ/ItemOnGrill.h"
#include "game/Controllers/BBQ/PlaceController.h"
#include "game/Controllers/BBQ/PlateController.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using bbq::ItemOnGrill;
using bbq::PlaceController;
using bbq::SpriteSizeType;
using engine::Ref;
using engine::Vector3;

// The family walks at 2/3 of a unit a second, in and out.
constexpr float kWalkSpeed = 1 / 1.5f;
constexpr double kFigure0After = 1;    // seconds after figure 1 sets off
constexpr double kFigure2After = 1.1;  // seconds after figure 0
// The shelf slides in a second after figure 2 arrives; the hint comes a second after the orders.
constexpr double kBeforeTheShelf = 1;
constexpr float kShelfX = -1.35f;
constexpr float kShelfSpeed = 2;
constexpr double kBeforeTheHint = 1;
// The finger goes from a shelf product to the grill and back, pulsing at each end.
constexpr Vector3 kFingerFrom{0.897f, 0.007f, 0};
constexpr Vector3 kFingerTo{0.151f, -0.267f, 0};
constexpr float kFingerSpeed = 1;
// From 1 down to 0.7 takes 0.3 / 0.4 = 0.75 s, and growing back takes as long.
constexpr float kPulseRate = 0.4f;  // scale per second
constexpr float kPulseSmallest = 0.7f;
constexpr float kPulseLargest = 1;

// A product on the grill: its size by picture, and its slide onto its place.
constexpr float kBigOnGrill = 1.3f;
constexpr float kLargePictureOnGrill = 0.87f;  // wings and steaks are drawn larger
constexpr float kSignsOnBigProduct = 0.7f;
constexpr float kAbovePlace = 0.2f;
// A long product's end place, by its x rounded to two decimals, and the grill's own ends: a long
// product dropped beyond those hangs over and slides on after a moment.
constexpr float kRightEndPlace = 0.23f;
constexpr float kLeftEndPlace = -0.78f;
constexpr float kGrillLeftEnd = -1.1f;
constexpr float kGrillRightEnd = 0.315f;
constexpr double kBeforeTheSlide = 0.5;
constexpr float kSlideSpeed = 2;
constexpr float kCentringSpeed = 1;

// Into the bin: up to its top at 1 a second, then down inside it, shrinking.
constexpr float kIntoTheBinSpeed = 1;
constexpr float kBinBottomY = -0.6f;
constexpr float kShrunk = 0.5f;
constexpr float kShrinkRate = 3;
constexpr double kShelfProductBack = 0.6;

constexpr double kNextStepAfterTheTool = 2;

// The family leaves 2, 3 and 4 s after the ninth serving; the map is asked for at 6.3 s.
constexpr double kFirstLeaves = 2;
constexpr double kNextLeaves = 1;
constexpr double kAfterTheLast = 2.3;

// Matched by exact sprite name: a renamed picture would lose its end-of-grill handling in
// SlideToPlace.
bool IsLong(const std::string& sprite) {
    return sprite == "Sausage piece" || sprite == "Piece of Shashlik";
}

// A picture not named here gets the 1.3 scale in ItemSetDish.
bool IsDrawnLarge(const std::string& sprite) {
    return sprite == "Piece Wing" || sprite == "Piece of Steak";
}

// The size of product a spot takes, by its own sprite; none for any other sprite.
std::optional<SpriteSizeType> SizeOfSpot(const std::string& spotSprite) {
    if (spotSprite == "Plate2") {
        return SpriteSizeType::Small;
    }
    if (spotSprite == "Plate3") {
        return SpriteSizeType::Middle;
    }
    if (spotSprite == "Plate4") {
        return SpriteSizeType::Big;
    }
    return std::nullopt;
}

// The product is the spot's first child. The result is null for a missing or childless spot, so
// callers test it.
engine::SpriteRenderer* ProductOfSpot(const Ref<engine::SpriteRenderer>& spot) {
    if (!spot || spot->transform().childCount() == 0) {
        return nullptr;
    }
    return spot->transform().child(0).gameObject().getComponent<engine::SpriteRenderer>();
}

// A Fisher-Yates shuffle that relies on range leaving out its upper bound: with three entries, i =
// 0 picks from 0 to 2, i = 1 from 1 to 2, and i = 2 swaps with itself. An empty list is left
// alone.
template <class T>
void Shuffle(std::vector<T>& list, engine::Random& random) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const int j = random.range(i, n);
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

}  // namespace

// The strings are what senders use, so their spelling, SopundPaper included, must match on both
// sides. The cast on TakeItem picks the overload without an argument.
std::span<const engine::MessageHandler> BBQController::messages() const {
    // Static because the returned span only points at the table, which has to outlive the call.
    static const engine::MessageHandler table[] = {
        engine::handler<&BBQController::ClickBtnBack>("ClickBtnBack"),
        engine::handler<static_cast<void (BBQController::*)()>(&BBQController::TakeItem)>("TakeItem"),
        engine::handler<&BBQController::TurnItem>("TurnItem"),
        engine::handler<&BBQController::SoundSalt>("SoundSalt"),
        engine::handler<&BBQController::SopundPaper>("SopundPaper"),
        engine::handler<&BBQController::SoundOil>("SoundOil"),
        engine::handler<&BBQController::ClearGrill>("ClearGrill"),
    };
    return table;
}

// --- lifecycle

void BBQController::onCreated() {
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
    PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);

    // IconSprites starts with the tools' icons in this same order; GetSprite reads the signs from
    // index 3 on. A tool without an icon gets an empty name.
    Tasks.clear();
    const char* tools[] = {"Salt", "Pepper", "Brush"};
    for (std::size_t i = 0; i < 3; ++i) {
        Tasks.emplace_back(tools[i], i < IconSprites.size() ? IconSprites[i] : std::string{}, tools[i]);
    }
    ShuffleTasks();

    // Recorded before Walk moves the figures, since Leave sends them back to these points.
    for (std::size_t i = 0; i < CharactersSide.size(); ++i) {
        if (CharactersSide[i]) {
            CharactersSidePositionForExit[i] = CharactersSide[i]->transform().position();
        }
    }
    isAnimationFinger = true;

    if (engine::GameObject* main = scene().find("Main")) {
        mainController_ = main->getComponent<MainController>();
    }
    if (mainController_ && Background) {
        Background->setClip(mainController_->GetRandomAudioClip());
        Background->play();
    }
}

// The first showing only sets the flag, because onStart plays that entrance with its waits. Later
// showings replay it without the waits between the figures, and so deal new orders at its end as
// well.
void BBQController::onShown() {
    if (!isStart) {
        isStart = true;
        return;
    }
    entrance_.restart(Entrance(0, 0));
}

void BBQController::onStart() {
    // Made at the swap, before the host put the camera home, the view placed its border with
    // the camera where the map had left it.
    PlaceBorders(scene(), LeftBorder, {}, BorderYZ::Kept);
    FillShelf();
    entrance_.restart(Entrance(kFigure0After, kFigure2After));
}

void BBQController::ShuffleTasks() {
    Shuffle(Tasks, scene().random());
}

// Gives each spot a random picture of the spot's own size: shuffle, take the first entry that
// fits, then remove it. ItemsSprites shrinks with each spot served, so a second call would draw
// only from what is left.
void BBQController::FillShelf() {
    for (const Ref<engine::SpriteRenderer>& spot : PlacesForItems) {
        Shuffle(ItemsSprites, scene().random());
        const std::optional<SpriteSizeType> size = spot ? SizeOfSpot(spot->sprite()) : std::nullopt;
        if (!size) {
            continue;
        }
        engine::SpriteRenderer* product = ProductOfSpot(spot);
        const auto picture = std::find_if(ItemsSprites.begin(), ItemsSprites.end(),
                                          [&](const bbq::SpriteSizeModel& m) { return m.type == *size; });
        // No picture of this size is left: the product is blanked, and DealOrders would read an
        // empty name from this spot.
        if (picture == ItemsSprites.end()) {
            if (product != nullptr) {
                product->setSprite({});
            }
            continue;
        }
        if (product != nullptr) {
            product->setSprite(picture->sprite);
        }
        // Removed so that no later spot can be given the same entry.
        ItemsSprites.erase(picture);
    }
}

// --- the family comes in, the shelf and the orders follow

engine::Routine BBQController::Entrance(double secondsBeforeFigure0, double secondsBeforeFigure2) {
    // Started without waiting, so the walks overlap. With the first entrance's waits, figure 1
    // sets off at 0 s, figure 0 at 1 s and figure 2 at 2.1 s.
    startRoutine(Walk(1));
    if (secondsBeforeFigure0 > 0) {
        co_await engine::seconds(secondsBeforeFigure0);
    }
    startRoutine(Walk(0));
    if (secondsBeforeFigure2 > 0) {
        co_await engine::seconds(secondsBeforeFigure2);
    }
    // Only this walk is awaited: the shelf follows figure 2's arrival, whatever the other two are
    // doing.
    co_await Walk(2);
    co_await ShelfAndOrders();
}

// Moves the side figure to where its counterpart in Characters stands, then hides it and shows the
// counterpart there. If either is missing, that figure is skipped and the entrance goes on.
engine::Routine BBQController::Walk(int i) {
    const Ref<engine::GameObject> side = CharactersSide[static_cast<std::size_t>(i)];
    const Ref<engine::GameObject> place = Characters[static_cast<std::size_t>(i)];
    if (!side || !place) {
        co_return;
    }
    side->setActive(true);
    const Vector3 there = place->transform().position();
    // A true result from StepToward ends the walk. The Ref is tested first in each pass, as the
    // object may be destroyed while the routine waits for the next frame.
    while (side && !bbq::StepToward(side->transform(), there, kWalkSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!side || !place) {
        co_return;
    }
    side->setActive(false);
    // Placed before it is shown, so the swap happens on the spot where the walk ended.
    place->transform().setPosition(side->transform().position());
    place->setActive(true);
}

engine::Routine BBQController::ShelfAndOrders() {
    co_await engine::seconds(kBeforeTheShelf);
    // Without a shelf only the slide is left out; the orders and the hint still come. The slide
    // changes x alone, to -1.35.
    if (Items) {
        const Vector3 at = Items->position();
        const Vector3 in{kShelfX, at.y, at.z};
        while (Items && !bbq::StepToward(*Items, in, kShelfSpeed * scene().deltaTime())) {
            co_await engine::nextFrame();
        }
    }
    DealOrders();
    PlayAudio("RodePanelForItems");
    co_await engine::seconds(kBeforeTheHint);
    ShowHint();
}

// Three spots a plate, each from all spots but the last; a plate may ask twice for one product.
void BBQController::DealOrders() {
    const int spots = static_cast<int>(PlacesForItems.size());
    const auto pictureOf = [&](int spot) {
        const engine::SpriteRenderer* product = ProductOfSpot(PlacesForItems[static_cast<std::size_t>(spot)]);
        return product != nullptr ? product->sprite() : std::string{};
    };
    for (std::size_t i = 0; i < Orders.size(); ++i) {
        // Drawn before the plate is tested, so a missing plate uses up as many random numbers as a
        // present one.
        const int a = scene().random().range(0, spots - 1);
        const int b = scene().random().range(0, spots - 1);
        const int c = scene().random().range(0, spots - 1);
        // The test on spots keeps pictureOf from indexing an empty list.
        if (spots > 0 && i < Places.size() && Places[i]) {
            Places[i]->SetTartgetItem(pictureOf(a), pictureOf(b), pictureOf(c));
        }
    }
}

// --- the hint

void BBQController::ShowHint() {
    if (IsDishMoved || engine::isActive(FingerHint)) {
        return;
    }
    PlayAudio("SoundPrompts");
    engine::setActive(FingerHint, true);
    // Set before the routine restarts: ItemStartMoving clears it, and FingerAnimation's loop would
    // end at once on false.
    isAnimationFinger = true;
    fingerAnimation_.restart(FingerAnimation());
}

engine::Routine BBQController::FingerAnimation() {
    if (!FingerHint) {
        co_return;
    }
    engine::Transform& finger = FingerHint->transform();
    // Only x and y come from the constants; the finger keeps its own depth here and in MoveFinger.
    finger.setPosition(bbq::WithZ(kFingerFrom, finger.position().z));
    // The flag is read here once a round, and MoveFinger does not look at it, so after a stop the
    // moves already begun run on while the finger is hidden.
    while (isAnimationFinger) {
        co_await MoveFinger(kFingerTo);
        co_await PulseFinger();
        co_await MoveFinger(kFingerFrom);
        co_await PulseFinger();
    }
}

engine::Routine BBQController::MoveFinger(Vector3 to) {
    while (FingerHint) {
        engine::Transform& finger = FingerHint->transform();
        if (bbq::StepToward(finger, bbq::WithZ(to, finger.position().z),
                            kFingerSpeed * scene().deltaTime())) {
            co_return;
        }
        co_await engine::nextFrame();
    }
}

engine::Routine BBQController::PulseFinger() {
    const auto scale = [this] { return FingerHint ? FingerHint->transform().localScale() : Vector3{}; };
    const auto grow = [this](float by) {
        engine::Transform& finger = FingerHint->transform();
        finger.setLocalScale(finger.localScale() + Vector3{by, by, by});
    };
    // The scale is not clamped, so it can pass 0.7 by up to one frame's step, about 0.007 at 60
    // frames a second. A cleared flag ends both loops early and leaves the scale as it is.
    while (FingerHint && scale().x > kPulseSmallest && isAnimationFinger) {
        grow(-kPulseRate * scene().deltaTime());
        co_await engine::nextFrame();
    }
    while (FingerHint && scale().x < kPulseLargest && isAnimationFinger) {
        grow(kPulseRate * scene().deltaTime());
        co_await engine::nextFrame();
    }
}

// --- shelf products

void BBQController::ItemStartMoving() {
    // Keeps ShowHint, which ShelfAndOrders calls on its own timer, from raising the finger during
    // a drag.
    IsDishMoved = true;
    isAnimationFinger = false;
    engine::setActive(FingerHint, false);
}

void BBQController::ItemStopMoving() {
    // Until frying starts, a drop that leaves two products on the grill brings the hint back, and
    // one that leaves three starts the frying. After that, drops change nothing here.
    if (CountItemOnDish > 2) {
        if (!IsStartFrying) {
            StartFrying();
        }
    } else if (!IsStartFrying) {
        // Cleared before ShowHint, which returns at once while it is set. When frying starts the
        // flag stays set, which keeps the hint away.
        IsDishMoved = false;
        ShowHint();
    }
}

void BBQController::StartFrying() {
    isPlay = true;
    IsStartFrying = true;
    if (Grill) {
        Grill->StartFrying();
    }
    isStartGame = true;
}

bool BBQController::GetIsCanItemPutInGrill() const {
    return CountItemOnDish < 3;
}

std::vector<Ref<PlaceController>> BBQController::GetTriggeredPlaceInGrill() const {
    return Grill ? Grill->GetTriggeredPlaceInGrill() : std::vector<Ref<PlaceController>>{};
}

// Hands out neighbouring pairs, so the two tasks are always different entries. With three tools,
// index 0 gives tasks 0 and 1 and moves on to 2; the next call finds 2 >= 2, reshuffles and starts
// again at 0. Tasks needs at least two entries, and onCreated puts in three.
std::pair<bbq::TaskModel, bbq::TaskModel> BBQController::DealTasks() {
    if (currentTaskIndex >= static_cast<int>(Tasks.size()) - 1) {
        ShuffleTasks();
        currentTaskIndex = 0;
    }
    const auto i = static_cast<std::size_t>(currentTaskIndex);
    currentTaskIndex += 2;
    return {Tasks[i], Tasks[i + 1]};
}

// --- products on the grill

void BBQController::ItemSetDish(const std::vector<Ref<PlaceController>>& s, engine::GameObject& dish) {
    ++CountItemOnDish;
    // The grill's running depth offset, lowered in steps by GetGrillPosisitionX. It is subtracted,
    // so an offset of -0.4 adds 0.4 to the copy's z.
    const float z0 = Grill ? Grill->currentItemPositionZ : 0;
    const Vector3 at = dish.transform().position();
    engine::GameObject& copy = scene().instantiate(ItemInGrill, {at.x, at.y, at.z - z0}, &transform());
    // The order matters: the copy above was made with the old offset, while SlideToPlace below
    // reads the one reset here.
    if (Grill && Grill->GetCountFilledPlaces() == 1) {
        Grill->currentItemPositionZ = 0;
    }

    const auto* picture = dish.getComponent<engine::SpriteRenderer>();
    const std::string sprite = picture != nullptr ? picture->sprite() : std::string{};
    if (auto* renderer = copy.getComponent<engine::SpriteRenderer>()) {
        renderer->setSprite(sprite);
        // The template cannot know the picture: its collider takes the picture's box.
        if (auto* box = copy.getComponent<engine::BoxCollider2D>(); box != nullptr && !sprite.empty()) {
            box->setSize(renderer->localSize());
        }
    }
    engine::Transform& t = copy.transform();
    if (IsDrawnLarge(sprite)) {
        t.setLocalScale({kLargePictureOnGrill, kLargePictureOnGrill, kLargePictureOnGrill});
    } else {
        t.setLocalScale({kBigOnGrill, kBigOnGrill, kBigOnGrill});
        // The children inherit the product's scale, so 0.7 inside 1.3 comes to 0.91 and they do
        // not grow with it. The minimum covers a copy with fewer than two children.
        for (int i = 0; i < std::min(2, t.childCount()); ++i) {
            t.child(i).setLocalScale({kSignsOnBigProduct, kSignsOnBigProduct, kSignsOnBigProduct});
        }
    }

    ItemOnGrill* product = copy.getComponent<ItemOnGrill>();
    if (product == nullptr) {
        return;
    }
    SlideToPlace(*product, s);
    const auto [first, second] = DealTasks();
    product->SetStaks(first, second);
    // Listed before the first place takes it: each taking clears the free places' highlight.
    for (const Ref<PlaceController>& place : GetTriggeredPlaceInGrill()) {
        if (place) {
            place->SetDish(*product);
        }
    }
}

// Works out two targets. The mean of all the places is where a product is centred; T, built from
// the first place, is where a long product dropped past the grill's end slides to. Any other
// product takes only its depth from T.
void BBQController::SlideToPlace(ItemOnGrill& product, const std::vector<Ref<PlaceController>>& s) {
    std::vector<Vector3> places;
    for (const Ref<PlaceController>& place : s) {
        if (place) {
            places.push_back(place->transform().position());
        }
    }
    // Nothing to aim at, and the mean below would divide by zero.
    if (places.empty()) {
        return;
    }
    engine::Transform& t = product.transform();
    const float z0 = Grill ? Grill->currentItemPositionZ : 0;
    const Vector3 P = places.front();
    const bool isLong = IsLong(product.Sprite());

    // With an offset of 0 the product lies at the place's z minus 0.2; with an offset of -0.2 the
    // two cancel out and it lies at the place's own z.
    Vector3 T{P.x, P.y, P.z - kAbovePlace - z0};
    if (isLong) {
        const auto* renderer = product.gameObject().getComponent<engine::SpriteRenderer>();
        const float w = renderer != nullptr ? renderer->bounds().size.x : 0;
        const float x = engine::roundToTwoDecimals(P.x);
        // An end place moves the target inward by a quarter of the product's width and keeps the
        // product's own y. A product 0.8 wide at 0.23 aims for 0.23 - 0.2 = 0.03, and at -0.78 for
        // -0.58. The rounding lets a place at 0.2296 still match, but a place moved by a hundredth
        // needs the constants changed too.
        if (x == kRightEndPlace) {
            T = {P.x - 0.25f * w, t.position().y, T.z};
        } else if (x == kLeftEndPlace) {
            T = {P.x + 0.25f * w, t.position().y, T.z};
        }
    }

    Vector3 mean{};
    for (const Vector3& p : places) {
        mean = mean + p;
    }
    mean = mean * (1.0f / static_cast<float>(places.size()));

    const float dropX = t.position().x;
    if (isLong && (dropX < kGrillLeftEnd || dropX > kGrillRightEnd)) {
        startRoutine(SlideOverTheEnd(product, mean, T));
        return;
    }
    // The depth is set at once because Centring keeps whatever z it finds.
    t.setPosition(bbq::WithZ(t.position(), T.z));
    startRoutine(Centring(product, mean));
}

// The arguments are taken by value: the routine runs on after SlideToPlace has returned and its
// locals are gone.
engine::Routine BBQController::SlideOverTheEnd(Ref<ItemOnGrill> product, Vector3 mean, Vector3 T) {
    // Centred while it waits; once it slides, the slide alone moves it.
    const engine::RoutineHandle centring = startRoutine(Centring(product, mean));
    co_await engine::seconds(kBeforeTheSlide);
    stopRoutine(centring);
    while (product && !bbq::StepToward(product->transform(), T, kSlideSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

engine::Routine BBQController::Centring(Ref<ItemOnGrill> product, Vector3 mean) {
    while (product) {
        engine::Transform& t = product->transform();
        if (bbq::StepToward(t, {mean.x, mean.y, t.position().z}, kCentringSpeed * scene().deltaTime())) {
            co_return;
        }
        co_await engine::nextFrame();
    }
}

void BBQController::CheckGrillPlaces() {
    if (Grill) {
        Grill->FreeFieldClean();
    }
}

// --- tools

void BBQController::TargetItemInPlace(ItemOnGrill& triggeredObject) {
    triggeredObject.RefreshProgressBar();
}

void BBQController::TargetItemGoBack(Ref<ItemOnGrill> obj) {
    startRoutine(NextStepAfterTheTool(std::move(obj)));
}

engine::Routine BBQController::NextStepAfterTheTool(Ref<ItemOnGrill> obj) {
    co_await engine::seconds(kNextStepAfterTheTool);
    // In the two seconds of waiting the product may have been destroyed or hidden, and then there
    // is no progress to resume.
    if (obj && obj->gameObject().activeInHierarchy()) {
        obj->ProggressBarPlay();
    }
}

// --- the bin

void BBQController::ItemFoToBasket(engine::GameObject& gm) {
    // Only products on the grill were counted, so a shelf product thrown away leaves the count
    // alone. The count drops at once, while the place is freed only when the product reaches the
    // bottom of the bin.
    if (gm.getComponent<ItemOnGrill>() != nullptr) {
        --CountItemOnDish;
    }
    startRoutine(IntoTheBin(gm));
}

engine::Routine BBQController::IntoTheBin(Ref<engine::GameObject> gm) {
    // Off for the whole trip, so the collider takes no part in touches or overlaps; a shelf
    // product gets it back at the end.
    if (auto* box = gm->getComponent<engine::BoxCollider2D>()) {
        box->setEnabled(false);
    }
    PlayAudio("PutItem");
    if (!Basket) {
        co_return;
    }
    const Vector3 bin = Basket->transform().position();
    const auto* binSprite = Basket->gameObject().getComponent<engine::SpriteRenderer>();
    // The way up ends a full sprite height above the bin's position: a bin at y -0.4 that is 0.5
    // tall gives 0.1. The way down ends at the fixed kBinBottomY, wherever the bin stands.
    const float h = binSprite != nullptr ? binSprite->bounds().size.y : 0;

    while (gm && !bbq::StepToward(gm->transform(), {bin.x, bin.y + h, gm->transform().position().z},
                                  kIntoTheBinSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!gm) {
        co_return;
    }
    PlayAudio("SoundOfGarbageCan");
    // Runs beside the fall and is not awaited, so the fall alone decides when the product is gone.
    startRoutine(Shrink(gm));
    while (gm && !bbq::StepToward(gm->transform(), {bin.x, kBinBottomY, gm->transform().position().z},
                                  kIntoTheBinSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!gm) {
        co_return;
    }
    // ItemSetDish gives one product to every place it touched, so the search goes on after the
    // first match.
    for (const Ref<PlaceController>& place : PlacesInGrill) {
        if (place && place->Dish && &place->Dish->gameObject() == gm.get()) {
            place->RemoveDish();
        }
    }
    // A grill copy ends here. A shelf product is used again: it is hidden, and sent back to the
    // shelf after 0.6 s.
    if (gm->getComponent<bbq::ItemController>() == nullptr) {
        scene().destroy(gm);
        co_return;
    }
    // Hiding it also ends Shrink, which tests activeInHierarchy each frame, so the scale is no
    // longer being changed when GoBackFast runs.
    gm->setActive(false);
    co_await engine::seconds(kShelfProductBack);
    if (!gm) {
        co_return;
    }
    if (auto* shelf = gm->getComponent<bbq::ItemController>()) {
        shelf->GoBackFast();
    }
    if (auto* box = gm->getComponent<engine::BoxCollider2D>()) {
        box->setEnabled(true);
    }
}

engine::Routine BBQController::Shrink(Ref<engine::GameObject> gm) {
    const Vector3 shrunk{kShrunk, kShrunk, kShrunk};
    // The exact comparison relies on moveTowards landing on the target itself and not stopping
    // just short of it.
    while (gm && gm->activeInHierarchy() && gm->transform().localScale() != shrunk) {
        engine::Transform& t = gm->transform();
        t.setLocalScale(engine::moveTowards(t.localScale(), shrunk, kShrinkRate * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

// --- serving, and the family leaving

void BBQController::ClearGrillPlace(engine::Transform& served) {
    // Only places that still hold it: one refilled during the eating holds another product.
    for (const Ref<PlaceController>& place : PlacesInGrill) {
        if (place && place->Dish && &place->Dish->gameObject() == &served.gameObject()) {
            place->RemoveDish();
        }
    }
    ++countCharacterEats;
    --CountItemOnDish;
    // Equality and not >=, so that a serving beyond this number cannot start a second Exit.
    if (countCharacterEats == kServingsToFinish) {
        startRoutine(Exit());
    }
}

engine::Routine BBQController::Exit() {
    co_await engine::seconds(kFirstLeaves);
    startRoutine(Leave(0));
    co_await engine::seconds(kNextLeaves);
    startRoutine(Leave(1));
    co_await engine::seconds(kNextLeaves);
    startRoutine(Leave(2));
    // Counted from the moment figure 2 sets off, not from its arrival: the map is asked for even
    // if a figure is still walking.
    co_await engine::seconds(kAfterTheLast);
    if (mainController_) {
        mainController_->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
}

engine::Routine BBQController::Leave(int i) {
    const Ref<engine::GameObject> side = CharactersSide[static_cast<std::size_t>(i)];
    if (!side) {
        co_return;
    }
    // Figures 0 and 1 leave the way they came, figure 2 turns round.
    side->transform().setLocalScale(i == 2 ? Vector3{-1, 1, 1} : Vector3{1, 1, 1});
    // Undoes the swap made in Walk: the side figure still stands where its walk ended, so it takes
    // over in the same spot.
    engine::setActive(Characters[static_cast<std::size_t>(i)], false);
    side->setActive(true);
    const Vector3 out = CharactersSidePositionForExit[static_cast<std::size_t>(i)];
    while (side && !bbq::StepToward(side->transform(), out, kWalkSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

// --- back

void BBQController::ClickBtnBack() {
    PlayAudio("BtnBack");
    if (mainController_) {
        mainController_->GoBackToMap(gameObject());
    }
}

// --- signs and sounds

std::string BBQController::GetSprite(std::string_view name) const {
    // Answers only for the three signs; the tools' icons at 0 to 2 travel inside their tasks. An
    // unknown name or a list that is too short gives an empty string.
    std::size_t index = 0;
    if (name == "Basket") {
        index = 3;
    } else if (name == "Turn") {
        index = 4;
    } else if (name == "Complete") {
        index = 5;
    } else {
        return {};
    }
    return index < IconSprites.size() ? IconSprites[index] : std::string{};
}

engine::AudioClip BBQController::GetSound(std::string_view clipName) const {
    return sound_.ClipNamed(clipName);
}

// The count is ignored: this overload, called from code, sounds the same as the one reached by
// message.
void BBQController::TakeItem(int /*countTargetItemOnGrill*/) {
    PlayAudio("TakeAnObject");
}

void BBQController::PutItem() {
    PlayAudio("PutAnObject");
}

void BBQController::ReturnItem() {
    PlayAudio("ReturnSound");
}

void BBQController::SoundPutInPlate() {
    PlayAudio("SoundPutInPlate");
}

void BBQController::TakeItem() {
    PlayAudio("TakeAnObject");
}

void BBQController::TurnItem() {
    PlayAudio("SoundFlipsTheFood");
}

void BBQController::SoundSalt() {
    PlayAudio("SoundOfSalt");
}

void BBQController::SopundPaper() {
    PlayAudio("SoundOfpunch");
}

void BBQController::SoundOil() {
    PlayAudio("SoundIsSmearedWithOil");
}

void BBQController::ClearGrill() {
    if (Grill) {
        Grill->CheckPlaces();
    }
}

// At least that many, not exactly: a product that needs two places also passes while it touches
// three. Without a grill the count is 0.
bool BBQController::CheckInPlace(int countTargetPlace) const {
    return GetCountTriggeredPlaceOnGrill() >= countTargetPlace;
}

int BBQController::GetCountTriggeredPlaceOnGrill() const {
    return static_cast<int>(GetTriggeredPlaceInGrill().size());
}

// Not a plain getter: each call lowers the shared depth offset by 0.2 and returns the new value,
// so from 0 it gives -0.2, then -0.4. An extra call therefore shifts the depth of the products
// placed next, until ItemSetDish resets the offset when just one place is filled.
float BBQController::GetGrillPosisitionX() {
    if (!Grill) {
        return 0;
    }
    Grill->currentItemPositionZ -= 0.2f;
    return Grill->currentItemPositionZ;
}

}  // namespace camp
