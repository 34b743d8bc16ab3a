#pragma once
// The ads test panel: a grid of buttons over the test scene, one for each request of the ads
// service, each acting on a completed click; what comes back is logged. Nothing in the game
// refers to it.
//
// - When it starts, a button is a third of the screen wide and an eighth high (whole pixels,
//   kept when the screen changes later). If its own MarnAds::Init made the service, it asks for
//   the start; the start callback shows the banner on its background and logs the error
//   "MarnAds: OnInit". Otherwise that callback never runs.
// - Column 0 stays empty; column 1 holds rows 0 to 4, column 2 rows 0, 2, 3, 4 and 6.
// - Every button goes through MarnAds::getInstance: without the service it does nothing.

#include <array>

#include "engine/core/vector.h"
#include "engine/gui/gui.h"
#include "game/Services/Ads/Common/Enums.h"

namespace Marn::Ads {

class GuiExample final : public engine::GuiBehaviour {
public:
    // The colours "Set BgColor" picks from, each as likely: red, green, blue, grey, yellow.
    static constexpr std::array<engine::Color, 5> kColors{
        engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1}, engine::Color{0, 0, 1, 1},
        engine::Color{0.5f, 0.5f, 0.5f, 1}, engine::Color{1, 0.92156863f, 0.015686275f, 1}};

    // One button's size in pixels.
    int m_width = 0;
    int m_height = 0;
    // What was asked for last.
    BannerGravity m_bannerGravity = BannerGravity::Bottom;
    bool m_isBannerBackgraund = false;

    void onStart() override;
    void onGui(engine::Gui& gui) override;

    // Where "Set Gravity" moves the banner next: Top, TopRight, BottomLeft, Bottom, BottomRight,
    // TopLeft and round again; any other value goes to Top.
    static BannerGravity NextGravity(BannerGravity _gravity);

private:
    struct Button;

    void OnInit();
    void ClickBannerShow();
    void ClickBannerHide();
    void ClickSetBg();
    void ClickSetBgColor();
    void ClickSetGravity();
    void ClickInterShow();
    void ClickRewardGetTime();
    void ClickRewardShow();
    void ClickRewardIgnoryShow();
    void ClickQuit();
};

}  // namespace Marn::Ads
