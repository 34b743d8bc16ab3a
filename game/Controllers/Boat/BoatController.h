#pragma once
// The boat race. The boat keeps its x on the screen while the lake (Map, with the whole course
// on it) scrolls left under it; a swipe over the water moves the boat one lane up or down. On
// its way, in the order the template lays the course: a hint line where the lake waits for the
// first swipe, a start line with a countdown, rows of coins, rockets and magnets (laid out when
// the view starts), rocks and bridges that stop the lake until the boat changes lane, buoy
// zones where the lane cannot change, and the finish; 2.5 s after it the view returns to the
// map. A kite built in the kite view flies behind the child on a string.
//
// There is no score, no clock and no way to lose. The boat (SomeBoatController) reports its
// contacts here; the swipe area (ControlController) asks for lane changes.
//
// The race's flow lives in BoatController.cpp; the course layout, the bonuses and the coins in
// BoatCourse.cpp.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainController;
class SomeBoatController;
namespace boat {
class CoinController;
}

class BoatController final : public engine::Behaviour {
public:
    // The lanes of the coins and bonuses, top to bottom; the boat's own differ a little.
    static constexpr std::array<float, 3> kItemLaneY{0.16f, -0.23f, -0.71f};
    static constexpr float kCoinZ = -1.3f;
    static constexpr float kBonusZ = -1.5f;
    static constexpr float kCoinSpacing = 0.4f;
    static constexpr int kFewestCoins = 4;  // a row has 4 to 6 coins
    static constexpr int kMostCoins = 6;
    // Where the first coin of a row and the bonuses go (world x before the lake moves), and how
    // far a new one keeps from every earlier one: 0.5 behind it, 2.5 ahead of it.
    static constexpr float kCourseStartX = 9.82f;
    static constexpr float kCourseEndX = 73.16f;
    static constexpr float kClearBehind = 0.5f;
    static constexpr float kClearAhead = 2.5f;
    // Draws of a free x before the object is left out: a course too full for the counts skips
    // what does not fit instead of hanging the view.
    static constexpr int kDrawsOfAFreeX = 1000;

    static constexpr float kCruiseSpeed = 1.3f;  // units per second
    static constexpr float kRocketSpeed = 2.3f;
    static constexpr float kRocketSlowdown = 0.1f;  // a frame, once the rocket wears off
    static constexpr double kRocketSeconds = 3.5;
    static constexpr double kMagnetSeconds = 7;
    static constexpr float kFingerBob = 0.25f;
    static constexpr float kFingerSpeed = 1.0f / 3;
    static constexpr float kCoinRise = 0.5f;
    static constexpr float kCoinRiseSpeed = 3;
    static constexpr float kCoinBurstNearer = 0.5f;  // in z, in front of the coin
    static constexpr double kCoinBurstPause = 0.5;
    static constexpr double kBonusChannelBusy = 0.1;
    static constexpr double kFinishToMap = 2.5;
    static constexpr float kKiteScale = 0.3f;
    static constexpr float kKiteDegrees = 7;
    static constexpr engine::Vector2 kKiteShown{-0.2f, 0.5f};  // from the child
    static constexpr engine::Vector2 kKiteFlies{-0.5f, 0.65f};
    static constexpr float kKiteFliesZ = -2.5f;
    static constexpr float kKiteSpeed = 1;
    static constexpr float kThreadBehind = 1;  // in z, behind the child and the kite

    // --- set by the template
    // The lake with the course; the coins and bonuses made at the start become its children.
    engine::Ref<engine::Transform> Map;
    engine::Ref<SomeBoatController> Boat;
    // The child, whom the kite and its string follow.
    engine::Ref<engine::Transform> Character;
    // The kite's string, two points; hidden until a kite flies.
    engine::Ref<engine::LineRenderer> Thread;
    engine::Ref<engine::GameObject> FingerHint;
    // Hidden; its text is the countdown's first number.
    engine::Ref<engine::TextMesh> CountdownTime;
    engine::Template CoinTemplate;
    engine::Template RocketTemplate;
    engine::Template MagnetTemplate;
    std::int32_t CountCoin = 0;
    std::int32_t CountRocket = 0;
    std::int32_t CountMagnet = 0;
    // What new coins and bonuses keep clear of; every one made is added.
    std::vector<engine::Ref<engine::Transform>> Items;
    engine::Ref<engine::ParticleSystem> ParticleForCoin;
    // The bonus channel.
    engine::Ref<engine::AudioSource> AudioForBonus;
    // The music.
    engine::Ref<engine::AudioSource> Background;
    std::vector<engine::AudioClip> AudioClips;
    engine::Ref<engine::Transform> LeftBorder;

    // --- state
    engine::Ref<camp::MainController> MainController;
    float BoatSpeed = 0;  // units per second
    bool isMapMoving = false;
    bool IsHint = false;
    bool isCanCliced = false;
    bool isCanChangeBoatPosition = false;
    bool IsBoatItWasCut = false;
    bool isShowStartTime = false;
    bool isAnimationFinger = false;
    bool isClickBack = false;
    bool isCanPlay = true;
    // The coin of every row made at the start, in the order made; collected ones are gone.
    std::vector<engine::Ref<boat::CoinController>> Coins;

    void onCreated() override;
    void onShown() override;
    void onStart() override;
    std::span<const engine::MessageHandler> messages() const override;

    // --- from the boat
    void BoatInPlace();
    void BoatInPositionOnHint();
    void BoatInStartPosition();
    void BoatItWasCut();
    void PlaySoundEvent(const std::string& event);
    void BonusRoket();
    void BonusMagnetCoin();
    void BoatInFinish();
    void PickedCoin(engine::GameObject& coin);
    void BoatChangedPositionSound();
    void BoatChangedPosition();
    // --- from the swipe area and the buttons
    void ChangeBoatPosition(const std::string& direction);
    void ClickBtnBack();

    // --- the course, laid out at the start
    void CreateCoin();
    void CreateRocketBonus();
    void CreateMagnetBonus();
    // Whether a new object may start at x: 0.5 or more right of every object of Items, or 2.5
    // or more left of it. Only x counts.
    bool CheckPosition2(float x) const;

    // Sound by name on the view's own effects source.
    void PlayAudio(std::string_view clip) { sound_.PlayOnce(clip); }
    // The bonus channel: a clip started less than 0.1 s after the last one is dropped.
    void PlayBonusAudio(std::string_view clip);

private:
    void StartMovingMap();
    void StopMovingMap() { isMapMoving = false; }
    // A lane and a free x for the next object, or nothing when no free x was found.
    std::optional<engine::Vector3> DrawPlace(float z);
    engine::GameObject& Make(const engine::Template& t, engine::Vector3 at, std::string_view name);
    void ShowKite();

    engine::Routine MovingMap();
    engine::Routine FingerAnimation();
    engine::Routine StartCountdownTime();
    engine::Routine BonusAppliesRocket();
    engine::Routine BonusAppliesCoinMagnet();
    engine::Routine ShowAnimationCoin(engine::Ref<engine::Transform> coin);
    engine::Routine AllowCoinBurst();
    engine::Routine DelayForGoNextView();
    engine::Routine MovingThread();
    engine::Routine MoveingKate();

    SoundByName sound_{*this, AudioClips};
    engine::RoutineSlot movingMap_{*this};
    engine::RoutineSlot fingerAnimation_{*this};
    engine::RoutineSlot rocket_{*this};
    engine::RoutineSlot magnet_{*this};
    // When the bonus channel last started a clip (game time); it is busy for 0.1 s after.
    std::optional<double> bonusStartedAt_;
    bool wasShown_ = false;
};

}  // namespace camp
