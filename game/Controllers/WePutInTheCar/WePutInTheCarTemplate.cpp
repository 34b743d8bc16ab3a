#include "game/Controllers/WePutInTheCar/WePutInTheCarTemplate.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/TemplateParts.h"
#include "game/Controllers/WePutInTheCar/WePutInTheCarButtonsConrtoller.h"
#include "game/Controllers/WePutInTheCar/WePutInTheCarConrtoller.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector3;

// Depths, nearest first. The bus body has holes for its windows and its door: seated figures
// sit between the body and the bus's inside; figures walking up to the bus pass behind the
// inside (so the cab hides them) and show in the door in front of the dark doorway. The house
// wall has a hole for its door: the side figures start behind the wall, in the doorway.
constexpr float kButtonZ = -8;
constexpr float kArrowZ = -5;
constexpr float kWheelZ = -2.2f;  // world
constexpr float kBodyZ = -2;      // world; the seats are at -1
constexpr float kInsideZ = -0.5f;
constexpr float kWalkingZ = 0.2f;  // the side figures' start minus 1.5
constexpr float kBusDoorwayZ = 0.8f;
constexpr float kDoorZ = 0.9f;  // the house door; 3.9 once pushed back
constexpr float kHouseZ = 1;
constexpr float kInHouseZ = kWalkingZ + 1.5f;
constexpr float kHouseDoorwayZ = 4.5f;

// The house door's sill. The bus starts with its front just past the screen's left edge and
// stops, 1.37 body widths further right, with its front just left of the house door.
constexpr Vector3 kHouseDoor{-0.06f, -0.3375f, 0};
// The front wheel, which sticks out of the body a little, from the bus's origin.
constexpr float kBusFront = 0.35f;
constexpr Vector3 kBusStart{-16.0f / 9.0f - 0.01f - kBusFront, 0, 0};

// A hidden figure with its "IsIdle" animation.
GameObject& AddFigure(GameObject& parent, std::string name, std::string sprite, Vector3 at) {
    GameObject& o = AddSprite(parent, std::move(name), std::move(sprite), at);
    o.addComponent<engine::Animator>();
    o.setActive(false);
    return o;
}

// A front figure, the one the child taps.
GameObject& AddTappableFigure(GameObject& parent, std::string name, std::string sprite, Vector3 at) {
    GameObject& o = AddFigure(parent, std::move(name), std::move(sprite), at);
    o.setTag("Character");
    o.addComponent<engine::BoxCollider2D>();
    o.addComponent<WePutInTheCarButtonsConrtoller>();
    return o;
}

void BuildLandscape(GameObject& root, WePutInTheCarConrtoller& view) {
    AddSprite(root, "Sky", "BoardingSky", {0, 0.125f, 12});
    AddSprite(root, "Sun", "BoardingSun", {1.42f, 0.74f, 10});
    GameObject& skys = root.addChild("Skys");
    view.Skys.emplace_back(AddSprite(skys, "CloudsHigh", "BoardingCloudsHigh", {0.1f, 0.76f, 9}).transform());
    view.Skys.emplace_back(
        AddSprite(skys, "CloudsLow", "BoardingCloudsLow", {-0.3f, 0.46f, 9.2f}).transform());
    AddSprite(root, "Hills", "BoardingHills", {0, -0.45f, 8});
    AddSprite(root, "Road", "BoardingRoad", {0, -0.78f, 7});
    AddSprite(root, "Path", "BoardingPath", {kHouseDoor.x, -0.4875f, 7.5f});
    AddSprite(root, "TreeLeft", "BoardingTree", {-1.62f, -0.36f, 5});
    AddSprite(root, "TreeRight", "BoardingTree", {1.02f, -0.39f, 5});
    AddSprite(root, "TreeFar", "BoardingTree", {1.38f, -0.355f, 5.5f});
    AddSprite(root, "TreeNear", "BoardingTree", {1.7f, -0.425f, 5.2f});
}

void BuildHouse(GameObject& root, WePutInTheCarConrtoller& view) {
    AddSprite(root, "House", "BoardingHouse", {kHouseDoor.x + 0.2625f, kHouseDoor.y, kHouseZ});
    AddSprite(root, "HouseDoorway", "BoardingHouseDoorway", {kHouseDoor.x, kHouseDoor.y, kHouseDoorwayZ});
    GameObject& door = AddSprite(root, "Door", "BoardingDoorClosed", {kHouseDoor.x, kHouseDoor.y, kDoorZ});
    view.Door = door.getComponent<engine::SpriteRenderer>();
    view.ClosedDoor = "BoardingDoorClosed";
    view.OpenedDoor = "BoardingDoorOpened";
}

