// Laying the picnic table: what the panel's slots offer in each phase, what the controller
// does when an item reaches the table, and the drag hint.
//
// Phases, in order: a tablecloth (one of three), three plates, three glasses, three bottles,
// three cake dishes. Each ends when its last item is on the table; the panel then slides out,
// and at the end of the slide-out ShowNewEvent loads the phase named in currentEventName and
// slides the panel back in. After the dishes the bubbles open and the panel stays out.

#include <algorithm>
#include <array>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Picnic/PicnicController.h"
#include "game/Controllers/Picnic/PicnicItemController.h"

namespace camp {

namespace {

using engine::Ref;
using engine::Vector3;

constexpr std::string_view kSetInPlacePlate = "SetInPlacePlate";
constexpr std::string_view kSetInPlaceWineglass = "SetInPlaceWineglass";
constexpr std::string_view kSetInPlaceWater = "SetInPlaceWater";
constexpr std::string_view kSetInPlaceCake = "SetInPlaceCake";
constexpr std::string_view kShowFirstCharacterSpeek = "ShowFirstCharacterSpeek";

// The cake phase, by column: the member's cakes (indices into the shuffled Cakes, in the
// order the member asks for them), the dish that carries them (slot k, table dish k + 1),
// that dish's target and its height on the panel. Over the three columns cake 4 occurs once
// and cakes 1, 2, 3 and 5 twice: the nine cakes on the table are the nine the family wants.
struct CakeColumn {
    std::array<std::size_t, 3> cakes;
    Vector3 target;
    float startY;
};
constexpr CakeColumn kCakeColumns[] = {
    {{5, 1, 2}, {-0.27f, -0.149f, -4}, 0.6f},  // the father's, on PlaceForDish1
    {{3, 4, 1}, {-0.03f, -0.576f, -4}, 0.1f},  // the mother's, on PlaceForDish2
    {{5, 3, 2}, {0.496f, -0.19f, -4}, -0.4f},  // the son's, on PlaceForDish3
};

// A table dish takes the placed dish whose plate rests this near, in x and y.
constexpr float kDishReach = 0.05f;

// The ghost of the drag hint: its depth, its blink step and top alpha.
constexpr float kHintZ = -4;
constexpr float kHintAlphaStep = 0.008f;
constexpr float kHintAlphaTop = 0.5f;
constexpr double kHintStepWait = 0.001;
constexpr double kHintHideDelay = 0.3;

float DistanceXY(Vector3 a, Vector3 b) {
    return engine::Vector2::distance(a.xy(), b.xy());
}

}  // namespace

namespace picnic {

// A plate, glass or bottle phase: what each slot offers, where it goes, and what follows.
struct LayingPhase {
    PlateType type;
    std::array<std::string_view, 3> sprites;  // also the scale keys
    std::array<Ref<engine::GameObject> PicnicController::*, 3> tableObjects;
    std::string_view next;
};

}  // namespace picnic

namespace {

const picnic::LayingPhase kPlates{
    PlateType::Plate,
    {"Dishes_0", "Dishes_1", "Dishes_0"},
    {&PicnicController::Plate1, &PicnicController::Plate2, &PicnicController::Plate3},
    kSetInPlaceWineglass,
};
const picnic::LayingPhase kWineglasses{
    PlateType::Wineglass,
    {"Glass_0_Triger", "Glass_1_Triger", "Glass_2_Triger"},
    {&PicnicController::Wineglass1, &PicnicController::Wineglass2, &PicnicController::Wineglass3},
    kSetInPlaceWater,
};
const picnic::LayingPhase kWaters{
    PlateType::Water,
    {"Water_0", "Water_1", "Water_2"},
    {&PicnicController::Water1, &PicnicController::Water2, &PicnicController::Water3},
    kSetInPlaceCake,
};

}  // namespace

std::array<PicnicItemController*, 3> PicnicController::Slots() const {
    return {PanelForItemsPlace0.get(), PanelForItemsPlace1.get(), PanelForItemsPlace2.get()};
}

std::string PicnicController::ItemSprite(std::string_view name) const {
    for (const std::string& sprite : ItemSprites) {
        if (!sprite.empty() && sprite == name) {
            return sprite;
        }
    }
    return {};
}

Vector3 PicnicController::SpriteScale(std::string_view key) const {
    const auto it = SpriteScales.find(key);
    return it != SpriteScales.end() ? it->second : Vector3::one();
}

// --- loading a phase

void PicnicController::ShowNewEvent() {
    if (currentEventName == kSetInPlacePlate) {
        LoadPhase(kPlates);
    } else if (currentEventName == kSetInPlaceWineglass) {
        LoadPhase(kWineglasses);
    } else if (currentEventName == kSetInPlaceWater) {
        LoadPhase(kWaters);
    } else if (currentEventName == kSetInPlaceCake) {
        LoadCakes();
    } else if (currentEventName == kShowFirstCharacterSpeek) {
        engine::setActive(Speek, true);
        engine::setActive(Speek2, true);
        engine::setActive(Speek3, true);
        SetSpeekItem();
    }
}

void PicnicController::LoadPhase(const picnic::LayingPhase& phase) {
    const auto slots = Slots();
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const Ref<engine::GameObject>& target = this->*phase.tableObjects[k];
        if (slots[k] == nullptr || !target) {
            continue;
        }
        slots[k]->SetTargetItem(phase.type, ItemSprite(phase.sprites[k]), target->transform().position(),
                                SpriteScale(phase.sprites[k]), slots[k]->transform().position());
    }
    startRoutine(ShowPanelForItems());
}

