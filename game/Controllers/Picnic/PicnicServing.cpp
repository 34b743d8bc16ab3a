// Serving the family: each member's bubble asks for the member's three cakes in order and,
// once, for a drink put in after the first, second or third cake. A cake served is eaten on
// the member's plate, a drink poured into the member's glass and drunk; then the bubble asks
// for the next thing, or closes. The last bubble to close starts the walk out.

#include "engine/core/mathf.h"
#include "engine/core/quaternion.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Picnic/PicnicController.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

constexpr std::string_view kNames[] = {"Father", "Mother", "Son"};

// The bubble's icon: a cake at full size, a bottle smaller.
constexpr Vector3 kCakeIconScale{1, 1, 1};
constexpr Vector3 kDrinkIconScale{0.6f, 0.6f, 0.6f};

// A draw from 0 to 49 above this asks for a cake while the drink is still to come.
constexpr int kDrinkDrawBound = 50;
constexpr int kCakeAbove = 24;

// Where a member is served, from the plate and the glass.
constexpr Vector3 kPlateLift{0, 0.1f, 0};
constexpr Vector3 kGlassOffset{-0.1f, 0.1f, 0};

// Eating: the glide to the plate, then the bites.
constexpr float kCakeGlideSpeed = 1;
constexpr float kCakeOverPlate = 0.5f;  // toward the camera
constexpr double kBite = 0.5;

// Pouring: the bottle stands this far from the glass point, tilts, pours and drinks.
constexpr Vector3 kPourOffset{0.17f, 0.1f, 0};
constexpr float kBottleSpeed = 1;
constexpr int kTiltSteps = 50;
constexpr float kTiltStep = 2;  // degrees, plus the rotation's quaternion z
constexpr double kStepWait = 0.01;
constexpr float kFillStepX = 0.004f;
constexpr float kFillStepY = 0.01f;
constexpr double kDrinkDelay = 2;
constexpr float kParticleTurn = 215;  // degrees

// Fade: the factor of the first frame and its growth per frame.
constexpr float kFadeStart = 0.1f;
constexpr float kFadeGrowth = 0.01f;

bool StepToward(Transform& object, Vector3 target, float speed, float deltaTime) {
    object.setPosition(engine::moveTowards(object.position(), target, speed * deltaTime));
    return object.position() == target;
}

void MoveZ(const Ref<engine::GameObject>& object, float dz) {
    if (object) {
        object->transform().setPosition(object->transform().position() + Vector3{0, 0, dz});
    }
}

// The first child of an object, or none.
Ref<engine::GameObject> FirstChild(const Ref<engine::GameObject>& object) {
    if (!object || object->transform().childCount() == 0) {
        return {};
    }
    return object->transform().child(0).gameObject();
}

picnic::TargetItemController* ItemOf(const Ref<engine::GameObject>& object) {
    return object ? object->getComponent<picnic::TargetItemController>() : nullptr;
}

// What a drink fills a glass with, by the bottle's open picture.
engine::Color FillColour(std::string_view openBottle) {
    if (openBottle == "Water_0_0") {
        return {0, 0, 0, 1};
    }
    if (openBottle == "Water_1_0") {
        return {1, 0.92156863f, 0.01568628f, 1};
    }
    return {0, 1, 0, 1};
}

}  // namespace

// The family table: each member's name, plate, glass, bubble and share of the serving.
PicnicController::Member PicnicController::MemberAt(int index) {
    switch (index) {
        case kFather:
            return {.name = kNames[kFather],
                    .plate = Plate3,
                    .glass = Wineglass3,
                    .bubble = Speek,
                    .bubbleRenderer = SpeekSpriteRenderer,
                    .iconRenderer = SpeekItemSpriteRenderer,
                    .items = &ItemsForFather,
                    .count = &CurrentFatherItemIndex,
                    .isWater = &isFatherWater};
        case kMother:
            return {.name = kNames[kMother],
                    .plate = Plate2,
                    .glass = Wineglass2,
                    .bubble = Speek2,
                    .bubbleRenderer = SpeekSpriteRenderer2,
                    .iconRenderer = SpeekItemSpriteRenderer2,
                    .items = &ItemsForMother,
                    .count = &CurrentMotherItemIndex,
                    .isWater = &isMotherWater};
        default:
            return {.name = kNames[kSon],
                    .plate = Plate1,
                    .glass = Wineglass1,
                    .bubble = Speek3,
                    .bubbleRenderer = SpeekSpriteRenderer3,
                    .iconRenderer = SpeekItemSpriteRenderer3,
                    .items = &ItemsForSon,
                    .count = &CurrentSonItemIndex,
                    .isWater = &isSonWater};
    }
}

int PicnicController::IndexOf(std::string_view charName) const {
    for (int i = 0; i < 3; ++i) {
        if (kNames[i] == charName) {
            return i;
        }
    }
    return -1;
}

// --- the wants

void PicnicController::SetSpeekItem() {
    for (int i = kFather; i <= kSon; ++i) {
        AskForCake(i, 0);
    }
}

