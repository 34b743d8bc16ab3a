#pragma once
// The extras service on the headless driver: the game registered (the "_MarnAds" and
// "_MarnExtra" templates and the fake plugin), no scene loaded, statics reset. The fake answers
// no dialog by itself: the test answers as the plugin would, on the client proxy.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/platform/recording_os.h"
#include "engine/testing/driver.h"
#include "game/Game.h"
#include "game/Services/Ads/Ads.h"
#include "game/Services/Ads/MarnAds.h"
#include "game/Services/Ads/MarnAdsTemplate.h"
#include "game/Services/Extra/Common/Utils.h"
#include "game/Services/Extra/MarnExtra.h"
#include "game/Services/Extra/MarnExtraTemplate.h"
#include "game/Services/Extra/Platforms/Android/FakeExtrasPlugin.h"
#include "support/AdsPlugin.h"
#include "support/ExtrasPlugin.h"

namespace camp::testing {

class ExtraTest : public ::testing::Test {
public:
    ~ExtraTest() override { ResetGameStatics(); }

protected:
    explicit ExtraTest(engine::testing::DriverOptions options = {}) : driver(std::move(options)) {
        ResetGameStatics();
        RegisterGame(driver.scene());
        StartReportWhenFired(driver.scene());
        Marn::Extra::Platforms::Android::StopAnsweringExtras(fake());
    }

    engine::Scene& scene() { return driver.scene(); }
    engine::FakePlugin& fake() { return scene().platform().plugin(); }
    engine::RecordingOs& os() { return *scene().platform().recordingOs(); }

    // The "_MarnAds" / "_MarnExtra" templates with some of their settings changed.
    void tweakAds(std::function<void(Marn::Ads::Ads&)> tweak) {
        scene().templates().add(engine::Template{"_MarnAds", [tweak](engine::GameObject& root) {
                                                     Marn::Ads::MarnAdsTemplate().build(root);
                                                     tweak(*root.getComponent<Marn::Ads::Ads>());
                                                 }});
    }
    void tweakExtras(std::function<void(Marn::Extra::Extra&)> tweak) {
        scene().templates().add(engine::Template{"_MarnExtra", [tweak](engine::GameObject& root) {
                                                     Marn::Extra::MarnExtraTemplate().build(root);
                                                     tweak(*root.getComponent<Marn::Extra::Extra>());
                                                 }});
    }

    // Both services, as the splash makes them.
    void makeServices() {
        ASSERT_TRUE(Marn::Ads::MarnAds::Init());
        ASSERT_TRUE(Marn::Extra::MarnExtra::Init());
    }
    Marn::Extra::Platforms::IMarnExtra& extras() { return *Marn::Extra::MarnExtra::getInstance(); }

    // The plugin answering on the client proxy, then the frame that takes the answer.
    void answer(std::string_view method, std::vector<engine::Value> arguments) {
        fake().invoke(ExtrasProxy(fake()), method, std::move(arguments));
        driver.frames(1);
    }

    // The URLs opened so far, in order.
    std::vector<std::string> opened() {
        std::vector<std::string> out;
        for (const engine::OsRequest& r : os().requests()) {
            if (r.what == "openUrl") {
                out.push_back(r.argument);
            }
        }
        return out;
    }
    int logged(std::string_view text) const {
        int n = 0;
        for (const auto& line : driver.logs()) {
            n += line.text == text ? 1 : 0;
        }
        return n;
    }
    int errors() const {
        int n = 0;
        for (const auto& line : driver.logs()) {
            n += line.level == engine::log::Level::Error ? 1 : 0;
        }
        return n;
    }

    engine::testing::Driver driver;
};

}  // namespace camp::testing
