#include <gtest/gtest.h>

#include <filesystem>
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
    void onPointerUp() override {
        gameObject().getComponent<AudioSource>()->play();
        log::warning("clicked " + gameObject().name());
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
        transform().setPosition({p.x, p.y, 0});
    }
};

// Moves right at one unit a second.
class Walker final : public Behaviour {
public:
    void update() override { transform().translate({scene().deltaTime(), 0, 0}); }
};

class ScenarioRunnerTest : public ::testing::Test {
protected:
    ScenarioRunnerTest() {
        GameObject& eye = scene.createObject("Main Camera");
        eye.transform().setPosition({0, 0, -10});
        eye.addComponent<Camera>();

        GameObject& root = scene.createObject("Root");
        GameObject& button = root.addChild("Button");
        button.transform().setLocalPosition({-3, 2, 0});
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
        root.addChild("Door");
        root.addChild("Walker").addComponent<Walker>();
        GameObject& hidden = root.addChild("Hidden");
        hidden.setActive(false);
        hidden.addChild("Inside");
        scene.createObject("Target").transform().setPosition({4, 3, 0});
    }

    ScenarioRunner::Result run(std::string_view script) {
        out.str("");
        return ScenarioRunner(driver, out).run(script);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        std::istringstream in(out.str());
        for (std::string l; std::getline(in, l);) {
            all.push_back(l);
        }
        return all;
    }

    Driver driver;
    Scene& scene = driver.scene();
    std::ostringstream out;
};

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
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[0], "FAIL line 1: jump 3: malformed: unknown command 'jump'");
    EXPECT_EQ(all[1], "FAIL line 2: frames: malformed: expected: frames N");
    EXPECT_EQ(all[8], "FAIL line 9: expect text Label \"unclosed: malformed: a quote is not closed");
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(all[i].rfind("FAIL line " + std::to_string(i + 1) + ": ", 0), 0u) << all[i];
    }
}

TEST_F(ScenarioRunnerTest, FramesWaitAndUntilRunTheClock) {
    run("frames 3\nwait 0.5\n");
    EXPECT_EQ(scene.frame(), 33);
    EXPECT_NEAR(driver.get("Walker").transform().position().x, 33.0f / 60, 1e-4);

    auto result = run("until Door gone within 0.2\nuntil Walker exists\n");
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(result.passed, 1);
    EXPECT_EQ(lines()[0], "FAIL line 1: until Door gone within 0.2: not within 0.2000 s; seen active");
    EXPECT_EQ(scene.frame(), 33 + 12) << "0.2 s is 12 frames; the passing until ran none";
}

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

    run("dump\n");
    int objects = 0;
    for (const std::string& l : lines()) {
        objects += l.rfind("obj\t", 0) == 0 ? 1 : 0;
        if (l.rfind("obj\t", 0) == 0) {
            EXPECT_EQ(std::count(l.begin(), l.end(), '\t'), 14) << l;
        }
    }
    EXPECT_EQ(objects, static_cast<int>(scene.objectCount()));
}

TEST_F(ScenarioRunnerTest, ShotWritesThePictureAndEchoPrints) {
    const auto path = std::filesystem::temp_directory_path() / "camptrip-runner-shot.png";
    driver.scene().screen().setSize(64, 36);
    const auto result = run("echo   looking at \"it\"   # not this\nshot " + path.string() +
                            "\nshot /nonexistent-dir/x.png\n");
    EXPECT_EQ(result.failed, 1);
    EXPECT_EQ(lines()[0], "looking at \"it\"");
    const auto image = readPng(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 36);
}

}  // namespace
}  // namespace engine::testing