void PicnicController::SetNewItem(std::string_view charName) {
    const int index = IndexOf(charName);
    if (index < 0) {
        return;
    }
    const Member m = MemberAt(index);
    if (*m.count >= 3) {
        if (*m.isWater) {
            engine::setActive(m.bubble, false);
            CheckOnFinish();
            return;
        }
        AskForDrink(index);
    } else if (*m.isWater || scene().random().range(0, kDrinkDrawBound) > kCakeAbove) {
        AskForCake(index, *m.count);
    } else {
        AskForDrink(index);
    }
    FadeBubble(index, 1);
}

// The bubble shows the member's cake `cake` and every copy of that cake on the table is told.
void PicnicController::AskForCake(int index, int cake) {
    const Member m = MemberAt(index);
    const auto c = static_cast<std::size_t>(cake);
    if (c >= m.items->Cakes.size()) {
        return;
    }
    const std::string& sprite = m.items->Cakes[c].Sprite1;
    if (m.iconRenderer) {
        // The first wants leave the icon at its own scale.
        if (cake > 0) {
            m.iconRenderer->transform().setLocalScale(kCakeIconScale);
        }
        m.iconRenderer->setSprite(sprite);
    }
    if (m.plate) {
        const Vector3 point = m.plate->transform().position() + kPlateLift;
        const std::string name{m.name};
        for (const Ref<picnic::TargetItemController>& item : CakeControllers) {
            if (item) {
                item->SetTargetItem(TypeWant::Cake, sprite, point, name);
            }
        }
    }
    *m.count = cake + 1;
}

// The next drink of the queue; the bubble shows it and every bottle is told (the one that
// shows it takes the want).
void PicnicController::AskForDrink(int index) {
    const Member m = MemberAt(index);
    *m.isWater = true;
    if (Watters.empty()) {
        // Nothing left to drink: the member goes on as if it had drunk.
        SetNewItem(m.name);
        return;
    }
    const std::string drink = Watters.front();
    Watters.erase(Watters.begin());
    if (m.iconRenderer) {
        m.iconRenderer->transform().setLocalScale(kDrinkIconScale);
        m.iconRenderer->setSprite(drink);
    }
    // A drink without an open picture keeps its closed one.
    std::string open;
    for (const std::string& sprite : AllWatersSprites) {
        if (!sprite.empty() && sprite == drink + "_0") {
            open = sprite;
            break;
        }
    }
    if (open.empty()) {
        open = drink;
    }
    if (m.glass) {
        const Vector3 point = m.glass->transform().position() + kGlassOffset;
        const std::string name{m.name};
        for (const Ref<picnic::TargetItemController>& bottle : Waters) {
            if (bottle) {
                bottle->SetTargetItem(TypeWant::Water, drink, point, open, m.glass, name);
            }
        }
    }
}

void PicnicController::CheckOnFinish() {
    if (!engine::isActive(Speek) && !engine::isActive(Speek2) && !engine::isActive(Speek3)) {
        startRoutine(HideCharacters());
    }
}

// --- eating

void PicnicController::ItemOnPlace(const picnic::ItemOnPlaceModel& model) {
    CheckTargetPosition(model);
    startRoutine(StartAnimation(model));
}

// The other copy of the served cake no longer offers itself to this member for this want.
void PicnicController::CheckTargetPosition(const picnic::ItemOnPlaceModel& model) {
    if (!model.Spr) {
        return;
    }
    const std::string sprite = model.Spr->sprite();
    for (const Ref<picnic::TargetItemController>& item : CakeControllers) {
        if (!item || &item->gameObject() == model.CurrentItem.get()) {
            continue;
        }
        if (const auto* cakeSprite = item->Sprite();
            cakeSprite != nullptr && cakeSprite->sprite() == sprite) {
            item->CheckPosition(model.TargetPlate, model.CharacterName);
        }
    }
}

