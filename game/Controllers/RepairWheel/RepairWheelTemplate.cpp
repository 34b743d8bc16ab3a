#include "game/Controllers/RepairWheel/RepairWheelTemplate.h"

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/Controllers/RepairWheel/RepairWheelButtonController.h"
#include "game/Controllers/RepairWheel/RepairWheelController.h"
#include "game/Controllers/RepairWheel/RepairWheelInstrumentController.h"
#include "game/Controllers/RepairWheel/RepairWheelNames.h"
#include "game/Controllers/TemplateParts.h"

namespace camp {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace repair_wheel;

// The scene, at the game's one world scale (a screen 2 units high): the road at the bottom,
// the bus's back wheel in the middle, the jack coming in from the left and the panels from the
// right. The flat tyre's hub, where the bolts are, stands at kHub; the road's top at -0.8.
constexpr Vector3 kHub{-0.15f, -0.36f, 0};
constexpr float kBusY = 0.5415f;  // lowering ends just below 0.542, back where it began
// Far enough apart that a dropped panel bolt or the wrench touches only the place it is on.
constexpr float kBoltFromHub = 0.12f;
constexpr engine::Vector2 kPanelBoltCollider{0.1f, 0.14f};

// Depths, nearest first. The dragged panel bolt (-9) and the twisting wrench (-7) are put at
// theirs by the instrument behaviour.
constexpr float kParticleZ = -8.8f;
constexpr float kHintZ = -8.6f;
constexpr float kButtonZ = -8.5f;
constexpr float kArrowsZ = -8;
// The wrench flies in 0.5 nearer than its place on this panel, to -7, the depth it is dragged at
// for tightening: so its glides and moves home stay in the plane of the screen.
constexpr float kPanelZ = -6.4f;
// An unscrewed bolt comes 1 nearer (to -0.2) and flies to 1.7 in front of its place: with the
// bolt panel here it flies in the plane of the screen, no longer than it looks.
constexpr float kBoltPanelZ = 1.6f;
constexpr float kOnPanelZ = -0.1f;  // icons and places, from their panel
constexpr float kJackZ = 1.5f;      // behind the wheel, in front of the body
constexpr float kBusZ = 2;
constexpr float kWheelZ = -1;    // from the bus
constexpr float kBoltZ = -0.2f;  // from the wheel
constexpr float kRoadZ = 6;
constexpr float kSkyZ = 9;

// The jack waits just past the left edge (its border's x) and the panels just past the right.
constexpr float kJackFromTheEdge = -0.3f;
constexpr float kJackY = -0.57f;
constexpr float kPanelFromTheEdge = 0.27f;  // half a panel's width and a little

// Pressed or dragged by the child; colliders that meet another take part in contacts.
GameObject& AddInstrument(GameObject& parent, std::string_view name, std::string sprite, Vector3 at) {
    GameObject& o = AddSprite(parent, std::string(name), std::move(sprite), at);
    o.addComponent<RepairWheelInstrumentController>();
    return o;
}

void BuildLandscape(GameObject& root) {
    AddSprite(root, "Sky", "WheelSky", {0, 0.3f, kSkyZ});
    AddSprite(root, "Hills", "WheelHills", {0, -0.35f, kSkyZ - 1});
    AddSprite(root, "Verge", "WheelVerge", {0, -0.62f, kRoadZ + 1});
    AddSprite(root, "Road", "WheelRoad", {0, -0.95f, kRoadZ});
}

void BuildBus(GameObject& root, RepairWheelController& view) {
    GameObject& bus = root.addChild("Bus");
    bus.transform().setLocalPosition({0, kBusY, kBusZ});
    view.Bus = bus.transform();
    // The body's sill runs at y -0.34, just above the wheel's hub; its arch frames the wheel.
    AddSprite(bus, "Body", "WheelBusBody", {0.5f, 0.31f - kBusY, 0});

    GameObject& wheel = AddInstrument(bus, kWheelName, "WheelFlatTyre", {kHub.x, kHub.y - kBusY, kWheelZ});
    wheel.addComponent<engine::PolygonCollider2D>().setTakesContacts(true);
    wheel.addComponent<engine::BoxCollider2D>().setTakesContacts(true);
    view.Wheel = wheel;
    view.WheelNormalSprite = "WheelNewTyre";

    // Worked top, right, bottom, left.
    const Vector3 bolts[] = {{0, kBoltFromHub, kBoltZ},
                             {kBoltFromHub, 0, kBoltZ},
                             {0, -kBoltFromHub, kBoltZ},
                             {-kBoltFromHub, 0, kBoltZ}};
    for (const Vector3& at : bolts) {
        GameObject& bolt = AddSprite(wheel, std::string(kWheelBoltName), "WheelBolt", at);
        auto& collider = bolt.addComponent<engine::BoxCollider2D>();
        collider.setTakesContacts(true);
        collider.setTakesPointer(false);  // a tap on the hub is the wheel's
        view.BoldsInWheel.emplace_back(bolt);
    }
}

void BuildJack(GameObject& leftBorder, RepairWheelController& view) {
    GameObject& jack = AddSprite(leftBorder, "Jack", "WheelJack", {kJackFromTheEdge, kJackY, kJackZ});
    view.Jack = jack.transform();
    view.JackTop = AddSprite(jack, "JackTop", "WheelJackTop", {0, 0.23f, -0.02f}).transform();
    GameObject& arm = AddSprite(jack, "JackMidle", "WheelJackGear", {0, -0.02f, -0.04f});
    arm.transform().setLocalRotation(engine::Quaternion::euler(0, 0, -117.017f));
    view.JackMidle = arm.transform();
    GameObject& crank = AddSprite(jack, "JackPen", "WheelJackCrank", {0.02f, -0.05f, -0.06f});
    crank.transform().setLocalRotation(engine::Quaternion::euler(0, 0, -45.454f));
    view.JackPen = crank.transform();
}

void BuildInstrumentPanel(GameObject& rightBorder, RepairWheelController& view) {
    GameObject& panel =
        AddSprite(rightBorder, "PanelInstruments", "WheelToolPanel", {kPanelFromTheEdge, 0.1f, kPanelZ});
    view.PanelInstruments = panel.transform();

    GameObject& jackIcon = AddInstrument(panel, kJackIconName, "WheelJackIcon", {0, 0.2f, kOnPanelZ});
    jackIcon.addComponent<engine::BoxCollider2D>();
    view.JackIcon = jackIcon;

    // Untagged and not to be tapped until the jack is up.
    GameObject& wrench = AddInstrument(panel, kWrenchName, "WheelWrenchIcon", {0, -0.2f, kOnPanelZ});
    auto& collider = wrench.addComponent<engine::PolygonCollider2D>();
    collider.setTakesContacts(true);
    collider.setEnabled(false);
    view.WrenchIcon = wrench;
    view.WrenchMowingSprite = "WheelWrench";
}

// Its places are the bolts the child drags back: hidden until a bolt lands on each.
void BuildBoltPanel(GameObject& rightBorder, RepairWheelController& view) {
    GameObject& panel =
        AddSprite(rightBorder, "PanelForBolds", "WheelBoltPanel", {kPanelFromTheEdge, -0.05f, kBoltPanelZ});
    view.PanelForBolds = panel.transform();
    for (const float y : {0.36f, 0.12f, -0.12f, -0.36f}) {
        GameObject& place = AddInstrument(panel, kPanelBoltName, "WheelPanelBolt", {0, y, kOnPanelZ});
        place.setTag(std::string(kFreeBoltTag));
        place.addComponent<engine::BoxCollider2D>(kPanelBoltCollider).setTakesContacts(true);
        place.setActive(false);
        view.FreePlaceForBold.emplace_back(place);
        view.FreeBolds.emplace_back(place.transform());
    }
}

std::vector<engine::AudioClip> Clips() {
    return {
        {"RodePanelForItems", 0.8f},   {"BackpackPanelForItems", 0.8f},
        {"JackOrWhrechShow", 0.6f},    {"JackBecameUnderTheCar", 1.0f},
        {"SoundRaisesTheJack", 0.35f}, {"TakeAnObject", 0.3f},
        {"PutAnObject", 0.3f},         {"ReturnSound", 0.5f},
        {"SoundSpinsTheKey", 0.5f},    {"SoundBoldInPanel", 0.5f},
        {"HideJackKey", 0.6f},         {"TookOffTheWheel", 1.0f},
        {"SoundTheKeyUntwists", 0.5f}, {"BtnBack", 0.3f},
    };
}

}  // namespace