void BuildBus(GameObject& root, WePutInTheCarConrtoller& view) {
    GameObject& bus = AddPoint(root, "Bus", kBusStart);
    view.Bus = bus.transform();
    GameObject& body = AddSprite(bus, "Body", "BoardingBusBody", {0, -0.325f, kBodyZ});
    AddSprite(body, "Inside", "BoardingBusInside", {-0.21875f, 0.15f, kInsideZ - kBodyZ});
    AddSprite(body, "Doorway", "BoardingBusDoorway", {0.13125f, 0.025f, kBusDoorwayZ - kBodyZ});
    AddSprite(bus, "WheelBack", "BoardingWheel", {-0.5875f, -0.6875f, kWheelZ});
    AddSprite(bus, "WheelFront", "BoardingWheel", {0.2375f, -0.6875f, kWheelZ});
    // The son's seat is under the body's middle: seated, he is put at x -0.035 under the body.
    // The son and the father sit 0.1 and 0.05 above their seat points.
    view.PositionsInBus[WePutInTheCarConrtoller::kFather] =
        AddPoint(bus, "SeatFather", {0.2575f, -0.4875f, 0}).transform();
    view.PositionsInBus[WePutInTheCarConrtoller::kMother] =
        AddPoint(bus, "BusDoor", {0.13125f, -0.5f, 0}).transform();
    view.PositionsInBus[WePutInTheCarConrtoller::kSon] =
        AddPoint(bus, "SeatPanda", {-0.035f, -0.5125f, 0}).transform();
}

void BuildFamily(GameObject& root, WePutInTheCarConrtoller& view) {
    struct Member {
        const char* front;
        const char* side;
        const char* position;
        Vector3 place;
    };
    // Father, mother, son: where each stops in front of the house, the son nearest the bus and
    // the door, so that his slow walk out is short.
    const Member members[] = {
        {"Father", "FatherSide", "PositionFather", {kHouseDoor.x + 0.64f, -0.525f, 0}},
        {"Mother", "MotherSide", "PositionMother", {kHouseDoor.x + 0.36f, -0.5375f, 0}},
        {"Panda", "PandaSide", "PositionPanda", {kHouseDoor.x + 0.12f, -0.4f, 0}},
    };

    GameObject& family = root.addChild("Family");
    view.Character = family;
    GameObject& positions = root.addChild("Positions");
    const Vector3 inHouse{kHouseDoor.x, kHouseDoor.y, kInHouseZ};
    for (std::size_t i = 0; i < 3; ++i) {
        const Member& m = members[i];
        const Vector3 place{m.place.x, m.place.y, kWalkingZ};
        view.Characters[i] = AddTappableFigure(family, m.front, std::string("Boarding") + m.front, place);
        view.CharactersSide[i] = AddFigure(family, m.side, std::string("Boarding") + m.side, inHouse);
        view.Positions[i] = AddPoint(positions, m.position, m.place).transform();
    }
}

std::vector<engine::AudioClip> Clips() {
    return {
        {"TheCarDroveUpAndStopped", 4.0f},
        {"OpenedDoor", 0.8f},
        {"ClosedDoor", 0.7f},
        {"CharacterStepsFather", 0.55f},
        {"CharacterStepsMother", 0.5f},
        {"CharacterStepsPanda", 0.45f},
        {"SoundPrompts", 1.2f},
        {"TheCarDroveOff", 3.0f},
        {"BtnBack", 0.3f},
    };
}

}  // namespace

engine::Template WePutInTheCarTemplate() {
    return engine::Template{
        "WePutInTheCar", [](GameObject& root) {
            root.addComponent<engine::AudioSource>();
            auto& view = root.addComponent<WePutInTheCarConrtoller>();
            view.AudioClips = Clips();

            BuildLandscape(root, view);
            BuildHouse(root, view);
            BuildBus(root, view);
            BuildFamily(root, view);

            GameObject& arrow = AddSprite(root, "Arrow", "BoardingArrow", {0, 0.297f, kArrowZ});
            arrow.setActive(false);
            view.Arrow = arrow;

            GameObject& leftBorder = root.addChild("LeftBorder");
            view.LeftBorder = leftBorder.transform();
            GameObject& back = AddSprite(leftBorder, "BtnBack", "BoardingBtnBack", {0.2f, 0.8f, kButtonZ});
            back.addComponent<engine::BoxCollider2D>();
            back.addComponent<WePutInTheCarButtonsConrtoller>();
        }};
}

}  // namespace camp
