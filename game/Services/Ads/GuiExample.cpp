/*
 * Draws a grid of buttons and turns each click into one request to the ads service. onStart works
 * out the cell size and may start the service; onGui walks one table of labels, cells and member
 * functions and calls the handler of a clicked button. Handlers fetch the service afresh through
 * MarnAds::getInstance, as it may not exist. The gravity and background handlers advance the
 * panel's own fields first, then send the new value.
 */
#include "game/Services/Ads/GuiExample.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/Services/Ads/MarnAds.h"
#include "game/Services/Ads/MarnSupport.h"

namespace Marn::Ads {

namespace {

// The screen in buttons: three columns, eight rows.
constexpr int kColumns = 3;
constexpr int kRows = 8;
// The reward the panel asks for.
constexpr const char* kRewardKey = "keyTest";
constexpr const char* kRewardValue = "valueTest";

}  // namespace

struct GuiExample::Button {
    const char* label;
    int column;
    int row;
    void (GuiExample::*click)();
};

void GuiExample::onStart() {
    // Whole pixels drop the remainder: a 1000 by 1920 screen gives cells of 333 by 240, with one
    // pixel left over at the right.
    m_width = scene().screen().width() / kColumns;
    m_height = scene().screen().height() / kRows;
    if (MarnAds::Init()) {
        if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
            // The service object outlives the scene, so the callback holds a Ref and looks the
            // panel up when it runs; a captured this could dangle.
            ads->Starting([panel = engine::Ref<GuiExample>(*this)] {
                if (GuiExample* p = panel.get()) {
                    p->OnInit();
                } else {
                    engine::log::warning("MarnAds: the start report came after the test panel had gone");
                }
            });
        }
    }
}

void GuiExample::OnInit() {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        // The argument is worked out first, so the banner is shown before its background is asked
        // for; BannerShow's answer is always true.
        ads->BannerSetBackground(MarnSupport::BannerShow());
    }
    engine::log::error("MarnAds: OnInit");
}

void GuiExample::onGui(engine::Gui& gui) {
    // The array size must match the entries: a spare one would be zeroed, with a null label and
    // click.
    static constexpr std::array<Button, 10> kButtons{{
        {"Banner Show", 1, 0, &GuiExample::ClickBannerShow},
        {"Banner Hide", 1, 1, &GuiExample::ClickBannerHide},
        {"Set Bg", 1, 2, &GuiExample::ClickSetBg},
        {"Set BgColor", 1, 3, &GuiExample::ClickSetBgColor},
        {"Set Gravity", 1, 4, &GuiExample::ClickSetGravity},
        {"Inter Show", 2, 0, &GuiExample::ClickInterShow},
        {"Reward Get Time", 2, 2, &GuiExample::ClickRewardGetTime},
        {"Reward Show", 2, 3, &GuiExample::ClickRewardShow},
        {"Reward Ignory Show", 2, 4, &GuiExample::ClickRewardIgnoryShow},
        {"Quit", 2, 6, &GuiExample::ClickQuit},
    }};
    const auto w = static_cast<float>(m_width);
    const auto h = static_cast<float>(m_height);
    for (const Button& b : kButtons) {
        // With cells of 333 by 240, "Reward Show" at column 2 and row 3 has its corner at (666,
        // 720).
        if (gui.button(b.label, {static_cast<float>(b.column) * w, static_cast<float>(b.row) * h, w, h})) {
            (this->*b.click)();
        }
    }
}

// As numbers the round is 0, 3, 4, 1, 5, 2, so six clicks return to the start; from the initial
// Bottom the first click gives BottomRight.
BannerGravity GuiExample::NextGravity(BannerGravity _gravity) {
    switch (_gravity) {
        case BannerGravity::Top:
            return BannerGravity::TopRight;
        case BannerGravity::Bottom:
            return BannerGravity::BottomRight;
        case BannerGravity::TopLeft:
            return BannerGravity::Top;
        case BannerGravity::TopRight:
            return BannerGravity::BottomLeft;
        case BannerGravity::BottomLeft:
            return BannerGravity::Bottom;
        case BannerGravity::BottomRight:
            return BannerGravity::TopLeft;
    }
    return BannerGravity::Top;
}

void GuiExample::ClickBannerShow() {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->BannerShow();
    }
}

void GuiExample::ClickBannerHide() {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->BannerHide();
    }
}

void GuiExample::ClickSetBg() {
    // Flipped even without a service; the first click asks for true.
    m_isBannerBackgraund = !m_isBannerBackgraund;
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->BannerSetBackground(m_isBannerBackgraund);
    }
}

void GuiExample::ClickSetBgColor() {
    // The index is valid only if range leaves out its upper bound: five colours take 0 to 4.
    const int pick = scene().random().range(0, static_cast<int>(kColors.size()));
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->BannerSetBackgroundColor(kColors[static_cast<std::size_t>(pick)]);
    }
}

void GuiExample::ClickSetGravity() {
    m_bannerGravity = NextGravity(m_bannerGravity);
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->BannerSetGravity(m_bannerGravity);
    }
}

void GuiExample::ClickInterShow() {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->InterstitialShow(nullptr);
    }
}

void GuiExample::ClickRewardGetTime() {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        const int time = ads->RewardGetTimeToShowing();
        engine::log::error("Reward get time to showing =" + std::to_string(time));
    }
}

void GuiExample::ClickRewardShow() {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        // With an empty callback NotifierReward::Callback runs nothing and only clears the key and
        // value.
        ads->RewardShow(nullptr, kRewardKey, kRewardValue);
    }
}

void GuiExample::ClickRewardIgnoryShow() {
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->RewardShowIgnore(nullptr, kRewardKey, kRewardValue);
    }
}

void GuiExample::ClickQuit() {
    // Tells the plugin only: the panel keeps running.
    if (Platforms::IMarnAds* ads = MarnAds::getInstance()) {
        ads->AppQuit();
    }
}

}  // namespace Marn::Ads
