#pragma once
// The camp map on the whole game: helpers to reach it, to let the bus arrive and to look at
// its parts.

#include <string>

#include "engine/render/camera.h"
#include "engine/storage/settings.h"
#include "game/Controllers/Map/MapController.h"
#include "game/Core/ViewsType.h"
#include "support/GameTest.h"

namespace camp::testing {

class MapTest : public GameTest {
protected:
    using GameTest::GameTest;

    static constexpr const char* kMap = "Main/Map(Clone)";
    // Points of the left coast's ground either side of where the walker steps out of the bus
    // (about x -0.41), clear of the picnic; a walk there ends 0.2 lower.
    static constexpr engine::Vector2 kGroundLeft{-1.2f, -0.5f};
    static constexpr engine::Vector2 kGroundRight{1.0f, -0.2f};
    static engine::Vector2 WalkTargetOf(engine::Vector2 tap) { return {tap.x, tap.y - 0.2f}; }

    // The switch a finished road trip makes: the map appears at (8.93, 0, 0) and gets the
    // host's camera follow at once.
    void EnterMapBySwitch() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::Map);
        ASSERT_GE(driver.runUntil([&] { return find(kMap) != nullptr; }), 0);
    }
    // The continue button's switch: the map stands where its template puts it and starts its
    // camera follow itself, once the bus has left.
    void EnterMapByContinue() {
        scene().settings().setInt("IsEnableMapView", 1);
        shell().ClickBtnContinue();
        ASSERT_GE(driver.runUntil([&] { return find(kMap) != nullptr; }), 0);
    }
    // Until the fade sprite stops catching taps.
    void WaitForTaps() {
        ASSERT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }), 0);
    }
    void FinishArrival() {
        ASSERT_GE(driver.runUntil([&] { return map().hasArrivalFinished(); }, 40), 0);
    }
    // The map, its bus gone, the fade finished: ready for the child.
    void EnterArrivedMap() {
        EnterMapBySwitch();
        FinishArrival();
        ASSERT_GE(driver.runUntil([&] { return fadeAlpha() < 1e-4f; }), 0);
    }

    MapController& map() { return *get(kMap).getComponent<MapController>(); }
    engine::Transform& walker() { return *map().MainCharacter; }
    engine::GameObject& front() { return map().Character->gameObject(); }
    engine::GameObject& side() { return map().CharacterSide->gameObject(); }
    engine::Transform& camera() { return scene().mainCamera()->transform(); }
    engine::GameObject& part(const std::string& path) { return get(std::string(kMap) + "/" + path); }
    engine::Vector3 at(const std::string& path) { return part(path).transform().position(); }

    // A tap on the ground at a world point; the press has reached the map when this returns.
    void tapGround(engine::Vector2 world) {
        driver.tap(world);
        driver.frames(1);
    }
    // A tap on a named part of the map.
    void tapPart(const std::string& path) {
        ASSERT_TRUE(driver.tap(std::string(kMap) + "/" + path));
        driver.frames(1);
    }
    // Runs until the walker's root stands at the point (x and y), at most `seconds`.
    int walkUntilAt(engine::Vector2 point, double seconds = 30) {
        return driver.runUntil([&] { return walker().position().xy() == point; }, seconds);
    }
};

}  // namespace camp::testing
