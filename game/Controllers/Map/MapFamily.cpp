// The family on the camp map: wandering on both coasts, the depth order by height on the
// screen, the step sounds per coast and the walker's detour around the picnic.

#include <algorithm>

#include "engine/core/mathf.h"
#include "engine/scene/scene.h"
#include "game/Controllers/Map/MapController.h"

namespace camp {

namespace {

// The wandering areas, in world coordinates.
constexpr engine::Vector2 kLeftCoastX{-1.46f, 2.07f};
constexpr engine::Vector2 kLeftCoastY{-0.498f, -0.168f};
constexpr engine::Vector2 kRightCoastX{7.45f, 9.996f};
constexpr engine::Vector2 kRightCoastY{-0.996f, -0.002f};

bool IsOnPandaSide(const engine::AudioSource& source) {
    return source.gameObject().name() == "Panda_Side";
}

void SetEnabled(const engine::Ref<engine::AudioSource>& source, bool enabled) {
    if (source) {
        source->setEnabled(enabled);
    }
}

}  // namespace

// --- wandering

// The left coast's wanderers (the ones who came in the bus).
engine::Routine MapController::MoveCharactersRightCoast(CharacterModel model) {
    co_await engine::seconds(3);
    if (model.Object) {
        const std::string& name = model.Object->gameObject().name();
        if (name == "Panda" || name == "Father" || name == "Mother") {
            engine::Vector3 p = model.Object->position();
            p.z = -3;
            model.Object->setPosition(p);
        }
    }
    co_await Wander(model, kLeftCoastX, kLeftCoastY, false);
}

// The right coast's wanderers.
engine::Routine MapController::MoveCharacters(CharacterModel model) {
    co_await Wander(model, kRightCoastX, kRightCoastY, true);
}

// Walk to a random point of the area, pause 2 to 5 s, again. The step is drawn anew each frame
// and takes no frame time. While isMovingCharacter is false every walk ends at once, so the
// wanderer pauses again and again in its front pose where it stands. The depth sort may change
// the root's z meanwhile; the walk is in x and y and keeps whatever z the root has.
engine::Routine MapController::Wander(CharacterModel model, engine::Vector2 xRange, engine::Vector2 yRange,
                                      bool turnsRoot) {
    engine::Random& random = scene().random();
    while (model.Object) {
        const float x = random.range(xRange.x, xRange.y);
        const float y = random.range(yRange.x, yRange.y);
        const engine::Vector2 target{x, y};
        const engine::Vector3 facing{model.Object->position().x > target.x ? -0.8f : 0.8f, 0.8f, 0.1f};
        if (turnsRoot) {
            model.Object->setLocalScale(facing);
        } else {
            for (const engine::Ref<engine::Transform>& figure : {model.Character, model.CharacterSide}) {
                if (figure) {
                    figure->setLocalScale(facing);
                }
            }
        }
        engine::setActive(model.Character, false);
        engine::setActive(model.CharacterSide, true);

        while (isMovingCharacter && model.Object && model.Object->position().xy() != target) {
            co_await engine::nextFrame();
            if (isMovingCharacter && model.Object) {
                const engine::Vector3 p = model.Object->position();
                model.Object->setPosition(
                    engine::moveTowards(p, {target.x, target.y, p.z}, random.range(0.002f, 0.015f)));
            }
        }

        engine::setActive(model.Character, true);
        engine::setActive(model.CharacterSide, false);
        co_await engine::seconds(random.range(2, 6));
    }
}

// --- depth order

// The lower a character stands on the screen, the nearer it is drawn: z from -6 in steps of
// 0.5, by world y, lowest first; equal y keep the list's order.
void MapController::ObjectCollisionAction() {
    depthOrder_.clear();
    for (const engine::Ref<engine::Transform>& character : AllCharacters) {
        if (character) {
            depthOrder_.emplace_back(character->position().y, character.get());
        }
    }
    std::stable_sort(depthOrder_.begin(), depthOrder_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    float z = -6;
    for (const auto& [y, character] : depthOrder_) {
        engine::Vector3 p = character->position();
        p.z = z;
        character->setPosition(p);
        z += 0.5f;
    }
}

// --- step sounds

void MapController::ShowSoundCharactersInLeftCoast() {
    for (const engine::Ref<engine::AudioSource>& source : CharacterSideInRightCoast) {
        SetEnabled(source, false);
    }
    for (const engine::Ref<engine::AudioSource>& source : CharacterSideInLeftCoast) {
        SetEnabled(source, true);
    }
}

void MapController::ShowSoundCharactersInRightCoast() {
    SilenceTheLeftCoastButTheWalker();
    for (const engine::Ref<engine::AudioSource>& source : CharacterSideInRightCoast) {
        SetEnabled(source, true);
    }
}

void MapController::HideAllSoundSteps() {
    SilenceTheLeftCoastButTheWalker();
    for (const engine::Ref<engine::AudioSource>& source : CharacterSideInRightCoast) {
        SetEnabled(source, false);
    }
}

// The walker's own steps ("Panda_Side") are on the left coast's list and stay as they are.
void MapController::SilenceTheLeftCoastButTheWalker() {
    for (const engine::Ref<engine::AudioSource>& source : CharacterSideInLeftCoast) {
        if (source && !IsOnPandaSide(*source)) {
            source->setEnabled(false);
        }
    }
}

// --- the detour around the picnic

void MapController::CharacterAvoid(engine::Vector3 point) {
    if (isCharacterAvoid || isCanTriggered) {
        return;
    }
    isCharacterAvoid = true;
    isCanTriggered = true;
    startRoutine(CharacterMoveToPicnicPosition(point));
}

engine::Routine MapController::CharacterMoveToPicnicPosition(engine::Vector3 point) {
    ShowSidePose();
    co_await WalkWalkerTo(point.xy(), 1, false);
    // The interrupted walk goes on toward its own target from here.
    isCharacterAvoid = false;
    co_await engine::seconds(1.5);
    isCanTriggered = false;
    if (ObjecForMovingWithOutPicnicCapsule) {
        ObjecForMovingWithOutPicnicCapsule->setEnabled(true);
    }
}

}  // namespace camp