engine::Routine PicnicController::StartAnimation(picnic::ItemOnPlaceModel model) {
    const Ref<engine::GameObject> cake = model.CurrentItem;
    const Vector3 plate = model.TargetPlate;
    while (cake && !StepToward(cake->transform(), {plate.x, plate.y, cake->transform().position().z},
                               kCakeGlideSpeed, scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!cake) {
        co_return;
    }
    cake->transform().setPosition({plate.x, plate.y, plate.z - kCakeOverPlate});
    FadeBubble(IndexOf(model.CharacterName), 0);

    const std::string whole = model.Spr ? model.Spr->sprite() : std::string{};
    const std::string bitten = ItemSprite(whole + "_0");
    const std::string crumbs = ItemSprite(whole + "_1");
    co_await engine::seconds(kBite);
    if (auto* item = ItemOf(cake)) {
        item->PlayAudio("SoundEat");
    }
    if (model.Spr) {
        model.Spr->setSprite(bitten);
    }
    co_await engine::seconds(kBite);
    if (model.Spr) {
        model.Spr->setSprite(crumbs);
    }
    co_await engine::seconds(kBite);
    if (model.Spr) {
        model.Spr->setSprite({});
    }
    SetNewItem(model.CharacterName);
}

// --- pouring and drinking

void PicnicController::WantOnPlace(const picnic::WantOnPlaceModel& model) {
    FadeBubble(IndexOf(model.CharacterName), 0);
    startRoutine(PourAndDrink(model));
}

engine::Routine PicnicController::PourAndDrink(picnic::WantOnPlaceModel model) {
    if (!model.Obj) {
        co_return;
    }
    const Ref<Transform> bottle = model.Obj->transform();
    co_await GoToTargetItem(bottle, model.Target + kPourOffset);
    co_await BottleToTurn(bottle);
    co_await PrintWater(model.Obj, model.Stakan);
    co_await DelayForDringWatter(model.Obj, model.Stakan, model.CharacterName);
}

engine::Routine PicnicController::GoToTargetItem(Ref<Transform> bottle, Vector3 target) {
    while (bottle && !StepToward(*bottle, {target.x, target.y, bottle->position().z}, kBottleSpeed,
                                 scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

// Each step turns by 2 degrees plus the rotation's quaternion z, so the tilt speeds up a
// little as it goes (an upright bottle ends at about 122 degrees).
engine::Routine PicnicController::BottleToTurn(Ref<Transform> bottle) {
    for (int step = 0; step < kTiltSteps && bottle; ++step) {
        bottle->rotate({0, 0, kTiltStep + bottle->rotation().z});
        co_await engine::seconds(kStepWait);
    }
    if (bottle) {
        bottle->setPosition(bottle->position() + Vector3{0, 0, 1});
    }
}

engine::Routine PicnicController::PrintWater(Ref<engine::GameObject> bottle, Ref<engine::GameObject> glass) {
    if (auto* item = ItemOf(bottle)) {
        item->PlayAudio("SoundIsPouringSoda");
    }
    MoveZ(glass, -0.5f);
    const Ref<engine::GameObject> stream = FirstChild(bottle);
    if (stream && bottle) {
        Transform& t = stream->transform();
        t.setRotation(engine::Quaternion::euler(0, 0, t.rotation().z - kParticleTurn));
        const Vector3 from = bottle->transform().position();
        const float glassZ = glass ? glass->transform().position().z : from.z;
        t.setPosition({from.x, from.y, glassZ + 0.1f});
        stream->setActive(true);
        if (auto* particles = stream->getComponent<engine::ParticleSystem>()) {
            particles->play();
        }
    }
    const Ref<engine::GameObject> fill = FirstChild(glass);
    if (fill) {
        const auto* sprite = bottle ? bottle->getComponent<engine::SpriteRenderer>() : nullptr;
        if (auto* colour = fill->getComponent<engine::SpriteRenderer>()) {
            colour->setColor(
                FillColour(sprite != nullptr ? std::string_view(sprite->sprite()) : std::string_view{}));
        }
        fill->setActive(true);
    }
    while (fill && fill->transform().localScale().y < 1) {
        fill->transform().setLocalScale(fill->transform().localScale() + Vector3{kFillStepX, kFillStepY, 0});
        co_await engine::seconds(kStepWait);
    }
    MoveZ(bottle, -1);
    if (auto* item = ItemOf(bottle)) {
        item->GoBack2();
    }
    engine::setActive(stream, false);
    MoveZ(glass, 0.5f);
}

engine::Routine PicnicController::DelayForDringWatter(Ref<engine::GameObject> bottle,
                                                      Ref<engine::GameObject> glass, std::string charName) {
    co_await engine::seconds(kDrinkDelay);
    if (auto* item = ItemOf(bottle)) {
        item->PlayAudio("SoundDrinks", true);
    }
    const Ref<engine::GameObject> fill = FirstChild(glass);
    while (fill && fill->transform().localScale().y > 0) {
        fill->transform().setLocalScale(fill->transform().localScale() - Vector3{kFillStepX, kFillStepY, 0});
        co_await engine::seconds(kStepWait);
    }
    engine::setActive(fill, false);
    if (auto* item = ItemOf(bottle)) {
        item->StopAudio();
    }
    SetNewItem(charName);
}

// --- the bubbles' fades

void PicnicController::FadeBubble(int index, float alpha) {
    if (index < 0) {
        return;
    }
    const Member m = MemberAt(index);
    BubbleFades& fades = fades_[static_cast<std::size_t>(index)];
    fades.bubble.restart(Fade(m.bubbleRenderer, alpha));
    fades.icon.restart(Fade(m.iconRenderer, alpha));
}

// Each frame the colour moves toward the target by a factor that starts at 0.1 and grows by
// 0.01 a frame; from alpha 0 to 1 that is 36 frames. The routine ends a frame after arriving.
engine::Routine PicnicController::Fade(Ref<engine::SpriteRenderer> renderer, float value) {
    if (!renderer) {
        co_return;
    }
    const engine::Color target = renderer->color().withAlpha(value);
    float factor = kFadeStart;
    while (renderer && renderer->color() != target) {
        renderer->setColor(engine::lerp(renderer->color(), target, factor));
        factor += kFadeGrowth;
        co_await engine::nextFrame();
    }
    co_await engine::nextFrame();
}

}  // namespace camp
