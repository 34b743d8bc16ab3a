#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/storage/settings.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

class SettingsTest : public ::testing::Test {
public:
    ~SettingsTest() override { std::filesystem::remove_all(dir); }

protected:
    SettingsTest() {
        dir = std::filesystem::temp_directory_path() /
              ("camptrip-settings-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
    }
    void writeFile(const std::string& text) {
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "settings") << text;
    }
    std::filesystem::path dir;
    testing::Driver driver;  // captures the log
};

TEST_F(SettingsTest, ValuesSurviveARestart) {
    {
        Settings s;
        s.open(dir);
        EXPECT_EQ(s.getInt("IsEnableMapView"), 0);
        s.setInt("IsEnableMapView", 1);
    }
    Settings again;
    again.open(dir);
    EXPECT_EQ(again.getInt("IsEnableMapView"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.tmp"));
}

TEST_F(SettingsTest, DamagedFilesReadAsMissingWithOneWarning) {
    for (const std::string text : {"IsEnableMapView=one\n", "IsEnableMapView", "=3\n",
                                   "IsEnableMapView=99999999999\n", "bad key=1\n"}) {
        writeFile(text);
        driver.clearLogs();
        Settings s;
        s.open(dir);
        EXPECT_EQ(s.getInt("IsEnableMapView"), 0) << text;
        EXPECT_EQ(driver.logs().size(), 1u) << text;
    }
}

TEST_F(SettingsTest, AnUnwritableLocationKeepsValuesInMemory) {
    writeFile("");
    std::filesystem::remove(dir / "settings");
    std::filesystem::create_directories(dir / "settings");  // a directory where the file should be
    Settings s;
    s.open(dir);
    s.setInt("IsEnableMapView", 1);
    s.setInt("IsEnableMapView", 1);
    EXPECT_EQ(s.getInt("IsEnableMapView"), 1);
    const auto writeWarnings = std::count_if(driver.logs().begin(), driver.logs().end(), [](const auto& l) {
        return l.text.find("cannot write") != std::string::npos;
    });
    EXPECT_EQ(writeWarnings, 1);
}

TEST_F(SettingsTest, KeysOutsideTheSafeAlphabetAreRefused) {
    Settings s;
    s.open(dir);
    s.setInt("../escape", 1);
    s.setInt("a=b", 1);
    EXPECT_FALSE(s.hasKey("../escape"));
    EXPECT_EQ(driver.logs().size(), 2u);
}

}  // namespace
}  // namespace engine
