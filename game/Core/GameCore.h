#pragma once
// The static blackboard the views share. Every field starts at false, empty or zero; only the
// main menu resets anything (the three repair flags). Tests call ResetForTests.

#include <string>

#include "engine/core/vector.h"
#include "engine/scene/event.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace camp {

class GameCore {
public:
    GameCore() = delete;

    // Backpack: an item has dropped into the bag.
    static inline engine::Event<> TheThingCameUpEvent;
    // Backpack: an item was pressed; the argument is its sprite's name.
    static inline engine::Event<std::string> ItemTapped;
    // Backpack: an item was released (unless it is tagged "Busy").
    static inline engine::Event<> MouseUp;
    // Backpack: the item just released, stored right before MouseUp is raised.
    static inline engine::Ref<engine::GameObject> CurrentItemMoving;
    // Backpack: set by the bag's MouseUp handler when the released item goes into the bag.
    static inline bool ItemApproached = false;
    // Backpack (read by the engine repair): the target item is being carried.
    static inline bool IsScaling = false;
    // Engine repair: a broken part was picked up.
    static inline engine::Event<> StartMovingBroken;
    // Engine repair: a spare part was fitted.
    static inline engine::Event<> ReplacedDetail;
    static inline bool IsDragedBrokenDetail = false;
    // Wheel change: a bolt of the bolt panel is being dragged this frame.
    static inline bool IsCanHitFreeBold = false;
    // Road trip and repairs.
    static inline bool IsRepairedBus = false;
    static inline bool isRefurbishedWheel = false;
    static inline bool isRefurbishedMotor = false;
    static inline engine::Vector3 MapPosition;
    static inline float BusPositionY = 0;
    // The finished kite's root; empty before the first kite and once it is destroyed.
    static inline engine::Ref<engine::Transform> Kite;

    // Back to the start-up state, as at the launch of the application.
    static void ResetForTests() {
        TheThingCameUpEvent.clear();
        ItemTapped.clear();
        MouseUp.clear();
        CurrentItemMoving.reset();
        ItemApproached = false;
        IsScaling = false;
        StartMovingBroken.clear();
        ReplacedDetail.clear();
        IsDragedBrokenDetail = false;
        IsCanHitFreeBold = false;
        IsRepairedBus = false;
        isRefurbishedWheel = false;
        isRefurbishedMotor = false;
        MapPosition = {};
        BusPositionY = 0;
        Kite.reset();
    }
};

}  // namespace camp
