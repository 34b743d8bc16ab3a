// The kite view's panel list, its dressing and the hand-over of the finished kite.

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Kite/ItemInScrollController.h"
#include "game/Controllers/Kite/KiteController.h"
#include "game/Controllers/Kite/KitePanelController.h"
#include "game/Controllers/MainController.h"
#include "game/Core/GameCore.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The spots of the real kite, and what an empty one shows.
constexpr std::string_view kSmallSpot = "Hint";
constexpr std::string_view kLongSpot = "Hint2";
constexpr std::string_view kEmptySpot = "Dotted line";

// The list's scroll bounds (world y): the lower one is also where each slide-in puts it.
constexpr float kListLower = 0.065f;
constexpr float kListUpper = 0.4f;
constexpr float kLongListLower = 0.19f;
constexpr float kLongListUpper = 0.5f;
constexpr float kSpringSpeed = 1.5f;
// A release nearer than this to the press point is a tap.
constexpr float kTapDistance = 0.05f;

constexpr float kArrowSpeed = 1;
constexpr float kArrowIn = 1.5f;   // widths, to the left
constexpr float kArrowOut = 2.0f;  // widths, to the right
constexpr float kHintStep = 0.008f;
constexpr double kHintWait = 0.001;
constexpr int kDecorationsPerStage = 2;
// Where the finished kite lives under "Main", and how far in front of it its parts sit: the
// sail halves (children 0 and 1) by one unit, every later part by two.
constexpr float kHandedOverZ = -7;
constexpr float kSailsInFront = 1;
constexpr float kPartsInFront = 2;

bool StepToward(Transform& object, Vector3 target, float speed, float deltaTime) {
    object.setPosition(engine::moveTowards(object.position(), target, speed * deltaTime));
    return object.position() == target;
}

float DrawnWidth(const Transform& object) {
    const auto* sprite = object.gameObject().getComponent<engine::SpriteRenderer>();
    return sprite != nullptr ? sprite->bounds().size.x : 0.0f;
}

// The picture the first entry with that icon puts on the kite; none when no entry has it.
template <class Entry>
std::string PictureFor(const std::vector<Entry>& list, const std::string& icon, std::string Entry::*picture) {
    for (const Entry& entry : list) {
        if (entry.Icon == icon) {
            return entry.*picture;
        }
    }
    return {};
}

}  // namespace

// --- the list

void KiteController::PanelChangePosition(Vector3 point) {
    if (!isCanScrolling || !ObjectForScrolling) {
        return;
    }
    // The list follows the finger's vertical movement one to one.
    const float d = std::abs(point.y - MouseStartPosition.y);
    Vector3 at = ObjectForScrolling->position();
    at.y += point.y > MouseStartPosition.y ? d : -d;
    ObjectForScrolling->setPosition(at);
    MouseStartPosition = point;
}

void KiteController::MouseUp(kite::ItemInScrollController* item) {
    if (!isCanSelectedItem) {
        return;
    }
    if (ObjectForScrolling && isCanScrolling) {
        const float y = ObjectForScrolling->position().y;
        // The flag is cleared before the spring starts: a spring that arrives in its first step
        // sets it again, and must not find it cleared afterwards.
        if (y < ListLowerBound()) {
            isCanScrolling = false;
            listSpring_.restart(GoToNormalPosition(ListLowerBound()));
        } else if (y > ListUpperBound()) {
            isCanScrolling = false;
            listSpring_.restart(GoToNormalPosition(ListUpperBound()));
        }
    }
    if (item != nullptr &&
        Vector3::distance(MouseStartPosition, MouseStartPositionForSelectedItem) < kTapDistance) {
        const std::string sprite = item->Picture();
        if (isCanSelectedExampele) {
            SelectedPattern(sprite);
        } else {
            ItemDown(sprite);
        }
    }
}

void KiteController::PanelIsHided() {
    if (ObjectForScrolling) {
        const Vector3 at = ObjectForScrolling->position();
        ObjectForScrolling->setPosition({at.x, ListLowerBound(), at.z});
    }
}

