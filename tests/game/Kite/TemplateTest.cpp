/*
 * Checks the kite view one frame after it opens, mostly without playing it: the examples, the real
 * kites, the lists, the sprites and clips, and the places where things wait off screen. The
 * fixture opens the view and runs that frame before each test, so expected angles include one
 * frame of movement. Examples and real kites are paired by object name, and widths are compared
 * with the camera's half width. Only the last test changes the view, by showing and then removing
 * one example's rails.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "KiteViewTest.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalog.h"
#include "game/Controllers/Kite/ItemInScrollController.h"
#include "game/Controllers/Kite/KitePanelController.h"

namespace camp {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Allows a thousandth of a degree, since angles recovered from a quaternion carry float error:
// -11.9996 passes, -11.99 does not.
bool IsWhole(float degrees) {
    return std::abs(degrees - std::round(degrees)) < 1e-3f;
}

// The turn of a rotation about y alone, in degrees.
float YDegrees(Quaternion q) {
    // For such a turn y is the sine and w the cosine of half the angle, so atan2 gives the half
    // angle with its sign: y = -0.5 and w = 0.866 give -30, doubled to -60.
    return 2 * std::atan2(q.y, q.w) * 180 / 3.14159265f;
}

class KiteTemplateTest : public testing::KiteViewTest {
protected:
    void SetUp() override {
        OpenView();
        driver.frames(1);  // the view's start: the borders are placed
    }
    // The pointers are borrowed from the view, so use them only while it still holds its Kites.
    std::vector<engine::Transform*> kites() {
        std::vector<engine::Transform*> out;
        for (const auto& k : view().Kites) {
            out.push_back(k.get());
        }
        return out;
    }
    // Gives the first kite of that name in list order, or null if there is none, so assert on the
    // result before using it.
    engine::Transform* kiteNamed(const std::string& name) {
        for (engine::Transform* k : kites()) {
            if (k->gameObject().name() == name) {
                return k;
            }
        }
        return nullptr;
    }
    float halfWidth() { return scene().mainCamera()->halfWidth(); }
};

TEST_F(KiteTemplateTest, EachExampleHasARealKiteOfItsNameAndRailsOnThatKitesSticks) {
    std::set<std::string> names;
    for (const auto& e : view().KitesExamples) {
        ASSERT_TRUE(e);
        const std::string& name = e->gameObject().name();
        EXPECT_TRUE(names.insert(name).second) << "one example per name: " << name;
        engine::Transform* kite = kiteNamed(name);
        ASSERT_NE(kite, nullptr) << name;
        std::vector<engine::Transform*> sticks;
        // Sticks are collected in child order and rail i is compared with stick i, so reordering a
        // kite's children breaks the match even if nothing moves.
        for (engine::Transform* part : kite->children()) {
            if (part->gameObject().name() == "Stick") {
                sticks.push_back(part);
            }
        }
        const auto rails = e->gameObject().getComponent<kite::KiteExampleController>()->Railds;
        ASSERT_FALSE(rails.empty()) << name;
        // This has to stop the test, because the loop below indexes the sticks by the rail's
        // index.
        ASSERT_EQ(rails.size(), sticks.size()) << name;
        for (std::size_t i = 0; i < rails.size(); ++i) {
            SCOPED_TRACE(name + " rail " + std::to_string(i));
            engine::Transform& rail = rails[i]->transform();
            EXPECT_FALSE(rail.gameObject().activeSelf());
            EXPECT_FALSE(rails[i]->isOpen);
            // Placed for the example enlarged 2.1 times in the middle: on the real kite's stick.
            EXPECT_NEAR(rail.position().x, sticks[i]->localPosition().x, 1e-5);
            EXPECT_NEAR(rail.position().y, sticks[i]->localPosition().y, 1e-5);
            EXPECT_EQ(rail.rotation(), sticks[i]->localRotation());
            EXPECT_EQ(rail.localScale(), sticks[i]->localScale());
            const float degrees = rail.rotation().zDegrees();
            // Rebuilding the rotation from its z angle alone and comparing exactly exposes any
            // turn about x or y.
            EXPECT_EQ(rail.rotation(), Quaternion::euler(0, 0, degrees)) << "about z only";
            EXPECT_LE(std::abs(degrees), 170);
        }
    }
    // Five different names, each found among exactly five kites, make the pairing one to one.
    EXPECT_EQ(names.size(), 5U);
    EXPECT_EQ(kites().size(), 5U);
}

TEST_F(KiteTemplateTest, ExamplesAreTiltedAndRealKitesTurnedBackByWholeDegrees) {
    for (int i = 0; i < KiteController::kExamples; ++i) {
        const auto& e = view().KitesExamples[static_cast<std::size_t>(i)];
        // One frame of untwisting has passed.
        const float tilt = e->rotation().zDegrees() - 1;
        // The frame already run has added one degree: an example placed at -12 reads -11 here, and
        // taking 1 off gives -12 again.
        EXPECT_TRUE(IsWhole(tilt)) << e->gameObject().name() << " " << tilt;
        EXPECT_LT(tilt, 0);
        EXPECT_EQ(e->rotation(), Quaternion::euler(0, 0, tilt + 1));
    }
    for (engine::Transform* k : kites()) {
        const float turn = YDegrees(k->rotation());
        EXPECT_TRUE(IsWhole(turn)) << k->gameObject().name() << " " << turn;
        EXPECT_LT(turn, 0);
        EXPECT_EQ(k->rotation(), Quaternion::euler(0, turn, 0));
        EXPECT_FALSE(k->gameObject().activeSelf());
    }
}

TEST_F(KiteTemplateTest, RealKitesHaveTheirSailsFirstAndTwoSpotsOfEachKind) {
    for (engine::Transform* k : kites()) {
        SCOPED_TRACE(k->gameObject().name());
        // Two sail halves and four spots need at least six children; stopping here also keeps the
        // indices 0 and 1 below in range.
        ASSERT_GE(k->childCount(), 6);
        for (int half : {0, 1}) {
            engine::Transform& sail = k->child(half);
            EXPECT_FALSE(sail.gameObject().activeSelf());
            ASSERT_GE(sail.childCount(), 1);
            // The renderer is looked for on the sail's first child, not on the sail, so the order
            // of children matters at this level too.
            EXPECT_NE(sail.child(0).gameObject().getComponent<engine::SpriteRenderer>(), nullptr);
        }
        int hints = 0;
        int hints2 = 0;
        for (engine::Transform* part : k->children()) {
            const std::string& name = part->gameObject().name();
            if (name == "Hint" || name == "Hint2") {
                (name == "Hint" ? hints : hints2) += 1;
                EXPECT_FALSE(part->gameObject().activeSelf());
                EXPECT_EQ(part->gameObject().getComponent<engine::SpriteRenderer>()->sprite(), "Dotted line");
            }
        }
        EXPECT_EQ(hints, 2);
        EXPECT_EQ(hints2, 2);
    }
}

// Every stage can end: each list offers as many entries as the panel has items.
TEST_F(KiteTemplateTest, TheListsAreAsLongAsThePanelAndItsItemsShowTheMaterials) {
    const auto& items = view().PanelController->Items;
    ASSERT_FALSE(items.empty());
    EXPECT_GE(view().Materials.size(), items.size());
    EXPECT_GE(view().SmallDecorations.size(), items.size());
    EXPECT_GE(view().LongDecorations.size(), items.size());
    // Item i must show the icon of material i, so the order of Materials counts; materials beyond
    // the panel's item count are not compared.
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Picture(), view().Materials[i].Icon);
    }
}

TEST_F(KiteTemplateTest, EverySpriteHasALookAndEveryClipIsThere) {
    std::vector<std::string> sprites;
    // A lambda cannot name itself, so it receives itself as the first argument. The explicit void
    // is needed because the recursive call comes before a return type could be deduced.
    const auto collect = [&](auto& self, engine::Transform& t) -> void {
        // A renderer without a sprite name is skipped, but a mask's name is collected
        // unconditionally, so a mask has to name a sprite in the catalog.
        if (auto* r = t.gameObject().getComponent<engine::SpriteRenderer>();
            r != nullptr && !r->sprite().empty()) {
            sprites.push_back(r->sprite());
        }
        if (auto* m = t.gameObject().getComponent<engine::SpriteMask>()) {
            sprites.push_back(m->sprite());
        }
        for (engine::Transform* c : t.children()) {
            self(self, *c);
        }
    };
    collect(collect, get(kView).transform());
    // The lists name sprites that may not be on any object yet, so walking the tree alone could
    // miss them.
    for (const auto& m : view().Materials) {
        sprites.insert(sprites.end(), {m.Icon, m.Material});
    }
    for (const auto& d : view().SmallDecorations) {
        sprites.insert(sprites.end(), {d.Icon, d.SmallDecorations});
    }
    for (const auto& d : view().LongDecorations) {
        sprites.insert(sprites.end(), {d.Icon, d.LongDecorations});
    }
    for (const std::string& s : sprites) {
        EXPECT_TRUE(scene().sprites().contains(s)) << s;
    }
    std::vector<std::string> clips;
    for (const auto& c : view().AudioClips) {
        clips.push_back(c.name());
    }
    for (const char* c :
         {"TemplatesOfKitesLeft", "ColorPickerSound", "PutAnObject", "ReturnSound", "RodePanelForItems",
          "BtnBack", "PatternSelectionSound", "BtnComplete", "BackpackPanelForItems", "TakeAnObject"}) {
        // Names must match exactly; the view may hold further clips without failing.
        EXPECT_NE(std::find(clips.begin(), clips.end(), c), clips.end()) << c;
    }
    EXPECT_TRUE(view().Background->loop());
}

// What moves in from outside starts just past the screen's edge, so that nobody waits long.
TEST_F(KiteTemplateTest, ExamplesAndTheStickStartJustPastTheScreensEdge) {
    const float hw = halfWidth();
    // The screen reaches from -hw to hw across and from -1 to 1 upwards. The largest of the four
    // gaps decides, because being past one edge is enough: with hw at 2, a box from x 2.1 to 2.5
    // around y 0 gives 0.1.
    const auto outside = [&](const engine::Bounds& b) {
        const Vector3 lo = b.min();
        const Vector3 hi = b.max();
        // How far past the nearest edge the whole box lies (negative: on screen).
        return std::max({lo.x - hw, -hw - hi.x, lo.y - 1, -1 - hi.y});
    };
    for (int i = 0; i < KiteController::kExamples; ++i) {
        const auto& e = view().KitesExamples[static_cast<std::size_t>(i)];
        engine::Bounds b = e->gameObject().getComponent<engine::SpriteRenderer>()->bounds();
        // Moves the box to the hiding place without moving the example, keeping the centre's
        // offset from the object's position: centre 0.3, example at 0.2 and hiding place 2.5 give
        // 2.6.
        b.center = b.center - e->position() + view().HidePositionsKitesExamples[static_cast<std::size_t>(i)];
        EXPECT_GT(outside(b), 0) << e->gameObject().name();
        EXPECT_LT(outside(b), 0.2f) << e->gameObject().name();
    }
    // The left edge, taken as half the x scale from the stick's centre, must be beyond the right
    // border; parking it past another edge would fail.
    EXPECT_GT(stickAt().position().x - 0.5f * stickAt().localScale().x, hw)
        << "the parked stick is off screen";
}

TEST_F(KiteTemplateTest, ThePanelAndTheArrowWaitOffTheScreenAndBehindThePanel) {
    const float hw = halfWidth();
    const float width = view().PanelController->DrawnWidth();
    // The panel slides at 1 unit a second over its width plus 0.07, so that distance must stay
    // below 1 for the slide-out to end within the wait: a width of 0.8 takes 0.87 s.
    EXPECT_LT(width + 0.07f, 1) << "each swap waits 1 s between a slide-out and a slide-in";
    EXPECT_GT(panel().position().x - width / 2, hw) << "hidden off the right edge";
    const float shownX = panel().position().x - width - 0.07f;
    EXPECT_NEAR(shownX + width / 2, hw, 1e-4) << "shown, it stands against the right edge";

    engine::Transform& arrow = *view().Arrow;
    EXPECT_FALSE(arrow.gameObject().activeSelf());
    const engine::Bounds a = arrow.gameObject().getComponent<engine::SpriteRenderer>()->bounds();
    // The arrow travels one and a half of its widths to the left. If it is 0.2 wide and waits at
    // 1.0, it stops at 0.7 with its right edge at 0.8, which must be left of the panel.
    const float stop = arrow.position().x - 1.5f * a.size.x;
    EXPECT_LT(stop + a.size.x / 2, shownX - width / 2) << "it stops beside the shown panel";
    EXPECT_GT(a.min().x, shownX - width / 2) << "it waits under the shown panel";
    EXPECT_GT(arrow.position().z, panel().position().z) << "behind it";
}

TEST_F(KiteTemplateTest, AnExampleShowsAndRemovesItsRails) {
    kite::KiteExampleController& diamond = exampleController("DiamondKite");
    diamond.ShowRailds();
    for (const auto& rail : diamond.Railds) {
        EXPECT_TRUE(rail->gameObject().activeSelf());
    }
    diamond.RemoveAllChildren();
    // A frame runs before the handles are read: any still in Railds must then test false, and the
    // search for a free rail must give nothing rather than a removed one.
    driver.frames(1);
    for (const auto& rail : diamond.Railds) {
        EXPECT_FALSE(rail);
    }
    EXPECT_FALSE(diamond.GetFirstFreeRail());
}

}  // namespace
}  // namespace camp
