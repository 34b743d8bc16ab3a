#pragma once
// The bus boarding view on the whole game, opened from the menu, with helpers to reach its
// phases and to read what it played.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/render/animator.h"
#include "game/Controllers/WePutInTheCar/WePutInTheCarConrtoller.h"
#include "support/GameTest.h"

namespace camp::testing {

class BusViewTest : public GameTest {
protected:
    static constexpr std::string_view kView = "Main/WePutInTheCar(Clone)";

    // Asks the shell for the view, as the backpack does, and runs until it is made.
    WePutInTheCarConrtoller& OpenView() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::WePutInTheCar);
        driver.runUntil([&] { return find(kView) != nullptr; });
        madeAt = scene().frame();
        return view();
    }
    WePutInTheCarConrtoller& view() { return *get(kView).getComponent<WePutInTheCarConrtoller>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    engine::Vector3 position(std::string_view path) { return inView(path).transform().position(); }
    bool IsIdle(std::string_view path) {
        return inView(path).getComponent<engine::Animator>()->getBool("IsIdle");
    }

    // Runs until the arrow stands on the son (and the shell's tap blocker is long gone).
    void RunUntilArrow() {
        ASSERT_GE(driver.runUntil([&] { return view().isFamalyInOutHouse; }, 60), 0);
        ASSERT_FALSE(shell().BackgroundBlackBoxCollider->isEnabled());
    }

    // Taps a family member and runs until it sits in the bus.
    void Board(std::string_view member, bool WePutInTheCarConrtoller::*seated) {
        ASSERT_TRUE(driver.tap(member)) << member;
        ASSERT_GE(driver.runUntil([&] { return view().*seated; }, 20), 0) << member;
    }
    void BoardSonAndMother() {
        RunUntilArrow();
        Board("Panda", &WePutInTheCarConrtoller::isSonInBus);
        Board("Mother", &WePutInTheCarConrtoller::isMatherrInBus);
    }
    // Until the father has reached his seat and the drive-off has begun.
    void BoardEveryone() {
        BoardSonAndMother();
        ASSERT_TRUE(driver.tap("Father"));
        ASSERT_GE(driver.runUntil([&] { return IsSeated("FatherSide"); }, 20), 0);
    }
    bool IsSeated(std::string_view side) {
        engine::GameObject* figure = find(std::string(kView) + "/Bus/Body/" + std::string(side));
        return figure != nullptr;
    }

    // The frame of the first start of that clip on the view's source at or after `since`
    // (an index into the sound log), or -1.
    std::int64_t StartOf(std::string_view clip, std::size_t since = 0) const {
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].clip == clip &&
                log[i].object == kView) {
                return log[i].frame;
            }
        }
        return -1;
    }
    // Clips the view started at or after `since`.
    std::vector<std::string> ViewClips(std::size_t since = 0) const {
        std::vector<std::string> out;
        const auto& log = driver.sounds();
        for (std::size_t i = since; i < log.size(); ++i) {
            if (log[i].kind == engine::SoundEvent::Kind::Start && log[i].object == kView) {
                out.push_back(log[i].clip);
            }
        }
        return out;
    }

    std::int64_t madeAt = 0;  // the frame the view was made in
};

}  // namespace camp::testing
