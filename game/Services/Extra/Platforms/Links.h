#pragma once
// The three links, built alike by both clients. The store type and the app ids come from the
// ads service; without it the rate and site links cannot be made: a warning says so and the
// link is "". A link is never altered: whatever the settings hold goes in as it is, and the OS
// service decides whether it may open.
//
//   rate, Huawei     <share host> + "/marketshare/app/C" + GetHuaweiAppID()
//   rate, otherwise  "market://details?id=" + GetGoogleAppID()
//   site             <site> + "/game/" + GetGoogleAppID()
//   more games       "market://search?q=pub:" + <developer name>

#include <string>

namespace Marn::Extra::Platforms {

std::string UrlRate(const std::string& _shareHost);
std::string UrlSite(const std::string& _urlYourSite);
std::string UrlMoreGames(const std::string& _developerName);

}  // namespace Marn::Extra::Platforms