engine::Template RepairWheelTemplate() {
    return engine::Template{
        "RepairWheel", [](GameObject& root) {
            root.addComponent<engine::AudioSource>();
            auto& view = root.addComponent<RepairWheelController>();
            view.AudioClips = Clips();

            GameObject& leftBorder = root.addChild("LeftBorder");
            view.LeftBorder = leftBorder.transform();
            GameObject& rightBorder = root.addChild("RightBorder");
            view.RightBorder = rightBorder.transform();

            BuildLandscape(root);
            BuildBus(root, view);
            BuildJack(leftBorder, view);
            BuildInstrumentPanel(rightBorder, view);
            BuildBoltPanel(rightBorder, view);

            GameObject& hint = AddSprite(root, "Arrow", "WheelHintArrow", {0, 0, kHintZ});
            hint.setActive(false);
            view.Arrow = hint;

            GameObject& arrows = AddInstrument(root, kArrowsName, "WheelArrows", {0, 0, kArrowsZ});
            arrows.addComponent<engine::CircleCollider2D>(0.2f);
            arrows.setActive(false);
            view.Arrows = arrows;

            GameObject& particle = root.addChild("Particle");
            particle.transform().setLocalPosition({0, 0, kParticleZ});
            view.Particle = particle.addComponent<engine::ParticleSystem>(1.2f);

            GameObject& back = AddSprite(leftBorder, "BtnBack", "WheelBtnBack", {0.2f, 0.8f, kButtonZ});
            back.addComponent<engine::BoxCollider2D>();
            back.addComponent<RepairWheelButtonController>();
        }};
}

}  // namespace camp
