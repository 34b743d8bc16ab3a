#include <algorithm>

#include "BonfireFixture.h"
#include "engine/render/sprite_renderer.h"

namespace camp {
namespace {

using engine::GameObject;
using engine::Vector3;

class BonfireNotesTest : public testing::BonfireTest {
protected:
    engine::Transform& notes() { return *get(kView).transform().find("Notes"); }
    GameObject& note(int i) { return notes().child(i).gameObject(); }
    const engine::WorldShape& zone() {
        return view().Guitar->getComponent<engine::BoxCollider2D>()->worldShape();
    }
    // Until a note the guitar has not taken yet counts as in its zone.
    void WaitForANoteInTheZone() {
        ASSERT_GE(driver.runUntil(
                      [&] {
                          const auto& n = guitar().TriggeredObject;
                          return n && n->compareTag("Note");
                      },
                      3),
                  0);
    }
    // Played to the hint, then the first tap taken: the notes run again.
    void PlayToTheFirstTap() {
        PlayToTheGuitar();
        WaitForHint();
        TapGuitar();
    }
};

// A note every 0.75 s at x -1.89, a height between -0.65 and -0.25 and half a unit in front of
// the guitar, tagged "Note" and under the notes' parent, with the notes' sprites in turn; each
// runs at a unit a second toward (2.04, -0.41). It keeps its size over the fire place's zones
// and grows to 1.2 at 2 a second once it is in the guitar's zone. Notes take no taps.
TEST_F(BonfireNotesTest, NotesRunTowardTheGuitarAndGrowInItsZoneOnly) {
    PlayToTheGuitar();
    BonfireController& v = view();
    ASSERT_EQ(notes().childCount(), 1);
    for (int i = 1; i < 4; ++i) {
        driver.seconds(0.75);
        ASSERT_EQ(notes().childCount(), i + 1);
    }
    for (int i = 0; i < 4; ++i) {
        GameObject& n = note(i);
        EXPECT_EQ(n.tag(), "Note");
        EXPECT_EQ(n.getComponent<engine::SpriteRenderer>()->sprite(), v.Notes[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(n.getComponent<engine::BoxCollider2D>()->takesPointer());
    }
    // The newest was made this frame, where the stream makes them, and has taken its first step.
    const Vector3 made = note(3).transform().position();
    EXPECT_NEAR(made.x, -1.89f + 1.0f / 60, 1e-3);
    EXPECT_GE(made.y, -0.65f - 1e-3f);
    EXPECT_LE(made.y, -0.25f + 1e-3f);
    EXPECT_FLOAT_EQ(made.z, -7.5f);

    GameObject& first = note(0);
    const Vector3 end{2.04f, -0.41f, -7.5f};
    Vector3 was = first.transform().position();
    bool grew = false;
    while (!guitar().TriggeredObject) {
        driver.frames(1);
        const Vector3 now = first.transform().position();
        ASSERT_NEAR(Vector3::distance(was, now), 1.0f / 60, 1e-5);
        EXPECT_NEAR(Vector3::distance(now, end) + Vector3::distance(was, now), Vector3::distance(was, end),
                    1e-5)
            << "on the line to the end";
        if (!guitar().TriggeredObject) {
            EXPECT_EQ(first.transform().localScale(), Vector3::one()) << "over the fire too, at x " << now.x;
        }
        was = now;
    }
    EXPECT_EQ(guitar().TriggeredObject, &first);
    for (int f = 0; f < 12; ++f) {
        driver.frames(1);
        grew = grew || first.transform().localScale().x > 1;
    }
    EXPECT_TRUE(grew);
    EXPECT_EQ(first.transform().localScale(), (Vector3{1.2f, 1.2f, 1.2f}));
}

// 0.3 s after the first note enters the zone: "SoundPrompts", the hint 0.2 below the guitar and
// in front of it, pulsing between 0.7 and 1; the notes stand still and none is made. Taps
// before the hint do nothing.
TEST_F(BonfireNotesTest, TheFirstNoteInTheZoneBringsTheHintAndFreezesTheNotes) {
    PlayToTheGuitar();
    BonfireController& v = view();
    WaitForANoteInTheZone();
    const std::size_t since = driver.sounds().size();
    TapGuitar();
    TapGuitar();
    EXPECT_TRUE(v.ListForSounds.empty());
    EXPECT_TRUE(guitar().OldNodes.empty());
    EXPECT_FALSE(v.Hint->activeSelf());
    ASSERT_GE(driver.runUntil([&] { return v.Hint->activeSelf(); }, 1), 0);
    EXPECT_EQ(StartOf("SoundPrompts", since), scene().frame());
    EXPECT_EQ(v.Hint->transform().position(), (Vector3{1.04f, -0.443f, -8}));
    EXPECT_TRUE(v.isShowHint);
    EXPECT_TRUE(v.isCanClicked);

    const int made = notes().childCount();
    std::vector<Vector3> at;
    at.reserve(static_cast<std::size_t>(made));
    for (int i = 0; i < made; ++i) {
        at.push_back(note(i).transform().position());
    }
    float smallest = 2;
    float largest = 0;
    for (int f = 0; f < 240; ++f) {
        driver.frames(1);
        const float s = v.Hint->transform().localScale().x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    EXPECT_EQ(notes().childCount(), made);
    for (int i = 0; i < made; ++i) {
        EXPECT_EQ(note(i).transform().position(), at[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_NEAR(smallest, 0.7f, 0.01f);
    EXPECT_NEAR(largest, 1, 0.01f);
}

// The first tap with a note in the zone hides the hint, so the notes run and are made again;
// it queues the first clip, which waits for "SoundPrompts" to end. The note shrinks at a unit a
// second and fades 0.09 every 0.1 s where it stands, and is gone after 12 steps.
TEST_F(BonfireNotesTest, ATapTakesTheNoteQueuesAClipAndTheNoteShrinksAndFades) {
    PlayToTheGuitar();
    BonfireController& v = view();
    const std::size_t beforeHint = driver.sounds().size();
    WaitForHint();
    const std::int64_t prompted = StartOf("SoundPrompts", beforeHint);
    GameObject& taken = *guitar().TriggeredObject;
    const Vector3 where = taken.transform().position();
    const engine::Ref<GameObject> gone = taken;
    const int made = notes().childCount();
    const std::size_t since = driver.sounds().size();
    TapGuitar();
    const std::int64_t tapped = scene().frame() - 1;
    EXPECT_FALSE(v.Hint->activeSelf());
    EXPECT_FALSE(v.isShowHint);
    EXPECT_EQ(taken.tag(), "BusyNote");
    EXPECT_EQ(v.CurrentIndexSounds, 1);
    ASSERT_EQ(v.ListForSounds.size(), 1u) << "waits for the prompt to end";
    EXPECT_EQ(v.ListForSounds.front(), v.ClipsForGuitar[0]);
    EXPECT_NEAR(taken.getComponent<engine::SpriteRenderer>()->color().a, 0.91f, 1e-5)
        << "the first step at once";

    // Where it was taken it shrinks and fades, and goes after the twelfth step (1.2 s).
    float scale = taken.transform().localScale().x;
    while (gone) {
        EXPECT_EQ(taken.transform().position(), where);
        driver.frames(1);
        if (gone) {
            EXPECT_LT(taken.transform().localScale().x, scale);
            scale = taken.transform().localScale().x;
        }
        ASSERT_LT(scene().frame() - tapped, 200);
    }
    EXPECT_EQ(scene().frame(), tapped + 72);

    // The clip began once the prompt (1.2 s) had ended, and nothing else played meanwhile.
    const std::int64_t began = StartOf(v.ClipsForGuitar[0].name(), since);
    EXPECT_GE(began, prompted + 72);
    EXPECT_LE(began, prompted + 73);
    EXPECT_EQ(ViewClips(since), (std::vector<std::string>{v.ClipsForGuitar[0].name()}));
    EXPECT_TRUE(v.ListForSounds.empty());
    EXPECT_GE(notes().childCount(), made) << "the stream goes on";
}

// The k-th accepted tap queues clip k mod n: with n clips the (n+1)-th queues the first again.
// Quick taps queue several, which play whole, one after another, in the order of the taps.
TEST_F(BonfireNotesTest, TapsQueueTheClipsInTurnAndTheyPlayOneAfterAnother) {
    PlayToTheFirstTap();
    BonfireController& v = view();
    const std::size_t n = v.ClipsForGuitar.size();
    ASSERT_GE(n, 2u);
    for (std::size_t k = 1; k <= n; ++k) {
        WaitForANoteInTheZone();
        TapGuitar();
    }
    EXPECT_EQ(v.CurrentIndexSounds, 1);
    driver.seconds(static_cast<double>(n) * 1.5);

    std::vector<std::string> expected;
    for (std::size_t k = 0; k <= n; ++k) {
        expected.push_back(v.ClipsForGuitar[k % n].name());
    }
    const auto& log = driver.sounds();
    std::vector<std::string> played;
    std::int64_t endsAt = 0;
    for (std::size_t i = madeSounds; i < log.size(); ++i) {
        const auto& e = log[i];
        if (e.kind != engine::SoundEvent::Kind::Start || e.object != kView) {
            continue;
        }
        const auto clip = std::find_if(v.ClipsForGuitar.begin(), v.ClipsForGuitar.end(),
                                       [&](const engine::AudioClip& c) { return c.name() == e.clip; });
        if (clip == v.ClipsForGuitar.end()) {
            continue;
        }
        played.push_back(e.clip);
        EXPECT_GE(e.frame, endsAt) << e.clip << " overlaps the one before";
        endsAt = e.frame + driver.framesIn(clip->length());
    }
    EXPECT_EQ(played, expected);
}

// Only the note that entered last counts: with two in the zone a tap takes the later one, and
// the earlier can no longer be taken. A tap on a note already taken, or with none counted,
// does nothing.
TEST_F(BonfireNotesTest, OnlyTheLatestNoteInTheZoneCountsAndATakenNoteCountsNoMore) {
    PlayToTheGuitar();
    BonfireController& v = view();
    WaitForHint();
    GameObject& earlier = *guitar().TriggeredObject;
    // Frozen: put a later note into the zone beside the earlier one.
    GameObject* later = nullptr;
    for (int i = 0; i < notes().childCount(); ++i) {
        if (&note(i) != &earlier) {
            later = &note(i);
        }
    }
    ASSERT_NE(later, nullptr);
    later->transform().setPosition(earlier.transform().position() + Vector3{0.05f, 0.02f, 0});
    driver.frames(1);
    ASSERT_EQ(guitar().TriggeredObject, later);

    TapGuitar();
    EXPECT_EQ(later->tag(), "BusyNote");
    EXPECT_EQ(earlier.tag(), "Note");
    TapGuitar();
    TapGuitar();
    EXPECT_EQ(earlier.tag(), "Note");
    EXPECT_EQ(v.CurrentIndexSounds, 1);
    EXPECT_EQ(guitar().OldNodes.size(), 1u);

    // The earlier runs out of the zone untaken; until the next comes in, the note counted is
    // the one taken (or none, once it has gone), and taps do nothing.
    const auto* earlierBox = earlier.getComponent<engine::BoxCollider2D>();
    ASSERT_GE(driver.runUntil([&] { return earlierBox->worldShape().min.x > zone().max.x; }, 2), 0);
    driver.frames(1);
    EXPECT_TRUE(guitar().TriggeredObject == later || !guitar().TriggeredObject);
    TapGuitar();
    EXPECT_EQ(v.CurrentIndexSounds, 1);
    WaitForANoteInTheZone();
    TapGuitar();
    EXPECT_EQ(v.CurrentIndexSounds, 2);
}

// A note that nobody takes runs through the zone, is back to size 1 once out of it, and
// vanishes in the frame after it reaches (2.04, -0.41).
TEST_F(BonfireNotesTest, AnUntakenNoteVanishesAtTheEnd) {
    PlayToTheFirstTap();
    WaitForANoteInTheZone();
    const engine::Ref<GameObject> passing = guitar().TriggeredObject;
    const Vector3 end{2.04f, -0.41f, -7.5f};
    ASSERT_GE(driver.runUntil([&] { return passing->transform().position() == end; }, 3), 0);
    EXPECT_EQ(passing->transform().localScale(), Vector3::one());
    EXPECT_NE(guitar().TriggeredObject, passing) << "it left the zone untaken";
    driver.frames(1);
    EXPECT_FALSE(passing);
}

// A note taken as it leaves the zone shrinks and fades without growing back: it no longer
// answers to the zone, whose contact ends as the note shrinks away from its edge.
TEST_F(BonfireNotesTest, ANoteTakenOnItsWayOutShrinksWithoutGrowingBack) {
    PlayToTheFirstTap();
    WaitForANoteInTheZone();
    const engine::Ref<GameObject> leaving = guitar().TriggeredObject;
    const auto* collider = leaving->getComponent<engine::BoxCollider2D>();
    const float edge = zone().max.x;
    ASSERT_GE(driver.runUntil([&] { return collider->worldShape().min.x > edge - 0.015f; }, 2), 0);
    ASSERT_EQ(guitar().TriggeredObject, leaving) << "still touching";
    TapGuitar();
    ASSERT_EQ(leaving->tag(), "BusyNote");
    float scale = leaving->transform().localScale().x;
    bool left = false;
    while (leaving) {
        driver.frames(1);
        if (!leaving) {
            break;
        }
        // Strictly: held at size 1 by a pull back to it would pass a weaker test.
        EXPECT_LT(leaving->transform().localScale().x, scale);
        scale = leaving->transform().localScale().x;
        left = left || collider->worldShape().min.x > edge;
    }
    EXPECT_TRUE(left) << "the contact did end while it shrank";
}

}  // namespace
}  // namespace camp