engine::Routine KiteController::GoToNormalPosition(float y) {
    const Ref<Transform> list = ObjectForScrolling;
    if (!list) {
        co_return;
    }
    const Vector3 at = list->position();
    const Vector3 target{at.x, y, at.z};
    while (list && !StepToward(*list, target, kSpringSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    isCanScrolling = true;
}

float KiteController::ListLowerBound() const {
    return isLongDicoration ? kLongListLower : kListLower;
}

float KiteController::ListUpperBound() const {
    return isLongDicoration ? kLongListUpper : kListUpper;
}

// --- the material

void KiteController::SelectedPattern(const std::string& sprite) {
    PlayAudio("PatternSelectionSound");
    const Ref<Transform> kite = RealKite();
    if (!kite) {
        return;
    }
    for (Transform* child : kite->children()) {
        const std::string& name = child->gameObject().name();
        if (name != kSmallSpot && name != kLongSpot) {
            child->gameObject().setActive(true);
        }
    }
    const std::string material = PictureFor(Materials, sprite, &IconMaterial::Material);
    for (int half = 0; half < 2 && half < kite->childCount(); ++half) {
        Transform& sail = kite->child(half);
        if (sail.childCount() == 0) {
            continue;
        }
        if (auto* picture = sail.child(0).gameObject().getComponent<engine::SpriteRenderer>()) {
            picture->setSprite(material);
        }
    }
    if (Arrow && !Arrow->gameObject().activeSelf()) {
        arrowMove_.restart(ShowArrrow());
    }
}

engine::Routine KiteController::ShowArrrow() {
    const Ref<Transform> arrow = Arrow;
    arrow->gameObject().setActive(true);
    const Vector3 stop = arrow->position() - Vector3{kArrowIn * DrawnWidth(*arrow), 0, 0};
    while (arrow && !StepToward(*arrow, stop, kArrowSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

// --- the decorations

void KiteController::ClickBtnArrow() {
    isCanScrolling = false;
    isCanSelectedItem = false;
    PlayAudio("BtnComplete");
    // The arrow's slide-in ends here: it and the way out would pull the arrow both ways.
    arrowMove_.stop();
    startRoutine(ChangeItemsInPanelInstuments());
    isCanSelectedExampele = false;
}

engine::Routine KiteController::ChangeItemsInPanelInstuments() {
    if (const Ref<Transform> arrow = Arrow) {
        const Vector3 out = arrow->position() + Vector3{kArrowOut * DrawnWidth(*arrow), 0, 0};
        while (arrow && !StepToward(*arrow, out, kArrowSpeed, scene().deltaTime())) {
            co_await engine::nextFrame();
        }
        engine::setActive(arrow, false);
    }

    PlayAudio("BackpackPanelForItems");
    if (PanelController) {
        PanelController->Hide();
    }
    isCanScrolling = false;
    co_await engine::seconds(1);

    if (PanelController) {
        PanelController->ClearItems();
        PanelController->AddItems(SmallDecorations);
    }
    ShowHints();
    PlayAudio("RodePanelForItems");
    if (PanelController) {
        PanelController->Show();
    }
    isCanScrolling = true;
    co_await engine::seconds(1);

    // The "Hint2" spots are still hidden: their blink runs unseen until they are shown.
    isAnimationHint = true;
    if (const Ref<Transform> kite = RealKite()) {
        for (Transform* child : kite->children()) {
            const std::string& name = child->gameObject().name();
            if (name == kSmallSpot || name == kLongSpot) {
                startRoutine(ShowHintAnimation(child->gameObject().getComponent<engine::SpriteRenderer>()));
            }
        }
    }
}

// An empty spot fades out and in until it is filled; then it stays fully opaque.
engine::Routine KiteController::ShowHintAnimation(Ref<engine::SpriteRenderer> renderer) {
    const auto isBlinking = [this, &renderer] {
        return renderer && isAnimationHint && renderer->sprite() == kEmptySpot;
    };
    while (renderer) {
        if (!isBlinking()) {
            engine::Color c = renderer->color();
            c.a = 1;
            renderer->setColor(c);
            co_return;
        }
        while (isBlinking() && renderer->color().a > 0) {
            engine::Color c = renderer->color();
            c.a -= kHintStep;
            renderer->setColor(c);
            co_await engine::seconds(kHintWait);
        }
        while (isBlinking() && renderer->color().a < 1) {
            engine::Color c = renderer->color();
            c.a += kHintStep;
            renderer->setColor(c);
            co_await engine::seconds(kHintWait);
        }
        co_await engine::nextFrame();
    }
}

// One stage or the other, as it stands when the tap comes: a small tap never fills a long
// spot, and a long one never starts the swap to the long decorations again.
void KiteController::ItemDown(const std::string& sprite) {
    PlayAudio("TakeAnObject");
    if (!isLongDicoration) {
        engine::SpriteRenderer* spot = GetFirstFreePlace();
        if (spot == nullptr) {
            return;
        }
        Sparkle(*spot);
        spot->setSprite(PictureFor(SmallDecorations, sprite, &IconSmallDecorations::SmallDecorations));
        if (++countSmallDicoration == kDecorationsPerStage) {
            isCanSelectedItem = false;
            startRoutine(GoToLongDecorations());
            isLongDicoration = true;
        }
    } else {
        engine::SpriteRenderer* spot = GetFirstFreePlace2();
        if (spot == nullptr) {
            return;
        }
        Sparkle(*spot);
        spot->setSprite(PictureFor(LongDecorations, sprite, &IconLongDecorations::LongDecorations));
        if (++countLangDicoration == kDecorationsPerStage) {
            isCanSelectedItem = false;
            startRoutine(Finish());
        }
    }
}

// The sparkle just in front of the spot, and the success sound over "TakeAnObject".
void KiteController::Sparkle(const engine::SpriteRenderer& spot) {
    if (Particle) {
        Particle->stop();
        const Vector3 at = spot.transform().position();
        Particle->transform().setPosition({at.x, at.y, at.z - 1});
        Particle->play();
    }
    if (MainController) {
        PlayAudio(MainController->GetRandomMagicAudioClip());
    }
}

engine::SpriteRenderer* KiteController::FirstFreeSpot(std::string_view name) const {
    const Ref<Transform> kite = RealKite();
    if (!kite) {
        return nullptr;
    }
    for (Transform* child : kite->children()) {
        if (child->gameObject().name() != name) {
            continue;
        }
        auto* spot = child->gameObject().getComponent<engine::SpriteRenderer>();
        if (spot != nullptr && spot->sprite() == kEmptySpot) {
            return spot;
        }
    }
    return nullptr;
}

engine::SpriteRenderer* KiteController::GetFirstFreePlace() const {
    return FirstFreeSpot(kSmallSpot);
}

engine::SpriteRenderer* KiteController::GetFirstFreePlace2() const {
    return FirstFreeSpot(kLongSpot);
}

void KiteController::ShowSpots(std::string_view name) {
    if (const Ref<Transform> kite = RealKite()) {
        for (Transform* child : kite->children()) {
            if (child->gameObject().name() == name) {
                child->gameObject().setActive(true);
            }
        }
    }
}

void KiteController::ShowHints() {
    ShowSpots(kSmallSpot);
}

void KiteController::ShowHints2() {
    ShowSpots(kLongSpot);
}

engine::Routine KiteController::GoToLongDecorations() {
    co_await engine::seconds(0.5);
    PlayAudio("BackpackPanelForItems");
    if (PanelController) {
        PanelController->Hide();
    }
    co_await engine::seconds(1);
    PlayAudio("RodePanelForItems");
    if (PanelController) {
        PanelController->AddItems(LongDecorations);
        PanelController->Show();
    }
    ShowHints2();
}

engine::Routine KiteController::Finish() {
    if (PanelController) {
        PanelController->Hide();
    }
    co_await engine::seconds(2.5);
    GoNextView();
}

// --- the hand-over

void KiteController::GoNextView() {
    const Ref<Transform> kite = RealKite();
    if (GameCore::Kite && GameCore::Kite != kite) {
        scene().destroy(GameCore::Kite);
    }
    if (kite) {
        if (engine::GameObject* main = scene().find("Main")) {
            kite->setParent(&main->transform());
        }
        // The parts first, so that they keep their offsets when the kite takes its depth.
        const float z = kite->position().z;
        for (int i = 0; i < kite->childCount(); ++i) {
            Transform& part = kite->child(i);
            const Vector3 at = part.position();
            part.setPosition({at.x, at.y, z - (i < 2 ? kSailsInFront : kPartsInFront)});
        }
        GameCore::Kite = kite;
        const Vector3 at = kite->position();
        kite->setPosition({at.x, at.y, kHandedOverZ});
    }
    if (MainController) {
        MainController->NextViewInstantiate(gameObject(), ViewsType::Map);
    }
}

}  // namespace camp
