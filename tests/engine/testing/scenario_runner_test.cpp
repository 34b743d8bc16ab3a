/*
 * Runs short scenario scripts against a small scene and checks the counts, the printed lines and
 * the state the scene is left in. A test hands script text to run(), which empties the output and
 * starts a new runner on the fixture's one driver, then reads Result for the counts and lines()
 * for the messages. The scene, its settings and its frame count carry over from one run() to the
 * next inside a test, so later numbers build on earlier scripts. Small behaviours turn clicks,
 * drags and time into sounds, log lines, settings and positions that a script can look at.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/png.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/storage/settings.h"
#include "engine/testing/scenario_runner.h"

namespace engine::testing {
namespace {

// Pressed and released: plays "Click", logs, stores a setting and hides "Door".
class Clicker final : public Behaviour {
public:
    // Each step leaves a trace for a different kind of expectation: sound, log, setting and
    // active. The object must also carry an AudioSource, because the result of getComponent is
    // used directly.
    void onPointerUp() override {
        gameObject().getComponent<AudioSource>()->play();
        log::warning("clicked " + gameObject().name());
        // A key not stored yet reads as 0, so the first click stores 1; after "setting Clicks 5" a
        // tap gives 6.
        scene().settings().setInt("Clicks", scene().settings().getInt("Clicks") + 1);
        if (GameObject* door = scene().find("Door")) {
            door->setActive(false);
        }
    }
};

// Follows the pointer while dragged.
class Follower final : public Behaviour {
public:
    void onPointerDrag() override {
        const Vector3 p = scene().pointer().worldPosition();
        // The pointer's own z is dropped, so a dragged object stays in the z = 0 plane.
        transform().setPosition({p.x, p.y, 0});
    }
};

// Moves right at one unit a second.
class Walker final : public Behaviour {
public:
    // Starting from x = 0, its x is the time run in seconds, which lets a test read the clock from
    // a position: 33 frames of 1/60 s give 0.55.
    void update() override { transform().translate({scene().deltaTime(), 0, 0}); }
};

// Fades its sprite out at one alpha unit a second.
class Fader final : public Behaviour {
public:
    void update() override {
        auto& sprite = *gameObject().getComponent<SpriteRenderer>();
        Color c = sprite.color();
        // Stops at 0 instead of going negative. From alpha 1, 15 frames of 1/60 s leave 0.75.
        c.a = std::max(0.0f, c.a - scene().deltaTime());
        sprite.setColor(c);
    }
};

// Builds the scene that the scripts name by path or by bare name. Tests depend on the exact
// numbers, texts and components set here, so a change to one object can shift expected messages in
// several tests.
class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        GameObject& eye = scene.createObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>();

        GameObject& root = scene.createObject("Root");
        GameObject& button = root.addChild("Button");
        // Root stays at the origin with its scale untouched, so local positions under it are also
        // the world positions the scripts compare.
        button.transform().setLocalPosition({-3, 2, 0});
        // Four different components, so a dump that mixed up their order would not match.
        button.addComponent<SpriteRenderer>("Btn").setColor({1, 0.5f, 0.25f, 0.75f});
        button.addComponent<BoxCollider2D>();
        button.addComponent<AudioSource>(AudioClip{"Click", 0.2f});
        button.addComponent<Clicker>();

        GameObject& ball = root.addChild("Ball");
        ball.transform().setLocalPosition({2, -1, 0});
        ball.transform().setLocalScale({2, 2, 1});
        ball.addComponent<CircleCollider2D>(0.5f);
        ball.addComponent<Follower>();

        root.addChild("Label").addComponent<TextMesh>("Hello there", 0.5f);
        // Has no collider, audio source or sprite: the click hides it, and it also serves for the
        // "no collider there" and "no audio source there" answers.
        root.addChild("Door");
        root.addChild("Walker").addComponent<Walker>();
        GameObject& glow = root.addChild("Glow");
        glow.addComponent<SpriteRenderer>("Glow");
        glow.addComponent<Fader>();
        GameObject& hidden = root.addChild("Hidden");
        // Only the parent is switched off; Inside has to read as inactive through it, and still
        // counts as existing.
        hidden.setActive(false);
        hidden.addChild("Inside");
        // Stands at the top level and serves only as a place to drag to.
        scene.createObject("Target").transform().setPosition({4, 3, 0});
    }

    // Clears the output first, so lines() shows the latest run alone. The origin is the path the
    // script is taken to come from: includes are resolved against its folder, and it counts as
    // already open when a cycle is looked for.
    ScenarioRunner::Result run(std::string_view script, ScenarioOptions options = {},
                               const std::filesystem::path& origin = {}) {
        out.str("");
        return ScenarioRunner(driver, out, std::move(options)).run(script, origin);
    }
    // Splits the output of the latest run. The newline that ends the output adds no empty last
    // entry, so back() is the line with the counts.
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) {
            all.push_back(l);
        }
        return all;
    }

    // Must stay ahead of scene: members are initialised in order of declaration, and the reference
    // is taken from this driver.
    Driver driver;
    Scene& scene = driver.scene();
    std::ostringstream out;
};

// The comment line is not counted, which leaves 13 expectations. A number may differ by the stated
// tolerance: alpha 0.75 is 0.05 from 0.7 and passes within 0.1. Passing lines print nothing; only
// the count appears.
TEST_F(ScenarioRunnerTest, ChecksWhatIsThereAndEndsWithTheCount) {
    const auto result = run(R"(# the fixture as built
expect active Root/Button
expect inactive Root/Hidden/Inside   # hidden through its parent
expect exists Inside
expect gone Root/Nothing
expect position Button -3 2
expect position Button -3 2 0 within 0.001
expect scale Ball 2 2 1
expect alpha Button 0.75
expect alpha Button 0.7 within 0.1
expect text Label "Hello there"
expect count Door 1
expect setting Clicks 0
expect active "Main Camera"
)");
    EXPECT_TRUE(result.ok()) << out.str();
    EXPECT_EQ(result.passed, 13);
    EXPECT_EQ(lines().back(), "13 passed, 0 failed");
}

TEST_F(ScenarioRunnerTest, AFailedExpectationSaysWhatWasSeenAndTheRunGoesOn) {
    const auto result =
        run("expect active Root/Hidden\n"
            "\n"
            "expect position Button 1 2   # nowhere near\n"
            "expect text Label \"Bye\"\n"
            "expect count Door 2\n"
            "expect alpha Root 1\n"
            "expect active Root\n");
    EXPECT_EQ(result.failed, 5);
    EXPECT_EQ(result.passed, 1);
    const std::vector<std::string> expected = {
        "FAIL line 1: expect active Root/Hidden: seen inactive",
        "FAIL line 3: expect position Button 1 2: seen (-3.0000, 2.0000, 0.0000)",
        "FAIL line 4: expect text Label \"Bye\": seen \"Hello there\"",
        "FAIL line 5: expect count Door 2: seen 1",
        "FAIL line 6: expect alpha Root 1: no sprite, UI image or text there",
        "1 passed, 5 failed",
    };
    EXPECT_EQ(lines(), expected);
}

TEST_F(ScenarioRunnerTest, AMalformedLineIsAFailureThatNamesItNeverACrash) {
    const auto result =
        run("jump 3\n"
            "frames\n"
            "frames many\n"
            "wait -1\n"
            "expect position Button 1\n"
            "expect wobbly Button\n"
            "until Button asleep\n"
            "drag Ball onto Target\n"
            "expect text Label \"unclosed\n"
            "expect\n"
            "press 1 two\n"
            "expect active Button\n");
    EXPECT_EQ(result.failed, 11);
    EXPECT_EQ(result.passed, 1);
    const auto all = lines();
    // Eleven failures and the line with the counts; the passing line prints nothing.
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[0], "FAIL line 1: jump 3: malformed: unknown command 'jump'");
    EXPECT_EQ(all[1], "FAIL line 2: frames: malformed: expected: frames N");
    EXPECT_EQ(all[8], "FAIL line 9: expect text Label \"unclosed: malformed: a quote is not closed");
    // Index i holds the message for script line i + 1. Searching backwards from position 0 can
    // only match at the start, so a result of 0 means the text begins with the prefix.
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(all[i].rfind("FAIL line " + std::to_string(i + 1) + ": ", 0), 0u) << all[i];
    }
}

TEST_F(ScenarioRunnerTest, FramesWaitAndUntilRunTheClock) {
    run("frames 3\nwait 0.5\n");
    // The clock runs at 60 frames a second: 3 frames, then 0.5 s as 30 more.
    EXPECT_EQ(scene.frame(), 33);
    EXPECT_NEAR(driver.get("Walker").transform().position().x, 33.0f / 60, 1e-4);

    // Door is never hidden here, so the first line uses up its whole time. The second holds at the
    // first look and costs no frame.
    auto result = run("until Door gone within 0.2\nuntil Walker exists\n");
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.passed, 1);
    EXPECT_EQ(lines()[0], "FAIL line 1: until Door gone within 0.2: not within 0.2000 s; seen active");
    EXPECT_EQ(scene.frame(), 33 + 12) << "0.2 s is 12 frames; the passing until ran none";
}

// Drives the pointer by object name and by world position. The frame after each action gives the
// behaviours time to respond before the check. Button is clicked twice, once by tap and once by a
// press at its position followed by a release, hence Clicks 2 at the end.
TEST_F(ScenarioRunnerTest, TapsPressesAndDragsReachTheGame) {
    auto result =
        run("tap Button\n"
            "frames 1\n"
            "expect inactive Door\n"
            "expect setting Clicks 1\n"
            "expect sound Click\n"
            "expect log \"clicked Button\"\n"
            "drag Ball to 1 1 over 0.25\n"
            "frames 1\n"
            "expect position Ball 1 1\n"
            "drag Ball to Target\n"
            "frames 1\n"
            "expect position Ball 4 3\n"
            "press Ball\n"
            "frames 1\n"
            "move -1 -2\n"
            "frames 1\n"
            "release\n"
            "frames 1\n"
            "expect position Ball -1 -2\n"
            "press -3 2\n"
            "frames 1\n"
            "release\n"
            "frames 1\n"
            "expect setting Clicks 2\n");
    EXPECT_TRUE(result.ok()) << out.str();
    EXPECT_EQ(result.passed, 8);

    // Runs in the scene the first script left behind, where Door is already hidden. A target that
    // cannot be used is an ordinary failure, and the lines after it still run.
    result = run("tap Door\ntap Nothing\ndrag Ball to Nowhere\n");
    EXPECT_EQ(result.failed, 3);
    EXPECT_EQ(lines()[0], "FAIL line 1: tap Door: nothing there takes the pointer");
    EXPECT_EQ(lines()[2], "FAIL line 3: drag Ball to Nowhere: no object Nowhere to drag to");
}

TEST_F(ScenarioRunnerTest, SoundAndLogExpectationsLookAtTheirWindowWhichStartsWithTheDriver) {
    AudioSource& click = *driver.get("Button").getComponent<AudioSource>();
    click.play();
    log::warning("before the scenario");
    run("expect sound Click\n"
        "expect sound Click\n"
        "expect nosound Click\n"
        "expect log \"before\"\n"
        "tap Button\n"
        "frames 1\n"
        "expect log \"clicked\"\n"
        "mark\n"
        "expect nosound Click\n"
        "expect log \"clicked\"\n");
    const std::vector<std::string> expected = {
        "FAIL line 2: expect sound Click: seen no sound started",
        "FAIL line 10: expect log \"clicked\": seen 0 log lines",
        "5 passed, 2 failed",
    };
    EXPECT_EQ(lines(), expected);
}

// Chime is matched first and Click after it. The second look for Chime starts behind Click and
// finds nothing, although a Chime was played.
TEST_F(ScenarioRunnerTest, ARunOfSoundExpectationsChecksTheirOrder) {
    AudioSource& source = *driver.get("Button").getComponent<AudioSource>();
    source.setClip(AudioClip{"Chime", 0.2f});
    source.play();
    source.setClip(AudioClip{"Click", 0.2f});
    source.play();
    const auto result = run("expect sound Chime\nexpect sound Click\nexpect sound Chime\n");
    EXPECT_EQ(result.passed, 2);
    EXPECT_EQ(lines()[0], "FAIL line 3: expect sound Chime: seen no sound started")
        << "Chime came before Click";
}

// The fields are the tag, the path, an active flag, three for position, three for scale, the
// sprite, four for colour and the text; "-" fills a field that has no value. Dumping an object
// also prints its children, so Hidden gives two lines. With Button, Label, the failure for Nothing
// and the counts, that makes six.
TEST_F(ScenarioRunnerTest, DumpsOneObjectALineOfFifteenFields) {
    const auto result = run("dump Root/Button\ndump Hidden\ndump Label\ndump Nothing\n");
    EXPECT_EQ(result.failed, 1);
    const auto all = lines();
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(
        all[0],
        "obj\tRoot/"
        "Button\t1\t-3.0000\t2.0000\t0.0000\t1.0000\t1.0000\t1.0000\tBtn\t1.0000\t0.5000\t0.2500\t0.7500\t-");
    EXPECT_EQ(all[1],
              "obj\tRoot/Hidden\t0\t0.0000\t0.0000\t0.0000\t1.0000\t1.0000\t1.0000\t-\t-\t-\t-\t-\t-");
    EXPECT_EQ(all[2].rfind("obj\tRoot/Hidden/Inside\t0\t", 0), 0u);
    EXPECT_EQ(
        all[3],
        "obj\tRoot/Label\t1\t0.0000\t0.0000\t0.0000\t1.0000\t1.0000\t1.0000\t-\t0.0000\t0.0000\t0.0000\t"
        "1.0000\tHello there");

    // Without a path the whole scene is listed, inactive objects included, so the number of lines
    // must equal the scene's object count.
    run("dump\n");
    int objects = 0;
    for (const std::string& l : lines()) {
        // The line with the counts is in the output as well, so only lines that begin with the tag
        // are added up.
        objects += l.rfind("obj\t", 0) == 0 ? 1 : 0;
        if (l.rfind("obj\t", 0) == 0) {
            EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 14) << l;
        }
    }
    EXPECT_EQ(objects, static_cast<int>(scene.objectCount()));
}

// A scratch folder of files for one test, removed afterwards.
class ScratchFolder {
public:
    // The process id and the test's name keep tests that run side by side in separate folders.
    // Must be constructed while a test is running, since the name comes from the current test.
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("camptrip-runner-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // A folder left by an earlier process with the same id would otherwise bring old files
        // into the test.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    // A copy would share the path, and the first of the two to be destroyed would delete the
    // folder under the other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Creates the folders in between, so a name such as "preludes/more/check.scn" works at once.
    // The stream is a temporary that closes at the end of its statement, so the text is written
    // out before the path is returned.
    std::filesystem::path write(const std::string& name, const std::string& text) const {
        auto file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

// A shot may only name a file below the shot folder. Absolute paths and paths that climb out are
// malformed, including "a/../../up.png", which climbs only after its first part. A missing
// subfolder is a failure of its own kind and is not created. Echo drops the outer spaces and the
// comment but keeps the quotes.
TEST_F(ScenarioRunnerTest, ShotWritesThePictureIntoTheShotFolderOnlyAndEchoPrints) {
    const ScratchFolder folder;
    // The picture takes the size of the screen; the size read back from the file below must match
    // this one.
    driver.scene().screen().setSize(64, 36);
    const auto result =
        run("echo   looking at \"it\"   # not this\n"
            "shot pic.png\n"
            "shot no-such-dir/x.png\n"
            "shot ../up.png\n"
            "shot /tmp/camptrip-absolute.png\n"
            "shot a/../../up.png\n",
            {.shotDirectory = folder.path()});
    EXPECT_EQ(result.failed, 4);
    const auto all = lines();
    EXPECT_EQ(all[0], "looking at \"it\"");
    EXPECT_EQ(all[1].rfind("FAIL line 3: shot no-such-dir/x.png: ", 0), 0u) << all[1];
    for (std::size_t i = 2; i < 5; ++i) {
        EXPECT_NE(all[i].find(": malformed: expected: shot FILE.png"), std::string::npos) << all[i];
    }
    // Both climbing names would have landed here, one level above the shot folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "up.png"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/camptrip-absolute.png"));
    const auto image = readPng(folder.path() / "pic.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 36);
}

TEST_F(ScenarioRunnerTest, ReadsSourcesCollidersTagsSpritesAndRotations) {
    GameObject& button = driver.get("Button");
    button.setTag("Busy");
    button.getComponent<AudioSource>()->setVolume(0.8f);
    driver.get("Ball").transform().setRotation(Quaternion::euler(0, 0, 30));
    const auto result = run(R"(expect volume Button 0.8
expect stopped Button
tap Button
frames 1
expect playing Button
expect enabled Button
expect tag Button Busy
expect sprite Button Btn
expect rotation Ball 30
expect rotation Ball -330              # modulo 360
expect rotation Ball 30.4 within 0.5
expect rotation Button 0
expect volume Button 1
expect disabled Button
expect tag Button Untagged
expect sprite Label Btn
expect rotation Ball -30
expect playing Door
expect enabled Door
expect sprite Nothing Btn
expect volume Button 0.8 within -1
)");
    EXPECT_EQ(result.passed, 10) << out.str();
    // A negative tolerance could never be met, so the line is malformed instead of merely false.
    const std::string malformedVolume =
        "FAIL line 21: expect volume Button 0.8 within -1: malformed: expected: expect volume PATH V [within "
        "TOL]";
    const std::vector<std::string> expected = {
        "FAIL line 13: expect volume Button 1: seen 0.8000",
        "FAIL line 14: expect disabled Button: seen enabled",
        "FAIL line 15: expect tag Button Untagged: seen \"Busy\"",
        "FAIL line 16: expect sprite Label Btn: no sprite or UI image there",
        "FAIL line 17: expect rotation Ball -30: seen 30.0000",
        "FAIL line 18: expect playing Door: no audio source there",
        "FAIL line 19: expect enabled Door: no collider there",
        "FAIL line 20: expect sprite Nothing Btn: no such object",
        malformedVolume,
        "10 passed, 9 failed",
    };
    EXPECT_EQ(lines(), expected);

    // Stopped again once the clip has run out; a disabled collider reads so.
    button.getComponent<BoxCollider2D>()->setEnabled(false);
    EXPECT_TRUE(run("wait 0.5\nexpect stopped Button\nexpect disabled Button\n").ok()) << out.str();
}

// Time passes for the whole scene during each wait. Walker has already moved 0.25 when the alpha
// check ends at frame 15, so reaching 0.5 takes only 15 frames more.
TEST_F(ScenarioRunnerTest, UntilWaitsForAValueOrASoundAsTheSameExpectWouldSeeIt) {
    // One `within` is the time; with two, the first is the tolerance.
    auto result =
        run("until Glow alpha 0.75 within 1\n"
            "until Walker position 0.5 0 within 2\n"
            "until Walker position 1 0 within 0.001 within 2\n"
            "until Walker scale 2 2 within 0.5\n");
    EXPECT_EQ(result.passed, 3) << out.str();
    EXPECT_EQ(lines()[0],
              "FAIL line 4: until Walker scale 2 2 within 0.5: not within 0.5000 s; seen (1.0000, "
              "1.0000, 1.0000)");
    EXPECT_EQ(scene.frame(), 60 + 30)
        << "alpha 0.75 after 15 frames, 0.5 after 30, 1 after 60, 30 more for scale";

    // A sound already in the window holds at once; the window then moves past it, as for expect.
    result =
        run("press Button\n"
            "frames 1\n"
            "release\n"
            "until sound Click within 1\n"
            "expect nosound Click\n"
            "until sound Click within 0.1\n"
            "until Nothing alpha 1 within 0.05\n"
            "until \"sound\" exists within 0\n");
    EXPECT_EQ(result.passed, 2) << out.str();
    const std::vector<std::string> expected = {
        "FAIL line 6: until sound Click within 0.1: not within 0.1000 s; seen no sound started",
        "FAIL line 7: until Nothing alpha 1 within 0.05: not within 0.0500 s; no such object",
        "FAIL line 8: until \"sound\" exists within 0: not within 0.0000 s; seen gone",
        "2 passed, 3 failed",
    };
    EXPECT_EQ(lines(), expected);
}

// The longest time accepted is a day, 86400 s, so 86401 is already refused. The scene is shared by
// the loop's turns, and its frame count staying at 0 shows that a refused line runs no frame.
TEST_F(ScenarioRunnerTest, HugeOrNonFiniteTimesAreMalformedNeverZeroFrames) {
    for (const char* line :
         {"wait 1e300", "wait inf", "wait nan", "wait 86401", "wait -0.5", "until Door gone within 1e12",
          "until Door gone within inf", "until Walker position 9 9 within 0.01 within nan",
          "drag Ball to 1 1 over 1e9", "frames 99999999999", "frames -1"}) {
        SCOPED_TRACE(line);
        const auto result = run(std::string(line) + "\n");
        EXPECT_EQ(result.failed, 1);
        EXPECT_NE(lines()[0].find(": malformed: "), std::string::npos) << lines()[0];
        EXPECT_EQ(scene.frame(), 0);
    }
    // A full day would be over five million frames; the bound of 1 ends the run at once and still
    // shows that the value was accepted.
    run("wait 86400\n", {.maxFrames = 1});
    EXPECT_NE(lines()[0].find("bound of 1 frames"), std::string::npos)
        << "a day is still a time: " << lines()[0];
}

// After 5 frames, wait 0.1 needs 6 more and would reach 11. The run stops at frame 10 with that
// line as its one failure, and the expectation after it is neither passed nor failed.
TEST_F(ScenarioRunnerTest, ARunStopsAtItsFrameBoundWithOneFailure) {
    auto result = run("frames 5\nwait 0.1\nexpect active Root\n", {.maxFrames = 10});
    const std::vector<std::string> expected = {
        "FAIL line 2: wait 0.1: the run reached its bound of 10 frames (--max-frames); the rest is not run",
        "0 passed, 1 failed",
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(scene.frame(), 10);

    // An until, a drag and a tap count too; exactly the bound is not past it; each run has its own.
    result = run("until Door gone within 60\n", {.maxFrames = 10});
    EXPECT_EQ(result.failed, 1);
    EXPECT_NE(lines()[0].find("bound of 10 frames"), std::string::npos) << lines()[0];
    result = run("drag Ball to 1 1 over 1\n", {.maxFrames = 10});
    EXPECT_EQ(result.failed, 1);
    EXPECT_TRUE(run("frames 10\n", {.maxFrames = 10}).ok()) << out.str();
    // Four runs of 10 frames each: three cut off at the bound and one that ends exactly on it.
    EXPECT_EQ(scene.frame(), 40);
    EXPECT_TRUE(run("tap Button\n", {.maxFrames = 1}).ok()) << out.str();
}

// The game and the script share one store: a click adds to the value the script set, and the
// script can overwrite it again. A key with a space is well formed but refused by the store, so
// its message differs from those for a bad or missing value.
TEST_F(ScenarioRunnerTest, SettingStoresAnIntegerBeforeOrDuringTheRun) {
    const auto result =
        run("setting Clicks 5\n"
            "expect setting Clicks 5\n"
            "tap Button\n"
            "frames 1\n"
            "expect setting Clicks 6\n"
            "setting Clicks -2\n"
            "expect setting Clicks -2\n"
            "setting \"no good\" 1\n"
            "setting Clicks many\n"
            "setting Clicks\n");
    EXPECT_EQ(result.passed, 3);
    const auto all = lines();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0],
              "FAIL line 8: setting \"no good\" 1: the key was refused (letters, digits, '_', '.' and '-')");
    EXPECT_EQ(all[1], "FAIL line 9: setting Clicks many: malformed: expected: setting KEY VALUE");
    // The refused and malformed lines have left the last good value in place.
    EXPECT_EQ(scene.settings().getInt("Clicks"), -2);
}

// Names in messages are relative to the folder of the main script, and line numbers are those of
// the included file.
TEST_F(ScenarioRunnerTest, IncludeRunsAFileInPlaceRelativeToTheFileThatIncludesIt) {
    const ScratchFolder folder;
    folder.write("preludes/open.scn", "tap Button\nframes 1\ninclude more/check.scn\n");
    folder.write("preludes/more/check.scn",
                 "expect setting Clicks 1\nexpect active Door   # hidden by then\n");
    folder.write("preludes/self.scn", "include self.scn\n");
    folder.write("preludes/ping.scn", "include pong.scn\n");
    folder.write("preludes/pong.scn", "echo pong\ninclude ping.scn\n");
    const auto main = folder.write("main.scn", "include main.scn\n");

    // The script text comes from the argument; the origin only supplies the folder. open.scn finds
    // more/check.scn beside itself, under preludes, and the sound of its tap is still there for
    // the outer script to expect.
    auto result = run("include preludes/open.scn\nexpect sound Click\n", {}, folder.path() / "main.scn");
    EXPECT_EQ(result.passed, 2);
    EXPECT_EQ(lines()[0], "FAIL preludes/more/check.scn line 2: expect active Door: seen inactive");

    result =
        run("include preludes/self.scn\n"
            "include preludes/ping.scn\n"
            "include main.scn\n"
            "include preludes/nothing.scn\n"
            "include preludes\n"
            "include\n",
            {}, main);
    EXPECT_EQ(result.failed, 6);
    const auto all = lines();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0],
              "FAIL preludes/self.scn line 1: include self.scn: an include cycle: preludes/self.scn -> "
              "preludes/self.scn");
    EXPECT_EQ(all[1], "pong");
    EXPECT_EQ(all[2],
              "FAIL preludes/pong.scn line 2: include ping.scn: an include cycle: preludes/ping.scn -> "
              "preludes/pong.scn -> preludes/ping.scn");
    EXPECT_EQ(all[3], "FAIL line 3: include main.scn: an include cycle: main.scn -> main.scn");
    EXPECT_EQ(all[4].rfind("FAIL line 4: include preludes/nothing.scn: cannot read ", 0), 0u) << all[4];
    EXPECT_NE(all[4].find("No such file or directory"), std::string::npos) << all[4];
    EXPECT_NE(all[5].find("it is a directory"), std::string::npos) << all[5];
    EXPECT_EQ(all[6], "FAIL line 6: include: malformed: expected: include FILE");
}

// Opening a directory is told apart from a missing file, so a script author sees which of the two
// mistakes was made.
TEST(ReadScriptFile, SaysWhyAFileCannotBeRead) {
    const auto dir = std::filesystem::temp_directory_path();
    EXPECT_EQ(readScriptFile(dir).error, "it is a directory");
    EXPECT_EQ(readScriptFile(dir / "camptrip-no-such-script.scn").error, "No such file or directory");
}

}  // namespace
}  // namespace engine::testing