void PicnicController::LoadCakes() {
    const auto listOf = [this](const std::array<std::size_t, 3>& cakes) {
        picnic::TargetItemsForCharacters list;
        for (std::size_t c : cakes) {
            list.Cakes.push_back(picnic::Cake{Cakes[c].Sprite1});
        }
        return list;
    };
    ItemsForFather = listOf(kCakeColumns[kFather].cakes);
    ItemsForMother = listOf(kCakeColumns[kMother].cakes);
    ItemsForSon = listOf(kCakeColumns[kSon].cakes);

    // The dishes are made on the panel where it waits, beside the slots, and slide in with it.
    Vector3 panel;
    float width = 0;
    if (PanelForItems) {
        panel = PanelForItems->transform().position();
        if (const auto* sprite = PanelForItems->getComponent<engine::SpriteRenderer>()) {
            width = sprite->bounds().size.x;
        }
    }
    const auto slots = Slots();
    const Ref<engine::GameObject> tableDishes[] = {PlaceForDish1, PlaceForDish2, PlaceForDish3};
    for (std::size_t k = 0; k < slots.size(); ++k) {
        const CakeColumn& column = kCakeColumns[k];
        const std::array<std::string, 3> sprites{
            Cakes[column.cakes[0]].Sprite1, Cakes[column.cakes[1]].Sprite1, Cakes[column.cakes[2]].Sprite1};
        if (slots[k] != nullptr) {
            const Vector3 start{panel.x + width / 3.1f, column.startY, panel.z - 0.5f};
            slots[k]->SetTargetItem(PlateType::Cake, PlateForDish, column.target, SpriteScale("Dishes_2"),
                                    start, sprites);
        }
        // The table dish shows the same cakes, in the same order, as the dish laid on it.
        if (const Ref<engine::GameObject>& dish = tableDishes[k]) {
            const int n = std::min(dish->transform().childCount(), 3);
            for (int c = 0; c < n; ++c) {
                if (auto* cake =
                        dish->transform().child(c).gameObject().getComponent<engine::SpriteRenderer>()) {
                    cake->setSprite(sprites[static_cast<std::size_t>(c)]);
                }
            }
        }
    }
    startRoutine(ShowPanelForItems());
}

// --- the items reach the table

void PicnicController::SelectTableСloth(const std::string& tableСloth) {
    PrintTableCloth(tableСloth);
    currentEventName = kSetInPlacePlate;
    startRoutine(HidePanelForItems());
}

void PicnicController::PrintTableCloth(const std::string& tableCloth) {
    const std::string table = ItemSprite("NTable_" + tableCloth);
    if (!table.empty() && PlaceForTableСloth) {
        PlaceForTableСloth->setSprite(table);
    }
}

void PicnicController::ArrangePlates(const ArrangeModel& model) {
    ArrangeOnTable(model, kPlates);
}

