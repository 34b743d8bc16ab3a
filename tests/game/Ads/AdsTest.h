#pragma once
// The ads service alone on the headless driver: the game registered (so the "_MarnAds" template
// and the fake plugin are there), no scene loaded, statics reset. The plugin reports its start
// when the test fires it.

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
#include "game/Services/Ads/Common/Utils.h"
#include "game/Services/Ads/MarnAds.h"
#include "game/Services/Ads/MarnAdsTemplate.h"
#include "support/AdsPlugin.h"

namespace camp {
using Marn::Ads::Common::Utils;
}

namespace camp::testing {

class AdsTest : public ::testing::Test {
public:
    ~AdsTest() override { ResetGameStatics(); }

protected:
    explicit AdsTest(engine::testing::DriverOptions options = {}) : driver(std::move(options)) {
        ResetGameStatics();
        RegisterGame(driver.scene());
        StartReportWhenFired(driver.scene());
    }

    engine::Scene& scene() { return driver.scene(); }
    engine::FakePlugin& fake() { return scene().platform().plugin(); }
    engine::Bridge& bridge() { return scene().platform().bridge(); }
    engine::RecordingOs& os() { return *scene().platform().recordingOs(); }

    // The "_MarnAds" template with some of its settings changed.
    void tweakTemplate(std::function<void(Marn::Ads::Ads&)> tweak) {
        scene().templates().add(engine::Template{"_MarnAds", [tweak](engine::GameObject& root) {
                                                     Marn::Ads::MarnAdsTemplate().build(root);
                                                     tweak(*root.getComponent<Marn::Ads::Ads>());
                                                 }});
    }

    Marn::Ads::Platforms::IMarnAds& ads() { return *Marn::Ads::MarnAds::getInstance(); }
    // Init, then Starting with a callback that counts its runs.
    void initAndStart() {
        ASSERT_TRUE(Marn::Ads::MarnAds::Init());
        ads().Starting([this] { ++starts; });
    }
    // The plugin reports its start, and the report is handed over.
    void reportStart() {
        ASSERT_EQ(fake().fire(), 1u);
        driver.frames(1);
    }

    // The proxy the plugin was given as its client, and the one registered for an ad kind.
    engine::ObjectRef clientProxy() {
        const auto made = fake().entries(Utils::MarnAds, engine::kConstructorName);
        return made.empty() ? engine::ObjectRef() : made.front().arguments.at(1).asObject();
    }
    engine::ObjectRef notifierProxy(std::string_view kind) {
        const auto added = fake().entries(Utils::NotifierAdUnitType, "AddNotifier" + std::string(kind));
        return added.empty() ? engine::ObjectRef() : added.front().arguments.at(0).asObject();
    }
    // The plugin calling a proxy now, from this thread; the work waits for the next drain.
    engine::BridgeResult report(const engine::ObjectRef& proxy, std::string_view method,
                                std::vector<engine::Value> arguments = {}) {
        return fake().invoke(proxy, method, std::move(arguments));
    }

    std::vector<engine::testing::LogLine> logsAt(engine::log::Level level) const {
        std::vector<engine::testing::LogLine> out;
        for (const auto& line : driver.logs()) {
            if (line.level == level) {
                out.push_back(line);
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

    engine::testing::Driver driver;
    int starts = 0;
};

}  // namespace camp::testing
