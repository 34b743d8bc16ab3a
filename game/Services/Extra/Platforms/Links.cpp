/*
 * Joins fixed address parts with the caller's strings and the app ids held by the ads service.
 * UrlRate and UrlSite share one lookup of that service, while UrlMoreGames needs none and so gives
 * a link even without it.
 */
#include "game/Services/Extra/Platforms/Links.h"

#include "engine/core/log.h"
#include "game/Services/Ads/MarnAds.h"

namespace Marn::Extra::Platforms {

namespace {

// `link` only names the request in the warning; callers must test the result for null.
Ads::Platforms::IMarnAds* AdsService(std::string_view link) {
    Ads::Platforms::IMarnAds* ads = Ads::MarnAds::getInstance();
    if (ads == nullptr) {
        engine::log::warning(std::string(link) +
                             ": there is no ads service to take the app id from; no link");
    }
    return ads;
}

}  // namespace

std::string UrlRate(const std::string& _shareHost) {
    Ads::Platforms::IMarnAds* ads = AdsService("GetUrlRate");
    if (ads == nullptr) {
        return {};
    }
    // With app id 123 the path ends in "/app/C123".
    if (ads->GetStoreType() == Ads::StoreType::Huawei) {
        return _shareHost + "/marketshare/app/C" + ads->GetHuaweiAppID();
    }
    return "market://details?id=" + ads->GetGoogleAppID();
}

std::string UrlSite(const std::string& _urlYourSite) {
    Ads::Platforms::IMarnAds* ads = AdsService("GetUrlSite");
    return ads != nullptr ? _urlYourSite + "/game/" + ads->GetGoogleAppID() : std::string();
}

std::string UrlMoreGames(const std::string& _developerName) {
    return "market://search?q=pub:" + _developerName;
}

}  // namespace Marn::Extra::Platforms
