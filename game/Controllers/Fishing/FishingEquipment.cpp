// The fishing view's equipment: the main panel with a category icon each for ships, rods,
// hooks and buckets, the second panel that slides out of it with a category's four choices,
// each choice put on the ship at once, and the completion button once the ship has a rod, a
// hook and a bucket.

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/Controllers/Fishing/FishingController.h"
#include "game/Controllers/Fishing/FishingSteps.h"

namespace camp {

namespace {

using engine::Vector3;
using fishing::MoveToward;

// The main panel slides 0.6 in at 1.4 units a second, and out to x 2.5801 at 1.
constexpr float kPanelSlideIn = 0.6f;
constexpr float kPanelInSpeed = 1.4f;
constexpr float kPanelOutX = 2.5801f;
constexpr float kPanelOutSpeed = 1;
// The second panel comes out 0.5 left of the main panel's place, at a unit a second.
constexpr float kPanel2Out = 0.5f;
constexpr float kPanel2Speed = 1;
// The completion button slides 0.4 in and out, at a unit a second.
constexpr float kButtonSlide = 0.4f;
constexpr float kButtonSpeed = 1;

enum class Part { Ship, Rod, Hook, Bucket };
enum class From { Images, BasketImage };

// One choice: what it changes, and the hull, or the sprite (with the array it is taken from),
// it puts on the ship; a bucket also names its front's sprite, always one of Images.
struct ChoiceRow {
    std::string_view name;
    Part part;
    std::string_view sprite;
    From from = From::Images;
    std::string_view front = {};
};

// The keys are the choice icons' sprite names, odd cases included.
constexpr ChoiceRow kChoices[] = {
    {"Ship 01 icon", Part::Ship, "Ship 01"},
    {"Ship 02 icon", Part::Ship, "Ship 02"},
    {"Ship 03 Icon", Part::Ship, "Ship 03"},
    {"Ship 04 Icon", Part::Ship, "Ship 04"},
    {"Fishing rod 01 Icon", Part::Rod, "Fishing rod 01"},
    {"Fishing rod 02 Icon", Part::Rod, "Fishing rod 02"},
    {"Fishing rod 03 Icon", Part::Rod, "Fishing rod 03"},
    {"Fishing rod 04 Icon", Part::Rod, "Fishing rod 04"},
    {"Hook 01 Icon", Part::Hook, "Hook 01"},
    {"Hook 02 Icon", Part::Hook, "Hook 02"},
    {"Hook 03 Icon", Part::Hook, "Hook 03"},
    {"Hook 04 Icon", Part::Hook, "Hook 04"},
    {"Bucket 1 Icon", Part::Bucket, "Bucket 1", From::BasketImage, "Bucket 1 Top"},
    {"Bucket 2 Icon", Part::Bucket, "Bucket 2", From::Images, "Bucket 2 Top"},
    {"Bucket 3 Icon", Part::Bucket, "Bucket 3", From::Images, "Bucket 3 Top"},
    {"Bucket 4 Icon", Part::Bucket, "Bucket 4", From::Images, "Bucket 4 Top"},
};

const ChoiceRow* ChoiceNamed(std::string_view name) {
    const auto* row = std::find_if(std::begin(kChoices), std::end(kChoices),
                                   [&](const ChoiceRow& r) { return r.name == name; });
    return row == std::end(kChoices) ? nullptr : row;
}

bool IsShown(const engine::Ref<engine::SpriteRenderer>& part) {
    return part && part->gameObject().activeSelf();
}

void ShowWith(const engine::Ref<engine::SpriteRenderer>& part, const std::string& sprite) {
    if (part) {
        part->gameObject().setActive(true);
        part->setSprite(sprite);
    }
}

// A part of the old ship that shows (by its own flag: its hull is hidden by now) shows on the
// new one too, with the same sprite.
bool CarryOver(const engine::Ref<engine::SpriteRenderer>& from,
               const engine::Ref<engine::SpriteRenderer>& to) {
    if (!IsShown(from) || !to) {
        return false;
    }
    ShowWith(to, from->sprite());
    return true;
}

}  // namespace

// --- the main panel

void FishingController::ShowPanel() {
    panel_.restart(ShowPaneLForItem());
}

engine::Routine FishingController::ShowPaneLForItem() {
    PlayAudio("RodePanelForItems");
    const engine::Ref<engine::Transform> panel = Panel;
    if (!panel) {
        co_return;
    }
    const Vector3 start = panel->position();
    const Vector3 in{start.x - kPanelSlideIn, start.y, start.z};
    while (panel && MoveToward(*panel, in, kPanelInSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    if (!panel) {
        co_return;
    }
    isCanSelectedItem = true;
    PositionXPanel2Hide = panel->position().x;
    PositionXPanel2Show = panel->position().x - kPanel2Out;
}

engine::Routine FishingController::HidePaneLForItem() {
    isCanSelectedItem = false;
    const engine::Ref<engine::Transform> panel = Panel;
    if (panel) {
        const Vector3 at = panel->position();
        const Vector3 out{kPanelOutX, at.y, at.z};
        while (panel && MoveToward(*panel, out, kPanelOutSpeed * scene().deltaTime())) {
            co_await engine::nextFrame();
        }
    }
    PlayAudio("BackpackPanelForItems");
}

// --- a category tap

void FishingController::Selected(engine::Ref<engine::SpriteRenderer> renderer) {
    if (!isCanSelectedItem || !isCanShowOrHidePanel || !renderer) {
        return;
    }
    // The marked icon of the open category still names it by the sprite it had. A sprite that
    // names no category is ignored here, before any flag changes.
    const std::string named = renderer == tmpSelected ? OldSpriteSelected : renderer->sprite();
    const fishing::ItemIconAndItem* category = CategoryOf(named);
    if (category == nullptr) {
        return;
    }
    isCanShowOrHidePanel = false;
    if (tmpSelected) {
        tmpSelected->setSprite(OldSpriteSelected);
    }
    tmpSelected = renderer;
    OldSpriteSelected = renderer->sprite();
    renderer->setSprite(category->IconSelected);

    if (IsPanelShow) {
        // The second panel slides back, and out again with this category.
        isCanShowPanel = false;
        isCanHidePanel = true;
        IsShowAfterHide = true;
        startRoutine(HidePanel2Corotuine());
    } else {
        isCanHidePanel = false;
        isCanShowPanel = true;
        SetNewItemsInPanel2();
        startRoutine(ShowPaneLForItem2());
        IsPanelShow = true;
    }
}

void FishingController::SetNewItemsInPanel2() {
    const fishing::ItemIconAndItem* category = CategoryOf(OldSpriteSelected);
    if (category == nullptr) {
        return;
    }
    if (tmpSelected) {
        tmpSelected->setSprite(category->IconSelected);
    }
    for (std::size_t i = 0; i < ItemsInPanel2.size(); ++i) {
        if (ItemsInPanel2[i]) {
            ItemsInPanel2[i]->setSprite(i < category->SomeItem.size() ? category->SomeItem[i].Icon
                                                                      : std::string());
        }
    }
}

// --- the second panel

engine::Routine FishingController::ShowPaneLForItem2() {
    const engine::Ref<engine::Transform> panel = Panel2;
    if (panel) {
        const Vector3 at = panel->position();
        const Vector3 out{PositionXPanel2Show, at.y, at.z};
        while (panel && isCanShowPanel && MoveToward(*panel, out, kPanel2Speed * scene().deltaTime())) {
            co_await engine::nextFrame();
        }
    }
    isCanSelectedItem = true;
    PlayAudio("ShowAnAdditionalPanel");
    isCanShowOrHidePanel = true;
}

void FishingController::HidePanel2() {
    startRoutine(HidePanel2Corotuine());
}

engine::Routine FishingController::HidePanel2Corotuine() {
    isCanSelectedItem = false;
    PlayAudio("HideAnAdditionalPanel");
    const engine::Ref<engine::Transform> panel = Panel2;
    if (panel) {
        const Vector3 at = panel->position();
        const Vector3 back{PositionXPanel2Hide, at.y, at.z};
        while (panel && isCanHidePanel && MoveToward(*panel, back, kPanel2Speed * scene().deltaTime())) {
            co_await engine::nextFrame();
        }
    }
    isCanHidePanel = false;
    isCanShowPanel = true;
    if (IsShowAfterHide) {
        SetNewItemsInPanel2();
        IsShowAfterHide = false;
        startRoutine(ShowPaneLForItem2());
    }
    isCanShowOrHidePanel = true;
}

// --- a choice

void FishingController::SelectedItem(engine::Ref<engine::SpriteRenderer> renderer) {
    if (!isCanSelectedItem || !renderer) {
        return;
    }
    const std::string name = renderer->sprite();
    for (const fishing::ItemIconAndItem& category : ItemIconsAdnItem) {
        for (const fishing::SomeItem& item : category.SomeItem) {
            if (item.Icon == name) {
                PrintSelectedItem(name);
                return;
            }
        }
    }
}

// Each choice plays its sound first; a name or a sprite that is not there changes nothing else.
void FishingController::PrintSelectedItem(std::string_view name) {
    if (const ChoiceRow* row = ChoiceNamed(name)) {
        switch (row->part) {
            case Part::Ship:
                ChangeShip(row->sprite);
                break;
            case Part::Rod:
                PlayAudio("SoundSelectionRodsAndHooks");
                if (const std::string* sprite = SpriteIn(Images, row->sprite);
                    sprite && CurrentShip.FishingRod) {
                    ShowWith(CurrentShip.FishingRod, *sprite);
                    // The line and the hook go to the rod, the hook chosen or not.
                    SetLine(0, CurrentShip.FishingRod->transform().position());
                    if (CurrentShip.Hook) {
                        CurrentShip.Hook->transform().setPosition(RodPoint());
                    }
                }
                break;
            case Part::Hook:
                PlayAudio("SoundSelectionRodsAndHooks");
                if (const std::string* sprite = SpriteIn(Images, row->sprite)) {
                    ShowWith(CurrentShip.Hook, *sprite);
                }
                break;
            case Part::Bucket: {
                PlayAudio("SoundOfBucketSelection");
                const std::string* sprite =
                    SpriteIn(row->from == From::BasketImage ? BasketImage : Images, row->sprite);
                const std::string* front = SpriteIn(Images, row->front);
                if (sprite && front) {
                    ShowWith(CurrentShip.Bucket, *sprite);
                    // The front's object is neither shown nor hidden.
                    if (CurrentShip.ForegroundBucket) {
                        CurrentShip.ForegroundBucket->setSprite(*front);
                    }
                }
                break;
            }
        }
    }
    if (CheckSelected() && BtnComplete && !BtnComplete->gameObject().activeSelf()) {
        btnComplete_.restart(ShowBtnComplete());
    }
}

void FishingController::ChangeShip(std::string_view hullName) {
    PlayAudio("ShipSelectionSound");
    const auto next = std::find_if(Ships.begin(), Ships.end(), [&](const fishing::Ship& ship) {
        return ship.ShipItself && ship.ShipItself->gameObject().name() == hullName;
    });
    if (next == Ships.end()) {
        return;
    }
    isMovingShip = false;
    shipBob_.stop();
    const fishing::Ship old = CurrentShip;
    engine::setActive(TmpShip, false);
    next->ShipItself->gameObject().setActive(true);
    TmpShip = next->ShipItself->transform();
    CurrentShip = *next;

    CarryOver(old.FishingRod, CurrentShip.FishingRod);
    CarryOver(old.Hook, CurrentShip.Hook);
    if (CarryOver(old.Bucket, CurrentShip.Bucket) && old.ForegroundBucket && CurrentShip.ForegroundBucket) {
        CurrentShip.ForegroundBucket->setSprite(old.ForegroundBucket->sprite());
    }
    if (CurrentShip.FishingRod) {
        SetLine(0, CurrentShip.FishingRod->transform().position());
        if (CurrentShip.Hook) {
            CurrentShip.Hook->transform().setPosition(RodPoint());
        }
    }
    StartMovingShip();
}

bool FishingController::CheckSelected() const {
    return IsShown(CurrentShip.FishingRod) && IsShown(CurrentShip.Hook) && IsShown(CurrentShip.Bucket);
}

// --- the completion button

engine::Routine FishingController::ShowBtnComplete() {
    const engine::Ref<engine::Transform> button = BtnComplete;
    if (!button) {
        co_return;
    }
    button->gameObject().setActive(true);
    const Vector3 at = button->position();
    const Vector3 in{at.x - kButtonSlide, at.y, at.z};
    while (button && MoveToward(*button, in, kButtonSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
}

engine::Routine FishingController::HideBtnComplete() {
    const engine::Ref<engine::Transform> button = BtnComplete;
    if (!button) {
        co_return;
    }
    const Vector3 at = button->position();
    const Vector3 out{at.x + kButtonSlide, at.y, at.z};
    while (button && MoveToward(*button, out, kButtonSpeed * scene().deltaTime())) {
        co_await engine::nextFrame();
    }
    engine::setActive(button, false);
}

// --- lookups

const fishing::ItemIconAndItem* FishingController::CategoryOf(std::string_view icon) const {
    const auto it = std::find_if(ItemIconsAdnItem.begin(), ItemIconsAdnItem.end(),
                                 [&](const fishing::ItemIconAndItem& c) { return c.Icon == icon; });
    return it == ItemIconsAdnItem.end() ? nullptr : &*it;
}

const std::string* FishingController::SpriteIn(const std::vector<std::string>& sprites,
                                               std::string_view name) const {
    const auto it = std::find(sprites.begin(), sprites.end(), name);
    return it == sprites.end() ? nullptr : &*it;
}

}  // namespace camp
