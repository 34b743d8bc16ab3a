#pragma once
// The names the boat race's objects share: the messages they send the view's controller, spelt
// as its methods are, and the object names the boat tells its contacts apart by.

#include <string_view>

namespace camp::boat {

inline constexpr std::string_view kViewName = "Boat(Clone)";

// --- messages to BoatController
inline constexpr std::string_view kBoatInPlace = "BoatInPlace";
inline constexpr std::string_view kBoatInPositionOnHint = "BoatInPositionOnHint";
inline constexpr std::string_view kBoatInStartPosition = "BoatInStartPosition";
inline constexpr std::string_view kBoatItWasCut = "BoatItWasCut";
inline constexpr std::string_view kPlaySoundEvent = "PlaySoundEvent";
inline constexpr std::string_view kBonusRoket = "BonusRoket";
inline constexpr std::string_view kBonusMagnetCoin = "BonusMagnetCoin";
inline constexpr std::string_view kBoatInFinish = "BoatInFinish";
inline constexpr std::string_view kChangeBoatPosition = "ChangeBoatPosition";
inline constexpr std::string_view kClickBtnBack = "ClickBtnBack";

// --- the course's objects, by name
inline constexpr std::string_view kLineForFingerHint = "LineForFingerHint";
inline constexpr std::string_view kLineStart = "LineStart";
inline constexpr std::string_view kLineFinish = "LineFinish";
inline constexpr std::string_view kItem = "Item";
inline constexpr std::string_view kBridge = "Bridge";
inline constexpr std::string_view kBlockMoving = "BlockMoving";
inline constexpr std::string_view kCoin = "Coin";
inline constexpr std::string_view kSomeBoat = "SomeBoat";

// --- PlaySoundEvent's events
inline constexpr std::string_view kEventCoin = "coin";
inline constexpr std::string_view kEventRocket = "rocket";
inline constexpr std::string_view kEventCollision = "collision";
inline constexpr std::string_view kEventMagnet = "magnet";

}  // namespace camp::boat
