/*
 * Checks a newly made bonfire view for the names, parents, flags, sizes and starting places that
 * the play tests beside it lean on. Each test makes its own view and looks at the objects as they
 * stand, without playing through the scene. Where a later moment matters, the test puts an object
 * at its end point by hand or switches it on, then measures it. The last test runs a single frame,
 * and only before it measures the buttons.
 */
#include <algorithm>
#include <cmath>

#include "BonfireFixture.h"
#include "engine/core/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_catalog.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/Bonfire/BonfireButtonController.h"
#include "game/Controllers/Bonfire/NoteController.h"

namespace camp {
namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using BonfireTemplateTest = testing::BonfireTest;

// Counts the root itself and then goes down through the children. Names must match in full, so a
// search for "StoneExample" does not count "Stone5Example". Objects under a hidden parent count
// too, which the search for the logs' zones relies on.
int CountNamed(const GameObject& root, std::string_view name) {
    int n = root.name() == name ? 1 : 0;
    for (const engine::Transform* child : root.transform().children()) {
        n += CountNamed(child->gameObject(), name);
    }
    return n;
}

// Each stone and each log has exactly one place named after it; the places are not drawn, the
// ring's outline and the log places' parent are hidden.
TEST_F(BonfireTemplateTest, EveryStoneAndLogHasOnePlaceNamedAfterIt) {
    // The two groups hold references into the view, so stones and logs go through the same checks.
    // A piece is tied to its place by name alone: "Stone5" belongs to "Stone5Example". Renaming
    // one without the other breaks the pair.
    const BonfireController& v = MakeView();
    const GameObject& root = get(kView);
    const struct {
        const engine::Transform& pile;
        const std::vector<engine::Ref<engine::SpriteRenderer>>& places;
        int count;
    } groups[] = {{*v.Rocks, v.StoneExample, BonfireController::kStones},
                  {*v.Firewoods, v.FirewoodExample, BonfireController::kLogs}};
    for (const auto& g : groups) {
        // Both counts are fatal checks, because the lines after the loop call front() on the log
        // places and need the list to be filled.
        ASSERT_EQ(g.pile.childCount(), g.count);
        ASSERT_EQ(static_cast<int>(g.places.size()), g.count);
        for (const engine::Transform* piece : g.pile.children()) {
            const std::string place = piece->gameObject().name() + "Example";
            // The name must occur once in the whole view and once in the controller's list.
            // Together these show that the listed place is the one object of that name, with no
            // stray copy elsewhere.
            EXPECT_EQ(CountNamed(root, place), 1) << place;
            EXPECT_EQ(std::count_if(g.places.begin(), g.places.end(),
                                    [&](const auto& p) { return p->gameObject().name() == place; }),
                      1)
                << place;
            EXPECT_NE(piece->gameObject().getComponent<bonfire::PieceController>(), nullptr);
            EXPECT_TRUE(piece->gameObject().getComponent<engine::BoxCollider2D>()->takesContacts());
        }
        for (const auto& p : g.places) {
            EXPECT_FALSE(p->isEnabled()) << p->gameObject().name();
        }
    }
    EXPECT_FALSE(v.StoneExampleDottedLine->gameObject().activeSelf());
    EXPECT_FALSE(v.FirewoodExample.front()->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(
        v.FirewoodExampleDottedLine->transform().isChildOf(*v.FirewoodExample.front()->transform().parent()))
        << "shown with the log places, since the view never shows it";
}

// The three zones: one object of each name, touching the pieces and letting taps through; the
// logs' and the match's show with the log places.
TEST_F(BonfireTemplateTest, TheThreeDropZonesTouchThePiecesAndLetTapsThrough) {
    const BonfireController& v = MakeView();
    const engine::Transform& logPlaces = *v.FirewoodExample.front()->transform().parent();
    for (const char* zone : {"StoneExample", "FirewoodsExample", "FirewoodExample"}) {
        EXPECT_EQ(CountNamed(get(kView), zone), 1) << zone;
        // Two of the zones sit under the hidden parent of the log places, so the lookup has to
        // include hidden objects.
        const GameObject* z = scene().findIncludingHidden(zone);
        ASSERT_NE(z, nullptr) << zone;
        const auto* collider = z->getComponent<engine::BoxCollider2D>();
        ASSERT_NE(collider, nullptr) << zone;
        EXPECT_TRUE(collider->takesContacts()) << zone;
        EXPECT_FALSE(collider->takesPointer()) << zone;
        // The right side is false for "StoneExample" and true for the other two, so the stones'
        // zone must lie outside the log places. Wrapping the name in a string_view compares the
        // text and not the pointers.
        EXPECT_EQ(z->transform().isChildOf(logPlaces), std::string_view(zone) != "StoneExample") << zone;
    }
}

// The match turns to 90 degrees in whole steps of 2; its flame is its first child, hidden; its
// collider and the swipe's start disabled. The box has its strip first, its drawer and finger.
TEST_F(BonfireTemplateTest, TheMatchReachesNinetyDegreesInWholeStepsOfTwo) {
    const BonfireController& v = MakeView();
    const float angle = v.match->rotation().zDegrees();
    // A start at 30 degrees gives 30 steps. A start at 31 gives 29.5, which differs from its
    // rounded value and fails. A start at or past 90 fails the check above zero.
    const float steps = (90 - angle) / 2;
    EXPECT_GT(steps, 0);
    EXPECT_FLOAT_EQ(steps, std::round(steps));
    // Makes the turn one step at a time, so the rounding that builds up over the steps is part of
    // what is compared with 90 degrees. The cast drops a fraction: from 31 degrees, 29 steps would
    // end at 89.
    engine::Quaternion turned = v.match->rotation();
    for (int i = 0; i < static_cast<int>(steps); ++i) {
        turned = turned * engine::Quaternion::euler(0, 0, 2);
    }
    EXPECT_EQ(turned, engine::Quaternion::euler(0, 0, 90));

    ASSERT_GT(v.match->childCount(), 0);
    EXPECT_FALSE(v.match->child(0).gameObject().activeSelf());
    const auto* carried = v.match->gameObject().getComponent<engine::BoxCollider2D>();
    EXPECT_FALSE(carried->isEnabled());
    EXPECT_TRUE(carried->takesContacts());
    EXPECT_FALSE(v.matchController->CurrentCollider->isEnabled());
    // The strip's width is the length of the strike. The match goes back by a 4.5th of it and then
    // along by all of it, so a width of 0.3 would mean about 0.067 back and 0.3 along.
    EXPECT_GT(v.Mathces->child(0).gameObject().getComponent<engine::SpriteRenderer>()->bounds().size.x, 0.3f);
    ASSERT_NE(v.Mathces->find("Bottom"), nullptr);
    ASSERT_NE(v.Mathces->find("FingerDirection"), nullptr);
    EXPECT_FALSE(v.Mathces->find("FingerDirection")->gameObject().activeSelf());
    // The match starts as part of the box and so comes in with it; the strike later hands it to
    // the view.
    EXPECT_TRUE(v.match->isChildOf(*v.Mathces));
}

// The guitar's zone reaches more than 0.3 along the notes' way wherever the notes cross it, so
// the first note is still in it when the hint freezes the notes 0.3 s after it entered.
TEST_F(BonfireTemplateTest, TheGuitarsZoneReachesMoreThanThreeTenthsAlongTheNotes) {
    const BonfireController& v = MakeView();
    GameObject& guitarObject = *v.Guitar;
    // The guitar is put where it stands once it has come in, because its zone is measured there
    // and not at its waiting place.
    guitarObject.transform().setPosition({1.04f, -0.243f, -7});
    guitarObject.setActive(true);
    const auto* zone = guitarObject.getComponent<engine::BoxCollider2D>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->takesContacts());
    EXPECT_TRUE(zone->takesPointer());
    const Vector2 end{2.04f, -0.41f};
    // Nine starting heights, from -0.65 to -0.25 in steps of 0.05, all lead to the same end point.
    // The extra 1e-4 keeps the last height in when the float sum lands slightly past it.
    for (float y0 = -0.65f; y0 <= -0.25f + 1e-4f; y0 += 0.05f) {
        const Vector2 start{-1.89f, y0};
        const Vector2 way = (end - start) / (end - start).magnitude();
        float inside = 0;
        // The direction has length one, so s is the distance along the path. Each sample inside
        // the zone adds 0.001, so about 300 samples make up 0.3. Making the zone narrower or
        // tilting it can fail for some heights and pass for others.
        for (float s = 0; s < (end - start).magnitude(); s += 0.001f) {
            inside += zone->overlapsPoint(start + way * s) ? 0.001f : 0;
        }
        EXPECT_GT(inside, 0.3f) << "notes from y " << y0;
    }
    // Makes a real note from the view's template, since the components are read from an object in
    // the scene. The note touches but leaves the pointer alone, while the guitar's zone takes
    // both.
    const GameObject& note = scene().instantiate(v.Note, {0, 0, 0}, nullptr);
    EXPECT_EQ(note.tag(), "Note");
    EXPECT_NE(note.getComponent<bonfire::NoteController>(), nullptr);
    EXPECT_FALSE(note.getComponent<engine::BoxCollider2D>()->takesPointer());
    EXPECT_TRUE(note.getComponent<engine::BoxCollider2D>()->takesContacts());
    EXPECT_FALSE(v.Notes.empty());
    EXPECT_FALSE(v.ClipsForGuitar.empty());
}

// At most eight characters, each hidden with its own steps; one side figure is "Mother_Side".
TEST_F(BonfireTemplateTest, AtMostEightCharactersOneOfThemTheMother) {
    const BonfireController& v = MakeView();
    ASSERT_FALSE(v.Characters.empty());
    // Characters after the first take the seat of their own index, so a longer list would run past
    // the eight seats.
    EXPECT_LE(v.Characters.size(), BonfireController::kSeats);
    int mothers = 0;
    for (const BonfireController::CharacerModel& c : v.Characters) {
        ASSERT_TRUE(c.Character && c.CharacterSide);
        EXPECT_FALSE(c.Character->gameObject().activeSelf());
        EXPECT_FALSE(c.CharacterSide->gameObject().activeSelf());
        EXPECT_NE(c.CharacterSide->gameObject().getComponent<engine::AudioSource>(), nullptr);
        mothers += c.CharacterSide->gameObject().name() == "Mother_Side" ? 1 : 0;
    }
    EXPECT_EQ(mothers, 1);
}

// Clips and sprites are found by name, so a misspelt or missing one is caught here. A clip must
// also have a length above zero, as an entry with the right name could still be empty.
TEST_F(BonfireTemplateTest, EveryClipAndSpriteIsThere) {
    const BonfireController& v = MakeView();
    for (const char* name : {"CricketSound", "LeftTheStones", "TakeAnObject", "ReturnSound", "PutAnObject",
                             "PutBoard", "SoundPrompts", "SetFireToMatch", "1_PIANO", "BtnBack",
                             "BtnComplete", "CharacterStepsMother", "CharacterStepsFather"}) {
        const auto it = std::find_if(v.AudioClips.begin(), v.AudioClips.end(),
                                     [&](const engine::AudioClip& c) { return c.name() == name; });
        // Fatal, because the next line reads through the iterator.
        ASSERT_NE(it, v.AudioClips.end()) << name;
        EXPECT_GT(it->length(), 0) << name;
    }
    for (const engine::AudioClip& clip : v.ClipsForGuitar) {
        EXPECT_GT(clip.length(), 0) << clip.name();
    }
    EXPECT_TRUE(v.BonFire->clip() && v.BonFire->loop());
    for (const engine::SpriteRenderer* sprite :
         get(kView).getComponentsInChildren<engine::SpriteRenderer>(true)) {
        EXPECT_TRUE(scene().sprites().contains(sprite->sprite())) << sprite->gameObject().path();
    }
    // Notes holds sprite names and not objects, so each is looked up in the same catalog as the
    // sprites already in the view.
    for (const std::string& note : v.Notes) {
        EXPECT_TRUE(scene().sprites().contains(note)) << note;
    }
    for (const char* button : {"LeftBorder/BtnBack", "RightBorder/BtnNext"}) {
        EXPECT_NE(inView(button).getComponent<BonfireButtonController>(), nullptr) << button;
    }
    EXPECT_FALSE(v.BtnNext->activeSelf());
    EXPECT_FALSE(v.Hint->activeSelf());
    EXPECT_FALSE(v.Fire->activeSelf());
    EXPECT_LT(v.Strip->color().a, 1);
}

// Laid out for a 16:9 screen two units high: what comes in waits just past the screen's edge,
// and is wholly on the screen once it has come.
TEST_F(BonfireTemplateTest, WhatComesInWaitsJustPastTheEdgeAndArrivesOnTheScreen) {
    BonfireController& v = MakeView();
    const float edge = scene().mainCamera()->screenEdgeX(engine::ScreenEdge::Right);
    ASSERT_NEAR(edge, 16.0f / 9.0f, 1e-4);
    // Measures the object's own sprite and leaves its children out.
    const auto box = [](const engine::Transform& t) {
        return t.gameObject().getComponent<engine::SpriteRenderer>()->bounds();
    };
    const auto onScreen = [&](const Bounds& b) {
        return b.min().x >= -edge && b.max().x <= edge && b.min().y >= -1 && b.max().y <= 1;
    };
    // How far past the edge the nearest of a group waits.
    const auto gap = [&](const engine::Transform& group, bool fromLeft) {
        // The gap is positive while a piece is off the screen and negative once it overlaps the
        // edge. With the left edge at -1.778, a piece whose right side is at -1.85 has a gap of
        // about 0.07. The start value of 100 is above the limit of 0.15, so an empty group fails.
        float g = 100;
        for (const engine::Transform* piece : group.children()) {
            const Bounds b = box(*piece);
            g = std::min(g, fromLeft ? -edge - b.max().x : b.min().x - edge);
        }
        return g;
    };
    struct Group {
        const char* name;
        engine::Transform& carrier;
        Vector3 in;
        bool fromLeft;
    };
    const Group groups[] = {{"stones", *v.Rocks, {-0.15f, -0.45f, 0}, true},
                            {"logs", *v.Firewoods, {0.065f, -0.639f, 0}, false}};
    for (const Group& g : groups) {
        EXPECT_GT(gap(g.carrier, g.fromLeft), 0) << g.name;
        EXPECT_LT(gap(g.carrier, g.fromLeft), 0.15f) << g.name;
        // Moves the carrier straight to the point where its slide ends. The pieces are its
        // children and go with it, so each can be measured in its final place.
        g.carrier.setPosition(g.in);
        for (const engine::Transform* piece : g.carrier.children()) {
            EXPECT_TRUE(onScreen(box(*piece))) << piece->gameObject().name();
        }
    }

    const Bounds boxAtStart = box(*v.Mathces);
    EXPECT_GT(-edge - boxAtStart.max().x, 0);
    EXPECT_LT(-edge - boxAtStart.max().x, 0.15f);
    // The box comes to rest 1 to the right of where it waits, so its end is worked out from its
    // start and not given as a fixed point.
    v.Mathces->setPosition(v.Mathces->position() + Vector3{1, 0, 0});
    EXPECT_TRUE(onScreen(box(*v.Mathces)));

    v.Guitar->setActive(true);
    const Bounds guitarAtStart = box(v.Guitar->transform());
    EXPECT_GT(guitarAtStart.min().x - edge, 0);
    EXPECT_LT(guitarAtStart.min().x - edge, 0.15f);
    v.Guitar->transform().setPosition({1.04f, -0.243f, -7});
    EXPECT_TRUE(onScreen(box(v.Guitar->transform())));

    for (std::size_t i = 0; i < v.Characters.size(); ++i) {
        const BonfireController::CharacerModel& c = v.Characters[i];
        c.CharacterSide->gameObject().setActive(true);
        const Bounds from = box(*c.CharacterSide);
        // The side a figure comes from is read from where it waits: left of the middle means the
        // left edge, otherwise the right.
        const bool fromLeft = from.center.x < 0;
        const float g = fromLeft ? -edge - from.max().x : from.min().x - edge;
        EXPECT_GT(g, 0) << c.CharacterSide->gameObject().name();
        EXPECT_LT(g, 0.15f) << c.CharacterSide->gameObject().name();
        // The first character has a seat of its own, given here; the others use the entry with
        // their index.
        const Vector3 seat = i == 0 ? Vector3{0.604f, -0.316f, -5} : v.CharacterPositions[i];
        c.Character->gameObject().setActive(true);
        c.Character->setPosition(seat);
        EXPECT_TRUE(onScreen(box(*c.Character))) << c.Character->gameObject().name();
    }
    // The buttons hang on the borders, which move to the screen's edges in the view's first frame.
    // Without this frame they would be measured at the borders' earlier places.
    driver.frames(1);
    for (const char* button : {"LeftBorder/BtnBack", "RightBorder/BtnNext"}) {
        inView(button).setActive(true);
        EXPECT_TRUE(onScreen(box(inView(button).transform()))) << button;
    }
}

}  // namespace
}  // namespace camp