void PicnicController::ArrangeWineglass(const ArrangeModel& model) {
    ArrangeOnTable(model, kWineglasses);
}

void PicnicController::ArrangeWater(const ArrangeModel& model) {
    ArrangeOnTable(model, kWaters);
}

// The slot stands on its target: the first hidden table object standing there shows, the slot
// hides. Two slots may carry the same plate; each takes the plate at its own target.
void PicnicController::ArrangeOnTable(const ArrangeModel& model, const picnic::LayingPhase& phase) {
    if (!model.Object) {
        return;
    }
    const Vector3 at = model.Object->transform().position();
    for (auto field : phase.tableObjects) {
        const Ref<engine::GameObject>& object = this->*field;
        if (object && !object->activeSelf() && object->transform().position() == at) {
            object->setActive(true);
            model.Object->setActive(false);
            break;
        }
    }
    for (auto field : phase.tableObjects) {
        if (!engine::isActive(this->*field)) {
            return;
        }
    }
    currentEventName = phase.next;
    startRoutine(HidePanelForItems());
}

void PicnicController::ArrangeDish(const ArrangeDishModel& model) {
    if (!model.Object) {
        return;
    }
    const Vector3 at = model.Object->transform().position();
    engine::Transform* parent = model.Object->transform().parent();
    const Ref<engine::GameObject> placedDish = parent != nullptr ? &parent->gameObject() : nullptr;
    for (const Ref<engine::GameObject>& dish : {PlaceForDish1, PlaceForDish2, PlaceForDish3}) {
        if (dish && !dish->activeSelf() && DistanceXY(dish->transform().position(), at) < kDishReach) {
            startRoutine(DealyForShowCake(dish, placedDish));
            return;
        }
    }
}

engine::Routine PicnicController::DealyForShowCake(Ref<engine::GameObject> tableDish,
                                                   Ref<engine::GameObject> placedDish) {
    engine::setActive(tableDish, true);
    co_await engine::seconds(0.5);
    engine::setActive(placedDish, false);
    // A dish laid within half a second of the one before finds the serving begun already:
    // the family is asked only once.
    if (currentEventName != kSetInPlaceCake) {
        co_return;
    }
    for (const Ref<engine::GameObject>& dish : {PlaceForDish1, PlaceForDish2, PlaceForDish3}) {
        if (!engine::isActive(dish)) {
            co_return;
        }
    }
    currentEventName = kShowFirstCharacterSpeek;
    startRoutine(HidePanelForItems());
}

void PicnicController::ReturnToPlaceItem() {
    PlayAudio("ReturnSound");
}

// --- the hint: a ghost of the pressed item blinks at its target

void PicnicController::ShowHint(const HintModel& model) {
    PlayAudio("TakeAnObject");
    if (Hint) {
        Hint->transform().setPosition({model.Position.x, model.Position.y, kHintZ});
        if (auto* sprite = Hint->getComponent<engine::SpriteRenderer>()) {
            sprite->setSprite(model.Sprite);
            sprite->setColor({255, 255, 255, 0});
        }
        Hint->setActive(true);
    }
    isAnimationHint = true;
    hintBlink_.restart(AnimationHint());
}

engine::Routine PicnicController::AnimationHint() {
    const Ref<engine::SpriteRenderer> ghost = Hint ? Hint->getComponent<engine::SpriteRenderer>() : nullptr;
    while (isAnimationHint && ghost) {
        while (ghost && ghost->color().a > 0) {
            ghost->setColor(ghost->color().withAlpha(ghost->color().a - kHintAlphaStep));
            co_await engine::seconds(kHintStepWait);
        }
        while (ghost && ghost->color().a < kHintAlphaTop) {
            ghost->setColor(ghost->color().withAlpha(ghost->color().a + kHintAlphaStep));
            co_await engine::seconds(kHintStepWait);
        }
        co_await engine::nextFrame();
    }
}

void PicnicController::HideHint() {
    startRoutine(HideHintLater());
}

// Never cancelled: a press within 0.3 s of a release sees its ghost go when this one ends.
engine::Routine PicnicController::HideHintLater() {
    co_await engine::seconds(kHintHideDelay);
    engine::setActive(Hint, false);
    isAnimationHint = false;
    hintBlink_.stop();
}

}  // namespace camp
