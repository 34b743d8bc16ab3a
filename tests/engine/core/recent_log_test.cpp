/*
 * Checks a log that holds a limited number of entries but numbers them by everything ever pushed,
 * so a number taken earlier keeps its meaning. The driver's sound log is then put through the same
 * rules over a long play. There a mark is the log's size at some moment, and the window it opens
 * holds the entries that came later and are still kept.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/recent_log.h"
#include "engine/testing/driver.h"
#include "engine/testing/scenario_runner.h"

namespace engine {
namespace {

std::vector<int> kept(const RecentLog<int>& log) {
    return {log.begin(), log.end()};
}

TEST(RecentLog, KeepsTheLatestEntriesUnderNumbersThatNeverChange) {
    RecentLog<int> log(3);
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 5; ++i) {
        log.push_back(i * 10);
    }
    EXPECT_EQ(log.size(), 5u);
    // With room for 3, the five pushes dropped numbers 0 and 1. Size counts those too, so the
    // valid numbers run from first() up to size() - 1.
    EXPECT_EQ(log.first(), 2u);
    EXPECT_EQ(kept(log), (std::vector<int>{20, 30, 40}));
    EXPECT_EQ(log[3], 30) << "entry 3 is still the fourth one that came";
    EXPECT_EQ(log.back(), 40);

    // A window opened by an old mark starts at the oldest entry kept; one at size() is empty.
    const auto old = log.since(0);
    EXPECT_EQ((std::vector<int>{old.begin(), old.end()}), (std::vector<int>{20, 30, 40}));
    EXPECT_TRUE(log.since(log.size()).empty());
    const auto recent = log.since(4);
    EXPECT_EQ((std::vector<int>{recent.begin(), recent.end()}), std::vector<int>{40});

    // Clearing forgets what is kept; the numbering goes on.
    log.clear();
    EXPECT_TRUE(log.empty());
    log.push_back(50);
    // The new entry got number 5, as if nothing had been cleared.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log, std::vector<int>{50});
}

TEST(RecentLogDeathTest, ReadingAnEntryThatIsNoLongerKeptStopsTheProgram) {
    RecentLog<int> log(2);
    for (int i = 0; i < 4; ++i) {
        log.push_back(i);
    }
    // Four pushes into room for 2 leave numbers 2 and 3, so 1 is refused although it is below
    // size().
    EXPECT_DEATH((void)log[1], "not kept");
}

// A long play: the sound log stays bounded, and marks and scenario windows keep working.
TEST(SoundLog, ALongPlayKeepsABoundedLogWhoseMarksStillHold) {
    testing::Driver driver;
    GameObject& speaker = driver.scene().createObject("Speaker");
    auto& source = speaker.addComponent<AudioSource>(AudioClip{"Tick", 0.01f});
    const std::size_t plays = 3 * kSoundLogCapacity;
    for (std::size_t i = 0; i < plays; ++i) {
        source.play();
        driver.frames(1);
    }
    EXPECT_EQ(driver.sounds().size(), plays);
    EXPECT_EQ(driver.sounds().size() - driver.sounds().first(), kSoundLogCapacity);

    // The size is the number the next sound will get, so a window from here starts with that
    // sound.
    const std::size_t mark = driver.sounds().size();
    source.setClip(AudioClip{"Tock", 0.01f});
    source.play();
    EXPECT_EQ(driver.clipsStarted(mark), std::vector<std::string>{"Tock"});
    EXPECT_EQ(driver.clipsStarted(0).size(), kSoundLogCapacity) << "only what is kept";

    std::ostringstream out;
    // Both clips are found because the newest entries are the Tock and the Ticks just before it.
    const auto result = testing::ScenarioRunner(driver, out).run("expect sound Tick\nexpect sound Tock\n");
    EXPECT_TRUE(result.ok()) << out.str();
}

}  // namespace
}  // namespace engine
