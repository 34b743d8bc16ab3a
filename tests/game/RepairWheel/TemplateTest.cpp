/*
 * Checks what the view is built from (objects, names, tags, colliders, clips and sprites) and the
 * state its creation leaves. The tests stop at OpenView without waiting for taps, so they read the
 * view before the child has done anything. Other tests lean on these facts: they take bolts by
 * index and measure the lowering from the bus height set here. ASSERT guards a size or reference
 * that later lines use, while EXPECT lets the remaining checks go on.
 */
#include "RepairWheelTest.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalog.h"
#include "game/Controllers/RepairWheel/RepairWheelButtonController.h"

namespace camp {
namespace {

class TemplateTest : public testing::RepairWheelTest {
protected:
    void SetUp() override { OpenView(); }
    // False covers both an object with no collider and one whose collider ignores contacts.
    static bool TakesContacts(const engine::GameObject& o) {
        const auto* collider = o.getComponent<engine::Collider2D>();
        return collider != nullptr && collider->takesContacts();
    }
};

// Without four bolts, or without a hidden place for each, a bolt cannot land and the view sticks.
TEST_F(TemplateTest, TheWheelHasFourBoltsAndThePanelAHiddenPlaceForEach) {
    ASSERT_EQ(view().BoldsInWheel.size(), 4u);
    for (const auto& bolt : view().BoldsInWheel) {
        ASSERT_TRUE(bolt);
        EXPECT_EQ(bolt->name(), "Bold");
        EXPECT_TRUE(sprite(*bolt).isEnabled());
        EXPECT_TRUE(TakesContacts(*bolt)) << bolt->path();
        // A tap on the hub goes to the wheel.
        EXPECT_FALSE(bolt->getComponent<engine::Collider2D>()->takesPointer());
    }
    // A lower bound, as the panel may have spare places; FreeBolds must match whatever number
    // there is.
    ASSERT_GE(view().FreePlaceForBold.size(), 4u);
    for (const auto& place : view().FreePlaceForBold) {
        ASSERT_TRUE(place);
        EXPECT_FALSE(place->activeSelf()) << place->path();
        EXPECT_EQ(place->name(), "PlaceForBold");
        EXPECT_EQ(place->tag(), "FreeBold");
        EXPECT_TRUE(TakesContacts(*place));
        EXPECT_NE(place->getComponent<RepairWheelInstrumentController>(), nullptr);
    }
    EXPECT_EQ(view().FreeBolds.size(), view().FreePlaceForBold.size());
}

TEST_F(TemplateTest, WhatTheChildTouchesCarriesTheInstrumentBehaviourUnderItsName) {
    struct Touchable {
        engine::Ref<engine::GameObject> object;
        std::string_view name;
    };
    const Touchable touchables[] = {
        {view().JackIcon, "JackIcon"},
        {view().WrenchIcon, "WrenchIcon"},
        {view().Arrows, "Arrows"},
        {view().Wheel, "Wheel"},
    };
    for (const Touchable& t : touchables) {
        ASSERT_TRUE(t.object) << t.name;
        EXPECT_EQ(t.object->name(), t.name);
        EXPECT_NE(t.object->getComponent<engine::Collider2D>(), nullptr) << t.name;
        ASSERT_NE(t.object->getComponent<RepairWheelInstrumentController>(), nullptr) << t.name;
        // Compared by address: the behaviour has to point at this very view.
        EXPECT_EQ(instrument(*t.object).RepairWheel.get(), &view()) << t.name;
    }
    // The icon the view holds must be the same object that sits under the panel, so that it slides
    // in with it.
    EXPECT_EQ(view().PanelInstruments->find("JackIcon"), &view().JackIcon->transform());
    EXPECT_TRUE(view().WrenchIcon->transform().isChildOf(*view().PanelInstruments));
    // The wrench starts with no tag of its own and its collider off; the tag "WrenchForTwist"
    // belongs to the later stage, when the bolts are back.
    EXPECT_EQ(view().WrenchIcon->tag(), "Untagged");
    ASSERT_TRUE(view().WrenchCollider);
    EXPECT_FALSE(view().WrenchCollider->isEnabled());
    EXPECT_TRUE(view().WrenchCollider->takesContacts());
    EXPECT_NE(view().Wheel->getComponent<engine::PolygonCollider2D>(), nullptr);
    EXPECT_NE(view().Wheel->getComponent<engine::BoxCollider2D>(), nullptr);
    // Being under the bus, the wheel goes up and down with it.
    EXPECT_TRUE(view().Wheel->transform().isChildOf(*view().Bus));
    EXPECT_FALSE(view().Arrow->activeSelf());
    EXPECT_FALSE(view().Arrows->activeSelf());

    engine::GameObject& back = inView("LeftBorder/BtnBack");
    EXPECT_NE(back.getComponent<RepairWheelButtonController>(), nullptr);
    EXPECT_EQ(back.getComponent<RepairWheelButtonController>()->controllerObject().get(), &get(kView));
}

TEST_F(TemplateTest, CreationPlacesTheBordersMarksTheBusRepairedAndStopsTheParticle) {
    const float left = scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Left);
    // The right border is the left edge mirrored, so -3 on the left gives 3 on the right; this
    // fits a camera centred on x = 0.
    EXPECT_EQ(view().LeftBorder->position(), (engine::Vector3{left, 0, 0}));
    EXPECT_EQ(view().RightBorder->position(), (engine::Vector3{-left, 0, 0}));
    // Already set on creation, before a bolt is touched, so this flag does not tell whether the
    // wheel has been changed.
    EXPECT_TRUE(GameCore::IsRepairedBus);
    EXPECT_FALSE(view().Particle->isPlaying());
    EXPECT_TRUE(view().mainController);
    EXPECT_FLOAT_EQ(view().JackMidlePositionZ, -117.017f);
    EXPECT_FLOAT_EQ(view().JackPenPositionZ, -45.454f);
    // Lowering ends on the first frame below 0.542: from here, where it began.
    EXPECT_FLOAT_EQ(view().Bus->position().y, 0.5415f);
}

TEST_F(TemplateTest, TheViewHasItsFourteenClipsWithLengths) {
    const char* names[] = {"RodePanelForItems",   "BackpackPanelForItems",
                           "JackOrWhrechShow",    "JackBecameUnderTheCar",
                           "SoundRaisesTheJack",  "TakeAnObject",
                           "PutAnObject",         "ReturnSound",
                           "SoundSpinsTheKey",    "SoundBoldInPanel",
                           "HideJackKey",         "TookOffTheWheel",
                           "SoundTheKeyUntwists", "BtnBack"};
    // With equal counts, no name repeated in the list and each one found below, the view has no
    // room for an extra clip.
    ASSERT_EQ(view().AudioClips.size(), std::size(names));
    for (const char* name : names) {
        const auto it = std::find_if(view().AudioClips.begin(), view().AudioClips.end(),
                                     [&](const engine::AudioClip& c) { return c.name() == name; });
        ASSERT_NE(it, view().AudioClips.end()) << name;
        EXPECT_GT(it->length(), 0) << name;
    }
}

TEST_F(TemplateTest, EverySpriteOfTheViewHasALookThatLoadedCleanly) {
    // A loading message is recognised by the words "sprite looks", so the wording in the log and
    // here must stay in step.
    for (const engine::testing::LogLine& line : driver.logs()) {
        EXPECT_EQ(line.text.find("sprite looks"), std::string::npos) << line.text;
    }
    for (engine::SpriteRenderer* s : get(kView).getComponentsInChildren<engine::SpriteRenderer>(true)) {
        EXPECT_TRUE(scene().sprites().contains(s->sprite())) << s->gameObject().path();
    }
    // The view keeps these two as names, so the walk over the renderers above may not meet them.
    for (const std::string& name : {view().WrenchMowingSprite, view().WheelNormalSprite}) {
        EXPECT_TRUE(scene().sprites().contains(name)) << name;
    }
}

}  // namespace
}  // namespace camp
