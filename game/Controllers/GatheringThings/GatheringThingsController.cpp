/*
 * Runs the packing game as a chain of routines pushed on by events. onCreated shuffles the items
 * and deals them out; onShown starts the first walk-in, whose arrival brings up the cloud, the
 * hint and the bag. After that TheThingCameUpAction steps currentItemIndex and changes the icon,
 * changes the member or ends the view. currentCharacter moves on as soon as a member's items are
 * packed, curIndexFamily not until his figure has been swapped. Routines resume frames later, so
 * several of them test isBtnClickedBack again after a wait.
 */
#include "game/Controllers/GatheringThings/GatheringThingsController.h"

#include <utility>

#include "engine/core/mathf.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "game/Controllers/GatheringThings/BagController.h"
#include "game/Controllers/GatheringThings/TargetController.h"
#include "game/Controllers/MainController.h"
#include "game/Controllers/ScreenBorders.h"
#include "game/Core/GameCore.h"
#include "game/Core/ViewsType.h"

namespace camp {

namespace {

// With the template's 12 items the three members take 9 after the shuffle; the other 3 stay in the
// room as wrong choices.
constexpr std::size_t kItemsPerMember = 3;

// Steps of each member, by curIndexFamily, and how long they loop on the walk-in.
constexpr std::string_view kStepsClips[] = {"CharacterStepsFather", "CharacterStepsMother",
                                            "CharacterStepsPanda"};
constexpr float kWalkInStepsSeconds[] = {2.2f, 2.0f, 2.0f};
constexpr float kWalkOffStepsSeconds = 1.5f;

// Where a leaving member walks off to, and where the next one comes from.
constexpr float kWalkOffX = 2.5f;

// A row becomes a uniform scale in SpriteSizeTargetItem, so 0.68 is stored as {0.68, 0.68, 0.68}.
struct IconScale {
    const char* sprite;
    float scale;
};
constexpr IconScale kIconScales[] = {
    {"Aptechka", 1},     {"Banan", 1},      {"Bol", 1},     {"Bol_0", 1},   {"Car", 1},
    {"Chainik", 1},      {"Chasu", 1},      {"Dack", 1},    {"Dezik", 1},   {"Egg", 1},
    {"Gamburger", 1},    {"Gubka", 1},      {"Marker", 1},  {"Mishka", 1},  {"Nauwniki", 1},
    {"Ognetuchutel", 1}, {"Sachok", 0.68f}, {"Samolet", 1}, {"Spichki", 1}, {"Tort", 1},
    {"Udochka", 0.55f},  {"Wetka", 1},      {"Zont", 0.6f},
};

// The sprite name serves as an item's identity throughout this controller. An empty reference or
// an object without a renderer gives an empty string.
std::string SpriteNameOf(const engine::Ref<engine::GameObject>& object) {
    if (object) {
        if (const auto* sprite = object->getComponent<engine::SpriteRenderer>()) {
            return sprite->sprite();
        }
    }
    return {};
}

}  // namespace

// --- set-up

void GatheringThingsController::onCreated() {
    // Shuffle in place: each place takes a random one of the items not placed yet.
    const int count = static_cast<int>(AllItems.size());
    for (int i = 0; i < count; ++i) {
        // The upper bound has to be exclusive, because j indexes AllItems. Drawing j equal to i
        // leaves the item in its place.
        const int j = scene().random().range(i, count);
        std::swap(AllItems[static_cast<std::size_t>(i)], AllItems[static_cast<std::size_t>(j)]);
    }
    // Stops at the end of AllItems, so a short list gives short or empty slices: 7 items would be
    // dealt as 3, 3 and 1.
    auto slice = [this](std::size_t from) {
        std::vector<engine::Ref<engine::GameObject>> list;
        for (std::size_t i = from; i < from + kItemsPerMember && i < AllItems.size(); ++i) {
            list.push_back(AllItems[i]);
        }
        return list;
    };
    ItemsForFindFather = slice(0);
    ItemsForFindMother = slice(kItemsPerMember);
    ItemsForFindSon = slice(2 * kItemsPerMember);

    currentCharacter = CharacterType::Father;
    currentItemIndex = 0;
    if (Bag) {
        bagController = Bag->getComponent<backpack::BagController>();
        bagSprite = Bag->getComponent<engine::SpriteRenderer>();
        BagStartPosition = Bag->transform().position();
    }
    // The first target is set here; later ones come from TheThingCameUpAction and ChangeCharacter.
    if (bagController && !ItemsForFindFather.empty()) {
        bagController->SetTargetItem(ItemsForFindFather.front());
    }

    curIndexFamily = 0;
    CurrentIdleCharacter.reset();
    if (Character && Character->childCount() > 0) {
        CurrentMoveingSideCharacter = Character->child(0).gameObject();
    }

    Subscribe();

    for (const IconScale& row : kIconScales) {
        SpriteSizeTargetItem[row.sprite] = {row.scale, row.scale, row.scale};
    }
    // Main may be absent from the scene, so the code that uses MainController tests it first.
    if (engine::GameObject* main = scene().find("Main")) {
        MainController = main->getComponent<camp::MainController>();
    }
    sound_.SetSource(gameObject().getComponent<engine::AudioSource>());
}

void GatheringThingsController::onShown() {
    if (Particle) {
        Particle->stop();
    }
    // Cleared before the walk-in starts, since MoveCharacterLeft gives up if it finds the flag set
    // after its first wait.
    isBtnClickedBack = false;
    engine::setActive(Character, true);
    StartCharacterRoutine(MoveCharacterLeft());
}

void GatheringThingsController::onStart() {
    // Borders go first: in the template the bag and Character are their children, so the start
    // positions read below are right only once the borders are in place. The bag position from
    // onCreated is overwritten for the same reason.
    PlaceBorders(scene(), LeftBorder, RightBorder);

    CharacterSize = 0.6f;
    if (Bag) {
        BagStartPosition = Bag->transform().position();
    }
    if (Character) {
        // MoveCharacterRight walks back to this x.
        StartCharacterPostion = Character->position();
    }

    if (cloud) {
        cloudSprite = cloud->getComponent<engine::SpriteRenderer>();
        // Has to come before ShowOnIcon below, which does nothing while targetController is empty.
        if (engine::Transform* icon = cloud->transform().find("Item")) {
            item = icon->gameObject();
            itemSprite = icon->gameObject().getComponent<engine::SpriteRenderer>();
            targetController = icon->gameObject().getComponent<backpack::TargetController>();
        }
    }
    const auto& items = ItemsFor(currentCharacter);
    if (currentItemIndex < static_cast<int>(items.size())) {
        TargetSprite = SpriteNameOf(items[static_cast<std::size_t>(currentItemIndex)]);
        ShowOnIcon(TargetSprite);
    }
}

// The view's handlers leave the blackboard with the view, so none of a dead view stays there.
void GatheringThingsController::onHidden() {
    Unsubscribe();
}

void GatheringThingsController::onDestroyed() {
    Unsubscribe();
}

void GatheringThingsController::Subscribe() {
    // The flag keeps the handlers from being added twice and lets onHidden and onDestroyed both
    // call Unsubscribe.
    if (!subscribed_) {
        GameCore::TheThingCameUpEvent.add<&GatheringThingsController::TheThingCameUpAction>(this);
        GameCore::ItemTapped.add<&GatheringThingsController::ItemTapped>(this);
        subscribed_ = true;
    }
}

void GatheringThingsController::Unsubscribe() {
    if (subscribed_) {
        GameCore::TheThingCameUpEvent.remove<&GatheringThingsController::TheThingCameUpAction>(this);
        GameCore::ItemTapped.remove<&GatheringThingsController::ItemTapped>(this);
        subscribed_ = false;
    }
}

std::span<const engine::MessageHandler> GatheringThingsController::messages() const {
    // Static, so the returned span stays valid after the call. The strings are the names senders
    // use; renaming a method here does not rename its message.
    static constexpr engine::MessageHandler kTable[] = {
        engine::handler<&GatheringThingsController::StartMovingItems>("StartMovingItems"),
        engine::handler<&GatheringThingsController::ItemStartMoving>("ItemStartMoving"),
        engine::handler<&GatheringThingsController::ClickBtnBackToMainMenuOfGatheringThingsViewAction>(
            "ClickBtnBackToMainMenuOfGatheringThingsViewAction"),
    };
    return kTable;
}

const std::vector<engine::Ref<engine::GameObject>>& GatheringThingsController::ItemsFor(
    CharacterType member) const {
    switch (member) {
        case CharacterType::Father:
            return ItemsForFindFather;
        case CharacterType::Mother:
            return ItemsForFindMother;
        case CharacterType::Son:
            return ItemsForFindSon;
    }
    // Reached only by a value outside the enum; the father's list keeps the returned reference
    // valid.
    return ItemsForFindFather;
}

// --- the items and the bag

void GatheringThingsController::StartMovingItems(engine::Ref<engine::GameObject> pressed) {
    PlaySound("TakeAnObject");
    // The sound answers every press, but only the wanted sprite goes further. GameCore::IsScaling
    // is not the member isScaling, which ItemTapped sets and the hint loop reads.
    if (pressed && SpriteNameOf(pressed) == TargetSprite) {
        GameCore::IsScaling = true;
        // An item caught in mid-pulse is held at its base size.
        pressed->transform().setLocalScale(engine::Vector3::one());
    }
}

void GatheringThingsController::ItemStartMoving() {
    if (Bag) {
        const engine::Vector3 bag = Bag->transform().position();
        // A bag at (-1, -0.6) puts the burst at (-0.9, -0.2), a little above its middle.
        ShowParticleSystem({bag.x + 0.1f, bag.y + 0.4f});
    }
}

void GatheringThingsController::ShowParticleSystem(engine::Vector2 position) {
    if (MainController) {
        sound_.PlayOnce(MainController->GetRandomMagicAudioClip());
    }
    if (Particle) {
        engine::Transform& burst = Particle->transform();
        // Keeps the burst's own z, so its depth does not change with the point it is sent to.
        burst.setPosition({position.x, position.y, burst.position().z});
        Particle->play();
    }
}

void GatheringThingsController::ItemTapped(const std::string& name) {
    // Compares with the sprite now on the icon, not with TargetSprite, which moves on earlier
    // during a change of icon.
    if (itemSprite && name == itemSprite->sprite()) {
        isScaling = true;
    }
}

void GatheringThingsController::ItemMouseUpFaled() {
    PlaySound("ReturnSound");
}

void GatheringThingsController::PlaySoundRaturnItem() {
    PlaySound("ReturnSound");
}

void GatheringThingsController::TheThingCameUpAction() {
    // With three items the first two drops make the index 1 and 2 and change the icon; the third
    // makes it 3, past the end, and the member changes. ChangeCharacter sets it back to 0.
    ++currentItemIndex;
    const auto& items = ItemsFor(currentCharacter);
    if (currentItemIndex < static_cast<int>(items.size())) {
        const engine::Ref<engine::GameObject>& next = items[static_cast<std::size_t>(currentItemIndex)];
        cloudRoutine_.restart(ShowCloudAnimation(SpriteNameOf(next)));
        if (bagController) {
            // The bag gets the new target at once, without waiting for the cloud to change.
            bagController->SetTargetItem(next);
        }
        return;
    }
    switch (currentCharacter) {
        case CharacterType::Father:
            ChangeCharacter(CharacterType::Mother);
            break;
        case CharacterType::Mother:
            ChangeCharacter(CharacterType::Son);
            break;
        case CharacterType::Son:
            startRoutine(DelayForFinish());
            break;
    }
}

// --- the members

engine::Routine GatheringThingsController::MoveCharacterLeft() {
    isCanMovingCharacter = true;
    co_await engine::seconds(1);
    if (!isCanMovingCharacter || isBtnClickedBack) {
        co_return;
    }

    // Uses curIndexFamily rather than currentCharacter, because it names the figure that is on
    // screen.
    const auto member = static_cast<std::size_t>(curIndexFamily);
    PlaySoundLoop(kStepsClips[member], kWalkInStepsSeconds[member]);
    const engine::Vector3 start = Character->position();
    Character->setPosition({start.x, start.y, -7});

    while (isCanMovingCharacter) {
        const engine::Vector3 at = Character->position();
        // The stop lies 0.6 / 1.6 = 0.375 left of the right border: with the border at x 1.5 he
        // halts at 1.125. The loop ends on equality, so it counts on moveTowards landing on the
        // target and not passing it.
        const engine::Vector3 target{RightBorder->position().x - CharacterSize / 1.6f, at.y, -7};
        if (at == target) {
            break;
        }
        Character->setPosition(engine::moveTowards(at, target, scene().deltaTime() / 1.3f));
        co_await engine::nextFrame();
    }
    if (!isCanMovingCharacter || isBtnClickedBack) {
        co_return;
    }

    // Arrival order: the cloud with its icon and hint, then the bag, then the side figure gives
    // way to the idle one. The bag's own slide begins a second later.
    ShowCloud();
    engine::setActive(Bag, true);
    engine::setActive(CurrentMoveingSideCharacter, false);
    ShowIdleFigure();
    bagRoutine_.restart(MoveBagOut());
}

void GatheringThingsController::ShowIdleFigure() {
    const engine::Template& idle = Family[static_cast<std::size_t>(curIndexFamily)];
    // MoveCharacterRight hides the idle figure without destroying it, so one may still hang under
    // Character. Looking it up by its clone name avoids a second copy.
    if (engine::Transform* existing = Character->find(idle.name() + "(Clone)")) {
        CurrentIdleCharacter = existing->gameObject();
        engine::setActive(CurrentIdleCharacter, true);
    } else {
        CurrentIdleCharacter = scene().instantiate(idle, Character.get());
    }
}

engine::Routine GatheringThingsController::MoveCharacterRight() {
    isCanMovingCharacter = true;
    engine::setActive(CurrentIdleCharacter, false);
    engine::setActive(CurrentMoveingSideCharacter, true);
    if (CurrentMoveingSideCharacter) {
        CurrentMoveingSideCharacter->transform().setLocalScale(engine::Vector3::one());
    }
    while (true) {
        const engine::Vector3 at = Character->position();
        // The step is measured along x and z together. From the template's stop, 0.535 in x and 2
        // in z give a path of about 2.07, so roughly two seconds at 1 unit per second.
        const engine::Vector3 target{StartCharacterPostion.x, at.y, -5};
        if (at == target) {
            break;
        }
        Character->setPosition(engine::moveTowards(at, target, scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

void GatheringThingsController::ChangeCharacter(CharacterType next) {
    // A member whose items were all packed before he arrived stops where he is and leaves:
    // his walk-in would otherwise pull against the walk-off for ever.
    if (!isBtnClickedBack) {
        // Skipped after the back button, when the slot holds MoveCharacterRight and that walk
        // should go on.
        StopCharacterRoutine();
    }
    StartFade(itemSprite, 0);
    engine::setActive(item, false);
    StartFade(cloudSprite, 0);

    // From here presses and drops count for the next member, although the leaving one is still on
    // screen. The old hint falls silent too, as its name no longer equals TargetSprite.
    currentCharacter = next;
    currentItemIndex = 0;
    const auto& items = ItemsFor(next);
    if (!items.empty()) {
        TargetSprite = SpriteNameOf(items.front());
        ShowOnIcon(TargetSprite);
        if (bagController) {
            bagController->SetTargetItem(items.front());
        }
    }
    // Started outside characterRoutine_, because it ends by calling StartCharacterRoutine, which
    // would stop it if it held that slot.
    startRoutine(MoveToNextCharacter(next));
}

engine::Routine GatheringThingsController::MoveToNextCharacter(CharacterType next) {
    co_await engine::seconds(1);
    bagRoutine_.restart(MoveBagBack());

    engine::setActive(CurrentIdleCharacter, false);
    engine::setActive(CurrentMoveingSideCharacter, true);
    if (CurrentMoveingSideCharacter) {
        CurrentMoveingSideCharacter->transform().setLocalScale(engine::Vector3::one());
    }
    PlaySoundLoop(kStepsClips[static_cast<std::size_t>(curIndexFamily)], kWalkOffStepsSeconds);

    while (true) {
        const engine::Vector3 at = Character->position();
        // Keeps y and z, so the walk is purely sideways, at 1.5 units per second.
        const engine::Vector3 target{kWalkOffX, at.y, at.z};
        if (at == target) {
            break;
        }
        Character->setPosition(engine::moveTowards(at, target, 1.5f * scene().deltaTime()));
        co_await engine::nextFrame();
    }

    // The next member stands where the leaving one stood; a member who never arrived has no
    // idle figure, and then his side figure tells the height.
    float figureY = Character->position().y;
    if (CurrentIdleCharacter) {
        figureY = CurrentIdleCharacter->transform().position().y;
    } else if (CurrentMoveingSideCharacter) {
        figureY = CurrentMoveingSideCharacter->transform().position().y;
    }
    // The height has been read above, so the old figures can go now. The reset matters to the next
    // change: a member who never arrives must be seen to have no idle figure.
    scene().destroy(CurrentIdleCharacter);
    scene().destroy(CurrentMoveingSideCharacter);
    CurrentIdleCharacter.reset();

    const auto nextIndex = static_cast<std::size_t>(next);
    const engine::Vector3 at = Character->position();
    engine::GameObject& side =
        scene().instantiate(FamilySide[nextIndex], {at.x, figureY, at.z}, Character.get());
    // Side figures look right; the mirrored x turns this one to the left for his walk-in.
    side.transform().setLocalScale({-1, 1, 1});
    CurrentMoveingSideCharacter = side;
    // Must precede MoveCharacterLeft, which picks the step clip and the idle figure by this index.
    curIndexFamily = static_cast<int>(nextIndex);

    StartCharacterRoutine(MoveCharacterLeft());
}

// --- the bag

engine::Routine GatheringThingsController::MoveBagOut() {
    co_await engine::seconds(1);
    PlaySound("RodeBackpack");
    if (isBtnClickedBack) {
        co_return;
    }
    engine::Transform& bag = Bag->transform();
    const engine::Vector3 start = bag.position();
    // Without a sprite the width is 0 and the bag stays put. A bag 0.5 wide at x -2 slides to
    // -1.5, a quarter of a second at 2 units per second.
    const float width = bagSprite ? bagSprite->bounds().size.x : 0.0f;
    const engine::Vector3 target{start.x + width, start.y, start.z};
    while (bag.position() != target) {
        bag.setPosition(engine::moveTowards(bag.position(), target, 2 * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

engine::Routine GatheringThingsController::MoveBagBack() {
    PlaySound("BackpackPanelForItems");
    engine::Transform& bag = Bag->transform();
    // Shares its slot with MoveBagOut, so a slide out that is waiting or under way ends before
    // this one moves the bag.
    while (bag.position() != BagStartPosition) {
        bag.setPosition(engine::moveTowards(bag.position(), BagStartPosition, 2 * scene().deltaTime()));
        co_await engine::nextFrame();
    }
}

// --- the cloud and the hint

void GatheringThingsController::ShowCloud() {
    engine::setActive(item, true);
    // This fade stops a change of icon that may not have shown its new sprite yet.
    StartFade(cloudSprite, 1);
    // Comes before SetIconScale, which is given the name read back from the icon.
    ShowOnIcon(TargetSprite);
    StartHint(TargetSprite);
    if (itemSprite) {
        SetIconScale(itemSprite->sprite());
    }
    iconRoutine_.restart(BlendIconIn());
}

engine::Routine GatheringThingsController::BlendIconIn() {
    while (itemSprite) {
        const engine::Color now = itemSprite->color();
        const engine::Color opaque = now.withAlpha(1);
        if (now == opaque) {
            break;
        }
        // Closes 9% of the remaining gap per frame: alpha goes 0, 0.09, 0.172 and so on. The pace
        // follows the frame rate, not the clock.
        itemSprite->setColor(engine::lerp(now, opaque, 0.09f));
        co_await engine::nextFrame();
    }
}

engine::Routine GatheringThingsController::HintTargetItem(std::string name) {
    // A new hint starts with the press forgotten, so a tap on the previous item does not silence
    // this one.
    isScaling = false;
    while (!isScaling) {
        co_await engine::seconds(7);
        if (isScaling) {
            break;
        }
        engine::Ref<engine::Transform> wanted;
        for (const engine::Ref<engine::GameObject>& candidate : AllItems) {
            const std::string sprite = SpriteNameOf(candidate);
            // Both tests are needed: the name is the one this hint was started for, while
            // TargetSprite may have moved on since. With no match the loop waits another seven
            // seconds.
            if (sprite == name && sprite == TargetSprite) {
                wanted = candidate->transform();
                break;
            }
        }
        if (!wanted) {
            continue;
        }
        PlaySound("SoundPrompts");

        // Grow to 1.3 and back to 1 in x and y, a step per frame; a press ends it at once.
        while (wanted && wanted->localScale().x < 1.3f && !isScaling) {
            const engine::Vector3 s = wanted->localScale();
            wanted->setLocalScale({s.x + 0.01f, s.y + 0.01f, s.z});
            co_await engine::nextFrame();
        }
        while (wanted && wanted->localScale().x > 1.0f && !isScaling) {
            const engine::Vector3 s = wanted->localScale();
            wanted->setLocalScale({s.x - 0.01f, s.y - 0.01f, s.z});
            co_await engine::nextFrame();
        }
    }
}

engine::Routine GatheringThingsController::ShowCloudAnimation(std::string sprite) {
    // Set before the fade, so a press on the new item counts while the cloud still changes.
    TargetSprite = sprite;
    StartFade(itemSprite, 0);

    float t = 0.1f;
    // The cloud is faded in place here, not through StartFade: that would restart cloudRoutine_,
    // the slot this routine runs in, and stop it halfway.
    const engine::Color hidden = cloudSprite->color().withAlpha(0);
    while (cloudSprite->color() != hidden) {
        cloudSprite->setColor(engine::lerp(cloudSprite->color(), hidden, t));
        t += 0.001f;
        co_await engine::nextFrame();
    }

    if (!isBtnClickedBack) {
        // The scale and sprite change while the cloud is fully hidden, so the swap is not seen.
        // After the back button the old icon stays.
        SetIconScale(sprite);
        ShowOnIcon(sprite);
        StartFade(itemSprite, 1);
    }

    const engine::Color shown = cloudSprite->color().withAlpha(1);
    while (cloudSprite->color() != shown) {
        // t carries on from the fade-out instead of starting again at 0.1, so the cloud comes back
        // faster than it went.
        cloudSprite->setColor(engine::lerp(cloudSprite->color(), shown, t));
        t += 0.01f;
        co_await engine::nextFrame();
    }

    hintRoutine_.stop();
    // The view may have been switched off during the fades; then no new hint is started.
    if (gameObject().activeInHierarchy()) {
        StartHint(TargetSprite);
    }
}

engine::Routine GatheringThingsController::Fade(engine::Ref<engine::SpriteRenderer> sprite, float alpha) {
    if (!sprite) {
        co_return;
    }
    // Only alpha changes; the rest of the colour is taken as it is when the fade begins. t grows
    // from 0.1 by 0.01 a frame and so reaches 1 after about 90 frames, which closes the remaining
    // gap.
    const engine::Color target = sprite->color().withAlpha(alpha);
    float t = 0.1f;
    while (sprite && sprite->color() != target) {
        sprite->setColor(engine::lerp(sprite->color(), target, t));
        t += 0.01f;
        co_await engine::nextFrame();
    }
}

void GatheringThingsController::SetIconScale(std::string_view sprite) {
    // A sprite missing from kIconScales leaves the icon at the scale of the one before it.
    const auto it = SpriteSizeTargetItem.find(sprite);
    if (item && it != SpriteSizeTargetItem.end()) {
        item->transform().setLocalScale(it->second);
    }
}

void GatheringThingsController::ShowOnIcon(const std::string& sprite) {
    if (targetController) {
        targetController->SetSpriteInTargetItem(sprite);
    }
}

// --- the end of the view

engine::Routine GatheringThingsController::DelayForFinish() {
    engine::setActive(item, false);
    engine::setActive(cloud, false);
    co_await engine::seconds(1);
    // Takes the cloud's slot, so a change of icon still running there is stopped.
    StartFade(cloudSprite, 0);
    // The back button has the last word: once it has acted the view only goes back.
    if (!isBtnClickedBack && MainController) {
        MainController->NextViewInstantiate(gameObject(), ViewsType::WePutInTheCar);
    }
}

void GatheringThingsController::ClickBtnBackToMainMenuOfGatheringThingsViewAction() {
    PlaySound("BtnBack");
    // Raised before the routines below start, so that waiting ones such as MoveToNextCharacter's
    // successor walk-in, MoveBagOut and DelayForFinish find it set when they resume.
    isBtnClickedBack = true;
    StartCharacterRoutine(MoveCharacterRight());
    bagRoutine_.restart(MoveBagBack());
    StartFade(itemSprite, 0);
    StartFade(cloudSprite, 0);
    engine::setActive(cloud, false);
    if (MainController) {
        MainController->Back(gameObject());
    }
}

// --- one routine at a time

void GatheringThingsController::StartCharacterRoutine(engine::Routine routine) {
    // The stop clears isCanMovingCharacter and the walk sets it again in its first line, so the
    // walk's body has to begin after this call, not when the routine object is made.
    StopCharacterRoutine();
    characterRoutine_.restart(std::move(routine));
}

void GatheringThingsController::StopCharacterRoutine() {
    characterRoutine_.stop();
    isCanMovingCharacter = false;
}

void GatheringThingsController::StartHint(std::string name) {
    hintRoutine_.restart(HintTargetItem(std::move(name)));
}

// Picks the slot by sprite: the cloud's fades replace ShowCloudAnimation, while fades of the icon
// replace BlendIconIn. The two sprites can therefore fade side by side.
void GatheringThingsController::StartFade(const engine::Ref<engine::SpriteRenderer>& sprite, float alpha) {
    (sprite == cloudSprite ? cloudRoutine_ : iconRoutine_).restart(Fade(sprite, alpha));
}

}  // namespace camp
